// The window's pictures. They are made when the page is built: the drawings of one scale side by
// side in one PNG image, a sheet, with where each lies in it. The page decodes a sheet once, cuts
// it into one bitmap a picture, and shows each in a canvas of the drawing's own pixels, at the
// picture's size on the page.
'use strict';
/** @typedef {{src: string, at: Record<string, number[]>}} Sheet */
Velmo.Pictures = class {
  /** @param {Record<string, Sheet>} sheets by the suffix of the drawings' names ('' at 1x) */
  constructor(sheets) {
    this.sheets = sheets;
    /** @type {Map<string, Promise<HTMLImageElement | null>>} */
    this.loading = new Map();
    /** @type {Map<string, HTMLImageElement>} */
    this.decoded = new Map();
    // The bitmaps cut from each decoded sheet, by picture: each goes to one canvas.
    /** @type {Map<string, Map<string, ImageBitmap>>} */
    this.bitmaps = new Map();
  }

  /**
   * Decodes the sheet of the drawings with `suffix`, once: whether it can be shown (a sheet that
   * cannot be fetched, when the page is offline, say, cannot).
   * @param {string} suffix
   * @returns {Promise<boolean>}
   */
  async load(suffix) {
    let loading = this.loading.get(suffix);
    if (!loading) {
      loading = this.decode(suffix);
      this.loading.set(suffix, loading);
    }
    return !!(await loading);
  }

  /**
   * @param {string} suffix
   * @returns {Promise<HTMLImageElement | null>}
   */
  async decode(suffix) {
    const image = new Image();
    image.src = this.sheets[suffix].src;
    try {
      await image.decode();
    } catch {
      return null;
    }
    const cut = new Map();
    await Promise.all(Object.entries(this.sheets[suffix].at).map(async ([name, at]) => {
      try {
        cut.set(name, await createImageBitmap(image, at[0], at[1], at[2], at[3]));
      } catch {
        // drawn from the sheet itself instead
      }
    }));
    this.bitmaps.set(suffix, cut);
    this.decoded.set(suffix, image);
    return image;
  }

  /**
   * A canvas of picture `name` from the decoded sheet of `suffix`, whose drawings are `drawn`
   * times the picture's size; an empty element when there is no such picture.
   * @param {string} name
   * @param {string} suffix
   * @param {number} drawn
   * @returns {HTMLElement}
   */
  canvas(name, suffix, drawn) {
    const image = this.decoded.get(suffix);
    const at = this.sheets[suffix] && this.sheets[suffix].at[name];
    if (!image || !at) return document.createElement('span');
    const [x, y, width, height] = at;
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = Math.floor(width / drawn + 0.5) + 'px';
    canvas.style.height = Math.floor(height / drawn + 0.5) + 'px';
    // A bitmap is shown as it is, without the drawing context a canvas otherwise needs; a
    // picture shown a second time is drawn from the sheet.
    const cut = this.bitmaps.get(suffix);
    const bitmap = cut && cut.get(name);
    const shown = bitmap && canvas.getContext('bitmaprenderer');
    if (bitmap && shown) {
      cut.delete(name);
      shown.transferFromImageBitmap(bitmap);
    } else {
      Velmo.context2d(canvas).drawImage(image, x, y, width, height, 0, 0, width, height);
    }
    return canvas;
  }
};

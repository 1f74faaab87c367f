// The window's pictures. They are made when the page is built: the drawings of one scale side by
// side in one PNG image, a sheet, with where each lies in it. The page decodes a sheet once; a
// picture of the window is its drawing on exactly the device pixels the module gives it, so the
// browser never resamples it, or made smaller or bigger smoothly, as the desktop does, where the
// sizes differ.
'use strict';
/** @typedef {{src: string, at: Record<string, number[]>}} Sheet */
Velmo.Pictures = class {
  /** @param {Record<string, Sheet>} sheets by the suffix of the drawings' names ('' at 1x) */
  constructor(sheets) {
    this.sheets = sheets;
    /** @type {Map<string, Promise<boolean>>} */
    this.loading = new Map();
    /** @type {Map<string, HTMLImageElement>} */
    this.decoded = new Map();
    // The sheets that could not be fetched or decoded: asked for once only.
    /** @type {Set<string>} */
    this.unshown = new Set();
    // Bitmaps cut from each decoded sheet, by picture: each is shown once as it is, with no
    // drawing context, which is the quickest way to the first frame.
    /** @type {Map<string, Map<string, ImageBitmap>>} */
    this.bitmaps = new Map();
  }

  /**
   * Decodes the sheet of the drawings with `suffix`, once: whether it can be shown (a sheet that
   * cannot be fetched, when the page is offline, say, cannot).
   * @param {string} suffix
   * @returns {Promise<boolean>}
   */
  load(suffix) {
    let loading = this.loading.get(suffix);
    if (!loading) {
      loading = this.decode(suffix);
      this.loading.set(suffix, loading);
    }
    return loading;
  }

  /** @param {string} suffix */
  ready(suffix) { return this.decoded.has(suffix); }

  /** @param {string} suffix */
  failed(suffix) { return this.unshown.has(suffix); }

  /**
   * The drawing's size in its own pixels, [width, height], or null when there is none.
   * @param {string} name
   * @param {string} suffix
   */
  size(name, suffix) {
    const at = this.sheets[suffix] && this.sheets[suffix].at[name];
    return at ? [at[2], at[3]] : null;
  }

  /**
   * @param {string} suffix
   * @returns {Promise<boolean>}
   */
  async decode(suffix) {
    const image = new Image();
    try {
      image.src = this.sheets[suffix].src;
      await image.decode();
    } catch {
      this.unshown.add(suffix);
      return false;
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
    return true;
  }

  /**
   * A canvas of `width` x `height` device pixels that shows picture `name` from the drawings of
   * `suffix`, its CSS size those pixels at `ratio` device pixels to a CSS pixel. Until that
   * sheet is decoded, or where it cannot be, the drawing at the picture's own size stands in.
   * @param {string} name
   * @param {string} suffix
   * @param {number} width
   * @param {number} height
   * @param {number} ratio
   * @param {((word: number) => number) | null} [recolour] each of the drawing's colours to the
   *   one the page paints for it, as colour words (red + 256 green + 65536 blue)
   * @returns {HTMLCanvasElement}
   */
  shown(name, suffix, width, height, ratio, recolour = null) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = width / ratio + 'px';
    canvas.style.height = height / ratio + 'px';
    const from = this.decoded.has(suffix) ? suffix : '';
    const image = this.decoded.get(from);
    const at = this.sheets[from] && this.sheets[from].at[name];
    if (!image || !at) return canvas;
    const [x, y, w, h] = at;
    const exact = w === width && h === height;
    // Standing in for a drawing on its way, the one at the picture's own size is shown as it
    // is, made larger by the browser: the quickest way to a first frame.
    const shown = (from !== suffix || exact) && !recolour && this.transfer(canvas, from, name, w, h);
    if (shown) return canvas;
    if (shown === null) return this.shown(name, suffix, width, height, ratio, recolour);
    if (recolour) {
      const drawing = this.recoloured(image, at, recolour);
      const context = Velmo.context2d(canvas);
      context.imageSmoothingEnabled = !exact;
      context.imageSmoothingQuality = 'high';
      context.drawImage(drawing, 0, 0, width, height);
      return canvas;
    }
    const context = Velmo.context2d(canvas);
    context.imageSmoothingEnabled = !exact;
    context.imageSmoothingQuality = 'high';
    context.drawImage(image, x, y, w, h, 0, 0, width, height);
    return canvas;
  }

  /**
   * Shows on `canvas` the bitmap cut for picture `name` from the sheet of `suffix`, a drawing of
   * `width` x `height` pixels, if it is still there: a bitmap is shown once, with no drawing
   * context, and the next time the picture is drawn. False when there is none; null when the
   * canvas cannot show it, and so can no longer be drawn on either.
   * @param {HTMLCanvasElement} canvas
   * @param {string} suffix
   * @param {string} name
   * @param {number} width
   * @param {number} height
   * @returns {boolean | null}
   */
  transfer(canvas, suffix, name, width, height) {
    const cut = this.bitmaps.get(suffix);
    const bitmap = cut && cut.get(name);
    const renderer = bitmap && canvas.getContext('bitmaprenderer');
    if (!cut || !bitmap || !renderer) return false;
    cut.delete(name);
    renderer.transferFromImageBitmap(bitmap);
    // Firefox ESR 153 shows the whole sheet for a bitmap cut out of it: then it is drawn.
    if (canvas.width === width && canvas.height === height) return true;
    this.bitmaps.delete(suffix);
    return null;
  }

  /**
   * The drawing at `at` of a decoded sheet in its own pixels, each colour as `recolour` turns it.
   * @param {HTMLImageElement} image
   * @param {number[]} at
   * @param {(word: number) => number} recolour
   * @returns {HTMLCanvasElement}
   */
  recoloured(image, [x, y, width, height], recolour) {
    const drawing = document.createElement('canvas');
    drawing.width = width;
    drawing.height = height;
    const context = Velmo.context2d(drawing);
    context.drawImage(image, x, y, width, height, 0, 0, width, height);
    const pixels = context.getImageData(0, 0, width, height);
    const d = pixels.data;
    /** @type {Map<number, number>} */
    const known = new Map();
    for (let i = 0; i < d.length; i += 4) {
      if (d[i + 3] === 0) continue;
      const word = d[i] | (d[i + 1] << 8) | (d[i + 2] << 16);
      let to = known.get(word);
      if (to === undefined) {
        to = recolour(word);
        known.set(word, to);
      }
      d[i] = to & 0xff;
      d[i + 1] = (to >>> 8) & 0xff;
      d[i + 2] = (to >>> 16) & 0xff;
    }
    context.putImageData(pixels, 0, 0);
    return drawing;
  }
};

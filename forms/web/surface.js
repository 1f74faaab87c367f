// The window's drawing surface: a canvas behind every control, one canvas pixel to a device pixel
// of the screen, repainted whole from the module's list of boxes and texts, which it gives in
// those device pixels.
'use strict';
Velmo.Surface = class {
  /** @param {HTMLElement} root */
  constructor(root) {
    this.canvas = document.createElement('canvas');
    this.canvas.className = 'velmo-surface';
    root.append(this.canvas);
    this.context = Velmo.context2d(this.canvas);
    /** @type {{width: number, height: number, back: number,
     *          font: {face: string, pixels: number, bold: boolean}}} */
    this.window = { width: 0, height: 0, back: 0, font: { face: '', pixels: 1, bold: false } };
  }

  /**
   * The window's size, background and font at the scale the frame describes.
   * @param {{width: number, height: number, back: number,
   *          font: {face: string, pixels: number, bold: boolean}}} window
   * @param {number} ratio device pixels to a CSS pixel
   */
  place(window, ratio) {
    this.window = window;
    this.canvas.width = window.width;
    this.canvas.height = window.height;
    this.canvas.style.width = window.width / ratio + 'px';
    this.canvas.style.height = window.height / ratio + 'px';
  }

  /** @param {Array<Array<any>>} ops */
  paint(ops) {
    const c = this.context;
    const { width, height, back, font } = this.window;
    c.fillStyle = Velmo.colour(back);
    c.fillRect(0, 0, width, height);
    c.textBaseline = 'alphabetic';
    // The face is set, and its ascent measured, only when it changes: the captions come in two.
    let shownFont = '';
    let ascent = 0;
    for (const [kind, word, x, y, a, b, ...sides] of ops) {
      c.fillStyle = Velmo.colour(word);
      if (kind === 'fill') {
        c.fillRect(x, y, a, b);
      } else if (kind === 'outline') {
        // The module gives its four sides as boxes.
        const boxes = [x, y, a, b, ...sides];
        for (let i = 0; i < boxes.length; i += 4)
          c.fillRect(boxes[i], boxes[i + 1], boxes[i + 2], boxes[i + 3]);
      } else {
        const css = Velmo.fontCss({ ...font, bold: kind === 'bold' }, font.pixels);
        if (css !== shownFont) {
          shownFont = c.font = css;
          // The face's own ascent, whatever the text: the faces hold every character shown.
          ascent = Math.round(c.measureText(a).fontBoundingBoxAscent);
        }
        c.fillText(a, x, y + ascent);
      }
    }
  }
};

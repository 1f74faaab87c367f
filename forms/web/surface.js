// The window's drawing surface: a canvas behind every control at the device's resolution,
// repainted whole from the module's list of boxes and texts.
'use strict';
Velmo.Surface = class {
  // `window`: the first frame's window (its size, background and font); `scale`: device pixels to
  // a pixel of the page.
  constructor(root, window, scale) {
    const { width, height } = window;
    const canvas = document.createElement('canvas');
    canvas.className = 'velmo-surface';
    canvas.width = width * scale;
    canvas.height = height * scale;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    root.append(canvas);
    this.context = Velmo.context2d(canvas);
    this.window = window;
    this.scale = scale;
  }

  paint(ops) {
    const c = this.context;
    const { width, height, back, font } = this.window;
    c.setTransform(this.scale, 0, 0, this.scale, 0, 0);
    c.fillStyle = Velmo.colour(back);
    c.fillRect(0, 0, width, height);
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
        c.font = Velmo.fontCss({ ...font, bold: kind === 'bold' }, font.pixels);
        c.textBaseline = 'alphabetic';
        const ascent = Math.round(c.measureText(a).fontBoundingBoxAscent);
        c.fillText(a, x, y + ascent);
      }
    }
  }
};

// The window's pictures come as XPM text, as the desktop compiles them in. A drawing is decoded
// once into a canvas of its own pixels; a picture of the window is that drawing on exactly the
// device pixels the module gives it, so the browser never resamples it. The drawings made for
// higher scales come with their rows run-length coded: a pixel followed by {n} stands for n of it.
// `shown`, when given, turns each of the drawing's colours into the one the page paints for it,
// as colour words (red + 256 green + 65536 blue).
'use strict';

/** @type {Map<string, HTMLCanvasElement>} */
Velmo.drawings = new Map();

/**
 * The drawing of an XPM text, pixel for pixel, decoded once in its own colours.
 * @param {string} source
 * @param {((word: number) => number) | null} [shown]
 * @returns {HTMLCanvasElement}
 */
Velmo.drawing = (source, shown = null) => {
  const known = shown ? null : Velmo.drawings.get(source);
  if (known) return known;
  const rows = [];
  for (let at = source.indexOf('"'); at >= 0; at = source.indexOf('"', at + 1)) {
    const end = source.indexOf('"', at + 1);
    rows.push(source.slice(at + 1, end));
    at = end;
  }
  const [width, height, colours, perPixel] = rows[0].trim().split(/\s+/).map(Number);
  // Each colour once, as the word an RGBA pixel holds in memory (red first); 0 is transparent.
  /** @type {Map<string, number>} */
  const table = new Map();
  for (let i = 1; i <= colours; ++i) {
    const row = rows[i];
    const found = row.slice(perPixel).match(/\bc\s+(\S+)/);
    const value = found ? found[1] : 'None';
    let word = 0;
    if (value[0] === '#') {
      const rgb = parseInt(value.slice(1, 7), 16);
      const colour = ((rgb & 0xff) << 16) | (rgb & 0xff00) | (rgb >>> 16);
      word = (0xff000000 | (shown ? shown(colour) : colour)) >>> 0;
    }
    table.set(row.slice(0, perPixel), word);
  }
  const runs = new RegExp(`([^]{${perPixel}})\\{(\\d+)\\}`, 'g');
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = Velmo.context2d(canvas);
  const image = context.createImageData(width, height);
  const pixels = new Uint32Array(image.data.buffer);
  for (let y = 0; y < height; ++y) {
    const row = rows[1 + colours + y].replace(runs, (_, pixel, n) => pixel.repeat(Number(n)));
    for (let x = 0; x < width; ++x) {
      const word = table.get(row.substr(x * perPixel, perPixel));
      if (word) pixels[y * width + x] = word;
    }
  }
  context.putImageData(image, 0, 0);
  if (!shown) Velmo.drawings.set(source, canvas);
  return canvas;
};

/**
 * A canvas of `width` x `height` device pixels that shows the drawing: as it is when it has that
 * size, else made smaller or bigger smoothly, as the desktop does. Its CSS size is those device
 * pixels at `ratio` device pixels to a CSS pixel.
 * @param {string} source
 * @param {number} width
 * @param {number} height
 * @param {number} ratio
 * @param {((word: number) => number) | null} [shown]
 * @returns {HTMLCanvasElement}
 */
Velmo.shownPicture = (source, width, height, ratio, shown = null) => {
  const drawing = Velmo.drawing(source, shown);
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  canvas.style.width = width / ratio + 'px';
  canvas.style.height = height / ratio + 'px';
  const context = Velmo.context2d(canvas);
  context.imageSmoothingEnabled = width !== drawing.width || height !== drawing.height;
  context.imageSmoothingQuality = 'high';
  context.drawImage(drawing, 0, 0, width, height);
  return canvas;
};

/**
 * The drawing at the size of the picture it was made for at `drawn` times its pixels, in CSS
 * pixels: for the page's own icons, outside the window.
 * @param {string} source
 * @param {number} drawn
 * @returns {HTMLCanvasElement}
 */
Velmo.xpmCanvas = (source, drawn) => {
  const drawing = Velmo.drawing(source);
  return Velmo.shownPicture(source, drawing.width, drawing.height, drawn);
};

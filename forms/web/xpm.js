// The window's pictures come as XPM text, as the desktop compiles them in; this turns one into a
// canvas at its own size, pixel for pixel.
'use strict';
Velmo.xpmCanvas = (source, scale) => {
  const rows = [...source.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((m) => m[1]);
  const [width, height, colours, perPixel] = rows[0].trim().split(/\s+/).map(Number);
  const table = new Map();
  for (let i = 1; i <= colours; ++i) {
    const row = rows[i];
    const value = row.slice(perPixel).match(/\bc\s+(\S+)/)[1];
    table.set(row.slice(0, perPixel), value.toLowerCase() === 'none' ? null : value);
  }
  const canvas = document.createElement('canvas');
  canvas.width = width * scale;
  canvas.height = height * scale;
  canvas.style.width = width + 'px';
  canvas.style.height = height + 'px';
  const context = canvas.getContext('2d');
  const image = context.createImageData(width * scale, height * scale);
  const rgb = (value) => [1, 3, 5].map((at) => parseInt(value.slice(at, at + 2), 16));
  for (let y = 0; y < height; ++y) {
    const row = rows[1 + colours + y];
    for (let x = 0; x < width; ++x) {
      const value = table.get(row.slice(x * perPixel, (x + 1) * perPixel));
      if (!value) continue;
      const [r, g, b] = rgb(value);
      // A device pixel ratio of 2 gives each picture pixel a block of 2 x 2, sharp at any size.
      for (let dy = 0; dy < scale; ++dy)
        for (let dx = 0; dx < scale; ++dx) {
          const at = 4 * ((y * scale + dy) * width * scale + x * scale + dx);
          image.data.set([r, g, b, 255], at);
        }
    }
  }
  context.putImageData(image, 0, 0);
  return canvas;
};

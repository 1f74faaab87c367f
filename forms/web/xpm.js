// The window's pictures come as XPM text, as the desktop compiles them in; this turns one into a
// canvas of the drawing's own pixels, shown at the picture's size on the page. The drawings made
// for higher scales come with their rows run-length coded: a pixel followed by {n} stands for n
// of it.
'use strict';
Velmo.xpmCanvas = (source, drawn) => {
  const rows = [];
  for (let at = source.indexOf('"'); at >= 0; at = source.indexOf('"', at + 1)) {
    const end = source.indexOf('"', at + 1);
    rows.push(source.slice(at + 1, end));
    at = end;
  }
  const [width, height, colours, perPixel] = rows[0].trim().split(/\s+/).map(Number);
  // Each colour once, as the word an RGBA pixel holds in memory (red first); 0 is transparent.
  const table = new Map();
  for (let i = 1; i <= colours; ++i) {
    const row = rows[i];
    const value = row.slice(perPixel).match(/\bc\s+(\S+)/)[1];
    let word = 0;
    if (value[0] === '#') {
      const rgb = parseInt(value.slice(1, 7), 16);
      word = (0xff000000 | ((rgb & 0xff) << 16) | (rgb & 0xff00) | (rgb >>> 16)) >>> 0;
    }
    table.set(row.slice(0, perPixel), word);
  }
  const runs = new RegExp(`([^]{${perPixel}})\\{(\\d+)\\}`, 'g');
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  canvas.style.width = Math.floor(width / drawn + 0.5) + 'px';
  canvas.style.height = Math.floor(height / drawn + 0.5) + 'px';
  const context = Velmo.context2d(canvas);
  const image = context.createImageData(width, height);
  const pixels = new Uint32Array(image.data.buffer);
  for (let y = 0; y < height; ++y) {
    const row = rows[1 + colours + y].replace(runs, (run, pixel, n) => pixel.repeat(Number(n)));
    for (let x = 0; x < width; ++x) {
      const word = table.get(row.substr(x * perPixel, perPixel));
      if (word) pixels[y * width + x] = word;
    }
  }
  context.putImageData(image, 0, 0);
  return canvas;
};

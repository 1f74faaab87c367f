// The faces and colours of the page: the faces shipped with it stand for the ones the window asks
// for, and the module sends every colour as the word red + 256 green + 65536 blue.
'use strict';
/**
 * A canvas's 2D context: every browser the page runs in has one.
 * @param {HTMLCanvasElement} canvas
 * @returns {CanvasRenderingContext2D}
 */
Velmo.context2d = (canvas) => {
  const context = canvas.getContext('2d');
  if (!context) throw new Error('velmo: the browser draws no canvas');
  return context;
};

Velmo.colour = (word) => `rgb(${word & 0xff},${(word >>> 8) & 0xff},${(word >>> 16) & 0xff})`;

// The CSS font of a control's `font` (face, bold) at `pixels`, or in the narrow face that stands in
// for a squeezed caption.
Velmo.fontCss = (font, pixels, narrow = false) => {
  const face = narrow ? 'Velmo Narrow' : /courier/i.test(font.face) ? 'Velmo Mono' : 'Velmo Sans';
  return `${font.bold ? 'bold ' : ''}${pixels}px "${face}"`;
};

// How wide a text is in one of those faces, in the page's pixels: the module fits the captions
// and the text box by it.
Velmo.textAdvance = (() => {
  /** @type {CanvasRenderingContext2D | null} */
  let context = null;
  let shown = '';
  return (text, font, pixels, narrow) => {
    context = context || Velmo.context2d(document.createElement('canvas'));
    // Set only when it changes: the browser reads a font's text again each time it is set.
    const css = Velmo.fontCss(font, pixels, narrow);
    if (css !== shown) shown = context.font = css;
    return context.measureText(text).width;
  };
})();

// Each face measured once, while there is time: the first text of a face takes a while.
Velmo.readyFaces = () => {
  for (const [face, bold, narrow] of [['', false, false], ['', true, false], ['', true, true],
                                      ['Courier New', false, false]])
    Velmo.textAdvance('Velmo', { face, bold }, 11, narrow);
};

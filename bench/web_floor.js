// What the program's own page could not beat with its window drawn in any way: the page's scripts
// as they are, the module loaded, started and asked for its whole first frame, and nothing of it
// drawn. web_bench.py puts this in a copy of index.html ahead of velmo.js, where it takes the
// place of the page's start.
'use strict';
Object.defineProperty(Velmo, 'start', {
  set() {},  // the page's own start, which this replaces
  get() {
    return async (/** @type {any} */ assets) => {
      const files = new Velmo.Files({ colorpre: Velmo.base64Bytes(assets.colorpre) });
      await Velmo.compiling.promise;
      files.open();
      const program = await Velmo.load(await assets.module, files, console.warn,
                                       Velmo.textAdvance);
      performance.mark('velmo-module');
      const ratio = Velmo.Screen.ratio();
      program.start(screen.width || 1024, '.'.charCodeAt(0), ratio, 1);
      await assets.fonts;
      program.rescale(ratio, 1);
      const frame = program.frame(-1, performance.now());
      performance.mark('velmo-window');
      Velmo.times = { firstFrame: null, controls: frame.controls.length };
      requestAnimationFrame(() => requestAnimationFrame(() => {
        Velmo.times.firstFrame = performance.now();
      }));
    };
  },
});

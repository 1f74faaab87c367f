// The page around the window: it loads the module, shows the window, keeps the notes the program
// gives, and offers "colora" for download and a colour file for loading.
'use strict';
Velmo.decimalSeparator = () => {
  const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
  const separator = part ? part.value : '.';
  // A label holds one plain character, as on the desktop.
  return separator.length === 1 && separator.charCodeAt(0) < 0x80 ? separator : '.';
};

/**
 * The element of the page with this id: the page's own HTML holds each one asked for.
 * @param {string} id
 * @returns {HTMLElement}
 */
Velmo.byId = (id) => {
  const element = document.getElementById(id);
  if (!element) throw new Error(`velmo: the page has no #${id}`);
  return element;
};

Velmo.note = (text) => {
  const notes = Velmo.byId('velmo-notes');
  const line = document.createElement('p');
  line.textContent = text;
  notes.append(line);
  notes.hidden = false;
};

Velmo.start = async (assets) => {
  const files = new Velmo.Files({ colorpre: Velmo.base64Bytes(assets.colorpre) });
  const pictures = new Velmo.Pictures(assets.sheets);
  // While the module compiles: the pictures at their own size, which most screens show, are
  // decoded, the browser's storage is opened and the faces are made ready for measuring, each of
  // which takes a moment the first time.
  await Velmo.compiling.promise;
  pictures.load('');
  files.open();
  assets.fonts.then(() => Velmo.readyFaces(), () => {});
  const onError = (line) => {
    console.warn(line);
    Velmo.note(line.replace(/^velmo: /, ''));
  };
  const program = await Velmo.load(await assets.module, files, onError, Velmo.textAdvance);
  performance.mark('velmo-module');
  await assets.fonts;  // captions are measured in the shipped faces
  const client = Velmo.byId('velmo-client');
  const renderer = new Velmo.Renderer(program, pictures, client);
  renderer.onNotice = Velmo.note;
  // Every share reads "0" until an ink moves, so the window opens before the page asks the
  // browser for its decimal separator, which takes a while the first time; it is asked after
  // the first frame, or before, when an input or a file comes first.
  program.start(screen.width || 1024, '.'.charCodeAt(0), renderer.scale);
  let separatorKnown = false;
  const knowSeparator = () => {
    if (separatorKnown) return;
    separatorKnown = true;
    program.separator(Velmo.decimalSeparator().charCodeAt(0));
    renderer.update();
  };
  renderer.beforeInput = knowSeparator;
  await renderer.first();
  performance.mark('velmo-window');

  // The first frame on the screen, and each input until its frame is painted.
  // `kept`: everything a visit needs has been loaded.
  Velmo.times = { firstFrame: null, inputs: [], kept: true };
  requestAnimationFrame(() => requestAnimationFrame(() => {
    Velmo.times.firstFrame = performance.now();
    setTimeout(knowSeparator, 0);
  }));
  renderer.onInput = (started) => requestAnimationFrame(() => setTimeout(() => {
    Velmo.times.inputs.push(performance.now() - started);
  }, 0));

  // A change that waited for the lock of the files shows once made; a press asks for the lock
  // ahead of the click or key that may change a file.
  files.onChange = () => renderer.update();
  for (const type of ['pointerdown', 'keydown'])
    client.addEventListener(type, () => files.ask(500), true);

  Velmo.byId('velmo-download').addEventListener('click', (event) => {
    event.preventDefault();
    let bytes;
    try {
      bytes = files.read('colora') || new Uint8Array(0);
    } catch (e) {
      Velmo.note(e instanceof Velmo.NotBytes
        ? 'no se puede leer «colora»: lo que guarda el navegador no son los bytes de un archivo'
        : 'no se puede leer «colora»: el navegador no deja usar su almacenamiento');
      return;
    }
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    a.download = 'colora';
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  });

  const chooser = /** @type {HTMLInputElement} */ (Velmo.byId('velmo-file'));
  Velmo.byId('velmo-load').addEventListener('click', (event) => {
    event.preventDefault();
    chooser.click();
  });
  chooser.addEventListener('change', async () => {
    const file = chooser.files && chooser.files[0];
    chooser.value = '';
    if (!file) return;
    const limit = program.readLimit();  // as on the desktop, a read takes no more
    let bytes;
    try {
      bytes = new Uint8Array(await file.slice(0, limit).arrayBuffer());
    } catch {
      Velmo.note(`no se ha cargado «${file.name}»: no se puede leer`);
      return;
    }
    knowSeparator();
    // The module decides and writes, inside the lock that other tabs' changes wait for.
    const refused = await files.exclusive(() => program.loadColours(bytes, file.size > limit));
    renderer.update();
    if (refused) {
      Velmo.note(`no se ha cargado «${file.name}»: ${refused}`);
      return;
    }
    Velmo.note(`«${file.name}» cargado como «colora»`);
  });
  return renderer;
};

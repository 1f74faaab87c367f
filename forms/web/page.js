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

// The notes in the column beside the window.
Velmo.note = (() => {
  /** @type {InstanceType<typeof Velmo.SideNotes> | null} */
  let notes = null;
  return (text) => {
    notes = notes || new Velmo.SideNotes(Velmo.byId('velmo-notes'));
    notes.add(text);
  };
})();

/**
 * The bytes of a file the user picked, no more than `limit` of them (a read takes no more, as on
 * the desktop), and whether it goes on past them; null when the browser cannot read it.
 * @param {File} file
 * @param {number} limit
 */
Velmo.readPicked = async (file, limit) => {
  try {
    return { bytes: new Uint8Array(await file.slice(0, limit).arrayBuffer()),
             truncated: file.size > limit };
  } catch {
    return null;
  }
};

/**
 * Runs `picked` with the file the user picks after a click on the link `link`.
 * @param {string} link
 * @param {string} input
 * @param {(file: File) => Promise<void>} picked
 */
Velmo.offerFile = (link, input, picked) => {
  const chooser = /** @type {HTMLInputElement} */ (Velmo.byId(input));
  Velmo.byId(link).addEventListener('click', (event) => {
    event.preventDefault();
    chooser.click();
  });
  chooser.addEventListener('change', () => {
    const file = chooser.files && chooser.files[0];
    chooser.value = '';
    if (file) picked(file);
  });
};

/**
 * The served page keeps its files in the browser for visits with no network, through its service
 * worker, once its first frame is on the screen; the single file needs none.
 * @param {string | null} worker
 */
Velmo.keepOffline = (worker) => {
  const kept = () => { Velmo.times.kept = true; };
  // A browser that blocks the page's storage refuses it a worker too, and says so in the
  // console (Firefox ESR), however the page takes the refusal.
  let blocked = false;
  try {
    blocked = !window.localStorage;
  } catch {
    blocked = true;
  }
  if (!worker || !navigator.serviceWorker || location.protocol === 'file:' || blocked) {
    kept();
    return;
  }
  navigator.serviceWorker.register(worker).then(() => navigator.serviceWorker.ready)
    .then(Velmo.keepDrawingsFetched).then(kept, kept);
};

/**
 * The drawings this visit fetched before the service worker was there, handed to it to keep, so
 * that the page opens with no network as sharp as it was shown. Resolves once they are kept (or
 * after a few seconds, whatever the worker does).
 * @param {ServiceWorkerRegistration} registration
 */
Velmo.keepDrawingsFetched = (registration) => new Promise((resolve) => {
  const sheets = performance.getEntriesByType('resource').map((entry) => entry.name)
    .filter((name) => new URL(name).pathname.includes('/pictures/'));
  if (!registration.active || sheets.length === 0) {
    resolve(undefined);
    return;
  }
  const channel = new MessageChannel();
  channel.port1.onmessage = () => resolve(undefined);
  registration.active.postMessage({ keep: sheets }, [channel.port2]);
  setTimeout(resolve, 5000);
});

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
  const client = Velmo.byId('velmo-client');
  const renderer = new Velmo.Renderer(program, pictures, client);
  renderer.onNotice = Velmo.note;
  // Every share reads "0" until an ink moves, so the window opens before the page asks the
  // browser for its decimal separator, which takes a while the first time; it is asked after
  // the first frame, or before, when an input or a file comes first.
  program.start(screen.width || 1024, '.'.charCodeAt(0), Velmo.Screen.ratio(), 1);
  let separatorKnown = false;
  const knowSeparator = () => {
    if (separatorKnown) return;
    separatorKnown = true;
    program.separator(Velmo.decimalSeparator().charCodeAt(0));
    renderer.update();
  };
  renderer.beforeInput = knowSeparator;
  // "?retos" in the address opens the challenges beside the window, as --retos does.
  if (new URLSearchParams(location.search).has('retos')) program.openChallenges();
  // The view the address asks for, as the desktop's --vision: for this visit only.
  const vision = new URLSearchParams(location.search).get('vision');
  if (vision !== null && !program.setVision(vision)) {
    Velmo.note(`la vista «${vision}» no es normal, protanopia, deuteranopia, tritanopia ni ` +
               'acromatopsia; se ven los colores verdaderos');
  }
  // The window fitted to the viewport, drawn for the screen's device pixels, and again whenever
  // they change. The first frame does not wait for the drawings made for them: until they come,
  // the pictures show the drawings at their own size, made larger.
  const shown = new Velmo.Screen(program, renderer);
  renderer.onWidened = () => shown.place();
  // The drawings for the size the window opens at, on their way while the faces come.
  const opening = shown.start();
  pictures.load(program.drawingFor(opening.ratio * opening.zoom));
  await assets.fonts;  // captions are measured in the shipped faces
  shown.watch();
  // What the window's menu asks of the page, as its keys and buttons do.
  Velmo.commands.zoomIn = { run: () => shown.step(+1) };
  Velmo.commands.zoomOut = { run: () => shown.step(-1) };
  Velmo.commands.zoomReset = { run: () => shown.step(0) };
  Velmo.commands.fullScreen = {
    run: () => shown.toggleFullScreen(),
    checked: () => Boolean(document.fullscreenElement),
  };
  const menuButton = Velmo.byId('velmo-menu-button');
  menuButton.addEventListener('click', () => {
    const { left, bottom } = menuButton.getBoundingClientRect();
    renderer.openMenu(left, bottom, menuButton);
  });
  performance.mark('velmo-window');

  // The first frame on the screen, the first with the drawings made for its scale, and each
  // input until its frame is painted. `kept`: the browser keeps what the page needs to open with
  // no network, or cannot.
  Velmo.times = { firstFrame: null, drawn: null, inputs: [], kept: false };
  /** @param {(now: number) => void} then */
  const painted = (then) => requestAnimationFrame(() => requestAnimationFrame(() =>
    then(performance.now())));
  painted((now) => { Velmo.times.firstFrame = now; });
  // What can wait until the window is whole on the screen: the separator, which takes the
  // browser a while the first time, and the files kept for visits with no network, which the
  // browser fetches again.
  renderer.drawingsShown().then(() => painted((now) => {
    Velmo.times.drawn = now;
    setTimeout(knowSeparator, 0);
    Velmo.keepOffline(assets.worker);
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

  // A colour file in the place of the saved colours: the module says whether it can stand there
  // and, when it would replace saved colours, what to ask first.
  Velmo.offerFile('velmo-load', 'velmo-file', async (file) => {
    knowSeparator();
    const read = await Velmo.readPicked(file, program.readLimit());
    if (!read) {
      Velmo.note(`no se ha cargado «${file.name}»: el navegador no puede leerlo`);
      return;
    }
    const plan = program.planColours(file.name, read.bytes, read.truncated);
    if (plan.refused) {
      Velmo.note(plan.refused);
      return;
    }
    if (plan.question && !(await Velmo.ask(plan.question))) {
      Velmo.note(plan.kept);
      return;
    }
    // The module writes, inside the lock that other tabs' changes wait for.
    const { note } = await files.exclusive(() =>
      program.loadColours(file.name, read.bytes, read.truncated));
    renderer.update();
    if (note) Velmo.note(note);
  });

  // A teacher's examples in the place of the built-in ones, kept by the browser, and the way
  // back to the built-in ones, offered while a teacher's are kept.
  const builtIn = Velmo.byId('velmo-builtin-examples');
  const showBuiltIn = () => { builtIn.hidden = !files.stored('colorpre'); };
  showBuiltIn();
  Velmo.offerFile('velmo-load-examples', 'velmo-examples-file', async (file) => {
    knowSeparator();
    const read = await Velmo.readPicked(file, program.readLimit());
    if (!read) {
      Velmo.note(`no se han cargado los ejemplos de «${file.name}»: el navegador no puede leerlo`);
      return;
    }
    const { note } = program.loadExamples(file.name, read.bytes, read.truncated);
    renderer.update();
    Velmo.note(note);
    showBuiltIn();
  });
  builtIn.addEventListener('click', (event) => {
    event.preventDefault();
    knowSeparator();
    if (!files.remove('colorpre')) {
      Velmo.note('no se puede volver a los ejemplos incorporados: el navegador no deja usar su ' +
                 'almacenamiento');
      return;
    }
    Velmo.note(program.examplesDropped());
    renderer.update();
    showBuiltIn();
    Velmo.byId('velmo-load-examples').focus();
  });

  // The teacher's challenges: kept as "retos", which "Retos" starts with.
  const challenges = /** @type {HTMLInputElement} */ (Velmo.byId('velmo-challenges-file'));
  Velmo.byId('velmo-load-challenges').addEventListener('click', (event) => {
    event.preventDefault();
    challenges.click();
  });
  challenges.addEventListener('change', async () => {
    const file = challenges.files && challenges.files[0];
    challenges.value = '';
    if (!file) return;
    const limit = program.readLimit();
    let bytes;
    try {
      bytes = new Uint8Array(await file.slice(0, limit).arrayBuffer());
    } catch {
      Velmo.note(`no se ha cargado «${file.name}»: no se puede leer`);
      return;
    }
    const refused = program.loadChallenges(bytes, file.size > limit);
    renderer.update();
    Velmo.note(refused ? `no se ha cargado «${file.name}»: ${refused}`
                       : `«${file.name}» cargado como «retos»`);
  });
  return renderer;
};

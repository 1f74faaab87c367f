// The module's loader: the few functions of WASI that the C library asks for, and the page's own
// functions for the files. Written for this one module, so it needs no library; a module that
// asks for anything else is refused at once, rather than failing later where it is called.
'use strict';

/**
 * What the module exports (app/web/main.cpp): pointers and lengths are numbers of its memory.
 * @typedef {object} ModuleExports
 * @property {WebAssembly.Memory} memory
 * @property {() => void} _initialize
 * @property {(size: number) => number} velmo_alloc
 * @property {(ptr: number) => void} velmo_free
 * @property {(screenWidth: number, separator: number, ratio: number, zoom: number) => void}
 *   velmo_start
 * @property {(ratio: number, zoom: number) => void} velmo_rescale
 * @property {(side: number) => number} velmo_shown_side
 * @property {(zoom: number, direction: number) => number} velmo_step_zoom
 * @property {(width: number, height: number, aroundWidth: number, aroundHeight: number,
 *             gap: number, sideWidth: number, sideHeight: number, zoom: number) => number}
 *   velmo_place_window
 * @property {(now: number) => void} velmo_input
 * @property {(separator: number) => void} velmo_separator
 * @property {(scale: number) => void} velmo_drawing
 * @property {(index: number, input: number, value: number) => number} velmo_event
 * @property {(focused: number, now: number) => number} velmo_frame
 * @property {() => number} velmo_frame_data
 * @property {(index: number, room: number) => number} velmo_fit_text
 * @property {(x: number, y: number, w: number, h: number, width: number, height: number,
 *             windowWidth: number, windowHeight: number) => number} velmo_place_note
 * @property {(name: number, nameLength: number, ptr: number, length: number,
 *             truncated: number) => void} velmo_plan_colours
 * @property {(name: number, nameLength: number, ptr: number, length: number,
 *             truncated: number) => number} velmo_load_colours
 * @property {(name: number, nameLength: number, ptr: number, length: number,
 *             truncated: number) => number} velmo_load_examples
 * @property {() => void} velmo_examples_dropped
 * @property {(ptr: number, length: number, truncated: number) => number} velmo_load_challenges
 * @property {() => void} velmo_open_challenges
 * @property {(index: number) => number} velmo_menu
 * @property {(word: number) => number} velmo_screen_colour
 * @property {(ptr: number, length: number) => number} velmo_vision
 * @property {() => number} velmo_message
 * @property {() => number} velmo_read_limit
 * @property {() => number} velmo_locked
 */

// `module`: the compiled module (Velmo.compile); `measure(text, font, pixels, narrow)` is how wide
// a text is in the page's faces.
/** @param {WebAssembly.Module} module */
Velmo.load = async (module, files, onError, measure) => {
  /** @type {WebAssembly.Memory} */
  let memory;
  /** @type {ModuleExports} */
  let exports;
  const u8 = () => new Uint8Array(memory.buffer);
  const view = () => new DataView(memory.buffer);
  const utf8 = new TextDecoder('utf-8');
  const text = (ptr, length) => utf8.decode(u8().subarray(ptr, ptr + length));
  const badFile = 8;  // EBADF: the module has no files of its own, only standard error
  let pendingError = '';
  let pendingRead = null;

  const wasi = {
    // The C library closes and seeks its standard streams when it ends; they are not files here.
    fd_close() { return badFile; },
    fd_seek() { return badFile; },
    // Standard error, one line at a time: what the desktop prints there, the page shows.
    fd_write(fd, iovs, count, writtenPtr) {
      let written = 0;
      for (let i = 0; i < count; ++i) {
        const ptr = view().getUint32(iovs + 8 * i, true);
        const length = view().getUint32(iovs + 8 * i + 4, true);
        if (fd === 1 || fd === 2) pendingError += text(ptr, length);
        written += length;
      }
      view().setUint32(writtenPtr, written, true);
      let end;
      while ((end = pendingError.indexOf('\n')) >= 0) {
        onError(pendingError.slice(0, end));
        pendingError = pendingError.slice(end + 1);
      }
      return 0;
    },
  };
  const velmo = {
    file_read(namePtr, nameLength) {
      try {
        pendingRead = files.read(text(namePtr, nameLength));
        return pendingRead === null ? -1 : pendingRead.length;
      } catch (e) {
        return e instanceof Velmo.NotBytes ? -6 : -2;
      }
    },
    file_take(into, length) {
      u8().set(pendingRead.subarray(0, length), into);
      pendingRead = null;
    },
    text_advance(textPtr, textLength, facePtr, faceLength, pixels, flags) {
      const font = { face: text(facePtr, faceLength), bold: (flags & 1) !== 0 };
      return measure(text(textPtr, textLength), font, pixels, (flags & 2) !== 0);
    },
    file_replace(namePtr, nameLength, bytesPtr, length) {
      return files.replace(text(namePtr, nameLength), u8().slice(bytesPtr, bytesPtr + length));
    },
    // A change that could not run now runs again once the page holds the lock of its files.
    file_lock() { return files.lock(() => exports.velmo_locked()); },
  };
  /** @type {Record<string, Record<string, Function>>} */
  const provided = { velmo, wasi_snapshot_preview1: wasi };
  /** @type {Record<string, Record<string, Function>>} */
  const imports = {};
  for (const { module: from, name } of WebAssembly.Module.imports(module)) {
    const own = Object.hasOwn(provided, from) && provided[from][name];
    if (!own) throw new Error(`velmo: the module asks for ${from}.${name}, which the page lacks`);
    imports[from] = imports[from] || {};
    imports[from][name] = own;
  }
  const instance = await WebAssembly.instantiate(module, imports);
  exports = /** @type {ModuleExports} */ (/** @type {unknown} */ (instance.exports));
  memory = exports.memory;
  exports._initialize();

  /** @param {number} scale as the module takes it, in millionths */
  const millionths = (scale) => Math.round(scale * 1e6);

  // Bytes from the page into the module's memory, for the time of one call.
  const withBytes = (bytes, call) => {
    const ptr = exports.velmo_alloc(Math.max(bytes.length, 1));
    u8().set(bytes, ptr);
    try {
      return call(ptr);
    } finally {
      exports.velmo_free(ptr);
    }
  };
  // A file's name and bytes in the module's memory for the time of one call.
  const withFile = (name, bytes, call) => {
    const nameBytes = new TextEncoder().encode(name);
    return withBytes(nameBytes, (n) =>
      withBytes(bytes, (b) => call(n, nameBytes.length, b, bytes.length)));
  };
  // The text the module's last call left, ended by NUL.
  const message = () => {
    const at = exports.velmo_message();
    return text(at, u8().indexOf(0, at) - at);
  };
  // A file the user picked, handed to the module's `load`: '' when it took it, else why not.
  const loadFile = (load, bytes, truncated) => {
    const refused = withBytes(bytes, (ptr) => load(ptr, bytes.length, truncated ? 1 : 0));
    if (!refused) return '';
    return message();
  };
  return {
    // `ratio`: the screen's device pixels to a CSS pixel; `zoom`: CSS pixels to a pixel of the
    // design.
    start: (screenWidth, separator, ratio, zoom) =>
      exports.velmo_start(screenWidth, separator, millionths(ratio), millionths(zoom)),
    rescale: (ratio, zoom) => exports.velmo_rescale(millionths(ratio), millionths(zoom)),
    shownSide: (side) => exports.velmo_shown_side(side),
    stepZoom: (zoom, direction) => exports.velmo_step_zoom(millionths(zoom), direction) / 1e6,
    // The zoom the page shows the window at, with its text beside it or below it, for the room
    // in CSS pixels; `zoom` 0 fits the window to the viewport.
    placeWindow(room, zoom) {
      const placed = exports.velmo_place_window(Math.floor(room.width), Math.floor(room.height),
        Math.ceil(room.aroundWidth), Math.ceil(room.aroundHeight), Math.ceil(room.gap),
        Math.ceil(room.sideWidth), Math.ceil(room.sideHeight), millionths(zoom));
      return { zoom: Math.floor(placed / 2) / 1e6, beside: placed % 2 === 1 };
    },
    separator: (separator) => exports.velmo_separator(separator),
    // The suffix of the names of the drawings shown at `scale` device pixels to a pixel of the
    // design: '', '_1.5x', '_2x' and so on.
    drawingFor(scale) {
      exports.velmo_drawing(millionths(scale));
      return message();
    },
    input: (now) => exports.velmo_input(now),
    event: (control, input, value) => exports.velmo_event(control, input, value) !== 0,
    frame: (focused, now) => {
      const length = exports.velmo_frame(focused, now);
      return JSON.parse(text(exports.velmo_frame_data(), length));
    },
    // What loading the colour file `name` would do, as the module decides: {refused} with the
    // note when it cannot, {question, kept} when the user is to be asked first, else {}.
    planColours(name, bytes, truncated) {
      withFile(name, bytes, (n, nl, b, bl) =>
        exports.velmo_plan_colours(n, nl, b, bl, truncated ? 1 : 0));
      return JSON.parse(message());
    },
    // Puts the file in the place of "colora", inside the lock of the page's files: whether it
    // stands there now, and the note for the user.
    loadColours(name, bytes, truncated) {
      const loaded = withFile(name, bytes, (n, nl, b, bl) =>
        exports.velmo_load_colours(n, nl, b, bl, truncated ? 1 : 0)) === 0;
      return { loaded, note: message() };
    },
    // A teacher's examples in the place of "colorpre": the same.
    loadExamples(name, bytes, truncated) {
      const loaded = withFile(name, bytes, (n, nl, b, bl) =>
        exports.velmo_load_examples(n, nl, b, bl, truncated ? 1 : 0)) === 0;
      return { loaded, note: message() };
    },
    // The page has dropped the teacher's examples: the note for the user.
    examplesDropped() {
      exports.velmo_examples_dropped();
      return message();
    },
    // Keeps a file the user picked as the teacher's "retos": '' when it did, else why not.
    loadChallenges: (bytes, truncated) =>
      loadFile(exports.velmo_load_challenges, bytes, truncated),
    openChallenges: () => exports.velmo_open_challenges(),
    readLimit: () => exports.velmo_read_limit(),
    // The menu's entry chosen: 0, or the code of the page's command to do.
    menu: (index) => exports.velmo_menu(index),
    // The colour word red + 256 green + 65536 blue that the page paints for one of its own.
    screenColour: (word) => exports.velmo_screen_colour(word) >>> 0,
    // The view the page opens with, by its word: whether the module knows it.
    setVision: (word) => {
      const bytes = new TextEncoder().encode(word);
      return withBytes(bytes, (ptr) => exports.velmo_vision(ptr, bytes.length)) !== 0;
    },
    fitText: (control, room) => exports.velmo_fit_text(control, room),
    // The note's top-left corner beside a control at `rect`, as [x, y].
    placeNote([x, y, w, h], width, height, windowWidth, windowHeight) {
      const at = exports.velmo_place_note(x, y, w, h, width, height, windowWidth, windowHeight);
      return [Math.floor(at / 65536), at % 65536];
    },
  };
};

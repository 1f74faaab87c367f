// Draws the window that the module describes: one element per control, created back to front over
// a canvas that holds the drawing surface, and sends the user's input back. Every position and
// size is the module's, in the screen's device pixels at the scale the page shows the window at;
// the renderer only turns them into CSS pixels, so each edge lies on a whole device pixel where
// the desktop puts it.
'use strict';

/**
 * A control's element and what the module last said of it.
 * @typedef {object} View
 * @property {HTMLElement} element
 * @property {any} state the control's properties, as the frames gave them
 * @property {HTMLElement | null} focusTarget what takes the focus for it
 * @property {number} index its place in the stacking order
 * @property {InstanceType<typeof Velmo.ScrollBar>} [bar]
 * @property {HTMLSpanElement} [caption]
 * @property {HTMLSpanElement} [spoken] a label's words for a screen reader, in place of its caption
 * @property {HTMLTextAreaElement} [box]
 * @property {boolean} [fitted]
 * @property {string} [drawn] the drawing and size its picture shows now
 * @property {boolean} [shown] whether it was ever shown: until then its element is only
 *   placed and hidden
 */

Velmo.Renderer = class {
  /**
   * @param {any} program the loaded module (Velmo.load)
   * @param {InstanceType<typeof Velmo.Pictures>} pictures the window's pictures
   * @param {HTMLElement} root the element that becomes the window's client area
   */
  constructor(program, pictures, root) {
    this.program = program;
    this.pictures = pictures;
    this.root = root;
    /** @type {View[]} */
    this.views = [];
    this.tips = new Velmo.Tips();
    // The scale of the last whole frame: device pixels to a CSS pixel, and the lengths the page
    // draws itself, in device pixels.
    this.scale = { ratio: 1, zoom: 1, line: 1, focusRing: 2, barArrow: 14, barThumb: 7 };
    /** @type {{suffix: string, percent: number}} */
    this.drawing = { suffix: '', percent: 100 };
    /** @type {any} */
    this.codes = null;
    // Milliseconds before a held press of a bar repeats, and between its repeats.
    this.repeat = { delay: 500, interval: 50 };
    // Made from the first frame, which describes the whole window.
    /** @type {InstanceType<typeof Velmo.Keyboard> | null} */
    this.keyboard = null;
    /** @type {InstanceType<typeof Velmo.Surface> | null} */
    this.surface = null;
    /** @type {InstanceType<typeof Velmo.Notes> | null} */
    this.notes = null;
    /** @type {InstanceType<typeof Velmo.Announcer> | null} */
    this.announcer = null;
    /** @type {HTMLElement[]} */
    this.captions = [];
    // The form's width and height, and the width of the panel beside it, in device pixels; the
    // window's font.
    this.formWidth = 0;
    this.height = 0;
    this.side = 0;
    /** @type {any} */
    this.font = null;
    /** @type {((started: number) => void) | null} */
    this.onInput = null;
    /** @type {((text: string) => void) | null} */
    this.onNotice = null;
    /** @type {(() => void) | null} */
    this.onRescaled = null;
    // The panel beside the form came or went: the window's shape changed.
    /** @type {(() => void) | null} */
    this.onWidened = null;
    /** @type {InstanceType<typeof Velmo.Menu> | null} */
    this.menu = null;
    // Whether the module's colour filter changes the colours, and how many times it changed: the
    // page's style and pictures follow it.
    this.filtered = false;
    this.colourRevision = 0;
    /** @type {HTMLStyleElement | null} */
    this.styleSheet = null;
    // Runs before the first input reaches the module.
    /** @type {(() => void) | null} */
    this.beforeInput = null;
    // The pictures' drawings on their way, once asked for: shown when they come.
    /** @type {Promise<void> | null} */
    this.drawingsDue = null;
  }

  /** @param {number} device a length in device pixels, as CSS */
  css(device) { return device / this.scale.ratio + 'px'; }

  /**
   * Input for control `index`, by the module's name for it: gives whether the control took it.
   * @param {number} index
   * @param {string} input
   * @param {number} [value]
   */
  send(index, input, value = 0) {
    const started = performance.now();
    if (this.beforeInput) this.beforeInput();
    const taken = this.program.event(index, this.codes.input[input], value);
    this.update();
    if (this.onInput) this.onInput(started);
    return taken;
  }

  /**
   * A key pressed on control `index`: the browser keeps the keys that the control does not take.
   * @param {number} index
   * @param {KeyboardEvent} event
   */
  sendKey(index, event) {
    const code = this.keyboard && this.keyboard.code(event);
    if (code !== undefined && code !== null && this.send(index, 'key', code)) event.preventDefault();
  }

  update() {
    const focused = this.keyboard ? this.keyboard.focused() : -1;
    this.apply(this.program.frame(focused, performance.now()));
  }

  /** @param {any} frame */
  apply(frame) {
    if (frame.window) {
      if (!this.keyboard) this.build(frame);
      this.layout(frame);
    }
    const { surface, notes, keyboard, announcer } = this;
    if (!surface || !notes || !keyboard || !announcer)
      throw new Error('velmo: a frame before the first');
    const widened = frame.side !== undefined && frame.side !== this.side;
    if (frame.side !== undefined) this.widen(frame.side);
    if (frame.colours) this.recolour(frame.colours);
    if (frame.menu && this.menu) this.menu.describe(frame.menu);
    for (const change of frame.controls) {
      const view = this.views[change.index];
      Object.assign(view.state, change);
      this.show(view, change);
    }
    announcer.apply(frame, () => this.update());
    // Last, once every element is as the frame says: the surface's text asks for the page's
    // style, a note's size and the focus for its layout, which the browser then works out once.
    if (frame.surface) surface.paint(frame.surface);
    if (frame.notices) notes.tell(frame.notices, (i) => this.cssRect(this.views[i].state.rect),
      this.onNotice);
    keyboard.apply(frame);
    if (frame.window && this.onRescaled) this.onRescaled();
    if (widened && !frame.window && this.onWidened) this.onWidened();
  }

  /**
   * The panel beside the form widens the window on its right by `side` device pixels; the form
   * stays as it is.
   * @param {number} side
   */
  widen(side) {
    this.side = side;
    this.root.style.width = this.css(this.formWidth + side);
  }

  /** @param {number[]} rect device pixels as the nearest CSS pixels */
  cssRect([x, y, w, h]) {
    const r = this.scale.ratio;
    return [Math.round(x / r), Math.round(y / r), Math.round(w / r), Math.round(h / r)];
  }

  /** @param {any} frame the first, whole frame */
  build(frame) {
    this.codes = frame.codes;
    this.repeat = frame.window.repeat;
    const root = this.root;
    root.classList.add('velmo-client');
    this.surface = new Velmo.Surface(root);
    this.notes = new Velmo.Notes(root, frame.window.note, (rect, w, h) => {
      const [, , width, height] = this.cssRect([0, 0, this.formWidth + this.side, this.height]);
      return this.program.placeNote(rect, w, h, width, height);
    });
    // What a screen reader reads that the window draws on its surface: its headings and captions.
    for (const caption of frame.captions || []) {
      const element = document.createElement(caption.heading ? 'h2' : 'span');
      element.className = 'velmo-caption';
      element.textContent = caption.spoken;
      root.append(element);
      this.captions.push(element);
    }
    // The lists a screen reader presents as one (the swatches), each in an element of its own at
    // the place of its first item in the stacking order, so the stacking stays as it is.
    /** @type {Map<number, {list: HTMLElement, items: number[]}>} */
    const lists = new Map();
    for (const { name, items } of frame.lists || []) {
      const list = document.createElement('div');
      list.className = 'velmo-list';
      list.setAttribute('role', 'listbox');
      list.setAttribute('aria-label', name);
      for (const index of items) lists.set(index, { list, items });
    }
    for (const control of frame.controls) {
      const view = this.create(control);
      this.views[control.index] = view;
      const inList = lists.get(control.index);
      if (inList) {
        if (!inList.list.isConnected) root.append(inList.list);
        inList.list.append(view.element);
        view.element.setAttribute('role', 'option');
        view.element.setAttribute('aria-setsize', String(inList.items.length));
        view.element.setAttribute('aria-posinset', String(inList.items.indexOf(control.index) + 1));
      } else {
        root.append(view.element);  // later elements lie on top, as in the stacking order
      }
    }
    this.keyboard = new Velmo.Keyboard(root, this.views, frame.tabOrder, frame.codes);
    this.announcer = new Velmo.Announcer(root);
    // What the window announces once the input rests waits for each key and press.
    for (const type of ['pointerdown', 'keydown'])
      root.addEventListener(type, () => this.program.input(performance.now()), true);
    this.menu = new Velmo.Menu((index) => this.chooseMenu(index), Velmo.commands);
    // The window's menu: a right click anywhere on it, or the Menu key or Shift + F10 there,
    // which open it below the control that has the focus.
    root.addEventListener('mousedown', (e) => {
      if (e.button === 2) e.preventDefault();  // as on the desktop, it leaves the focus alone
    });
    root.addEventListener('contextmenu', (e) => {
      e.preventDefault();
      if (e.button === 2) this.openMenu(e.clientX, e.clientY);
      else this.openMenuBelow(document.activeElement);
    });
    root.addEventListener('keydown', (e) => {
      if (e.key !== 'ContextMenu' && !(e.key === 'F10' && e.shiftKey)) return;
      e.preventDefault();
      this.openMenuBelow(document.activeElement);
    });
  }

  /**
   * Opens the window's menu at (x, y) of the viewport; `opener` gets the focus back.
   * @param {number} x
   * @param {number} y
   * @param {Element | null} [opener]
   */
  openMenu(x, y, opener = document.activeElement) {
    if (this.menu) this.menu.show(x, y, /** @type {HTMLElement | null} */ (opener));
  }

  /** @param {Element | null} element the control the menu opens below, if it is the window's */
  openMenuBelow(element) {
    const inside = element && this.root.contains(element) ? element : this.root;
    const { left, bottom } = inside.getBoundingClientRect();
    this.openMenu(left, bottom, element);
  }

  /**
   * Entry `index` of the menu chosen: the module does it, or gives back the page's command.
   * @param {number} index
   */
  chooseMenu(index) {
    const code = this.program.menu(index);
    this.update();
    if (!code) return;
    const name = Object.keys(this.codes.command).find((n) => this.codes.command[n] === code);
    const command = name && Velmo.commands[name];
    if (command) command.run();
  }

  /**
   * Every colour changed its look: what the page paints of its own goes through the module too.
   * @param {{back: number, filtered: boolean}} colours
   */
  recolour({ back, filtered }) {
    this.filtered = filtered;
    ++this.colourRevision;
    this.root.style.background = Velmo.colour(back);
    if (this.surface) this.surface.window.back = back;  // the surface comes in the same frame
    for (const view of this.views) if (view.state.picture) this.place(view);
    this.restyle();
  }

  // The colours of the page's style for the controls (bars, buttons, borders, the text box) as
  // the module shows them: a sheet of the same rules with each colour through the module, after
  // the page's own; none when the colours are as they are.
  restyle() {
    if (this.styleSheet) this.styleSheet.remove();
    this.styleSheet = null;
    if (!this.filtered) return;
    const shown = (/** @type {number} */ r, /** @type {number} */ g, /** @type {number} */ b) =>
      Velmo.colour(this.program.screenColour(r | (g << 8) | (b << 16)));
    const recolour = (/** @type {string} */ value) => value
      .replace(/rgba?\((\d+),\s*(\d+),\s*(\d+)(,\s*[\d.]+)?\)/g, (_, r, g, b, alpha) => {
        const colour = shown(Number(r), Number(g), Number(b));
        return alpha ? colour.replace('rgb(', 'rgba(').replace(')', alpha + ')') : colour;
      })
      .replace(/#([0-9a-f]{6})\b/gi, (_, hex) => {
        const rgb = parseInt(hex, 16);
        return shown(rgb >>> 16, (rgb >>> 8) & 0xff, rgb & 0xff);
      });
    const rules = [];
    for (const sheet of document.styleSheets) {
      /** @type {CSSRuleList | never[]} */
      let sheetRules = [];
      try {
        sheetRules = sheet.cssRules;
      } catch {
        continue;  // another origin's sheet, which paints nothing of the window
      }
      for (const rule of sheetRules) {
        if (!(rule instanceof CSSStyleRule)) continue;
        if (!Velmo.Renderer.windowRule.test(rule.selectorText)) continue;
        const declarations = [];
        for (const name of rule.style) {
          const value = rule.style.getPropertyValue(name);
          const colour = recolour(value);
          if (colour === value) continue;
          const priority = rule.style.getPropertyPriority(name);
          declarations.push(`${name}: ${colour}${priority ? ' !important' : ''}`);
        }
        if (declarations.length) rules.push(`${rule.selectorText} { ${declarations.join('; ')} }`);
      }
    }
    this.styleSheet = document.createElement('style');
    this.styleSheet.textContent = rules.join('\n');
    document.head.append(this.styleSheet);
  }

  /** @param {any} frame a whole frame: the window at a new scale */
  layout(frame) {
    const { window } = frame;
    const scale = window.scale;
    this.scale = { ...scale, ratio: scale.ratio / 1e6, zoom: scale.zoom / 1e6 };
    this.drawing = window.pictures;
    this.font = window.font;
    this.formWidth = window.width;
    this.height = window.height;
    if (window.filtered !== this.filtered) {
      this.filtered = window.filtered;
      ++this.colourRevision;
      this.restyle();
    }
    const root = this.root;
    root.style.width = this.css(window.width + this.side);
    root.style.height = this.css(window.height);
    root.style.background = Velmo.colour(window.back);
    root.dataset.zoom = String(this.scale.zoom);
    // The lengths the page's style draws, on whole device pixels.
    root.style.setProperty('--velmo-line', this.css(scale.line));
    root.style.setProperty('--velmo-ring', this.css(scale.focusRing));
    root.style.setProperty('--velmo-unit', this.scale.zoom + 'px');
    /** @type {InstanceType<typeof Velmo.Surface>} */ (this.surface).place(window, this.scale.ratio);
    (frame.captions || []).forEach((/** @type {any} */ caption, /** @type {number} */ i) => {
      const [x, y, w, h] = caption.rect;
      Object.assign(this.captions[i].style, { left: this.css(x), top: this.css(y),
        width: this.css(w), height: this.css(h) });
    });
    for (const view of this.views) {
      view.fitted = false;
      view.drawn = undefined;
    }
  }

  /**
   * @param {any} control the control as the first frame describes it
   * @returns {View}
   */
  create(control) {
    /** @type {Record<string, string>} */
    const kinds = { bar: 'div', label: 'div', button: 'button', line: 'div', shape: 'div',
      picture: 'div', text: 'div' };
    const element = document.createElement(kinds[control.kind]);
    element.className = 'velmo-' + control.kind;
    element.dataset.name = control.name;
    /** @type {View} */
    const view = { element, state: { ...control }, focusTarget: null, index: control.index };
    const index = control.index;
    switch (control.kind) {
      case 'bar':
        view.bar = new Velmo.ScrollBar(element, {
          step: (direction) => this.send(index, 'step', direction),
          release: (value) => this.send(index, 'release', value),
        }, this.repeat);
        // A bar picks a value: a slider, named without its number, which it says as its value.
        element.setAttribute('role', 'slider');
        element.setAttribute('aria-orientation', 'horizontal');
        element.addEventListener('keydown', (e) => this.sendKey(index, e));
        view.focusTarget = element;
        break;
      case 'label': {
        // A label is text: a screen reader reads the words the program gives it, not the
        // caption, which shows only a number.
        view.caption = document.createElement('span');
        view.caption.setAttribute('aria-hidden', 'true');
        view.spoken = document.createElement('span');
        view.spoken.className = 'velmo-spoken';
        element.append(view.caption, view.spoken);
        element.classList.toggle('velmo-wrapped', !!control.wrap);
        element.style.color = Velmo.colour(control.fore);
        let pressed = false;
        // A swatch takes the focus only from the keyboard.
        element.addEventListener('mousedown', (e) => e.preventDefault());
        element.addEventListener('pointerdown', (e) => {
          if (e.button === 0) pressed = true;
        });
        element.addEventListener('keydown', (e) => this.sendKey(index, e));
        element.addEventListener('pointerup', (e) => {
          if (e.button !== 0 || !pressed) return;
          pressed = false;
          this.send(index, 'click');
        });
        for (const type of ['pointerleave', 'pointercancel'])
          element.addEventListener(type, () => { pressed = false; });
        element.addEventListener('mousemove', () => this.send(index, 'mouseMove'));
        break;
      }
      case 'button': {
        /** @type {HTMLButtonElement} */ (element).type = 'button';
        if (!control.picture) element.textContent = control.caption;  // a word
        element.addEventListener('click', () => this.send(index, 'click'));
        view.focusTarget = element;
        break;
      }
      case 'picture': {
        element.addEventListener('click', () => this.send(index, 'click'));
        element.addEventListener('keydown', (e) => this.sendKey(index, e));
        if (control.toolTip) {
          element.style.cursor = 'pointer';
          element.setAttribute('role', 'button');
          view.focusTarget = element;
        } else {
          element.setAttribute('role', 'img');
        }
        break;
      }
      case 'shape':
      case 'line':
        // The seen colour, a beam: pictures, whose names say what they show.
        element.setAttribute('role', 'img');
        break;
      case 'text': {
        // The read-only box: it scrolls, and its text can be selected and copied.
        const box = document.createElement('textarea');
        box.readOnly = true;
        box.spellcheck = false;
        box.style.color = Velmo.colour(control.fore);
        element.append(box);
        view.box = box;
        view.focusTarget = box;
        break;
      }
      default:
        break;
    }
    if (control.decoration) element.setAttribute('aria-hidden', 'true');
    this.tips.follow(view);
    return view;
  }

  /**
   * A picture from the drawing the module chose for the page's scale, on the device pixels the
   * module gives it, or over the whole of `box`, the device pixels of a picture control: each of
   * the window's pictures is drawn at its control's size, and a box's edges fall on whole pixels
   * one by one, so that at some scales it is a pixel larger than the drawing's own length.
   * @param {string} name
   * @param {number[] | null} box
   * @returns {{element: HTMLElement, width: number, height: number}} and its device pixels
   */
  picture(name, box = null) {
    const suffix = this.drawing.suffix;
    const size = this.pictures.size(name, suffix);
    if (!size) return { element: document.createElement('span'), width: 0, height: 0 };
    // Not for a sheet that could not be shown: asked again at once, it would fail at once, and
    // the pictures drawn again would ask again, for ever, with the page frozen.
    if (!this.pictures.ready(suffix) && !this.pictures.failed(suffix)) this.awaitDrawings(suffix);
    const [width, height] = box || size.map((side) => this.program.shownSide(side));
    // In the window's colours, through the module's one rule.
    const shown = this.filtered ? (/** @type {number} */ word) => this.program.screenColour(word)
      : null;
    return { element: this.pictures.shown(name, suffix, width, height, this.scale.ratio, shown),
      width, height };
  }

  /**
   * Once the drawings of `suffix` are decoded, every picture is drawn again from them; meanwhile
   * the pictures show the drawings at their own size, made bigger.
   * @param {string} suffix
   */
  awaitDrawings(suffix) {
    if (this.drawingsDue) return;
    this.drawingsDue = this.pictures.load(suffix).then(async (shown) => {
      // A sheet that cannot be shown (the page offline without it, say): the pictures are drawn
      // again with the stand-ins, which need the drawings at their own size.
      if (!shown) await this.pictures.load('');
      this.drawingsDue = null;
      // The scale changed while they came: the drawings of the scale shown now are the ones due.
      const now = this.drawing.suffix;
      if (now !== suffix && !this.pictures.ready(now)) {
        this.awaitDrawings(now);
        return;
      }
      for (const view of this.views) {
        if (view && view.drawn) {
          view.drawn = undefined;
          this.place(view);
        }
      }
    });
  }

  /** Resolves when the pictures show the drawings the module chose. */
  async drawingsShown() {
    while (this.drawingsDue) await this.drawingsDue;
  }

  /**
   * The control's place, size, font and picture at the frame's scale.
   * @param {View} view
   */
  place(view) {
    const { element, state } = view;
    const [x, y, w, h] = state.rect;
    Object.assign(element.style, { left: this.css(x), top: this.css(y), width: this.css(w),
      height: this.css(h) });
    // A button that shows a word shows it in the window's font.
    const font = state.font || (state.kind === 'button' && !state.picture && this.font);
    if (font) element.style.font = Velmo.fontCss(font, font.pixels / this.scale.ratio);
    if (view.bar) view.bar.place(w, this.scale);
    const name = state.picture;
    const drawn = name &&
      `${name}${this.drawing.suffix}@${this.scale.ratio * this.scale.zoom}:${this.colourRevision}`;
    if (drawn && view.drawn !== drawn) {
      view.drawn = drawn;
      const { element: picture, width: pw, height: ph } =
        this.picture(name, state.kind === 'picture' ? [w, h] : null);
      if (state.kind === 'button' && picture instanceof HTMLCanvasElement) {
        // Centred on whole device pixels, inside the button's border.
        const line = this.scale.line;
        Object.assign(picture.style, { left: this.css(Math.floor((w - pw) / 2) - line),
          top: this.css(Math.floor((h - ph) / 2) - line) });
      }
      element.replaceChildren(picture);
      picture.setAttribute('aria-hidden', 'true');
    }
  }

  /**
   * @param {View} view
   * @param {any} change what the frame says of it
   */
  show(view, change) {
    const { element, state } = view;
    if ('rect' in change || 'font' in change) this.place(view);
    // A control that was never shown is shown whole once it is: until then its element is only
    // placed and hidden, since what a hidden element says is neither seen nor read, and a
    // quarter of the window's controls (the panels, the beams) open hidden.
    if (!view.shown) {
      if (!state.visible) {
        element.hidden = true;
        return;
      }
      view.shown = true;
      change = state;
    }
    element.hidden = !state.visible;
    // What a screen reader says, as the program sets it: the name and, where it shows one, the
    // value.
    if ('spoken' in change) {
      if (view.spoken && element.getAttribute('role') !== 'option') {
        view.spoken.textContent = state.spoken;
      } else {
        (view.box || element).setAttribute('aria-label', state.spoken);
      }
    }
    if (state.description) element.setAttribute('aria-description', state.description);
    else element.removeAttribute('aria-description');
    if ('selected' in change) element.setAttribute('aria-selected', String(state.selected));
    this.tips.changed(view);
    switch (state.kind) {
      case 'bar':
        element.setAttribute('aria-valuemin', '0');
        element.setAttribute('aria-valuemax', String(state.maximum));
        element.setAttribute('aria-valuenow', String(state.value));
        element.setAttribute('aria-valuetext', state.valueText);
        /** @type {InstanceType<typeof Velmo.ScrollBar>} */ (view.bar).show(state.value,
          state.maximum);
        break;
      case 'label':
        element.style.background = Velmo.colour(state.back);
        element.style.color = Velmo.colour(state.fore);
        element.classList.toggle('velmo-bordered', state.border);
        if ('caption' in change || 'fit' in change) this.fitCaption(view);
        break;
      case 'button':
        /** @type {HTMLButtonElement} */ (element).disabled = !state.enabled;
        break;
      case 'line':
        element.style.background = Velmo.colour(state.colour);
        break;
      case 'shape':
        element.style.background = Velmo.colour(state.back);
        element.style.borderColor = Velmo.colour(state.borderColour);
        break;
      case 'text': {
        const box = /** @type {HTMLTextAreaElement} */ (view.box);
        box.style.color = Velmo.colour(state.fore);
        // A hidden box takes its text when it is shown: laying out a long text in a text area
        // is the slowest step of a window's first frame.
        if (!state.visible) break;
        const text = state.text.replace(/\r\n/g, '\n');
        if (box.value !== text) {
          box.value = text;
          box.scrollTop = 0;
        }
        if (!view.fitted) this.fitTextBox(view);
        break;
      }
      default:
        break;
    }
  }

  /**
   * The caption in the face and squeeze the module fitted it with.
   * @param {View} view
   */
  fitCaption(view) {
    const { state } = view;
    const caption = /** @type {HTMLSpanElement} */ (view.caption);
    caption.textContent = state.caption;
    caption.style.transform = '';
    caption.style.font = '';
    if (!state.fit) return;
    caption.style.font = Velmo.fontCss(state.font, state.fit.pixels / this.scale.ratio,
      state.fit.narrow);
    if (state.fit.squeeze !== 1e6) caption.style.transform = `scaleX(${state.fit.squeeze / 1e6})`;
  }

  /**
   * The box's face, sized by the module for the room left beside its scroll bar and padding.
   * @param {View} view
   */
  fitTextBox(view) {
    view.fitted = true;
    const box = /** @type {HTMLTextAreaElement} */ (view.box);
    const beside = (box.offsetWidth - box.clientWidth) * this.scale.ratio;
    const room = view.state.rect[2] - beside - 6 * this.scale.zoom * this.scale.ratio;
    const pixels = this.program.fitText(view.index, Math.floor(room));
    box.style.font = Velmo.fontCss({ ...view.state.font, bold: false }, pixels / this.scale.ratio);
  }
};

// The page's style rules that paint the window itself, whose colours the view changes; the page
// around it (its title bar, the side, the tool tips, the menu) keeps its own.
Velmo.Renderer.windowRule =
  /\.velmo-(client|surface|label|bordered|shape|button|bar|text|picture|line|note|caption)\b/;

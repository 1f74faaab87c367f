// Draws the window that the module describes: one element per control, created back to front over
// a canvas that holds the drawing surface, and sends the user's input back. Every position is the
// module's own pixel, so each edge lies where the desktop puts it.
'use strict';
Velmo.Renderer = class {
  // `program`: the loaded module; `pictures`: the window's pictures (Velmo.Pictures); `root`: the
  // element that becomes the window's client area.
  constructor(program, pictures, root) {
    this.program = program;
    this.pictures = pictures;
    this.root = root;
    this.views = [];
    // The canvases are whole device pixels: the page's scale is the screen's, rounded.
    this.scale = Math.max(1, Math.round(window.devicePixelRatio || 1));
    this.tips = new Velmo.Tips();
    // Made from the first frame, which describes the whole window.
    /** @type {InstanceType<typeof Velmo.Keyboard> | null} */
    this.keyboard = null;
    /** @type {InstanceType<typeof Velmo.Surface> | null} */
    this.surface = null;
    /** @type {InstanceType<typeof Velmo.Notes> | null} */
    this.notes = null;
    /** @type {((started: number) => void) | null} */
    this.onInput = null;
    /** @type {((text: string) => void) | null} */
    this.onNotice = null;
    // Runs before the first input reaches the module.
    /** @type {(() => void) | null} */
    this.beforeInput = null;
  }

  // The first frame, once the drawings the module chose for the page's scale are decoded, so
  // that the window comes with its pictures; where they cannot be had, the pictures' own.
  async first() {
    const frame = this.program.frame(-1);
    const drawing = frame.window.pictures;
    if (!(await this.pictures.load(drawing.suffix))) {
      Object.assign(drawing, { suffix: '', percent: 100 });
      await this.pictures.load('');
    }
    this.apply(frame);
  }

  // Input for control `index`, by the module's name for it: gives whether the control took it.
  send(index, input, value = 0) {
    const started = performance.now();
    if (this.beforeInput) this.beforeInput();
    const taken = this.program.event(index, this.codes.input[input], value);
    this.update();
    if (this.onInput) this.onInput(started);
    return taken;
  }

  // A key pressed on control `index`: the browser keeps the keys that the control does not take.
  sendKey(index, event) {
    const code = this.keyboard && this.keyboard.code(event);
    if (code !== undefined && this.send(index, 'key', code)) event.preventDefault();
  }

  update() { this.apply(this.program.frame(this.keyboard ? this.keyboard.focused() : -1)); }

  apply(frame) {
    if (frame.window) this.build(frame);
    const { surface, notes, keyboard } = this;
    if (!surface || !notes || !keyboard) throw new Error('velmo: a frame before the first');
    for (const change of frame.controls) {
      const view = this.views[change.index];
      Object.assign(view.state, change);
      this.show(view, change);
    }
    if (frame.surface) surface.paint(frame.surface);
    if (frame.notices) notes.tell(frame.notices, (i) => this.views[i].state.rect, this.onNotice);
    keyboard.apply(frame);
  }

  build(frame) {
    this.codes = frame.codes;
    this.drawing = frame.window.pictures;
    const { width, height, back } = frame.window;
    const root = this.root;
    root.classList.add('velmo-client');
    root.style.width = width + 'px';
    root.style.height = height + 'px';
    root.style.background = Velmo.colour(back);
    this.surface = new Velmo.Surface(root, frame.window, this.scale);
    this.notes = new Velmo.Notes(root, frame.window.note, (rect, w, h) =>
      this.program.placeNote(rect, w, h, width, height));
    for (const control of frame.controls) {
      const view = this.create(control);
      this.views[control.index] = view;
      root.append(view.element);  // later elements lie on top, as in the stacking order
    }
    this.keyboard = new Velmo.Keyboard(root, this.views, frame.tabOrder, frame.codes);
  }

  create(control) {
    const kinds = { bar: 'div', label: 'div', button: 'button', line: 'div', shape: 'div',
                    picture: 'div', text: 'div' };
    const element = document.createElement(kinds[control.kind]);
    element.className = 'velmo-' + control.kind;
    element.dataset.name = control.name;
    const [x, y, w, h] = control.rect;
    Object.assign(element.style, { left: x + 'px', top: y + 'px', width: w + 'px',
                                   height: h + 'px' });
    /** @type {{element: HTMLElement, state: any, focusTarget: HTMLElement | null, index: number,
     *          [part: string]: any}} */
    const view = { element, state: { ...control }, focusTarget: null, index: control.index };
    const index = control.index;
    switch (control.kind) {
      case 'bar':
        view.bar = new Velmo.ScrollBar(element, control.rect, {
          step: (direction) => this.send(index, 'step', direction),
          release: (value) => this.send(index, 'release', value),
        });
        element.addEventListener('keydown', (e) => this.sendKey(index, e));
        view.focusTarget = element;
        break;
      case 'label': {
        view.caption = document.createElement('span');
        element.append(view.caption);
        element.style.font = Velmo.fontCss(control.font, control.font.pixels);
        element.style.color = Velmo.colour(control.fore);
        let pressed = false;
        element.addEventListener('mousedown', (e) => {
          e.preventDefault();  // a swatch takes the focus only from the keyboard
          if (e.button === 0) pressed = true;
        });
        element.addEventListener('keydown', (e) => this.sendKey(index, e));
        element.addEventListener('mouseup', (e) => {
          if (e.button !== 0 || !pressed) return;
          pressed = false;
          this.send(index, 'click');
        });
        element.addEventListener('mouseleave', () => { pressed = false; });
        element.addEventListener('mousemove', () => this.send(index, 'mouseMove'));
        break;
      }
      case 'button': {
        element.type = 'button';
        element.append(this.picture(control.picture));
        element.addEventListener('click', () => this.send(index, 'click'));
        view.focusTarget = element;
        break;
      }
      case 'picture': {
        element.append(this.picture(control.picture));
        element.addEventListener('click', () => this.send(index, 'click'));
        element.addEventListener('keydown', (e) => this.sendKey(index, e));
        if (control.toolTip) {
          element.style.cursor = 'pointer';
          element.setAttribute('role', 'button');
          view.focusTarget = element;
        }
        break;
      }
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
    this.tips.follow(view);
    return view;
  }

  // A picture from the drawing the module chose for the page's scale.
  picture(name) {
    return this.pictures.canvas(name, this.drawing.suffix, this.drawing.percent / 100);
  }

  show(view, change) {
    const { element, state } = view;
    element.hidden = !state.visible;
    // What a screen reader says, as the program sets it: the name and, where it shows one, the value.
    if ('spoken' in change) (view.box || element).setAttribute('aria-label', state.spoken);
    if (state.toolTip) element.setAttribute('aria-description', state.toolTip);
    else element.removeAttribute('aria-description');
    this.tips.changed(view);
    switch (state.kind) {
      case 'bar':
        view.bar.show(state.value, state.maximum);
        break;
      case 'label':
        element.style.background = Velmo.colour(state.back);
        element.classList.toggle('velmo-bordered', state.border);
        if ('caption' in change) this.fitCaption(view);
        break;
      case 'button':
        element.disabled = !state.enabled;
        break;
      case 'line': {
        const [x, y, w, h] = state.rect;
        Object.assign(element.style, { left: x + 'px', top: y + 'px', width: w + 'px',
                                       height: h + 'px',
                                       background: Velmo.colour(state.colour) });
        break;
      }
      case 'shape':
        element.style.background = Velmo.colour(state.back);
        element.style.borderColor = Velmo.colour(state.borderColour);
        break;
      case 'text': {
        const [x, y, w, h] = state.rect;
        Object.assign(element.style, { left: x + 'px', top: y + 'px', width: w + 'px',
                                       height: h + 'px' });
        // A hidden box takes its text when it is shown: laying out a long text in a text area
        // is the slowest step of a window's first frame.
        if (!state.visible) break;
        const text = state.text.replace(/\r\n/g, '\n');
        if (view.box.value !== text) {
          view.box.value = text;
          view.box.scrollTop = 0;
        }
        if (!view.fitted) this.fitTextBox(view);
        break;
      }
      default:
        break;
    }
  }

  // The caption in the face and squeeze the module fitted it with.
  fitCaption(view) {
    const { caption, state } = view;
    caption.textContent = state.caption;
    caption.style.transform = '';
    caption.style.font = '';
    if (!state.fit) return;
    caption.style.font = Velmo.fontCss(state.font, state.fit.pixels, state.fit.narrow);
    if (state.fit.squeeze !== 1e6) caption.style.transform = `scaleX(${state.fit.squeeze / 1e6})`;
  }

  // The box's face, sized by the module for the room left beside its scroll bar and padding.
  fitTextBox(view) {
    view.fitted = true;
    const box = view.box;
    const room = view.state.rect[2] - (box.offsetWidth - box.clientWidth) - 6;
    const pixels = this.program.fitText(view.index, room);
    box.style.font = Velmo.fontCss({ ...view.state.font, bold: false }, pixels);
  }
};

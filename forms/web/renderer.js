// Draws the window that the module describes: one element per control, created back to front over
// a canvas that holds the drawing surface, and sends the user's input back. Every position is the
// module's own pixel, so each edge lies where the desktop puts it.
'use strict';
Velmo.Renderer = class {
  // `program`: the loaded module; `pictures`: XPM text by picture name; `root`: the element that
  // becomes the window's client area.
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
    // The form's width and font, and the width shown with the panel beside the form.
    this.formWidth = 0;
    this.width = 0;
    /** @type {any} */
    this.font = null;
    /** @type {((started: number) => void) | null} */
    this.onInput = null;
    /** @type {((text: string) => void) | null} */
    this.onNotice = null;
    /** @type {InstanceType<typeof Velmo.Menu> | null} */
    this.menu = null;
    // Whether the module's colour filter changes the colours, and the page's style through it.
    this.filtered = false;
    /** @type {HTMLStyleElement | null} */
    this.styleSheet = null;
  }

  // Input for control `index`, by the module's name for it: gives whether the control took it.
  send(index, input, value = 0) {
    const started = performance.now();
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
    if (frame.side !== undefined) this.widen(frame.side);
    if (frame.colours) this.recolour(frame.colours);
    if (frame.menu && this.menu) this.menu.describe(frame.menu);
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
    this.filtered = frame.window.filtered;
    const { width, height, back } = frame.window;
    const root = this.root;
    root.classList.add('velmo-client');
    root.style.width = width + 'px';
    root.style.height = height + 'px';
    root.style.background = Velmo.colour(back);
    this.surface = new Velmo.Surface(root, frame.window, this.scale);
    this.formWidth = this.width = width;
    this.font = frame.window.font;
    this.notes = new Velmo.Notes(root, frame.window.note, (rect, w, h) =>
      this.program.placeNote(rect, w, h, this.width, height));
    for (const control of frame.controls) {
      const view = this.create(control);
      this.views[control.index] = view;
      root.append(view.element);  // later elements lie on top, as in the stacking order
    }
    this.keyboard = new Velmo.Keyboard(root, this.views, frame.tabOrder, frame.codes);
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
    if (this.filtered) this.restyle();
  }

  openMenu(x, y, opener = document.activeElement) {
    if (this.menu) this.menu.show(x, y, opener);
  }
  openMenuBelow(element) {
    const inside = element && this.root.contains(element) ? element : this.root;
    const { left, bottom } = inside.getBoundingClientRect();
    this.openMenu(left, bottom, element);
  }

  // Entry `index` of the menu chosen: the module does it, or gives back the page's command.
  chooseMenu(index) {
    const code = this.program.menu(index);
    this.update();
    if (!code) return;
    const name = Object.keys(this.codes.command).find((n) => this.codes.command[n] === code);
    const command = Velmo.commands[name];
    if (command) command.run();
  }

  // Every colour changed its look: what the page paints of its own goes through the module too.
  recolour({ back, filtered }) {
    this.filtered = filtered;
    this.root.style.background = Velmo.colour(back);
    if (this.surface) this.surface.window.back = back;  // the surface comes in the same frame
    for (const view of this.views) {
      if (view.state.kind === 'button' || view.state.kind === 'picture')
        view.element.replaceChildren(this.picture(view.state.picture));
    }
    this.restyle();
  }

  // The colours of the page's style for the controls (bars, buttons, borders, the text box) as
  // the module shows them: a sheet of the same rules with each colour through the module, after
  // the page's own; none when the colours are as they are.
  restyle() {
    if (this.styleSheet) this.styleSheet.remove();
    this.styleSheet = null;
    if (!this.filtered) return;
    const shown = (r, g, b) => Velmo.colour(this.program.screenColour(r | (g << 8) | (b << 16)));
    const recolour = (value) => value
      .replace(/rgba?\((\d+),\s*(\d+),\s*(\d+)(,\s*[\d.]+)?\)/g, (all, r, g, b, alpha) => {
        const colour = shown(Number(r), Number(g), Number(b));
        return alpha ? colour.replace('rgb(', 'rgba(').replace(')', alpha + ')') : colour;
      })
      .replace(/#([0-9a-f]{6})\b/gi, (all, hex) => {
        const rgb = parseInt(hex, 16);
        return shown(rgb >>> 16, (rgb >>> 8) & 0xff, rgb & 0xff);
      });
    const rules = [];
    for (const sheet of document.styleSheets) {
      for (const rule of sheet.cssRules) {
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

  // The panel beside the form widens the window on its right by `side` pixels; the form stays.
  widen(side) {
    this.width = this.formWidth + side;
    this.root.style.width = this.width + 'px';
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
        element.classList.toggle('velmo-wrapped', !!control.wrap);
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
        if (control.picture) {
          element.append(this.picture(control.picture));
        } else {  // a word, in the window's font
          element.textContent = control.caption;
          element.style.font = Velmo.fontCss(this.font, this.font.pixels);
        }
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

  // A picture from the drawing the module chose for the page's scale, in the window's colours
  // (or, `asIs`, in its own, as the page's title bar shows the icon).
  picture(name, asIs = false) {
    const source = this.pictures[name + this.drawing.suffix];
    if (!source) return document.createElement('span');
    const shown = this.filtered && !asIs ? (word) => this.program.screenColour(word) : null;
    return Velmo.xpmCanvas(source, this.drawing.percent / 100, shown);
  }

  show(view, change) {
    const { element, state } = view;
    element.hidden = !state.visible;
    // What a screen reader says, as the program sets it: the name and, where it shows one, the value.
    if ('spoken' in change) (view.box || element).setAttribute('aria-label', state.spoken);
    if (state.description) element.setAttribute('aria-description', state.description);
    else element.removeAttribute('aria-description');
    this.tips.changed(view);
    switch (state.kind) {
      case 'bar':
        view.bar.show(state.value, state.maximum);
        break;
      case 'label':
        element.style.background = Velmo.colour(state.back);
        element.style.color = Velmo.colour(state.fore);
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
        view.box.style.color = Velmo.colour(state.fore);
        const text = state.text.replace(/\r\n/g, '\n');
        if (view.box.value !== text) {
          view.box.value = text;
          view.box.scrollTop = 0;
        }
        if (state.visible && !view.fitted) this.fitTextBox(view);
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

// The page's style rules that paint the window itself, whose colours the view changes; the page
// around it (its title bar, the side, the tool tips) keeps its own.
Velmo.Renderer.windowRule =
  /\.velmo-(client|surface|label|bordered|shape|button|bar|text|picture|line|note)\b/;

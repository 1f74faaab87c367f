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
    this.scale = Math.max(1, Math.round(window.devicePixelRatio || 1));
    this.measure = document.createElement('canvas').getContext('2d');
    this.tip = null;
  }

  // The desktop's system colours, as its standard light scheme has them.
  static colour(word) {
    if (word >= 0x80000000) {
      const system = { 5: '#ffffff', 6: '#767676', 8: '#000000', 15: '#efefef', 18: '#000000' };
      return system[word & 0xff] || '#000000';
    }
    return `rgb(${word & 0xff},${(word >>> 8) & 0xff},${(word >>> 16) & 0xff})`;
  }
  // The faces shipped with the page stand for the ones the window asks for.
  static fontCss(font, defaultPoints = 8.25) {
    const points = font.points ? font.points / 100 : defaultPoints;
    const pixels = Math.floor((points * 96) / 72 + 0.5);
    const face = /courier/i.test(font.face) ? 'Velmo Mono' : 'Velmo Sans';
    return { css: `${font.bold ? 'bold ' : ''}${pixels}px "${face}"`, pixels, face };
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
    const code = this.keyboard.code(event);
    if (code !== undefined && this.send(index, 'key', code)) event.preventDefault();
  }

  update() { this.apply(this.program.frame(this.keyboard ? this.keyboard.focused() : -1)); }

  apply(frame) {
    if (frame.window) this.build(frame);
    for (const change of frame.controls) {
      const view = this.views[change.index];
      Object.assign(view.state, change);
      this.show(view, change);
    }
    if (frame.surface) this.paintSurface(frame.surface);
    if (frame.notices) this.tell(frame.notices);
    this.keyboard.apply(frame);
  }

  // What the program tells the user: each line to the console and the page's notes, and what
  // concerns a control in a note beside it, for a few seconds or until it is clicked.
  tell(notices) {
    for (const { text } of notices) {
      console.warn('velmo: ' + text);
      if (this.onNotice) this.onNotice(text);
    }
    const near = notices.reduce((found, n) => (n.near >= 0 ? n.near : found), -1);
    if (near < 0) return;
    const lines = notices.filter((n) => n.near === near).map((n) => n.text);
    if (!this.note) {
      this.note = document.createElement('div');
      this.note.className = 'velmo-note';
      this.note.setAttribute('role', 'alert');
      this.note.addEventListener('mousedown', () => { this.note.hidden = true; });
      this.root.append(this.note);  // last, so it lies over every control
    }
    const note = this.note;
    note.textContent = lines.join('\n');
    note.hidden = false;
    note.style.maxWidth = this.width - 4 + 'px';
    const [x, y, , h] = this.views[near].state.rect;
    const gap = 3, margin = 2;
    const width = note.offsetWidth, height = note.offsetHeight;
    let top = y + h + gap;
    if (top + height > this.height - margin) top = y - gap - height;
    note.style.left = Math.max(margin, Math.min(x, this.width - margin - width)) + 'px';
    note.style.top = Math.max(margin, top) + 'px';
    clearTimeout(this.noteTimer);
    this.noteTimer = setTimeout(() => { note.hidden = true; }, 6000);
  }

  build(frame) {
    this.codes = frame.codes;
    this.drawing = frame.window.pictures;
    const { width, height, back } = frame.window;
    this.width = width;
    this.height = height;
    const root = this.root;
    root.classList.add('velmo-client');
    root.style.width = width + 'px';
    root.style.height = height + 'px';
    root.style.background = Velmo.Renderer.colour(back);
    const canvas = document.createElement('canvas');
    canvas.className = 'velmo-surface';
    canvas.width = width * this.scale;
    canvas.height = height * this.scale;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    this.surface = canvas.getContext('2d');
    this.back = Velmo.Renderer.colour(back);
    root.append(canvas);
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
    const view = { element, state: { ...control }, focusTarget: null };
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
        view.font = Velmo.Renderer.fontCss(control.font);
        element.style.font = view.font.css;
        element.style.color = Velmo.Renderer.colour(control.fore);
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
        box.style.color = Velmo.Renderer.colour(control.fore);
        element.append(box);
        view.box = box;
        view.font = control.font;
        view.focusTarget = box;
        break;
      }
      default:
        break;
    }
    element.addEventListener('mouseenter', (e) => this.startTip(view, e));
    element.addEventListener('mousemove', (e) => this.moveTip(view, e));
    element.addEventListener('mouseleave', () => this.endTip(view));
    return view;
  }

  // A picture from the drawing the module chose for the page's scale.
  picture(name) {
    const source = this.pictures[name + this.drawing.suffix];
    if (!source) return document.createElement('span');
    return Velmo.xpmCanvas(source, this.drawing.percent / 100);
  }

  show(view, change) {
    const { element, state } = view;
    element.hidden = !state.visible;
    // What a screen reader says, as the program sets it: the name and, where it shows one, the value.
    if ('spoken' in change) (view.box || element).setAttribute('aria-label', state.spoken);
    if (state.toolTip) element.setAttribute('aria-description', state.toolTip);
    else element.removeAttribute('aria-description');
    if (this.tip && this.tip.view === view) this.refreshTip();
    switch (state.kind) {
      case 'bar':
        view.bar.show(state.value, state.maximum);
        break;
      case 'label':
        element.style.background = Velmo.Renderer.colour(state.back);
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
                                       background: Velmo.Renderer.colour(state.colour) });
        break;
      }
      case 'shape':
        element.style.background = Velmo.Renderer.colour(state.back);
        element.style.borderColor = Velmo.Renderer.colour(state.borderColour);
        break;
      case 'text': {
        const [x, y, w, h] = state.rect;
        Object.assign(element.style, { left: x + 'px', top: y + 'px', width: w + 'px',
                                       height: h + 'px' });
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

  // A caption too wide for its label is squeezed sideways at its own height, in the narrow face,
  // rather than shrunk to a tiny one; below 0.6 of its width the face gets smaller instead.
  fitCaption(view) {
    const { caption, state } = view;
    const room = state.rect[2] - 1;
    caption.textContent = state.caption;
    caption.style.transform = '';
    caption.style.font = '';
    const font = view.font;
    this.measure.font = font.css;
    if (this.measure.measureText(state.caption).width <= room) return;
    const bold = state.font.bold ? 'bold ' : '';
    let pixels = font.pixels;
    let css = `${bold}${pixels}px "Velmo Narrow"`;
    this.measure.font = css;
    let advance = this.measure.measureText(state.caption).width;
    while (pixels > 6 && advance * 0.6 > room) {
      pixels -= 1;
      css = `${bold}${pixels}px "Velmo Narrow"`;
      this.measure.font = css;
      advance = this.measure.measureText(state.caption).width;
    }
    caption.style.font = css;
    if (advance > room) caption.style.transform = `scaleX(${room / advance})`;
  }

  // The box keeps its 38 columns in view: the face shrinks until a full line fits.
  fitTextBox(view) {
    view.fitted = true;
    const box = view.box;
    const font = Velmo.Renderer.fontCss(view.font);
    const bar = box.offsetWidth - box.clientWidth;
    const columns = view.state.rect[2] - bar - 6;
    let pixels = font.pixels;
    this.measure.font = `${pixels}px "${font.face}"`;
    while (pixels > 6 && this.measure.measureText('M'.repeat(38)).width > columns) {
      pixels -= 1;
      this.measure.font = `${pixels}px "${font.face}"`;
    }
    box.style.font = `${pixels}px "${font.face}"`;
  }

  paintSurface(ops) {
    const c = this.surface;
    c.setTransform(this.scale, 0, 0, this.scale, 0, 0);
    c.fillStyle = this.back;
    c.fillRect(0, 0, this.width, this.height);
    for (const [kind, word, x, y, a, b, ...sides] of ops) {
      c.fillStyle = Velmo.Renderer.colour(word);
      if (kind === 'fill') {
        c.fillRect(x, y, a, b);
      } else if (kind === 'outline') {
        // The module gives its four sides as boxes.
        const boxes = [x, y, a, b, ...sides];
        for (let i = 0; i < boxes.length; i += 4)
          c.fillRect(boxes[i], boxes[i + 1], boxes[i + 2], boxes[i + 3]);
      } else {
        c.font = `${kind === 'bold' ? 'bold ' : ''}11px "Velmo Sans"`;
        c.textBaseline = 'alphabetic';
        const ascent = Math.round(c.measureText(a).fontBoundingBoxAscent);
        c.fillText(a, x, y + ascent);
      }
    }
  }

  // Tool tips show while the pointer rests on a control, as on the desktop.
  startTip(view, event) {
    this.endTip(this.tip && this.tip.view);
    const tip = { view, x: event.clientX, y: event.clientY, element: null };
    tip.timer = setTimeout(() => this.showTip(tip), 700);
    this.tip = tip;
  }
  moveTip(view, event) {
    if (!this.tip || this.tip.view !== view) return this.startTip(view, event);
    this.tip.x = event.clientX;
    this.tip.y = event.clientY;
  }
  endTip(view) {
    if (!this.tip || (view && this.tip.view !== view)) return;
    clearTimeout(this.tip.timer);
    if (this.tip.element) this.tip.element.remove();
    this.tip = null;
  }
  showTip(tip) {
    if (this.tip !== tip || !tip.view.state.toolTip || !tip.view.state.visible) return;
    const element = document.createElement('div');
    element.className = 'velmo-tip';
    element.setAttribute('role', 'tooltip');
    element.style.left = tip.x + 2 + window.scrollX + 'px';
    element.style.top = tip.y + 20 + window.scrollY + 'px';
    document.body.append(element);
    tip.element = element;
    this.refreshTip();
  }
  refreshTip() {
    const tip = this.tip;
    if (!tip.element) return;
    if (!tip.view.state.toolTip || !tip.view.state.visible) return this.endTip(tip.view);
    tip.element.textContent = tip.view.state.toolTip;
  }
};

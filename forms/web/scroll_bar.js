// The desktop's horizontal scroll bar: two arrows, a trough and a thumb. An arrow or a click in the
// trough steps by 1 (repeating while held), and a dragged thumb moves on its own until it is let
// go, when the bar takes its value once. Its keys are the module's.
'use strict';
Velmo.ScrollBar = class {
  // `send.step(direction)` delivers a step of -1 or +1 to the control, `send.release(value)` the
  // thumb let go at a value.
  constructor(element, rect, send) {
    this.element = element;
    this.send = send;
    this.value = 0;
    this.maximum = 0;
    this.dragging = null;
    const [, , width, height] = rect;
    // Arrow buttons as wide as the desktop style makes them, at most half the bar each.
    this.arrow = Math.min(Math.floor(width / 2), 14);
    this.thumbLength = 7;
    element.classList.add('velmo-bar');
    element.setAttribute('role', 'scrollbar');
    element.setAttribute('aria-orientation', 'horizontal');
    const part = (name) => {
      const div = document.createElement('div');
      div.className = 'velmo-bar-' + name;
      element.append(div);
      return div;
    };
    this.lowerArrow = part('left');
    this.higherArrow = part('right');
    this.trough = part('trough');
    this.thumb = part('thumb');
    this.lowerArrow.style.width = this.higherArrow.style.width = this.arrow + 'px';
    this.trough.style.left = this.arrow + 'px';
    this.trough.style.width = width - 2 * this.arrow + 'px';
    this.thumb.style.width = this.thumbLength + 'px';
    this.height = height;
    this.width = width;

    this.lowerArrow.addEventListener('mousedown', (e) => this.hold(e, -1));
    this.higherArrow.addEventListener('mousedown', (e) => this.hold(e, +1));
    this.trough.addEventListener('mousedown', (e) => {
      const x = e.clientX - element.getBoundingClientRect().left;
      // Held in the trough, the thumb steps until it reaches the pointer.
      const direction = x < this.thumbLeft() ? -1 : +1;
      this.hold(e, direction, () => (direction < 0 ? x < this.thumbLeft()
                                                   : x >= this.thumbLeft() + this.thumbLength));
    });
    this.thumb.addEventListener('mousedown', (e) => this.startDrag(e));
  }

  travel() { return this.width - 2 * this.arrow - this.thumbLength; }
  thumbLeft(value = this.value) {
    const span = this.maximum || 1;
    return this.arrow + Math.round((this.travel() * value) / span);
  }
  show(value, maximum) {
    this.value = value;
    this.maximum = maximum;
    this.element.setAttribute('aria-valuemin', '0');
    this.element.setAttribute('aria-valuemax', String(maximum));
    this.element.setAttribute('aria-valuenow', String(value));
    if (!this.dragging) this.thumb.style.left = this.thumbLeft() + 'px';
  }

  // A press on an arrow or in the trough: one step now and, while held, more after a pause.
  hold(event, direction, goOn = () => true) {
    if (event.button !== 0) return;
    event.preventDefault();
    this.element.focus();
    this.send.step(direction);
    const repeat = () => {
      if (!goOn()) return;
      this.send.step(direction);
      timer = setTimeout(repeat, 50);
    };
    let timer = setTimeout(repeat, 500);
    const stop = () => {
      clearTimeout(timer);
      window.removeEventListener('mouseup', stop);
    };
    window.addEventListener('mouseup', stop);
  }

  startDrag(event) {
    if (event.button !== 0) return;
    event.preventDefault();
    this.element.focus();
    const startX = event.clientX;
    const startLeft = this.thumbLeft();
    let value = this.value;
    this.dragging = true;
    const move = (e) => {
      const left = Math.min(Math.max(startLeft + e.clientX - startX, this.arrow),
                            this.arrow + this.travel());
      value = Math.round(((left - this.arrow) * this.maximum) / (this.travel() || 1));
      this.thumb.style.left = this.thumbLeft(value) + 'px';
    };
    const up = () => {
      window.removeEventListener('mousemove', move);
      window.removeEventListener('mouseup', up);
      this.dragging = null;
      this.send.release(value);
      this.thumb.style.left = this.thumbLeft() + 'px';
    };
    window.addEventListener('mousemove', move);
    window.addEventListener('mouseup', up);
  }
};

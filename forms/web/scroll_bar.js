// The desktop's horizontal scroll bar: two arrows, a trough and a thumb. An arrow or a press in
// the trough steps by 1, and repeats while held, on the desktop's timing; a dragged thumb moves on
// its own until it is let go, when the bar takes its value once. Mouse, finger and pen are one
// pointer: each press captures it, so a drag or a hold goes on wherever it moves. Its keys are the
// module's.
'use strict';
Velmo.ScrollBar = class {
  /**
   * @param {HTMLElement} element the bar's element
   * @param {{step: (direction: number) => void, release: (value: number) => void}} send
   *   a step of -1 or +1, or the thumb let go at a value
   * @param {{delay: number, interval: number}} repeat milliseconds before a held press repeats,
   *   and between its repeats
   */
  constructor(element, send, repeat) {
    this.element = element;
    this.send = send;
    this.repeat = repeat;
    this.value = 0;
    this.maximum = 0;
    this.dragging = false;
    // Its parts' sizes in device pixels, set by place().
    this.width = 0;
    this.arrow = 0;
    this.thumbLength = 0;
    this.ratio = 1;
    element.classList.add('velmo-bar');
    /** @param {string} name */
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

    this.lowerArrow.addEventListener('pointerdown', (e) => this.hold(e, this.lowerArrow, -1));
    this.higherArrow.addEventListener('pointerdown', (e) => this.hold(e, this.higherArrow, +1));
    this.trough.addEventListener('pointerdown', (e) => {
      const x = this.devicePixels(e);
      // Held in the trough, the thumb steps until it reaches the pointer.
      const direction = x < this.thumbLeft() ? -1 : +1;
      this.hold(e, this.trough, direction, () => (direction < 0 ? x < this.thumbLeft()
        : x >= this.thumbLeft() + this.thumbLength));
    });
    this.thumb.addEventListener('pointerdown', (e) => this.startDrag(e));
  }

  /**
   * The bar's size and its parts' at the frame's scale, in device pixels.
   * @param {number} width
   * @param {{ratio: number, barArrow: number, barThumb: number}} scale
   */
  place(width, scale) {
    this.width = width;
    this.ratio = scale.ratio;
    // Arrows as wide as the desktop style makes them, at most half the bar each.
    this.arrow = Math.min(Math.floor(width / 2), scale.barArrow);
    this.thumbLength = scale.barThumb;
    const css = (/** @type {number} */ device) => device / this.ratio + 'px';
    this.lowerArrow.style.width = this.higherArrow.style.width = css(this.arrow);
    this.trough.style.left = css(this.arrow);
    this.trough.style.width = css(width - 2 * this.arrow);
    this.thumb.style.width = css(this.thumbLength);
    this.thumb.style.left = css(this.thumbLeft());
  }

  /** @param {PointerEvent} event where the pointer is across the bar, in device pixels */
  devicePixels(event) {
    return (event.clientX - this.element.getBoundingClientRect().left) * this.ratio;
  }
  travel() { return this.width - 2 * this.arrow - this.thumbLength; }
  thumbLeft(value = this.value) {
    const span = this.maximum || 1;
    return this.arrow + Math.round((this.travel() * value) / span);
  }

  /**
   * @param {number} value
   * @param {number} maximum
   */
  show(value, maximum) {
    this.value = value;
    this.maximum = maximum;
    if (!this.dragging) this.thumb.style.left = this.thumbLeft() / this.ratio + 'px';
  }

  /**
   * A press takes the pointer for the part it went down on, until it comes up or the browser
   * takes it back; a press by another button than the first is none.
   * @param {PointerEvent} event
   * @param {HTMLElement} part
   * @param {(e: PointerEvent) => void} move
   * @param {(e: PointerEvent, cancelled: boolean) => void} end
   */
  capture(event, part, move, end) {
    if (event.button !== 0) return false;
    event.preventDefault();
    this.element.focus({ preventScroll: true });
    part.setPointerCapture(event.pointerId);
    const id = event.pointerId;
    /** @param {PointerEvent} e */
    const moved = (e) => { if (e.pointerId === id) move(e); };
    /** @param {PointerEvent} e */
    const ended = (e) => {
      if (e.pointerId !== id) return;
      part.removeEventListener('pointermove', moved);
      part.removeEventListener('pointerup', ended);
      part.removeEventListener('pointercancel', ended);
      part.removeEventListener('lostpointercapture', ended);
      end(e, e.type !== 'pointerup');
    };
    part.addEventListener('pointermove', moved);
    part.addEventListener('pointerup', ended);
    part.addEventListener('pointercancel', ended);
    part.addEventListener('lostpointercapture', ended);
    return true;
  }

  /**
   * A press on an arrow or in the trough: one step now and, while held, more after a pause. A
   * pointer held outside the part it went down on makes no steps until it comes back.
   * @param {PointerEvent} event
   * @param {HTMLElement} part
   * @param {number} direction
   * @param {() => boolean} goOn
   */
  hold(event, part, direction, goOn = () => true) {
    let inside = true;
    /** @type {number | undefined} */
    let timer;
    const taken = this.capture(event, part, (e) => {
      const r = part.getBoundingClientRect();
      inside = e.clientX >= r.left && e.clientX < r.right && e.clientY >= r.top &&
        e.clientY < r.bottom;
    }, () => clearTimeout(timer));
    if (!taken) return;
    this.send.step(direction);
    const repeat = () => {
      if (!goOn()) return;
      if (inside) this.send.step(direction);
      timer = setTimeout(repeat, this.repeat.interval);
    };
    timer = setTimeout(repeat, this.repeat.delay);
  }

  /** @param {PointerEvent} event */
  startDrag(event) {
    const startX = event.clientX;
    const startLeft = this.thumbLeft();
    let value = this.value;
    const taken = this.capture(event, this.thumb, (e) => {
      const left = Math.min(Math.max(startLeft + (e.clientX - startX) * this.ratio, this.arrow),
        this.arrow + this.travel());
      value = Math.round(((left - this.arrow) * this.maximum) / (this.travel() || 1));
      this.thumb.style.left = this.thumbLeft(value) / this.ratio + 'px';
    }, (_, cancelled) => {
      this.dragging = false;
      // Taken back by the browser, the thumb goes back to where the bar stands.
      if (!cancelled) this.send.release(value);
      this.thumb.style.left = this.thumbLeft() / this.ratio + 'px';
    });
    if (taken) this.dragging = true;
  }
};

// The window on any screen: by default as large as the viewport lets it be, its shape kept, with
// the page's own text beside it or below it (the module decides which, and the zoom); the
// desktop's zoom steps with Ctrl + plus, minus and 0 and with the page's buttons; and full
// screen. The window is drawn again for the screen's device pixels whenever they change: a zoom,
// a window moved to another screen, the browser's own zoom, a viewport resized.
'use strict';
Velmo.Screen = class {
  /**
   * @param {any} program the loaded module
   * @param {InstanceType<typeof Velmo.Renderer>} renderer
   */
  constructor(program, renderer) {
    this.program = program;
    this.renderer = renderer;
    this.page = /** @type {HTMLElement} */ (document.querySelector('.velmo-page'));
    this.frame = /** @type {HTMLElement} */ (document.querySelector('.velmo-frame'));
    // The program's name above the window.
    this.title = /** @type {HTMLElement} */ (document.querySelector('.velmo-heading'));
    this.side = /** @type {HTMLElement} */ (document.querySelector('.velmo-side'));
    this.client = renderer.root;
    this.zoom = 0;  // 0: fitted to the viewport, else the zoom the user stepped to
    this.shown = { zoom: 1, ratio: 1, width: 0, height: 0, full: false };
    /** @type {MediaQueryList | null} */
    this.resolution = null;
    this.follow = () => this.place();
  }

  /** The screen's device pixels to a CSS pixel. */
  static ratio() { return window.devicePixelRatio || 1; }

  /** The zoom to start at: the window fitted to the viewport, before its first frame. */
  start() {
    const ratio = Velmo.Screen.ratio();
    return { ratio, zoom: this.program.placeWindow(this.room(), 0).zoom };
  }

  /** Follows the viewport, the screen's density, full screen and the zoom keys from now on. */
  watch() {
    new ResizeObserver(() => {
      const { width, height } = this.viewport();
      if (width !== this.shown.width || height !== this.shown.height) this.place();
    }).observe(document.documentElement);
    document.addEventListener('fullscreenchange', this.follow);
    document.addEventListener('keydown', (e) => {
      if (!(e.ctrlKey || e.metaKey) || e.altKey) return;
      const step = { '+': 1, '=': 1, Add: 1, '-': -1, Subtract: -1, '0': 0 }[e.key];
      if (step === undefined) return;
      e.preventDefault();  // the window's zoom, not the browser's
      this.step(step);
    });
    /** @param {string} id @param {() => void} action */
    const button = (id, action) => {
      const found = document.getElementById(id);
      if (found) found.addEventListener('click', action);
    };
    button('velmo-zoom-out', () => this.step(-1));
    button('velmo-zoom-in', () => this.step(+1));
    button('velmo-zoom-fit', () => { this.zoom = 0; this.place(); });
    button('velmo-full-screen', () => this.toggleFullScreen());
    this.place();
  }

  /** @param {number} direction as forms::stepZoom takes it: +1, -1, or 0 for 100 % */
  step(direction) {
    const next = this.program.stepZoom(this.shown.zoom, direction);
    if (next === this.zoom) return;
    this.zoom = next;
    this.place();
  }

  toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else this.frame.requestFullscreen().catch(() => {});
  }

  viewport() {
    const html = document.documentElement;
    return { width: html.clientWidth, height: html.clientHeight };
  }

  /** What the page needs around the window and for its text, in CSS pixels. */
  room() {
    const { width, height } = this.viewport();
    if (document.fullscreenElement === this.frame) {
      return { width, height, aroundWidth: 0, aroundHeight: 0, gap: 0, sideWidth: 0,
        sideHeight: 0 };
    }
    const page = getComputedStyle(this.page);
    const frame = getComputedStyle(this.frame);
    const px = (/** @type {string} */ value) => parseFloat(value) || 0;
    const aroundWidth = px(page.paddingLeft) + px(page.paddingRight) +
      px(frame.borderLeftWidth) + px(frame.borderRightWidth);
    const aroundHeight = px(page.paddingTop) + px(page.paddingBottom) +
      px(frame.borderTopWidth) + px(frame.borderBottomWidth) + this.title.offsetHeight +
      px(getComputedStyle(this.title).marginBottom);
    // The text below the window, as wide as the viewport lets it be.
    const side = this.side.style.width;
    this.side.style.width = Math.max(0, width - px(page.paddingLeft) - px(page.paddingRight)) + 'px';
    const sideHeight = this.side.offsetHeight;
    this.side.style.width = side;
    // One pixel kept free, so that a window that fills the height brings up no scroll bar, which
    // would take room from it again.
    return { width: width - 1, height: height - 1, aroundWidth, aroundHeight,
      gap: px(page.columnGap), sideWidth: px(getComputedStyle(this.side).minWidth), sideHeight };
  }

  /** Shows the window at the zoom the module gives for the room there is now. */
  place() {
    const ratio = Velmo.Screen.ratio();
    const full = document.fullscreenElement === this.frame;
    const placed = this.program.placeWindow(this.room(), full ? 0 : this.zoom);
    this.page.classList.toggle('velmo-below', !placed.beside);
    this.shown = { zoom: placed.zoom, ratio, full, ...this.viewport() };
    this.program.rescale(ratio, placed.zoom);
    this.renderer.update();
    this.align();
    const shownZoom = document.getElementById('velmo-zoom-shown');
    if (shownZoom) shownZoom.textContent = Math.round(placed.zoom * 100) + ' %';
    this.watchRatio(ratio);
  }

  /**
   * The client area's corner on a whole device pixel, wherever the page's layout put it: every
   * control's edge is a whole number of device pixels from it.
   */
  align() {
    const ratio = Velmo.Screen.ratio();
    const style = this.client.style;
    if (style.marginLeft || style.marginTop) style.marginLeft = style.marginTop = '';
    const r = this.client.getBoundingClientRect();
    const off = (/** @type {number} */ at) => (Math.round(at * ratio) - at * ratio) / ratio;
    style.marginLeft = off(r.left + window.scrollX) + 'px';
    style.marginTop = off(r.top + window.scrollY) + 'px';
  }

  /**
   * A change of the screen's density (the browser's zoom, another screen) shows as a change of
   * the resolution the page matches.
   * @param {number} ratio
   */
  watchRatio(ratio) {
    if (this.resolution && this.resolution.media.includes(`${ratio}dppx`)) return;
    if (this.resolution) this.resolution.removeEventListener('change', this.follow);
    this.resolution = matchMedia(`(resolution: ${ratio}dppx)`);
    this.resolution.addEventListener('change', this.follow);
  }
};

// Tool tips show while the pointer rests on a control, as on the desktop.
'use strict';
/**
 * Places a floating element (a tool tip, the menu) at (x, y) of the viewport, above the window:
 * in full screen only the full-screen element and what it holds are seen, so it goes there.
 * @param {HTMLElement} element
 * @param {number} x
 * @param {number} y
 */
Velmo.float = (element, x, y) => {
  const layer = document.fullscreenElement || document.body;
  if (element.parentElement !== layer) layer.append(element);
  // The body lies where the page is scrolled to; a full-screen element where it is shown.
  const origin = layer === document.body ? { left: -window.scrollX, top: -window.scrollY }
    : layer.getBoundingClientRect();
  element.style.left = x - origin.left - layer.clientLeft + 'px';
  element.style.top = y - origin.top - layer.clientTop + 'px';
};

Velmo.Tips = class {
  constructor() {
    /** @type {{view: any, x: number, y: number, element: HTMLElement | null,
     *          timer?: number} | null} */
    this.tip = null;
  }

  // A control's element reports the pointer here; `view.state` says its tip and whether it shows.
  follow(view) {
    view.element.addEventListener('mouseenter', (e) => this.start(view, e));
    view.element.addEventListener('mousemove', (e) => this.move(view, e));
    view.element.addEventListener('mouseleave', () => this.end(view));
  }
  // The control's state changed: its tip, if shown, says so.
  changed(view) {
    if (this.tip && this.tip.view === view) this.refresh();
  }

  start(view, event) {
    this.end(this.tip && this.tip.view);
    const tip = { view, x: event.clientX, y: event.clientY, element: null };
    tip.timer = setTimeout(() => this.show(tip), 700);
    this.tip = tip;
  }
  move(view, event) {
    if (!this.tip || this.tip.view !== view) return this.start(view, event);
    this.tip.x = event.clientX;
    this.tip.y = event.clientY;
  }
  end(view) {
    if (!this.tip || (view && this.tip.view !== view)) return;
    clearTimeout(this.tip.timer);
    if (this.tip.element) this.tip.element.remove();
    this.tip = null;
  }
  show(tip) {
    if (this.tip !== tip || !tip.view.state.toolTip || !tip.view.state.visible) return;
    const element = document.createElement('div');
    element.className = 'velmo-tip';
    element.setAttribute('role', 'tooltip');
    Velmo.float(element, tip.x + 2, tip.y + 20);
    tip.element = element;
    this.refresh();
  }
  refresh() {
    const tip = this.tip;
    if (!tip || !tip.element) return;
    if (!tip.view.state.toolTip || !tip.view.state.visible) return this.end(tip.view);
    tip.element.textContent = tip.view.state.toolTip;
  }
};

// The keyboard: Tab goes through the controls in the window's keyboard order, stopping only where
// the module lets it, and the module says where the focus goes when the window changes under it.
// Keys reach the module by the codes it names in its first frame. The focused control shows the
// focus mark, as on the desktop, once a key is pressed: not after a click or a touch.
'use strict';
Velmo.Keyboard = class {
  /**
   * @param {HTMLElement} root the window's client area
   * @param {any[]} views the controls' views by index
   * @param {number[]} tabOrder their indexes in the keyboard order
   * @param {{key: Record<string, number>}} codes the module's numbers for its keys
   */
  constructor(root, views, tabOrder, codes) {
    this.views = views;
    this.tabOrder = tabOrder.map((index) => views[index]);
    this.codes = codes;
    /** @type {any} the control of the keyboard order that had the focus last */
    this.last = null;
    // Whether the focus came by the keyboard, or as the window opened: the mark shows then only.
    this.byKeys = true;
    /** @type {HTMLElement | null} */
    this.marked = null;
    for (const view of this.tabOrder) {
      if (!view.focusTarget) view.focusTarget = view.element;
    }
    for (const view of views)
      if (!this.tabOrder.includes(view) && view.focusTarget) view.focusTarget.tabIndex = -1;
    root.addEventListener('focusin', (e) => {
      this.last = this.tabOrder.find((view) => view.focusTarget === e.target) || null;
      this.mark();
    });
    root.addEventListener('focusout', (e) => {
      if (e.relatedTarget instanceof Node && !root.contains(e.relatedTarget)) this.last = null;
      this.mark();
    });
    // Seen first, before a control takes the key or the press.
    document.addEventListener('keydown', () => { this.byKeys = true; this.mark(); }, true);
    document.addEventListener('pointerdown', () => { this.byKeys = false; this.mark(); }, true);
  }

  /** The mark on the control that holds the focus, when it came by the keyboard. */
  mark() {
    const active = document.activeElement;
    const view = this.byKeys ? this.tabOrder.find((v) => v.focusTarget === active) : null;
    const element = view ? view.element : null;
    if (element === this.marked) return;
    if (this.marked) this.marked.classList.remove('velmo-marked');
    if (element) element.classList.add('velmo-marked');
    this.marked = element;
  }

  /**
   * The module's code for the key of a keyboard event, or undefined: keys with Control, Alt or
   * Meta are the browser's.
   * @param {KeyboardEvent} event
   * @returns {number | undefined}
   */
  code(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return undefined;
    const name = Velmo.Keyboard.names[event.key];
    return name === undefined ? undefined : this.codes.key[name];
  }

  /**
   * The index of the control that holds the focus, or that held it until it was hidden (the
   * browser then drops the focus to the page); -1 for none.
   */
  focused() {
    const active = document.activeElement;
    let view = this.tabOrder.find((v) => v.focusTarget === active);
    if (!view && (!active || active === document.body)) view = this.last;
    return view ? this.views.indexOf(view) : -1;
  }

  /** @param {{focusable?: boolean[], focus?: number}} frame */
  apply(frame) {
    if (frame.focusable) {
      frame.focusable.forEach((focusable, place) => {
        this.tabOrder[place].focusTarget.tabIndex = focusable ? place + 1 : -1;
      });
    }
    if (frame.focus !== undefined) this.views[frame.focus].focusTarget.focus();
    this.mark();
  }
};

// The browser's names of the keys that the module knows, and the module's names for them.
/** @type {Record<string, string>} */
Velmo.Keyboard.names = {
  ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down', Home: 'home',
  End: 'end', ' ': 'space', Enter: 'enter', PageUp: 'pageUp', PageDown: 'pageDown',
};

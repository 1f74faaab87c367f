// The window's context menu, as the module describes it: on a right click on the window, the Menu
// key or Shift + F10 there, and from a button beside it. The keys of a menu (arrows, Home, End,
// Enter, Space, Escape) move through it; it gives the focus back to where it was when it closes.
'use strict';
// The page's own commands, by the module's names: the page's parts that can do one add it here.
/** @type {Record<string, {run: () => void, checked?: () => boolean}>} */
Velmo.commands = {};

Velmo.Menu = class {
  // `choose(index)` does entry `index` of the module's menu; `commands` are the page's own
  // commands by the module's names for them, each { run(), checked() } (checked only for those
  // that are on or off); an entry whose command the page lacks is shown but cannot be chosen.
  constructor(choose, commands) {
    this.choose = choose;
    this.commands = commands;
    this.entries = [];
    this.element = document.createElement('div');
    this.element.className = 'velmo-menu';
    this.element.setAttribute('role', 'menu');
    this.element.setAttribute('aria-label', 'Menú');
    this.element.hidden = true;
    document.body.append(this.element);
    this.element.addEventListener('keydown', (e) => this.key(e));
    this.element.addEventListener('contextmenu', (e) => e.preventDefault());
    this.element.addEventListener('focusout', (e) => {
      if (!this.element.contains(/** @type {Node | null} */ (e.relatedTarget))) this.close(false);
    });
    // Into full screen or out of it, the menu would stay where it is no longer seen.
    document.addEventListener('fullscreenchange', () => this.close(false));
    document.addEventListener('pointerdown', (e) => {
      const target = /** @type {Node | null} */ (e.target);
      if (!this.element.hidden && !this.element.contains(target)) this.close(false);
    }, true);
  }

  // The entries from the module's frame.
  describe(items) { this.items = items; }

  get open() { return !this.element.hidden; }

  // Opens at (x, y) of the page's viewport; `opener` gets the focus back when it closes.
  show(x, y, opener) {
    if (this.open) return;
    this.opener = opener;
    this.element.replaceChildren();
    this.entries = [];
    this.items.forEach((item, index) => {
      if (item.separator) {
        const line = document.createElement('div');
        line.className = 'velmo-menu-separator';
        line.setAttribute('role', 'separator');
        this.element.append(line);
      }
      const command = item.command ? this.commands[item.command] : null;
      const entry = document.createElement('div');
      entry.className = 'velmo-menu-entry';
      entry.tabIndex = -1;
      entry.setAttribute('role', { radio: 'menuitemradio', check: 'menuitemcheckbox' }[item.mark] ||
                                 'menuitem');
      const checked = command && command.checked ? command.checked() : item.checked;
      if (item.mark) entry.setAttribute('aria-checked', String(checked));
      const usable = !item.command || command;
      if (!usable) entry.setAttribute('aria-disabled', 'true');
      const mark = document.createElement('span');
      mark.className = 'velmo-menu-mark';
      mark.textContent = item.mark && checked ? (item.mark === 'radio' ? '●' : '✓') : '';
      const text = document.createElement('span');
      text.textContent = item.text;
      const keys = document.createElement('span');
      keys.className = 'velmo-menu-keys';
      keys.textContent = item.keys;
      entry.setAttribute('aria-label', item.text);  // the keys beside it are for the eyes
      entry.append(mark, text, keys);
      entry.addEventListener('click', () => this.pick(index, usable));
      entry.addEventListener('pointermove', () => entry.focus());
      this.element.append(entry);
      this.entries.push(entry);
    });
    this.element.hidden = false;
    // Within the viewport, below and right of the point where there is room; measured where it
    // has the whole width.
    Velmo.float(this.element, 0, 0);
    const { width, height } = this.element.getBoundingClientRect();
    Velmo.float(this.element, Math.max(0, Math.min(x, window.innerWidth - width)),
                Math.max(0, Math.min(y, window.innerHeight - height)));
    this.entries[0].focus();
  }

  close(giveFocusBack = true) {
    if (!this.open) return;
    this.element.hidden = true;
    if (giveFocusBack && this.opener) this.opener.focus();
    this.opener = null;
  }

  pick(index, usable) {
    if (!usable) return;
    this.close();
    this.choose(index);
  }

  key(event) {
    const at = this.entries.indexOf(document.activeElement);
    const go = (to) => this.entries[(to + this.entries.length) % this.entries.length].focus();
    switch (event.key) {
      case 'ArrowDown': go(at + 1); break;
      case 'ArrowUp': go(at - 1); break;
      case 'Home': go(0); break;
      case 'End': go(this.entries.length - 1); break;
      case 'Enter':
      case ' ':
        if (at >= 0) this.entries[at].click();
        break;
      case 'Escape': this.close(); break;
      case 'Tab': this.close(); break;
      default: return;
    }
    event.preventDefault();
    event.stopPropagation();
  }
};

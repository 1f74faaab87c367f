// What the window tells a screen reader after an action ("Color guardado 3", the seen colour
// once the keys stop): the module's announcement queue decides what and when, and the page says
// it through a polite live region, as the desktop does through a notification.
'use strict';
Velmo.Announcer = class {
  /** @param {HTMLElement} root */
  constructor(root) {
    this.region = document.createElement('div');
    this.region.className = 'velmo-announcer';
    this.region.setAttribute('role', 'status');
    this.region.setAttribute('aria-live', 'polite');
    this.region.setAttribute('aria-atomic', 'true');
    root.append(this.region);
    /** @type {number | undefined} */
    this.timer = undefined;
    this.said = 0;
  }

  /**
   * Says what the frame announces, and asks for a frame again when the next one is due.
   * @param {{announce?: string, announceIn?: number}} frame
   * @param {() => void} again
   */
  apply(frame, again) {
    if (frame.announce) {
      // The same words twice in a row are a change of the region's text too: a screen reader
      // says a text that is set again only if it differs.
      ++this.said;
      this.region.textContent = frame.announce + (this.said % 2 ? '' : '\u00a0');
    }
    clearTimeout(this.timer);
    this.timer = frame.announceIn === undefined ? undefined
      : setTimeout(again, Math.max(0, frame.announceIn));
  }
};

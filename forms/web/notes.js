// What the program tells the user: each line to the console and the page's notes, and what
// concerns a control in a note beside it, where the module places it, for as long as it says or
// until it is clicked.
'use strict';
Velmo.Notes = class {
  // `look`: the note's padding, widest and time on screen, from the module's first frame;
  // `place(rect, width, height)`: the module's place for a note of that size beside a control.
  constructor(root, look, place) {
    this.root = root;
    this.look = look;
    this.place = place;
    /** @type {HTMLElement | null} */
    this.note = null;
    /** @type {number | undefined} */
    this.timer = undefined;
  }

  tell(notices, rectOf, onNotice) {
    for (const { text } of notices) {
      console.warn('velmo: ' + text);
      if (onNotice) onNotice(text);
    }
    const near = notices.reduce((found, n) => (n.near >= 0 ? n.near : found), -1);
    if (near < 0) return;
    const lines = notices.filter((n) => n.near === near).map((n) => n.text);
    let note = this.note;
    if (!note) {
      const made = document.createElement('div');
      made.className = 'velmo-note';
      made.setAttribute('role', 'alert');
      made.style.padding = this.look.padding + 'px';
      made.style.maxWidth = this.look.widest + 'px';
      made.addEventListener('mousedown', () => { made.hidden = true; });
      this.root.append(made);  // last, so it lies over every control
      note = this.note = made;
    }
    note.textContent = lines.join('\n');
    note.hidden = false;
    const [x, y] = this.place(rectOf(near), note.offsetWidth, note.offsetHeight);
    note.style.left = x + 'px';
    note.style.top = y + 'px';
    clearTimeout(this.timer);
    this.timer = setTimeout(() => { if (note) note.hidden = true; }, this.look.milliseconds);
  }
};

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
    this.note = null;
    this.timer = null;
  }

  tell(notices, rectOf, onNotice) {
    for (const { text } of notices) {
      console.warn('velmo: ' + text);
      if (onNotice) onNotice(text);
    }
    const near = notices.reduce((found, n) => (n.near >= 0 ? n.near : found), -1);
    if (near < 0) return;
    const lines = notices.filter((n) => n.near === near).map((n) => n.text);
    if (!this.note) {
      this.note = document.createElement('div');
      this.note.className = 'velmo-note';
      this.note.setAttribute('role', 'alert');
      this.note.style.padding = this.look.padding + 'px';
      this.note.style.maxWidth = this.look.widest + 'px';
      this.note.addEventListener('mousedown', () => { this.note.hidden = true; });
      this.root.append(this.note);  // last, so it lies over every control
    }
    const note = this.note;
    note.textContent = lines.join('\n');
    note.hidden = false;
    const [x, y] = this.place(rectOf(near), note.offsetWidth, note.offsetHeight);
    note.style.left = x + 'px';
    note.style.top = y + 'px';
    clearTimeout(this.timer);
    this.timer = setTimeout(() => { note.hidden = true; }, this.look.milliseconds);
  }
};

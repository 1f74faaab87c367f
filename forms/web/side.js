// The page's column beside the window: the notes the program gives, and the question the page
// asks before a load replaces saved colours.
'use strict';
Velmo.SideNotes = class {
  // `root`: the element that holds the notes; `most`: how many it keeps, the newest.
  constructor(root, most = 4) {
    this.root = root;
    this.most = most;
  }

  /**
   * Shows a note at the end, with a button that closes it. A note that is already shown is not
   * shown twice: it moves to the end, as the newest.
   * @param {string} text
   */
  add(text) {
    const shown = [...this.root.children].find((note) => note.firstChild &&
                                                         note.firstChild.textContent === text);
    const note = shown || this.make(text);
    this.root.append(note);
    while (this.root.children.length > this.most) this.root.firstElementChild?.remove();
    this.root.hidden = false;
  }

  /** @param {string} text */
  make(text) {
    const note = document.createElement('p');
    note.className = 'velmo-side-note';
    const words = document.createElement('span');
    words.textContent = text;
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'velmo-side-close';
    close.textContent = '×';
    close.title = 'Cerrar este aviso';
    close.setAttribute('aria-label', 'Cerrar este aviso');
    close.addEventListener('click', () => {
      // The focus goes on to the next note's button, or back to the page's last link before
      // the notes: a focus left on a removed button would fall to the page's start.
      const next = note.nextElementSibling || note.previousElementSibling;
      note.remove();
      this.root.hidden = this.root.children.length === 0;
      /** @type {HTMLElement | null} */
      let back = next && next.querySelector('button');
      for (let e = this.root.previousElementSibling; !back && e; e = e.previousElementSibling)
        if (e instanceof HTMLAnchorElement && !e.hidden) back = e;
      if (back) back.focus();
    });
    note.append(words, close);
    return note;
  }
};

/**
 * Asks the user in the page's own dialog, in Spanish: a promise of whether the answer is yes. The
 * dialog opens on the answer that changes nothing, and Esc gives that answer too.
 * @param {string} question
 * @returns {Promise<boolean>}
 */
Velmo.ask = (question) => {
  const dialog = /** @type {HTMLDialogElement} */ (Velmo.byId('velmo-ask'));
  Velmo.byId('velmo-ask-text').textContent = question;
  dialog.returnValue = '';
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => resolve(dialog.returnValue === 'yes'), { once: true });
    dialog.showModal();
  });
};

// The program's files in the browser's local storage. A file's bytes are kept as a string of one
// character per byte (code 0 to 255), so any file, whatever it holds, comes back byte for byte. A
// stored value with a character above 255 (edited by hand) is no file of bytes: it is refused, and
// so never rewritten, which keeps it as it is.
//
// Tabs of one browser share the storage, as copies of the program share a folder: every change
// runs inside one lock of the Web Locks API, from the read it starts from to its write. A press
// of the pointer or a key asks for the lock ahead, and the tab keeps it a moment, so that the
// click that follows finds it held and changes the file at once; a change that finds it not held
// runs as soon as it is.
//
// Each tab's process reads the storage from a copy of its own, which another tab's write reaches
// a moment later, on a way of its own: the lock can reach a tab before the write made just before
// it was let go, and a change from that stale copy would throw the write away. So a tab that
// wrote counts the change in the storage (after the files) and keeps a lock named after that
// count while it is open; a tab that takes the lock first waits until its copy holds the highest
// count the locks name. The locks are one state for every tab of the browser.
'use strict';
Velmo.NotBytes = class extends Error {};

Velmo.Files = class {
  // `shipped`: the files that come with the page, by name: a file of the same name in the
  // browser's storage (a teacher's examples) stands in their place until it is removed.
  constructor(shipped) {
    this.shipped = shipped;
    this.held = false;     // inside the lock now
    this.asked = null;     // the request for the lock, until it ends
    this.waiting = [];     // changes that wait for the lock, in order
    this.keepUntil = 0;    // the lock is kept, once held, until this moment
    this.onChange = null;  // after a change that waited: the page shows what it changed
    this.count = 0;        // changes counted in the storage, as this tab last knew
    this.wrote = false;    // a file written since the lock was taken
    this.unlocked = false; // the browser refuses the lock to this page: changes run unlocked
    /** @type {(() => void) | null} */
    this.letGoCount = null;  // ends this tab's lock named after its last count
  }
  static key(name) { return 'velmo/' + name; }
  static toBytes(chars) {
    const bytes = new Uint8Array(chars.length);
    for (let i = 0; i < chars.length; ++i) {
      const code = chars.charCodeAt(i);
      if (code > 255) throw new Velmo.NotBytes();
      bytes[i] = code;
    }
    return bytes;
  }
  static toChars(bytes) {
    let chars = '';
    for (let i = 0; i < bytes.length; i += 8192)
      chars += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return chars;
  }
  // The bytes, or null when there is no such file; throws when the storage cannot be read, and
  // Velmo.NotBytes when what it holds is no file of bytes.
  read(name) {
    const shipped = Object.hasOwn(this.shipped, name) ? this.shipped[name] : null;
    let chars = null;
    try {
      chars = window.localStorage.getItem(Velmo.Files.key(name));
    } catch (e) {
      if (!shipped) throw e;  // a storage that cannot be read hides no shipped file
    }
    return chars === null ? shipped : Velmo.Files.toBytes(chars);
  }
  // Whether the browser's storage holds the file; false when the storage cannot be read.
  stored(name) {
    try {
      return window.localStorage.getItem(Velmo.Files.key(name)) !== null;
    } catch {
      return false;
    }
  }
  // Removes the file from the browser's storage (a shipped one of its name comes back): whether
  // it is gone.
  remove(name) {
    try {
      window.localStorage.removeItem(Velmo.Files.key(name));
      this.wrote ||= this.held;
      return true;
    } catch {
      return false;
    }
  }
  // Opens the browser's storage ahead of the first read; a storage that cannot be opened is told
  // at that read.
  open() {
    try {
      window.localStorage.getItem(Velmo.Files.key('colora'));
    } catch {
      // the read says why
    }
  }
  // 0, or the code of why the file keeps its old content.
  replace(name, bytes) {
    try {
      window.localStorage.setItem(Velmo.Files.key(name), Velmo.Files.toChars(bytes));
      this.wrote ||= this.held;
      return 0;
    } catch (e) {
      const why = e instanceof DOMException ? e.name : '';
      if (why === 'QuotaExceededError') return -3;
      if (why === 'SecurityError') return -2;
      return -5;
    }
  }

  // 1 when a change may run now: inside the lock, or in a browser without locks. Else 0: `change`
  // runs once the lock is held.
  lock(change) {
    if (this.held || !navigator.locks || this.unlocked) return 1;
    this.waiting.push(change);
    this.ask(0);
    return 0;
  }
  // Runs `change` inside the lock; a promise of what it returns.
  async exclusive(change) {
    if (this.held || !navigator.locks || this.unlocked) return change();
    return new Promise((resolve, reject) => {
      this.waiting.push(() => {
        try {
          resolve(change());
        } catch (e) {
          reject(e);
        }
      });
      this.ask(0);
    });
  }
  // Asks for the lock, to be kept for `ms` once held.
  ask(ms) {
    if (!navigator.locks || this.unlocked) return;
    this.keepUntil = Math.max(this.keepUntil, performance.now() + ms);
    if (this.asked) return;
    let granted = false;
    const asked = navigator.locks.request('velmo/files', async () => {
      granted = true;
      try {
        try {
          await this.catchUp();
        } catch {
          // no count to wait for: the change goes on from this tab's copy, as it would unlocked
        }
        this.held = true;
        for (;;) {
          while (this.waiting.length > 0) {
            this.waiting.shift()();
            if (this.onChange) this.onChange();
          }
          const left = this.keepUntil - performance.now();
          if (left > 0) {
            await new Promise((done) => setTimeout(done, left));
          } else if (this.wrote) {
            await this.countChange();  // still held: a change meanwhile runs at once
          } else {
            break;
          }
        }
      } finally {
        this.held = false;
        this.asked = null;
      }
    });
    this.asked = asked;
    // A page whose storage the user blocked is refused the lock too (a SecurityError): the
    // changes then run unlocked, as in a browser without locks, and say why they fail.
    asked.catch((e) => {
      if (granted) throw e;
      this.asked = null;
      this.unlocked = true;
      for (const change of this.waiting.splice(0)) {
        change();
        if (this.onChange) this.onChange();
      }
    });
  }

  static countKey = 'velmo:changes';
  static countLock = 'velmo/changes/';
  // The count of changes this tab's copy of the storage holds (0 when it cannot be read).
  static counted() {
    try {
      return Number(window.localStorage.getItem(Velmo.Files.countKey)) || 0;
    } catch {
      return 0;
    }
  }
  // Once the lock is taken: waits until this tab's copy of the storage holds the last change
  // counted, or at most two seconds (the count was cleared from the storage by hand).
  async catchUp() {
    const { held = [] } = await navigator.locks.query();
    const named = held.map((lock) => lock.name || '').filter((name) =>
      name.startsWith(Velmo.Files.countLock));
    const last = Math.max(0, ...named.map((name) =>
      Number(name.slice(Velmo.Files.countLock.length)) || 0));
    if (Velmo.Files.counted() < last) {
      await new Promise(/** @param {(value?: void) => void} done */ (done) => {
        const heard = () => {
          if (Velmo.Files.counted() < last) return;
          window.removeEventListener('storage', heard);
          clearTimeout(late);
          done();
        };
        const late = setTimeout(() => {
          window.removeEventListener('storage', heard);
          done();
        }, 2000);
        window.addEventListener('storage', heard);
      });
    }
    this.count = Math.max(this.count, last, Velmo.Files.counted());
  }
  // Before the lock is let go, after a write: counts it in the storage (behind the files it wrote,
  // so a tab that holds the count holds them too) and keeps the lock named after the count.
  async countChange() {
    this.wrote = false;
    const count = this.count + 1;
    try {
      window.localStorage.setItem(Velmo.Files.countKey, String(count));
    } catch {
      return;  // a storage that takes no count: nobody waits for it
    }
    this.count = count;
    await new Promise(/** @param {(value?: void) => void} taken */ (taken) => {
      navigator.locks.request(Velmo.Files.countLock + count, () => new Promise(
        /** @param {(value?: void) => void} letGo */ (letGo) => {
          if (this.letGoCount) this.letGoCount();
          this.letGoCount = letGo;
          taken();
        }));
    });
  }
};

// The program's files in the browser's local storage. A file's bytes are kept as a string of one
// character per byte (code 0 to 255), so any file, whatever it holds, comes back byte for byte.
'use strict';
Velmo.Files = class {
  // `shipped`: the files that come with the page, by name; they are read only.
  constructor(shipped) {
    this.shipped = shipped;
  }
  static key(name) { return 'velmo/' + name; }
  static toBytes(chars) {
    const bytes = new Uint8Array(chars.length);
    for (let i = 0; i < chars.length; ++i) bytes[i] = chars.charCodeAt(i);
    return bytes;
  }
  static toChars(bytes) {
    let chars = '';
    for (let i = 0; i < bytes.length; i += 8192)
      chars += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return chars;
  }
  // The bytes, or null when there is no such file; throws when the storage cannot be read.
  read(name) {
    if (Object.hasOwn(this.shipped, name)) return this.shipped[name];
    const chars = window.localStorage.getItem(Velmo.Files.key(name));
    return chars === null ? null : Velmo.Files.toBytes(chars);
  }
  // 0, or the code of why the file keeps its old content.
  replace(name, bytes) {
    if (Object.hasOwn(this.shipped, name)) return -4;
    try {
      window.localStorage.setItem(Velmo.Files.key(name), Velmo.Files.toChars(bytes));
      return 0;
    } catch (e) {
      if (e && e.name === 'QuotaExceededError') return -3;
      if (e && e.name === 'SecurityError') return -2;
      return -5;
    }
  }
};

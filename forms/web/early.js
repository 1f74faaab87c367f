// The first of the page's scripts, read before the rest of the page: it names the page's one
// global and starts compiling the module, which then compiles while the rest is read.
'use strict';
const Velmo = {};

Velmo.base64Bytes = (text) => {
  const chars = atob(text);
  const bytes = new Uint8Array(chars.length);
  for (let i = 0; i < chars.length; ++i) bytes[i] = chars.charCodeAt(i);
  return bytes;
};

// What kept the program from starting, said for the user by the page itself.
Velmo.Trouble = class extends Error {};

// Resolved once the module compiles, or cannot: the page waits for it before the work it can do
// while the module compiles, so that the module's bytes are handed to the compiler first.
Velmo.compiling = (() => {
  /** @type {() => void} */
  let begun = () => {};
  const promise = new Promise((resolve) => { begun = () => resolve(undefined); });
  return {
    promise,
    begun,
    /**
     * @template T
     * @param {Promise<T>} compiled
     * @returns {Promise<T>}
     */
    began(compiled) {
      begun();
      return compiled;
    },
  };
})();

/**
 * The module from its bytes, or from the response of the server that brings them, compiled as
 * they arrive when the server says it is a module.
 * @param {Promise<Response | BufferSource>} source
 * @returns {Promise<WebAssembly.Module>}
 */
Velmo.compile = async (source) => {
  let got;
  try {
    got = await source;
  } catch {
    Velmo.compiling.begun();
    throw new Velmo.Trouble('no ha llegado «velmo.wasm», el programa de la página: compruebe la ' +
                            'conexión y vuelva a cargar la página');
  }
  if (!(got instanceof Response)) return Velmo.compiling.began(WebAssembly.compile(got));
  if (!got.ok) {
    Velmo.compiling.begun();
    throw new Velmo.Trouble(`el servidor no da «velmo.wasm» (respuesta ${got.status}): tiene ` +
                            'que estar junto a «index.html», con la carpeta «fonts»');
  }
  const copy = got.clone();
  try {
    return await Velmo.compiling.began(WebAssembly.compileStreaming(got));
  } catch {
    // A server that does not call it application/wasm: compiled once it has all arrived.
    return WebAssembly.compile(await copy.arrayBuffer());
  }
};


/**
 * Where the page was opened from a folder (a USB stick, a network drive), the browser lets it
 * fetch nothing beside it: the single file `alone`, which holds the whole program, is opened in
 * its place when it is in the same folder, else the user is told where to find it.
 * @param {string} alone
 * @returns {Promise<WebAssembly.Module>}
 */
Velmo.fromFolder = (alone) => new Promise((resolve, reject) => {
  // The file's presence, found by asking for it as a script: a page from a folder may load
  // scripts beside it. What it holds is no script, and says so; that is kept quiet.
  const probe = document.createElement('script');
  window.addEventListener('error', (event) => {
    if (event.filename && event.filename.endsWith(alone)) event.preventDefault();
  });
  probe.onload = () => location.replace(alone);
  probe.onerror = () => {
    Velmo.compiling.begun();
    reject(new Velmo.Trouble(`esta página se ha abierto desde una carpeta, donde el navegador no ` +
      `deja leer «velmo.wasm»; abra «${alone}», que funciona sin servidor ni red (en esta ` +
      'carpeta no está: cópiela junto a «index.html»)'));
  };
  probe.src = alone;
  document.head.append(probe);
});

// Runs a test built for wasm32-wasi under Node's own WASI, with no file system handed to it.
// Usage: node --experimental-wasi-unstable-preview1 run_wasi.js <test.wasm> [arguments...]
// (Node 18, Debian 12's, needs the flag; newer ones accept it.)
'use strict';
const fs = require('node:fs');
const { WASI } = require('node:wasi');

const [file, ...args] = process.argv.slice(2);
if (!fs.existsSync(file)) {
  console.log(`skipped: ${file} is not built (scripts/web build --with-tests)`);
  process.exit(77);
}
const options = { args: [file, ...args], env: {}, returnOnExit: true };
// Node 20 asks which version of WASI the module speaks; Node 18 knows only this one.
if (Number(process.versions.node.split('.')[0]) >= 20) options.version = 'preview1';
const wasi = new WASI(options);
(async () => {
  const module = await WebAssembly.compile(fs.readFileSync(file));
  const instance = await WebAssembly.instantiate(module, wasi.getImportObject
    ? wasi.getImportObject() : { wasi_snapshot_preview1: wasi.wasiImport });
  process.exitCode = wasi.start(instance);
})();

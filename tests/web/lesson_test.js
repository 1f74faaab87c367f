// A lesson on the page, in Chromium and in Firefox as Debian ships them, driven by puppeteer-core
// (Chromium over the DevTools protocol, Firefox over WebDriver BiDi; no browser is downloaded):
// the keys and the mouse of a class, and what the window shows and stores after each step.
//
// Usage: node lesson_test.js <site folder> chromium|firefox
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const test = require('node:test');

const [given, browserName] = process.argv.slice(2);
const site = path.resolve(given || '.');
const executables = { chromium: '/usr/bin/chromium', firefox: '/usr/bin/firefox-esr' };
const executable = executables[browserName];
let puppeteer = null;
try {
  puppeteer = require('puppeteer-core');
} catch {
  // Installed by scripts/deps from package-lock.json.
}
if (!given || !executable || !fs.existsSync(path.join(site, 'index.html')) ||
    !fs.existsSync(executable) || !puppeteer) {
  console.log('skipped: no page built, no browser or no puppeteer-core');
  process.exit(77);
}

// The site on a free port of 127.0.0.1: a fresh system may have no /etc/hosts.
const types = { '.html': 'text/html; charset=utf-8', '.wasm': 'application/wasm',
  '.woff2': 'font/woff2', '.js': 'text/javascript', '.json': 'application/json' };
/** @returns {Promise<{server: http.Server, address: string}>} */
const serve = () => new Promise((resolve) => {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url || '/', 'http://x').pathname);
    const file = path.join(site, name === '/' ? 'index.html' : name);
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) ||
        fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  server.unref();  // the tests' end ends it
  server.listen(0, '127.0.0.1', () => {
    const at = server.address();
    resolve({ server, address: `http://127.0.0.1:${typeof at === 'object' && at ? at.port : 0}/` });
  });
});

/** @param {number} ratio the screen's device pixels to a CSS pixel */
const launch = (ratio) => {
  const options = { executablePath: executable, headless: true,
    defaultViewport: { width: 1000, height: 700, deviceScaleFactor: ratio } };
  if (browserName === 'firefox') {
    return puppeteer.launch({ ...options, browser: 'firefox',
      extraPrefsFirefox: { 'layout.css.devPixelsPerPx': String(ratio) } });
  }
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  return puppeteer.launch({ ...options, browser: 'chrome', args });
};

const served = serve();

/**
 * A page of a fresh browser with the window open at 100 %, and the browser.
 * @param {number} ratio
 */
const openWindow = async (ratio = 1) => {
  const { address } = await served;
  const browser = await launch(ratio);
  const page = await browser.newPage();
  await page.goto(address + 'index.html');
  await page.evaluate(() => localStorage.clear());
  await page.goto(address + 'index.html');
  await page.waitForFunction(() => typeof Velmo !== 'undefined' && Velmo.times &&
    Velmo.times.drawn);
  await page.keyboard.down('Control');
  await page.keyboard.press('0');
  await page.keyboard.up('Control');
  return { browser, page };
};

/** @param {any} page @param {string} name */
const control = (page, name) => `[data-name="${name}"]`;
/** @param {any} page */
const focused = (page) => page.evaluate(() => {
  const e = /** @type {HTMLElement} */ (document.activeElement);
  return e.dataset.name || e.id;
});
/** @param {any} page @param {string} name */
const value = (page, name) => page.$eval(control(page, name),
  (e) => Number(e.getAttribute('aria-valuenow')));
/** @param {any} page @param {string} name */
const caption = (page, name) => page.$eval(control(page, name),
  (e) => e.firstElementChild ? e.firstElementChild.textContent : '');
/** @param {any} page @param {string} name */
const background = (page, name) => page.$eval(control(page, name),
  (e) => getComputedStyle(e).backgroundColor);
/** @param {any} page @param {string} key @param {number} [times] */
const press = async (page, key, times = 1) => {
  for (let i = 0; i < times; ++i) await page.keyboard.press(key);
};

test(`a lesson with the keyboard and the mouse in ${browserName}`, async () => {
  const { browser, page } = await openWindow();
  try {
    assert.equal(await focused(page), 'HScroll1', 'the window opens on the red light');
    await press(page, 'End');
    assert.equal(await value(page, 'HScroll1'), 255);
    assert.equal(await caption(page, 'Label1'), '255');
    assert.equal(await background(page, 'Shape2'), 'rgb(255, 0, 0)', 'the seen colour');
    await press(page, 'Home');

    // On to the examples: Tab passes over what cannot take the focus, as on the desktop.
    const order = [];
    for (let i = 0; i < 9; ++i) {
      await press(page, 'Tab');
      order.push(await focused(page));
    }
    assert.deepEqual(order, ['HScroll2', 'HScroll3', 'HScroll4', 'HScroll5', 'HScroll6',
      'Command1', 'Command2', 'Command3', 'Command5']);
    await press(page, 'Enter');
    assert.equal(await focused(page), 'Command6', 'the button hands the focus on');
    await press(page, 'Tab');
    assert.equal(await focused(page), 'Label7(0)');
    await press(page, 'ArrowRight', 8);
    assert.equal(await focused(page), 'Label7(8)');
    await press(page, 'Enter');
    assert.deepEqual([await value(page, 'HScroll1'), await value(page, 'HScroll2'),
      await value(page, 'HScroll3')], [255, 128, 0]);
    assert.equal(await page.$eval(control(page, 'Label7(8)'),
      (e) => e.getAttribute('aria-selected')), 'true');
    await page.waitForFunction(() => (document.querySelector('.velmo-announcer') || {})
      .textContent.startsWith('Ejemplo 9'));

    // Close the examples, save the seen colour, pick it and delete it, with the mouse.
    await page.click(control(page, 'Command6'));
    await page.click(control(page, 'Command3'));
    await page.waitForFunction(() => localStorage.getItem('velmo/colora') === ' 255, 128, 0\r\n');
    assert.equal(await background(page, 'Label7(0)'), 'rgb(255, 128, 0)');
    await page.click(control(page, 'Label7(0)'));
    await page.click(control(page, 'Command4'));
    await page.waitForFunction(() => localStorage.getItem('velmo/colora') === '');

    // The orange's inks are yellow 100 and magenta 50: magenta stepped up by its arrow and by
    // keys to 100 is half of the mix.
    await page.click(`${control(page, 'HScroll6')} .velmo-bar-right`);
    assert.equal(await value(page, 'HScroll6'), 51);
    await page.focus(control(page, 'HScroll6'));
    await press(page, 'ArrowRight', 49);
    assert.equal(await value(page, 'HScroll6'), 100);
    assert.deepEqual([await caption(page, 'Label5'), await caption(page, 'Label6')], ['50', '50']);

    // The information panel, opened and closed.
    await page.click(control(page, 'Command1'));
    assert.equal(await page.$eval(control(page, 'Text1'), (e) => !e.hidden), true);
    await page.click(control(page, 'Image3'));
    assert.equal(await page.$eval(control(page, 'Text1'), (e) => e.hidden), true);
  } finally {
    await browser.close();
  }
});

test(`the window on whole device pixels at 150 % in ${browserName}`, async () => {
  const { browser, page } = await openWindow(1.5);
  try {
    const boxes = await page.evaluate(() => {
      const client = document.getElementById('velmo-client');
      if (!client) return null;
      const c = client.getBoundingClientRect();
      const k = devicePixelRatio;
      return Object.fromEntries(['Label7(0)', 'Label7(21)', 'HScroll1', 'Image1'].map((name) => {
        const r = /** @type {Element} */ (document.querySelector(`[data-name="${name}"]`))
          .getBoundingClientRect();
        return [name, [r.left - c.left, r.top - c.top, r.width, r.height].map((v) => v * k)];
      }));
    });
    // The twips of the layout, by device = floor(twips * scale / 15 + 0.5).
    const at = (/** @type {number} */ twips) => Math.floor(twips * 1.5 / 15 + 0.5);
    const wanted = { 'Label7(0)': [795, 2160, 1050, 2340], 'Label7(21)': [4395, 2355, 4650, 2535],
      HScroll1: [600, 720, 1455, 1020], Image1: [3360, 720, 4290, 1650] };
    for (const [name, [l, t, r, b]] of Object.entries(wanted)) {
      const seen = (boxes || {})[name].map((/** @type {number} */ v) => Math.round(v * 20) / 20);
      assert.deepEqual(seen, [at(l), at(t), at(r) - at(l), at(b) - at(t)], name);
    }
    // The eye is its 1.5x drawing, on exactly as many device pixels as it has, once the drawings
    // of that scale have come.
    await page.waitForFunction(() => {
      const c = document.querySelector('[data-name="Image1"] canvas');
      return c instanceof HTMLCanvasElement && c.width === 93;
    }, { timeout: 5000 });
    const eye = await page.$eval(`${control(page, 'Image1')} canvas`, (c) => {
      const canvas = /** @type {HTMLCanvasElement} */ (c);
      return [canvas.width, canvas.height, canvas.getBoundingClientRect().width * devicePixelRatio];
    });
    assert.deepEqual(eye.map((v) => Math.round(v)), [93, 93, 93]);
  } finally {
    await browser.close();
  }
});

#!/usr/bin/python3
"""The page's figures, measured in headless Chromium:

- the bytes of everything the page loads (what the browser fetched for it, and what its service
  worker keeps for offline use), plain and gzipped, and of the single offline file;
- the time from navigation to the first painted frame, beside a page that only streams and
  instantiates velmo.wasm (web_limit.html, the least any page of the program can take) and beside
  the page's own scripts with the module started and its first frame asked for but not drawn
  (web_floor.js in a copy of index.html, the least any drawing of the window can take): one fresh
  browser for each load, the pages taking turns in one run, so that all see the same machine;
- one bar change, from the key to its painted frame.

Usage: bench/web_bench.py [site folder] [runs]    (after scripts/web build)
On two cores: taskset -c 0,1 bench/web_bench.py build-web/site 21
"""
import gzip
import os
import pathlib
import shutil
import statistics
import sys
import tempfile
import urllib.parse

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / 'tests' / 'web'))
import browser  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

LIMIT = 'web_limit.html'
FLOOR = 'web_floor.html'
SCRIPT_TAG = '<script src="velmo.js" defer></script>'
FIRST_FRAME = "return typeof Velmo !== 'undefined' && !!(Velmo.times && Velmo.times.firstFrame)"


def loaded_files(server):
    """The site's files that a first visit brings: the page's own loads, its service worker and
    what that keeps for visits with no network."""
    driver = browser.chromium()
    try:
        browser.open_page(driver, server.address + 'index.html', clear=False)
        browser.wait_for(driver, 'return !!(Velmo.times && Velmo.times.kept)', 30)
        urls = driver.execute_script(
            'const urls = [location.href, ...performance.getEntriesByType("resource")'
            '.map((e) => e.name)];'
            'const worker = await navigator.serviceWorker.getRegistration();'
            'if (worker && worker.active) urls.push(worker.active.scriptURL);'
            'for (const name of await caches.keys()) {'
            '  const cache = await caches.open(name);'
            '  urls.push(...(await cache.keys()).map((r) => r.url)); }'
            'return urls;')
    finally:
        browser.quit(driver)
    names = set()
    for url in urls:
        parts = urllib.parse.urlsplit(url)
        if parts.scheme.startswith('http') and url.startswith(server.address):
            names.add(urllib.parse.unquote(parts.path.lstrip('/')) or 'index.html')
    return sorted(names)


def sizes(site, names):
    rows = []
    for name in names + ['velmo-sin-conexion.html']:
        data = (site / name).read_bytes()
        rows.append((name, len(data), len(gzip.compress(data, 9))))
    return rows


def first_frame(server, page):
    """The page's first painted frame and, for the program's page, the first with the drawings
    made for its scale (at scale 1, the same frame), with its marks."""
    driver = browser.chromium()
    try:
        driver.get(server.address + page)
        browser.wait_for(driver, FIRST_FRAME)
        if page == 'index.html':
            browser.wait_for(driver, browser.DRAWN)
        frame, drawn = driver.execute_script('return [Velmo.times.firstFrame, Velmo.times.drawn]')
        marks = driver.execute_script(
            'return Object.fromEntries(performance.getEntriesByType("mark")'
            '.map((m) => [m.name, m.startTime]))')
    finally:
        browser.quit(driver)
    return frame, drawn, marks


def first_frames(server, runs):
    """The pages in turn, each in a fresh browser, the one that goes first changing."""
    order = ['index.html', FLOOR, LIMIT]
    times = {page: [] for page in order}
    drawn = []
    marks = []
    for run in range(runs):
        pages = order[run % 3:] + order[:run % 3]
        for page in pages:
            frame, page_drawn, page_marks = first_frame(server, page)
            times[page].append(frame)
            if page == 'index.html':
                drawn.append(page_drawn)
                marks.append(page_marks)
    steps = {name: statistics.median(m[name] for m in marks) for name in marks[0]}
    return times, drawn, steps


def bar_changes(server, presses):
    driver = browser.chromium()
    try:
        browser.open_page(driver, server.address + 'index.html')
        bar = browser.control(driver, 'HScroll4')
        for _ in range(presses):
            bar.send_keys(Keys.ARROW_RIGHT)
        browser.wait_for(driver, f'return Velmo.times.inputs.length >= {presses}')
        times = driver.execute_script('return Velmo.times.inputs')
    finally:
        browser.quit(driver)
    return statistics.median(times), min(times), max(times)


def main():
    site = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else HERE.parent / 'build-web' / 'site')
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    cores = len(os.sched_getaffinity(0))
    # The site as it is, with the limit page beside it, served from a folder of the bench's own.
    folder = pathlib.Path(tempfile.mkdtemp(prefix='velmo-bench-'))
    served = folder / 'site'
    shutil.copytree(site, served)
    shutil.copyfile(HERE / LIMIT, served / LIMIT)
    index = (served / 'index.html').read_text(encoding='utf-8')
    if SCRIPT_TAG not in index:
        sys.exit('web_bench.py: index.html no longer asks for velmo.js as ' + SCRIPT_TAG)
    floor = '<script>\n' + (HERE / 'web_floor.js').read_text(encoding='utf-8') + '</script>\n'
    (served / FLOOR).write_text(index.replace(SCRIPT_TAG, floor + SCRIPT_TAG), encoding='utf-8')
    server = browser.Server(served)
    # Other work on the machine changes every time: its load is told with the figures.
    print('load average at the start: ' + ' '.join(f'{n:.1f}' for n in os.getloadavg()) +
          f' ({os.cpu_count()} cores)')
    try:
        names = loaded_files(server)
        rows = sizes(served, names)
        for name, plain, packed in rows:
            print(f'{name:36} {plain:8} bytes {packed:8} gzipped')
        loaded = rows[:len(names)]
        plain = sum(r[1] for r in loaded)
        packed = sum(r[2] for r in loaded)
        print(f'{"index.html with all it loads":36} {plain:8} bytes {packed:8} gzipped')

        times, drawn, steps = first_frames(server, runs)
        page, limit = (statistics.median(times[p]) for p in ('index.html', LIMIT))
        print(f'first painted frame, {runs} fresh browsers each, {cores} cores:')
        for name in ('index.html', FLOOR, LIMIT):
            t = times[name]
            print(f'  {name:16} median {statistics.median(t):6.1f} ms '
                  f'({min(t):.1f} to {max(t):.1f}), {statistics.median(t) / limit:.2f} x the limit')
        print(f'  ratio of the medians: {page / limit:.2f}')
        print(f'  index.html with the drawings made for its scale: median '
              f'{statistics.median(drawn):.1f} ms, {statistics.median(drawn) / limit:.2f} x the limit')
        print('  the page\'s steps (medians): ' +
              ', '.join(f'{name} {t:.1f} ms' for name, t in steps.items()))
        median, low, high = bar_changes(server, 40)
        print(f'one bar change, key to painted frame, 40 presses: median {median:.1f} ms '
              f'({low:.1f} to {high:.1f})')
        print('load average at the end: ' + ' '.join(f'{n:.1f}' for n in os.getloadavg()))
    finally:
        server.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == '__main__':
    main()

#!/usr/bin/python3
"""The page's figures: the bytes that index.html and everything it loads weigh, plain and gzipped;
the time from navigation to the first painted frame in headless Chromium, median of several fresh
browsers; and one bar change, from the key to its painted frame.

Usage: bench/web_bench.py [site folder] [runs]    (after scripts/web build)
"""
import gzip
import pathlib
import statistics
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / 'tests' / 'web'))
import browser  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402


def sizes(site):
    loaded = ['index.html', 'velmo.wasm'] + sorted(
        str(p.relative_to(site)) for p in (site / 'fonts').glob('*.woff2'))
    rows = []
    for name in loaded + ['velmo-sin-conexion.html']:
        data = (site / name).read_bytes()
        rows.append((name, len(data), len(gzip.compress(data, 9))))
    return rows, len(loaded)


def first_frames(server, runs):
    frames, marks = [], []
    for _ in range(runs):
        driver = browser.chromium()
        try:
            browser.open_page(driver, server.address + 'index.html', clear=False)
            frames.append(driver.execute_script('return Velmo.times.firstFrame'))
            marks.append(driver.execute_script(
                'return Object.fromEntries(performance.getEntriesByType("mark")'
                '.map((m) => [m.name, m.startTime]))'))
        finally:
            browser.quit(driver)
    steps = {name: statistics.median(m[name] for m in marks) for name in marks[0]}
    return statistics.median(frames), min(frames), max(frames), steps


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
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    rows, loaded = sizes(site)
    for name, plain, packed in rows:
        print(f'{name:32} {plain:8} bytes {packed:8} gzipped')
    plain = sum(r[1] for r in rows[:loaded])
    packed = sum(r[2] for r in rows[:loaded])
    print(f'{"index.html with all it loads":32} {plain:8} bytes {packed:8} gzipped')
    server = browser.Server(site)
    try:
        median, low, high, steps = first_frames(server, runs)
        print(f'first painted frame, {runs} fresh browsers: median {median:.0f} ms '
              f'({low:.0f} to {high:.0f})')
        print('  medians of the steps: ' +
              ', '.join(f'{name} {t:.0f} ms' for name, t in steps.items()))
        median, low, high = bar_changes(server, 40)
        print(f'one bar change, key to painted frame, 40 presses: median {median:.1f} ms '
              f'({low:.1f} to {high:.1f})')
    finally:
        server.stop()


if __name__ == '__main__':
    main()

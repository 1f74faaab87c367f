"""Support for the page's tests: the site served on 127.0.0.1, headless Chromium driven through
chromium-driver, and the screen's pixels read from a screenshot."""
import base64
import os
import pathlib
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
import zlib

from selenium import webdriver
from selenium.webdriver.chromium.remote_connection import ChromiumRemoteConnection
from selenium.webdriver.common.by import By

HERE = pathlib.Path(__file__).resolve().parent
SERVE = HERE.parent.parent / 'forms' / 'web' / 'serve.py'


class Server:
    """The site folder served on a free port of 127.0.0.1 while the tests run."""

    def __init__(self, folder):
        self.process = subprocess.Popen([sys.executable, str(SERVE), str(folder), '0'],
                                        stdout=subprocess.PIPE, text=True)
        self.address = self.process.stdout.readline().strip()

    def stop(self):
        self.process.terminate()
        self.process.wait()


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


class Browser(webdriver.Remote):
    """Chromium through its driver, spoken to on 127.0.0.1 only: a fresh system may have no
    /etc/hosts to say what "localhost" is."""

    def __init__(self, **kwargs):
        super().__init__(**kwargs)
        self._is_remote = False  # the driver runs here: files are handed over by their path

    def execute_cdp_cmd(self, cmd, params):
        return self.execute('executeCdpCommand', {'cmd': cmd, 'params': params})['value']


def wait_for_port(port, process, what):
    end = time.monotonic() + 30
    while True:
        try:
            socket.create_connection(('127.0.0.1', port), timeout=1).close()
            return
        except OSError:
            if time.monotonic() > end or process.poll() is not None:
                process.kill()
                raise RuntimeError(what + ' did not start')
            time.sleep(0.05)


def chromium(locale=None, scale=1):
    """A fresh headless Chromium with an empty profile of its own. The browser is started here and
    the driver attached to it at 127.0.0.1, since the driver would look for it at "localhost"."""
    profile = tempfile.mkdtemp(prefix='velmo-chromium-')
    browser_port = free_port()
    flags = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync', '--user-data-dir=' + profile,
             '--window-size=1000,700', f'--force-device-scale-factor={scale}',
             f'--remote-debugging-port={browser_port}']
    if os.geteuid() == 0:  # Chromium's sandbox refuses to run as root
        flags.append('--no-sandbox')
    # In a session of its own, so that its helper processes end with it.
    browser_process = subprocess.Popen(['/usr/bin/chromium', *flags, 'about:blank'],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                       start_new_session=True)
    wait_for_port(browser_port, browser_process, 'chromium')
    port = free_port()
    driver_process = subprocess.Popen(['/usr/bin/chromedriver', f'--port={port}',
                                       '--allowed-ips=127.0.0.1'],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    processes = [driver_process, browser_process]
    try:
        wait_for_port(port, driver_process, 'chromedriver')
        options = webdriver.ChromeOptions()
        options.debugger_address = f'127.0.0.1:{browser_port}'
        connection = ChromiumRemoteConnection(f'http://127.0.0.1:{port}', vendor_prefix='goog',
                                              browser_name='chrome', keep_alive=True)
        driver = Browser(command_executor=connection, options=options)
    except Exception:
        for process in processes:
            process.kill()
        raise
    driver.profile = profile
    driver.processes = processes
    if locale:
        # Chromium ignores --lang when headless; the page's locale is set through DevTools.
        driver.execute_cdp_cmd('Emulation.setLocaleOverride', {'locale': locale})
    return driver


def quit(driver):
    try:
        driver.quit()
    finally:
        driver_process, browser_process = driver.processes
        driver_process.terminate()
        driver_process.wait()
        try:
            os.killpg(browser_process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        browser_process.wait()
        time.sleep(0.1)  # the helpers let go of the profile
        shutil.rmtree(driver.profile, ignore_errors=True)


# The window is on the screen with the drawings made for its scale.
DRAWN = "return typeof Velmo !== 'undefined' && !!(Velmo.times && Velmo.times.drawn)"


def open_page(driver, url, clear=True):
    """Loads the page and waits until the window is drawn; clears the stored colours first."""
    driver.get(url)
    if clear:
        driver.execute_script('localStorage.clear()')
        driver.get(url)
    wait_for(driver, DRAWN)


def wait_for(driver, script, timeout=10):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if driver.execute_script(script):
            return
        time.sleep(0.02)
    raise AssertionError('timed out waiting for: ' + script)


def control(driver, name):
    return driver.find_element(By.CSS_SELECTOR, f'[data-name="{name}"]')


class Screen:
    """The window's client area as it is on the screen, device pixel by device pixel."""

    def __init__(self, driver):
        left, top, width, height = driver.execute_script(
            'const r = document.getElementById("velmo-client").getBoundingClientRect();'
            'return [r.left + scrollX, r.top + scrollY, r.width, r.height];')
        clip = {'x': left, 'y': top, 'width': width, 'height': height, 'scale': 1}
        # Quick to encode, and quick to decode: every row filtered by the row above.
        shot = driver.execute_cdp_cmd('Page.captureScreenshot', {
            'format': 'png', 'clip': clip, 'optimizeForSpeed': True})
        self.png = base64.b64decode(shot['data'])
        self.width, self.height, self.rows, self.channels = decode_png(self.png, True)

    def __call__(self, x, y):
        """The colour at pixel (x, y) of the client area, as '#rrggbb'."""
        row = self.rows[y]
        at = x * self.channels
        return '#%02x%02x%02x' % tuple(row[at:at + 3])


def add_bytes(a, b):
    """a + b, byte by byte, modulo 256: the bytes as one integer each, with no carry from a byte
    into the next, which is quick in Python for a whole row at once."""
    n = len(a)
    low = int.from_bytes(b'\x7f' * n, 'big')
    x, y = int.from_bytes(a, 'big'), int.from_bytes(b, 'big')
    return (((x & low) + (y & low)) ^ ((x ^ y) & (low << 1 | 1) & ~low)).to_bytes(n, 'big')


def decode_png(data, with_channels=False):
    """Width, height and rows of RGBA bytes of an 8-bit RGB or RGBA PNG, as Chromium writes;
    `with_channels`: the rows as stored, RGB or RGBA, and the number of channels too."""
    assert data[:8] == b'\x89PNG\r\n\x1a\n'
    at, chunks = 8, []
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and colour in (2, 6)
        elif kind == b'IDAT':
            chunks.append(body)
        at += 12 + length
    raw = zlib.decompress(b''.join(chunks))
    channels = 4 if colour == 6 else 3
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        if kind == 2:
            row = bytearray(add_bytes(row, previous))
        for i in range(stride if kind in (1, 3, 4) else 0):
            a = row[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + a) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + b) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        previous = row
        if channels == 3 and not with_channels:
            rgba = bytearray()
            for x in range(width):
                rgba += row[x * 3:x * 3 + 3] + b'\xff'
            row = rgba
        rows.append(bytes(row))
    return (width, height, rows, channels) if with_channels else (width, height, rows)

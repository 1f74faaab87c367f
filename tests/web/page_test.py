"""The page in headless Chromium: what the window shows and how it answers the mouse and the
keyboard, by the elements' state and by the pixels on the screen.

Usage: page_test.py <site folder> [folder for the screenshots]
"""
import base64
import gzip
import json
import math
import os
import pathlib
import re
import shutil
import sys
import tempfile
import time
import unittest
import urllib.parse
import urllib.request

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browser
from browser import DRAWN, Screen, control, open_page, wait_for

SITE = None
SHOTS = None
SERVER = None
ASSETS = pathlib.Path(__file__).resolve().parent.parent.parent / 'assets'
# The controls that show a picture, and its drawing.
PICTURES = [('Command1', 'command1'), ('Command2', 'command2'), ('Command3', 'command3'),
            ('Command4', 'command4'), ('Command5', 'command5'), ('Command6', 'command6'),
            ('Image1', 'eye'), ('Image2', 'eye'), ('Image3', 'close')]


def xpm_pixels(path):
    """The drawing's pixels, row by row, as '#rrggbb', or None where it is transparent."""
    rows = re.findall(r'"([^"]*)"', path.read_text(encoding='ascii'))
    width, height, colours, per_pixel = (int(n) for n in rows[0].split()[:4])
    table = {}
    for row in rows[1:1 + colours]:
        value = re.search(r'\bc\s+(\S+)', row[per_pixel:]).group(1)
        table[row[:per_pixel]] = None if value.lower() == 'none' else value.lower()
    return [[table[row[x:x + per_pixel]] for x in range(0, width * per_pixel, per_pixel)]
            for row in rows[1 + colours:1 + colours + height]]


def setUpModule():
    global SERVER
    SERVER = browser.Server(SITE)


def tearDownModule():
    SERVER.stop()


class Page(unittest.TestCase):
    locale = None
    scale = 1  # the screen's device pixels to a pixel of the page
    url_name = 'index.html'
    actual_size = True  # the window at 100 %, as the desktop opens it, not fitted to the page

    @classmethod
    def setUpClass(cls):
        cls.driver = browser.chromium(cls.locale, cls.scale)

    @classmethod
    def tearDownClass(cls):
        browser.quit(cls.driver)

    def url(self):
        return SERVER.address + self.url_name

    def setUp(self):
        open_page(self.driver, self.url())
        if self.actual_size:
            self.zoom_keys('0')

    def zoom_keys(self, key):
        """Control and a key, pressed where the focus is."""
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL) \
            .perform()

    def c(self, name):
        return control(self.driver, name)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def spoken(self, name):
        """What a screen reader says for a control: a label's words are its text for it, the
        others' their name."""
        return self.js('const e = arguments[0], words = e.querySelector(".velmo-spoken");'
                       'return words ? words.textContent : e.getAttribute("aria-label");',
                       self.c(name))

    def caption(self, name):
        """What a label shows (its words for a screen reader are apart)."""
        return self.js('return arguments[0].firstElementChild.textContent', self.c(name))

    def rect(self, name):
        return self.js('const s = arguments[0].style;'
                       'return [s.left, s.top, s.width, s.height].map(parseFloat);', self.c(name))

    def bar_value(self, name):
        return int(self.c(name).get_attribute('aria-valuenow'))

    def press(self, name, keys):
        self.c(name).send_keys(keys)

    def click(self, name):
        ActionChains(self.driver).move_to_element(self.c(name)).click().perform()

    def swatch(self, i):
        return self.js('return getComputedStyle(arguments[0]).backgroundColor;',
                       self.c(f'Label7({i})'))

    def shoot(self, name):
        """The page as the README shows it: the window and the links beside it."""
        if not SHOTS:
            return
        width, height = self.js(
            'const f = document.querySelector(".velmo-frame").getBoundingClientRect();'
            'const s = document.querySelector(".velmo-side").getBoundingClientRect();'
            'return [Math.max(f.right, s.right) + 20, Math.max(f.bottom, s.bottom) + 20];')
        shot = self.driver.execute_cdp_cmd('Page.captureScreenshot', {
            'format': 'png', 'clip': {'x': 0, 'y': 0, 'width': width, 'height': height, 'scale': 1}})
        (SHOTS / name).write_bytes(base64.b64decode(shot['data']))

    def check_drawn_in_own_faces(self):
        """Every text the page shows now is drawn in the faces it brings, each cut to the
        characters it can show: one that lacked a character would leave it to another font. A
        text box's text lies in the browser's own element inside it."""
        self.js('for (const e of document.querySelectorAll("[data-velmo-drawn]"))'
                '  delete e.dataset.velmoDrawn;'
                'for (const e of document.body.querySelectorAll("*")) {'
                '  if (e.closest(".velmo-spoken, .velmo-caption, .velmo-announcer, noscript, '
                '                script") || !e.checkVisibility()) continue;'
                '  if ([...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim()) ||'
                '      e.tagName === "TEXTAREA" && e.value.trim()) e.dataset.velmoDrawn = "";'
                '}')
        cdp = self.driver.execute_cdp_cmd
        cdp('DOM.enable', {})
        cdp('CSS.enable', {})
        root = cdp('DOM.getDocument', {})['root']['nodeId']
        nodes = cdp('DOM.querySelectorAll', {'nodeId': root,
                                             'selector': '[data-velmo-drawn]'})['nodeIds']
        self.assertTrue(nodes)
        elsewhere = []
        for node in nodes:
            shown = cdp('DOM.describeNode', {'nodeId': node, 'depth': 1, 'pierce': True})['node']
            if shown['nodeName'] == 'TEXTAREA':
                inner = shown['shadowRoots'][0]['children'][0]['backendNodeId']
                node = cdp('DOM.pushNodesByBackendIdsToFrontend',
                           {'backendNodeIds': [inner]})['nodeIds'][0]
            fonts = cdp('CSS.getPlatformFontsForNode', {'nodeId': node})['fonts']
            if not fonts or not all(f['isCustomFont'] for f in fonts):
                html = cdp('DOM.getOuterHTML', {'nodeId': node})['outerHTML']
                elsewhere.append((html[:160], fonts))
        self.assertEqual(elsewhere, [])

    def settled(self):
        """Returns once every change asked for so far is made. A change that found the files'
        lock not yet granted runs when it is, later than the click that asked for it; the lock
        is granted in turn, so once the test's own turn comes, the change has run."""
        self.driver.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'if (!navigator.locks) done();'
            'else navigator.locks.request("velmo/files", () => {}).then(done, done);')

    def stored(self):
        self.settled()
        return self.js('return localStorage.getItem("velmo/colora");')

    def load(self, path, answer=None, field='velmo-file'):
        """Picks a file to load; answers the question the page asks first: True, False or the
        key that closes the question. Waits for the note that names the file."""
        self.driver.find_element(By.ID, field).send_keys(str(path))
        if answer is not None:
            wait_for(self.driver, 'return document.getElementById("velmo-ask").open')
            if answer in (True, False):
                self.driver.find_element(
                    By.CSS_SELECTOR, '#velmo-ask button[value="%s"]' % ('yes' if answer else 'no')
                ).click()
            else:
                ActionChains(self.driver).send_keys(answer).perform()
        wait_for(self.driver, 'return [...document.querySelectorAll("#velmo-notes span")]'
                 f'.some((n) => n.textContent.includes({"«" + path.name + "»"!r}))')

    def notes(self):
        """The notes in the column beside the window, oldest first."""
        return self.js('return [...document.querySelectorAll("#velmo-notes .velmo-side-note")]'
                       '.map((n) => n.firstChild.textContent)')

    def canvas_pixels(self, name):
        """The pixels of the canvas a control shows its picture in, as xpm_pixels gives them."""
        rows = self.js(
            'const shown = arguments[0].querySelector("canvas"), c = document.createElement('
            '"canvas"); c.width = shown.width; c.height = shown.height;'
            'const d2 = c.getContext("2d"); d2.drawImage(shown, 0, 0);'
            'const d = d2.getImageData(0, 0, c.width, c.height).data, rows = [];'
            'for (let y = 0; y < c.height; ++y) { const row = [];'
            '  for (let x = 0; x < c.width; ++x) { const i = 4 * (y * c.width + x);'
            '    row.push(d[i + 3] === 0 ? null : "#" + [d[i], d[i + 1], d[i + 2]]'
            '      .map((v) => v.toString(16).padStart(2, "0")).join("")); }'
            '  rows.push(row); } return rows;', self.c(name))
        return rows

    def check_pictures(self, suffix):
        """Every picture shows its drawing for the page's scale, pixel for pixel."""
        for name, drawing in PICTURES:
            with self.subTest(name):
                self.assertEqual(self.canvas_pixels(name),
                                 xpm_pixels(ASSETS / f'{drawing}{suffix}.xpm'))


class StartUp(Page):
    def test_every_control_lies_on_the_desktops_pixels(self):
        rows = [  # name, x, y, width, height in pixels
            ('HScroll1', 40, 48, 57, 20), ('HScroll4', 43, 280, 57, 20),
            ('Label1', 5, 48, 29, 17), ('Label6', 8, 232, 28, 17),
            ('Label7(0)', 53, 144, 17, 12), ('Label7(21)', 293, 157, 17, 12),
            ('Command1', 48, 360, 33, 25), ('Command5', 145, 128, 25, 13),
            ('Shape2', 312, 66, 25, 25), ('Image2', 296, 232, 62, 62),
            ('Line5', 135, 240, 2, 72), ('Line1', 104, 72, 136, 3),
        ]
        for name, *expected in rows:
            with self.subTest(name):
                self.assertEqual(self.rect(name), expected)
        self.assertEqual(self.js('const r = document.getElementById("velmo-client")'
                                 '.getBoundingClientRect(); return [r.width, r.height];'),
                         [367, 397])

    def test_the_window_as_it_opens(self):
        screen = Screen(self.driver)
        pixels = [  # what, x, y, colour
            ('window background', 2, 2, '#c0c0c0'), ('red light label', 30, 50, '#ff0000'),
            ('magenta tube outline', 147, 240, '#000000'), ('empty bucket', 250, 260, '#ffffff'),
            ('magenta tube bottom', 157, 300, '#000000'), ('below the tube', 157, 301, '#c0c0c0'),
            ('bucket outline', 283, 260, '#000000'), ('magenta pipe', 135, 239, '#ff00ff'),
            ('lamp grid', 105, 76, '#000000'), ('lamp', 105, 74, '#efefef'),
            ('seen colour, window frame', 314, 68, '#767676'), ('empty swatch', 60, 150, '#efefef'),
        ]
        for what, x, y, colour in pixels:
            with self.subTest(what):
                self.assertEqual(screen(x, y), colour)
        self.assertFalse(self.c('Line1').is_displayed(), 'no beam while the light is off')
        self.assertFalse(self.c('Text1').is_displayed())
        self.assertFalse(self.c('Image3').is_displayed())
        self.assertFalse(self.c('Command4').is_enabled())
        self.assertEqual(self.js('return document.activeElement.dataset.name'), 'HScroll1')
        self.assertEqual(self.js('return document.title'), 'Mezcla de colores Velmo')
        # The program's name heads the page, outside the window, with no title bar to drag.
        self.assertEqual(self.js('return [...document.querySelectorAll("h1")].map((h) =>'
                                 '  [h.textContent, !!h.closest(".velmo-frame")])'),
                         [['Mezcla de colores Velmo', False]])
        self.assertEqual([self.caption(n) for n in ('Label1', 'Label4', 'Label5', 'Label6')],
                         ['0', '0', '0', '0'])
        self.check_drawn_in_own_faces()

    def test_each_picture_is_its_drawing_pixel_for_pixel(self):
        self.check_pictures('')

    def test_the_page_with_all_it_loads_is_light(self):
        # Every file of the site that the browser fetched for the page, gzipped as a server
        # sends it: a school's network and a pupil's tablet wait for each byte.
        urls = self.js('return [location.href, ...performance.getEntriesByType("resource")'
                       '.map((e) => e.name)]')
        names = {urllib.parse.urlsplit(u).path.lstrip('/') or 'index.html'
                 for u in urls if u.startswith(SERVER.address)}
        self.assertIn('velmo.wasm', names)
        weight = sum(len(gzip.compress((SITE / n).read_bytes(), 9)) for n in names)
        # No more than the page may weigh with what its service worker keeps besides (which
        # bench/web_bench.py weighs too): whatever makes it grow past that has to be weighed
        # against the pupils who wait for it.
        self.assertLessEqual(weight, 100_000, sorted(names))

    def test_the_tab_key_follows_the_desktops_order(self):
        order = []
        for _ in range(12):
            order.append(self.js('return document.activeElement.dataset.name || '
                                 'document.activeElement.id'))
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
        # Hidden and disabled controls are passed over, and the swatches are one stop, as on the
        # desktop; then the page's own controls, the window's size first.
        self.assertEqual(order, ['HScroll1', 'HScroll2', 'HScroll3', 'HScroll4', 'HScroll5',
                                 'HScroll6', 'Command1', 'Command2', 'Command3', 'Command5',
                                 'Label7(0)', 'velmo-zoom-out'])

    def test_the_palette_by_keyboard(self):
        self.c('Command5').send_keys(Keys.ENTER)  # the examples
        self.assertEqual(self.js('return document.activeElement.dataset.name'), 'Command6',
                         'the button that disabled itself hands the focus on')
        ActionChains(self.driver).send_keys(Keys.TAB).perform()
        self.assertEqual(self.js('return document.activeElement.dataset.name'), 'Label7(0)')
        ActionChains(self.driver).send_keys(Keys.ARROW_RIGHT, Keys.ARROW_DOWN).perform()
        self.assertEqual(self.js('return document.activeElement.dataset.name'), 'Label7(1)',
                         'the examples are one row')
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.assertEqual([self.bar_value(f'HScroll{i}') for i in (1, 2, 3)], [0, 255, 0])
        self.assertNotIn('velmo-bordered', self.c('Label7(1)').get_attribute('class'))

    def test_a_tool_tip_shows_while_the_pointer_rests(self):
        ActionChains(self.driver).move_to_element(self.c('Command3')).perform()
        wait_for(self.driver, 'return !!document.querySelector(".velmo-tip")')
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, '.velmo-tip').text,
                         'Guardar color visto')
        ActionChains(self.driver).move_by_offset(0, 200).perform()
        wait_for(self.driver, 'return !document.querySelector(".velmo-tip")')


class ScrollBars(Page):
    def arrow(self, name, side):
        return self.c(name).find_element(By.CSS_SELECTOR, '.velmo-bar-' + side)

    def test_arrows_trough_and_keys_step_by_one(self):
        bar = self.c('HScroll1')
        steps = [  # what is done, the value after it
            ('right arrow', lambda: ActionChains(self.driver).click(self.arrow('HScroll1', 'right'))
             .perform(), 1),
            ('trough right of the thumb', lambda: ActionChains(self.driver)
             .move_to_element_with_offset(bar, 18, 0).click().perform(), 2),
            ('right key', lambda: bar.send_keys(Keys.ARROW_RIGHT), 3),
            ('down key', lambda: bar.send_keys(Keys.ARROW_DOWN), 4),
            ('left key', lambda: bar.send_keys(Keys.ARROW_LEFT), 3),
            ('left arrow', lambda: ActionChains(self.driver).click(self.arrow('HScroll1', 'left'))
             .perform(), 2),
            ('end key', lambda: bar.send_keys(Keys.END), 255),
            ('trough left of the thumb', lambda: ActionChains(self.driver)
             .move_to_element_with_offset(bar, -12, 0).click().perform(), 254),
        ]
        for what, act, value in steps:
            with self.subTest(what):
                act()
                self.assertEqual(self.bar_value('HScroll1'), value)
                self.assertEqual(self.caption('Label1'), str(value))
        self.assertTrue(self.c('Line1').is_displayed(), 'the red beam is on')
        self.assertEqual(Screen(self.driver)(150, 73), '#fe0000')
        self.assertEqual([self.c('HScroll1').get_attribute(a) for a in ('aria-valuemin',
                                                                      'aria-valuemax')],
                         ['0', '255'])

    def test_a_dragged_thumb_raises_the_change_once_when_let_go(self):
        thumb = self.c('HScroll4').find_element(By.CSS_SELECTOR, '.velmo-bar-thumb')
        chain = ActionChains(self.driver).click_and_hold(thumb).move_by_offset(11, 0)
        chain.perform()
        self.assertEqual(self.caption('Label4'), '0', 'nothing changes while the thumb moves')
        self.assertEqual(self.js('return Velmo.times.inputs.length'), 0)
        ActionChains(self.driver).release().perform()
        self.assertEqual(self.bar_value('HScroll4'), 50)
        self.assertEqual(self.c('HScroll4').get_attribute('aria-valuemax'), '100')
        self.assertEqual(self.caption('Label4'), '100')
        wait_for(self.driver, 'return Velmo.times.inputs.length > 0')
        self.assertEqual(self.js('return Velmo.times.inputs.length'), 1)


class InkPanelInSpanish(Page):
    locale = 'es-ES'

    def test_the_ink_panel_after_a_change(self):
        self.press('HScroll4', Keys.ARROW_RIGHT * 30)  # cyan
        self.press('HScroll5', Keys.ARROW_RIGHT * 40)  # yellow
        self.press('HScroll6', Keys.ARROW_RIGHT * 50)  # magenta
        self.assertEqual([self.caption(n) for n in ('Label4', 'Label5', 'Label6')],
                         ['25', '33,33333', '41,66667'])
        self.check_drawn_in_own_faces()
        screen = Screen(self.driver)
        pixels = [  # what, x, y, colour
            ('magenta fill', 157, 270, '#ff00ff'), ('above the magenta fill', 157, 264, '#c0c0c0'),
            ('yellow fill', 177, 273, '#ffff00'), ('above the yellow fill', 177, 271, '#c0c0c0'),
            ('cyan fill', 197, 280, '#00ffff'), ('above the cyan fill', 197, 278, '#c0c0c0'),
            ('bucket fill', 250, 273, '#550024'), ('bucket above its level', 250, 270, '#ffffff'),
            ('tube outline redrawn', 147, 240, '#000000'),
        ]
        for what, x, y, colour in pixels:
            with self.subTest(what):
                self.assertEqual(screen(x, y), colour)


class Palette(Page):
    EXAMPLES = ['rgb(255, 0, 0)', 'rgb(0, 255, 0)', 'rgb(0, 0, 255)', 'rgb(0, 255, 255)',
                'rgb(255, 0, 255)', 'rgb(255, 255, 0)', 'rgb(255, 255, 255)',
                'rgb(128, 128, 128)', 'rgb(255, 128, 0)', 'rgb(128, 64, 0)', 'rgb(128, 0, 255)']

    def test_examples_and_a_swatch_click(self):
        self.click('Command5')
        self.assertEqual([self.swatch(i) for i in range(11)], self.EXAMPLES)
        self.assertTrue(self.c('Command6').is_enabled())
        self.click('Label7(8)')  # orange
        self.assertEqual([self.bar_value(f'HScroll{i}') for i in (1, 2, 3)], [255, 128, 0])
        self.assertEqual([self.caption(f'Label{i}') for i in (1, 2, 3)], ['255', '128', '0'])
        self.assertEqual([self.bar_value(f'HScroll{i}') for i in (4, 5, 6)], [0, 100, 50])
        self.assertNotIn('velmo-bordered', self.c('Label7(8)').get_attribute('class'))
        self.assertIn('velmo-bordered', self.c('Label7(7)').get_attribute('class'))
        # What a screen reader hears, as the program sets it.
        spoken = [('Label7(8)', 'Ejemplo 9, naranja, rojo 255, verde 128, azul 0, seleccionado'),
                  ('Label7(7)', 'Ejemplo 8, gris, rojo 128, verde 128, azul 128'),
                  ('HScroll2', 'Luz verde')]
        for name, text in spoken:
            with self.subTest(name):
                self.assertEqual(self.c(name).get_attribute('aria-label'), text)
        self.assertEqual(Screen(self.driver)(320, 75), '#ff8000')
        self.shoot('pagina.png')

    def test_save_reload_delete(self):
        self.click('Command5')
        self.click('Label7(8)')
        self.click('Command6')
        self.click('Command3')
        self.assertEqual(self.stored(), ' 255, 128, 0\r\n')
        self.assertEqual(self.swatch(0), 'rgb(255, 128, 0)')
        open_page(self.driver, self.url(), clear=False)
        self.assertEqual(self.swatch(0), 'rgb(255, 128, 0)', 'kept across a reload')
        self.click('Label7(0)')
        self.assertTrue(self.c('Command4').is_enabled())
        self.click('Command4')
        self.assertEqual(self.stored(), '')
        self.assertEqual(self.swatch(0), 'rgb(239, 239, 239)')

    def test_a_colour_saved_by_another_tab_is_kept(self):
        self.js('localStorage.setItem("velmo/colora", " 1, 2, 3\\r\\n")')  # the other tab
        self.press('HScroll1', Keys.ARROW_RIGHT * 5)
        self.click('Command3')
        self.assertEqual(self.stored(), ' 1, 2, 3\r\n 5, 0, 0\r\n')
        self.assertEqual([self.swatch(0), self.swatch(1)], ['rgb(1, 2, 3)', 'rgb(5, 0, 0)'])

    def test_a_refused_save_is_told_beside_its_button(self):
        self.js('Storage.prototype.setItem = () => {'
                '  throw new DOMException("full", "QuotaExceededError"); };')
        self.click('Command3')
        self.settled()
        note = self.driver.find_element(By.CSS_SELECTOR, '.velmo-note')
        self.assertEqual(note.text, 'no se puede guardar «colora»: '
                                    'el almacenamiento del navegador está lleno')
        self.assertIn(note.text, self.notes())
        self.assertEqual(self.stored(), None)
        self.assertEqual(self.swatch(0), 'rgb(239, 239, 239)')
        button = self.rect('Command3')
        self.assertEqual(note.rect['y'] - self.c('Command3').rect['y'], button[3] + 3,
                         'just below the button')

    def test_loading_and_downloading_colora(self):
        folder = pathlib.Path(tempfile.mkdtemp(prefix='velmo-files-'))
        files = [  # name, bytes, the note that follows, the swatch 0 after it
            ('colora', b' 10, 20, 30\n 40, 50, 60', 'cargado', 'rgb(10, 20, 30)'),
            ('foto.png', b'\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR', 'no se ha cargado',
             'rgb(10, 20, 30)'),
        ]
        for name, data, note, first in files:
            with self.subTest(name):
                (folder / name).write_bytes(data)
                self.driver.find_element(By.ID, 'velmo-file').send_keys(str(folder / name))
                wait_for(self.driver, 'return document.getElementById("velmo-notes")'
                         f'.textContent.includes({name!r})')
                self.assertIn(note, self.notes()[-1])
                self.assertEqual(self.swatch(0), first)
        self.assertEqual(self.stored(), ' 10, 20, 30\n 40, 50, 60', 'kept byte for byte')
        # The download hands over the stored bytes as they are.
        self.js('window.velmoBlobs = []; const make = URL.createObjectURL;'
                'URL.createObjectURL = (b) => { velmoBlobs.push(b); return make(b); };')
        self.driver.find_element(By.ID, 'velmo-download').click()
        self.assertEqual(self.js('return velmoBlobs[0].text()'), ' 10, 20, 30\n 40, 50, 60')


    def test_a_shorter_file_brings_the_palettes_stop_onto_a_colour(self):
        folder = pathlib.Path(tempfile.mkdtemp(prefix='velmo-files-'))
        for name, lines in (('veintidos', 22), ('tres', 3)):
            (folder / name).write_bytes(b''.join(b' %d, 20, 30\r\n' % i for i in range(lines)))
        self.driver.find_element(By.ID, 'velmo-file').send_keys(str(folder / 'veintidos'))
        wait_for(self.driver, 'return document.getElementById("velmo-notes")'
                 '.textContent.includes("veintidos")')
        self.c('Label7(0)').send_keys(Keys.END, Keys.LEFT, Keys.LEFT)
        self.assertEqual(self.js('return document.activeElement.dataset.name'), 'Label7(19)')
        self.load(folder / 'tres', answer=True)  # in the place of the 22 saved colours
        stops = self.js('return [...document.querySelectorAll("[data-name^=\'Label7(\']")]'
                        '.filter((e) => e.tabIndex > 0).map((e) => e.dataset.name);')
        self.assertEqual(stops, ['Label7(2)'], 'the last of the colours the file holds')


class Loading(Page):
    """Loading a colour file over saved colours, the notes that follow, a teacher's examples."""

    def lines(self, name, n, first=0):
        path = self.folder / name
        path.write_bytes(b''.join(b' %d, 20, 30\r\n' % i for i in range(first, first + n)))
        return path

    def setUp(self):
        super().setUp()
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix='velmo-files-'))

    def test_a_load_over_saved_colours_asks_first_naming_both_counts(self):
        self.js('localStorage.setItem("velmo/colora", " 1, 2, 3\\r\\n 4, 5, 6\\r\\n")')
        open_page(self.driver, self.url(), clear=False)
        two = ' 1, 2, 3\r\n 4, 5, 6\r\n'
        three = ' 0, 20, 30\r\n 1, 20, 30\r\n 2, 20, 30\r\n'
        rows = [  # file, lines, the answer, what is asked, the note after it, what is stored
            ('tres', 3, False, '«tres» trae 3 colores. Si lo cargas, ocuparán el lugar de los 2 '
             'colores guardados en este navegador. ¿Lo cargas?',
             'no se ha cargado «tres»: siguen los 2 colores guardados', two),
            ('tres-esc', 3, Keys.ESCAPE, '«tres-esc» trae 3 colores. Si lo cargas, ocuparán el '
             'lugar de los 2 colores guardados en este navegador. ¿Lo cargas?',
             'no se ha cargado «tres-esc»: siguen los 2 colores guardados', two),
            ('tres-si', 3, True, '«tres-si» trae 3 colores. Si lo cargas, ocuparán el lugar de '
             'los 2 colores guardados en este navegador. ¿Lo cargas?',
             '«tres-si» cargado: ahora hay 3 colores guardados', three),
            # An empty download of a browser that saved nothing: refused, nothing asked.
            ('vacio', 0, None, None, 'no se ha cargado «vacio»: está vacío, no tiene ningún '
             'color; los colores guardados siguen como estaban', three),
        ]
        for name, n, answer, asked, note, stored in rows:
            with self.subTest(name):
                self.js('document.getElementById("velmo-ask").addEventListener("close", () => {'
                        '  window.velmoAsked = document.getElementById("velmo-ask-text")'
                        '.textContent; }, { once: true }); window.velmoAsked = null;')
                self.load(self.lines(name, n), answer)
                self.assertEqual(self.js('return window.velmoAsked'), asked)
                self.assertEqual(self.notes()[-1], note)
                self.assertEqual(self.stored(), stored)
                self.assertFalse(self.js('return document.getElementById("velmo-ask").open'))

    def test_a_shorter_file_after_a_full_palette_lets_the_pupil_save_again(self):
        self.load(self.lines('veintidos', 22))
        self.assertFalse(self.c('Command3').is_enabled(), 'the palette is full')
        self.load(self.lines('cinco', 5, first=100), answer=True)
        self.assertTrue(self.c('Command3').is_enabled())
        self.press('HScroll1', Keys.ARROW_RIGHT * 7)
        self.click('Command3')
        self.assertTrue(self.stored().endswith(' 104, 20, 30\r\n 7, 0, 0\r\n'), self.stored())
        self.assertEqual(self.swatch(5), 'rgb(7, 0, 0)')

    def test_each_note_can_be_closed_and_the_oldest_go(self):
        for i in range(6):
            self.load(self.lines(f'nota{i}', 0))  # each one refused, with a note
        notes = self.notes()
        self.assertEqual([n.split('»')[0] for n in notes], ['no se ha cargado «nota2',
                                                            'no se ha cargado «nota3',
                                                            'no se ha cargado «nota4',
                                                            'no se ha cargado «nota5'])
        close = self.driver.find_elements(By.CSS_SELECTOR, '#velmo-notes .velmo-side-close')
        self.assertEqual(close[1].get_attribute('aria-label'), 'Cerrar este aviso')
        close[1].click()
        self.assertEqual(self.notes(), [notes[0], notes[2], notes[3]])
        self.assertEqual(self.js('return document.activeElement.closest(".velmo-side-note")'
                                 '.firstChild.textContent'), notes[2], 'the focus goes on')
        for button in self.driver.find_elements(By.CSS_SELECTOR, '#velmo-notes button'):
            button.send_keys(Keys.ENTER)
        self.assertEqual(self.notes(), [])
        self.assertEqual(self.js('return document.activeElement.id'), 'velmo-load-challenges',
                         'the last one closed, the focus goes back to the links')
        self.assertFalse(self.driver.find_element(By.ID, 'velmo-notes').is_displayed())

    def test_a_teachers_examples_stand_for_the_built_in_ones_until_dropped(self):
        back = self.driver.find_element(By.ID, 'velmo-builtin-examples')
        self.assertFalse(back.is_displayed())
        teachers = [f'rgb({i}, 20, 30)' for i in range(50, 61)]
        self.load(self.lines('cinco.txt', 5), field='velmo-examples-file')
        self.assertEqual(self.notes()[-1], 'no se han cargado los ejemplos de «cinco.txt»: solo '
                         'tiene 5 de las 11 líneas que muestran los ejemplos; los ejemplos '
                         'siguen como estaban')
        self.click('Command5')
        self.assertEqual([self.swatch(i) for i in range(11)], Palette.EXAMPLES)
        self.load(self.lines('clase3b', 11, first=50), field='velmo-examples-file')
        self.assertEqual(self.notes()[-1], '«clase3b» cargado: «Ejemplos de color» muestra ahora '
                         'sus 11 colores en lugar de los incorporados')
        self.assertEqual([self.swatch(i) for i in range(11)], teachers, 'shown at once')
        # Kept by the browser, as the saved colours are.
        open_page(self.driver, self.url(), clear=False)
        self.click('Command5')
        self.assertEqual([self.swatch(i) for i in range(11)], teachers)
        back = self.driver.find_element(By.ID, 'velmo-builtin-examples')
        self.assertTrue(back.is_displayed())
        back.click()
        self.assertEqual(self.notes()[-1],
                         '«Ejemplos de color» vuelve a mostrar los 11 ejemplos incorporados')
        self.assertEqual([self.swatch(i) for i in range(11)], Palette.EXAMPLES)
        self.assertFalse(back.is_displayed())
        self.assertIsNone(self.js('return localStorage.getItem("velmo/colorpre")'))


class Installed(Page):
    """The served page kept by the browser for visits with no network, and installable."""

    def setUp(self):
        # A server of its own, which the test stops: the network cut.
        self.server = browser.Server(SITE)
        self.driver.get(self.server.address + 'index.html')
        wait_for(self.driver, DRAWN)

    def tearDown(self):
        self.server.stop()

    def test_a_second_visit_opens_with_the_network_cut(self):
        wait_for(self.driver, 'return Velmo.times.kept === true', 30)
        # The drawings for this screen came before the service worker did; they are kept too.
        fetched, kept = self.driver.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'const sheets = performance.getEntriesByType("resource").map((e) => e.name)'
            '  .filter((name) => name.includes("/pictures/"));'
            '(async () => { const kept = [];'
            '  for (const name of await caches.keys()) { const cache = await caches.open(name);'
            '    for (const sheet of sheets) if (await cache.match(sheet)) kept.push(sheet); }'
            '  done([sheets, kept]); })();')
        self.assertTrue(fetched, 'the window opens at a scale with drawings of its own')
        self.assertEqual(kept, fetched)
        self.assertEqual(self.driver.execute_cdp_cmd('Page.getInstallabilityErrors', {})
                         ['installabilityErrors'], [])
        manifest = json.loads(self.driver.execute_cdp_cmd('Page.getAppManifest', {})['data'])
        self.assertEqual([manifest[k] for k in ('name', 'short_name', 'lang', 'display')],
                         ['Mezcla de colores Velmo', 'Velmo', 'es', 'standalone'])
        self.server.stop()
        with self.assertRaises(OSError):
            urllib.request.urlopen(self.server.address + 'index.html', timeout=2)
        self.driver.get(self.server.address + 'index.html?retos')
        wait_for(self.driver, DRAWN)
        self.press('HScroll2', Keys.ARROW_RIGHT * 3)
        self.assertEqual(self.caption('Label2'), '3')
        self.assertTrue(any(p for row in self.canvas_pixels('Command1') for p in row),
                        'the pictures are there')
        self.assertEqual(self.notes(), [])


class FromFolder(Page):
    """index.html opened from a folder, as from a USB stick: the browser fetches nothing beside it."""

    def setUp(self):
        pass  # each case opens its own folder

    def site_copy(self, leave_out):
        folder = pathlib.Path(tempfile.mkdtemp(prefix='velmo-site-')) / 'site'
        shutil.copytree(SITE, folder)
        if leave_out:
            (folder / leave_out).unlink()
        return folder

    def test_it_opens_the_single_file_or_says_where_it_is(self):
        self.driver.get((self.site_copy(None) / 'index.html').as_uri())
        wait_for(self.driver, DRAWN)
        self.assertTrue(self.driver.current_url.endswith('/velmo-sin-conexion.html'))
        self.press('HScroll1', Keys.ARROW_RIGHT * 2)
        self.assertEqual(self.caption('Label1'), '2')

        self.driver.get((self.site_copy('velmo-sin-conexion.html') / 'index.html').as_uri())
        wait_for(self.driver, 'return document.querySelectorAll("#velmo-notes span").length > 0')
        self.assertEqual(self.notes(), [
            'no se puede abrir el programa: esta página se ha abierto desde una carpeta, donde el '
            'navegador no deja leer «velmo.wasm»; abra «velmo-sin-conexion.html», que funciona sin '
            'servidor ni red (en esta carpeta no está: cópiela junto a «index.html»)'])

    def test_a_server_without_the_module_says_so_in_spanish(self):
        server = browser.Server(self.site_copy('velmo.wasm'))
        try:
            self.driver.get(server.address + 'index.html')
            wait_for(self.driver, 'return document.querySelectorAll("#velmo-notes span").length > 0')
            self.assertEqual(self.notes(), [
                'no se puede abrir el programa: el servidor no da «velmo.wasm» (respuesta 404): '
                'tiene que estar junto a «index.html», con la carpeta «fonts»'])
        finally:
            server.stop()


class BlockedStorage(Page):
    """A browser that lets the page keep nothing (storage blocked for the site)."""

    def setUp(self):
        self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': (
            'Object.defineProperty(window, "localStorage", { get() {'
            '  throw new DOMException("blocked", "SecurityError"); } });')})
        self.driver.get(self.url())
        wait_for(self.driver, DRAWN)

    def test_each_warning_is_shown_once(self):
        self.click('Command3')
        self.click('Command5')
        self.click('Command6')
        self.settled()
        self.assertEqual(sorted(self.notes()), [
            'no se ha guardado el color visto, para no perder los de «colora»',
            'no se puede leer «colora»: el navegador no deja usar el almacenamiento de esta página'])


class Storage(Page):
    """The stored colours across tabs, hand-edited values and files that are not colour files."""

    def test_two_tabs_changing_at_once_lose_nothing(self):
        # Tab B's change of the stored colours waits for the lock (taken by B itself, for as long
        # as the test wants); tab A saves meanwhile. When the lock is let go B writes and lets it
        # go at once, and A's save, next in turn, appends its colour to what B wrote: the lock must
        # not reach A before B's write does, nor B's write throw A's colour away.
        def lock_users(n):
            """Waits until n hold or wait for the lock of the files."""
            self.js('window.velmoLockUsers = null')
            wait_for(self.driver, 'navigator.locks.query().then((q) => { window.velmoLockUsers = '
                     '[...q.held, ...q.pending].filter((l) => l.name === "velmo/files").length; });'
                     f'return window.velmoLockUsers === {n}')

        first = self.driver.current_window_handle
        self.driver.switch_to.new_window('tab')
        try:
            open_page(self.driver, self.url(), clear=False)
            second = self.driver.current_window_handle
            self.js('navigator.locks.request("velmo/files", () => new Promise((done) => {'
                    '  window.velmoLetGo = done; }));'
                    'const b = new Velmo.Files({});'
                    'b.exclusive(() => b.replace("colora",'
                    '  new TextEncoder().encode(" 9, 9, 9\\r\\n")));')
            lock_users(2)
            self.driver.switch_to.window(first)
            self.press('HScroll1', Keys.ARROW_RIGHT * 5)
            self.click('Command3')
            lock_users(3)
            self.driver.switch_to.window(second)
            self.js('window.velmoLetGo()')
            self.driver.switch_to.window(first)
            lock_users(0)
            self.assertEqual(self.stored(), ' 9, 9, 9\r\n 5, 0, 0\r\n')
            self.assertEqual([self.swatch(0), self.swatch(1)], ['rgb(9, 9, 9)', 'rgb(5, 0, 0)'])
        finally:
            self.driver.switch_to.window(first)
            for handle in self.driver.window_handles:
                if handle != first:
                    self.driver.switch_to.window(handle)
                    self.driver.close()
            self.driver.switch_to.window(first)

    def test_a_hand_edited_value_is_kept_as_it_is(self):
        # A euro sign and a lone surrogate are no bytes: the value is refused, never rewritten.
        edited = '" 1, 2, 3\\r\\n\\u20ac" + String.fromCharCode(0xd800)'
        self.js(f'localStorage.setItem("velmo/colora", {edited})')
        open_page(self.driver, self.url(), clear=False)
        self.click('Command3')
        wait_for(self.driver, 'return document.getElementById("velmo-notes")'
                 '.textContent.includes("no son los bytes")')
        self.assertTrue(self.js(f'return localStorage.getItem("velmo/colora") === {edited}'))
        self.assertEqual(self.swatch(0), 'rgb(239, 239, 239)')

    def test_a_load_refuses_what_is_not_a_text_of_colour_lines(self):
        self.js('localStorage.setItem("velmo/colora", " 1, 2, 3\\r\\n")')
        open_page(self.driver, self.url(), clear=False)
        folder = pathlib.Path(tempfile.mkdtemp(prefix='velmo-files-'))
        noise = bytes((i * 7919 + 13) % 251 for i in range(200_000))
        files = [  # name, bytes, why
            ('ruido.bin', noise, 'no es un archivo de texto'),
            ('colores.gz', b'\x1f\x8b\x08\x00' + noise[:500], 'comprimido o un documento'),
            ('ficha.pdf', b'%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n', 'comprimido o un documento'),
            ('con_nul.txt', b' 1, 2, 3\r\n\x00\x00\r\n', 'bytes de control'),
            ('notas.txt', b'Comprar pintura, roja, azul\nLunes\n', 'ninguna de sus líneas'),
            ('unicode.txt', b'\xff\xfe 1\x00,\x00', 'UTF-16'),
        ]
        for name, data, why in files:
            with self.subTest(name):
                (folder / name).write_bytes(data)
                self.driver.find_element(By.ID, 'velmo-file').send_keys(str(folder / name))
                wait_for(self.driver, 'return document.getElementById("velmo-notes")'
                         f'.textContent.includes({name!r})')
                last = self.notes()[-1]
                self.assertIn('no se ha cargado', last)
                self.assertIn(why, last)
                self.assertEqual(self.stored(), ' 1, 2, 3\r\n')
                self.assertEqual(self.swatch(0), 'rgb(1, 2, 3)')


class InformationPanel(Page):
    def test_closing_gives_the_focus_back_to_the_button_that_opened_it(self):
        for opener in ('Command1', 'Command2'):
            for close in (Keys.ENTER, Keys.SPACE):
                with self.subTest(opener=opener, close=close):
                    self.c(opener).send_keys(Keys.ENTER)
                    self.assertTrue(self.c('Text1').is_displayed())
                    self.c('Image3').send_keys(close)
                    self.assertFalse(self.c('Text1').is_displayed())
                    self.assertEqual(self.js('return document.activeElement.dataset.name'),
                                     opener)

    def test_the_panel_covers_the_window_and_closes(self):
        self.click('Command1')
        self.assertTrue(self.c('Text1').is_displayed())
        self.assertEqual(self.rect('Text1'), [3, 7, 360, 346])
        self.check_drawn_in_own_faces()
        for name in ('Command3', 'Command4', 'Command5', 'Command6'):
            self.assertFalse(self.c(name).is_displayed(), name)
        box = self.c('Text1').find_element(By.TAG_NAME, 'textarea')
        self.assertTrue(box.get_attribute('readonly'))
        self.assertTrue(self.js('return arguments[0].scrollHeight > arguments[0].clientHeight',
                                box), 'the theory text scrolls')
        self.js('arguments[0].scrollTop = 200', box)
        self.assertGreater(self.js('return arguments[0].scrollTop', box), 0)
        self.js('arguments[0].focus(); arguments[0].setSelectionRange(0, 40)', box)
        self.assertEqual(len(self.js('return arguments[0].value.substring('
                                     'arguments[0].selectionStart, arguments[0].selectionEnd)',
                                     box)), 40, 'the text can be selected')
        self.click('Command2')
        self.assertTrue(box.get_attribute('value').startswith("'Os doy un mandamiento nuevo"))
        self.check_drawn_in_own_faces()
        self.c('Image3').send_keys(Keys.ENTER)
        self.assertFalse(self.c('Text1').is_displayed())
        self.assertTrue(self.c('Command3').is_displayed())

    def test_the_keys_stay_off_what_the_panel_covers(self):
        self.c('Command1').send_keys(Keys.ENTER)
        tab_stops = 'return [...document.querySelectorAll("[data-name]")]' \
                    '.filter((e) => e.tabIndex > 0 && !e.hidden).map((e) => e.dataset.name)'
        self.assertEqual(sorted(self.js(tab_stops)), ['Command1', 'Command2', 'Image3'])
        self.js('arguments[0].focus()', self.c('HScroll1'))  # a script may still try
        self.c('Image3').send_keys(Keys.SPACE)
        self.assertEqual(self.js('return document.activeElement.dataset.name'), 'Command1',
                         'back where it was when the panel opened, as on the desktop')
        self.assertIn('HScroll1', self.js(tab_stops))
        self.assertIn('Label7(0)', self.js(tab_stops))


class Challenges(Page):
    """The challenges beside the window, from the window's menu or the address."""

    def width(self):
        """The window's width in pixels of the design, at whatever zoom the page fits it."""
        return self.js('const c = document.getElementById("velmo-client");'
                       'return Math.round(c.offsetWidth * 397 / c.offsetHeight)')

    def test_the_address_opens_them_as_the_command_line_does(self):
        self.assertEqual(self.width(), 367)
        open_page(self.driver, SERVER.address + 'index.html?retos')
        self.assertEqual(self.width(), 607, 'the form and the panel beside it')

    def test_a_teachers_set_played_to_the_end_with_the_keyboard(self):
        # The menu's last entry, from the red bar, which has the focus at first.
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT) \
            .send_keys(Keys.END, Keys.ENTER).perform()
        self.assertEqual(self.width(), 607, 'the form and the panel beside it')
        self.assertEqual(self.caption('Label8'), 'Primarios y secundarios de la luz')
        heard = 'return document.querySelector(".velmo-announcer").textContent'
        self.assertTrue(self.js(heard).startswith(
            'Retos abiertos. Reto 1 de 10. Consigue este color con las luces, rojo, rojo 255'))
        screen = Screen(self.driver)
        self.assertEqual(screen(431, 132), '#ff0000', 'the first colour to get')
        with tempfile.TemporaryDirectory(prefix='velmo-retos-') as folder:
            path = pathlib.Path(folder) / 'retos'
            path.write_bytes(b'luces\r\n 255, 0, 0\r\nno es un color\r\n 0, 255, 255\r\n 0, 0, 0\r\n')
            self.driver.find_element(By.ID, 'velmo-challenges-file').send_keys(str(path))
            wait_for(self.driver, 'return document.getElementById("velmo-notes")'
                     '.textContent.includes("cargado como «retos»")')
        self.assertEqual(self.caption('Label8'), 'Retos de la clase', 'it starts over from the file')
        self.assertEqual(self.caption('Label18'),
                         '«retos»: 3 colores con las luces; 1 línea no es un color')
        # The panel's stops follow the form's.
        self.c('Label7(0)').send_keys(Keys.TAB)
        self.assertEqual(self.js('return document.activeElement.dataset.name'), 'Command7')
        plays = [  # the keys on each bar, the colour then got
            ([('HScroll1', Keys.END)], 'rgb(255, 0, 0)'),
            ([('HScroll1', Keys.HOME), ('HScroll2', Keys.END), ('HScroll3', Keys.END)],
             'rgb(0, 255, 255)'),
            ([('HScroll2', Keys.HOME), ('HScroll3', Keys.HOME)], 'rgb(0, 0, 0)'),
        ]
        for number, (keys, colour) in enumerate(plays, 1):
            with self.subTest(number):
                self.assertEqual(self.caption('Label9'), f'Reto {number} de 3')
                for bar, key in keys:
                    self.press(bar, key)
                self.assertEqual(self.caption('Label16'), '¡Conseguido!')
                self.check_drawn_in_own_faces()
                wait_for(self.driver, heard + '.endsWith("Distancia 0.0, ¡Conseguido!")')
                self.assertFalse(self.c('Label17').is_displayed(), 'no hint once reached')
                self.assertEqual(self.js('return getComputedStyle(arguments[0]).backgroundColor',
                                         self.c('Label12')), colour)
                self.press('Command7', Keys.ENTER)
        summary = self.c('Text2').find_element(By.TAG_NAME, 'textarea')
        self.assertTrue(summary.is_displayed())
        self.assertEqual(summary.get_attribute('value'),
                         'Reto 1: conseguido en 1 movimiento\n'
                         'Reto 2: conseguido en 3 movimientos\n'
                         'Reto 3: conseguido en 2 movimientos\nConseguidos: 3 de 3')
        self.assertFalse(self.c('Label11').is_displayed())
        self.assertFalse(self.c('Command8').is_enabled(), 'Terminar is done with')
        self.assertEqual(self.js('return document.activeElement.dataset.name'), 'Command7')
        self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(self.js('return document.activeElement'), summary, 'on to the summary')
        self.press('Image4', Keys.SPACE)
        self.assertEqual(self.width(), 367, 'closed, the form alone')
        self.assertFalse(self.c('Command7').is_displayed())
        self.assertEqual(self.js('return document.activeElement.dataset.name'), 'HScroll1',
                         'the close picture hands the focus on, round the end')


class HighDensity(Page):
    scale = 2

    def test_each_picture_is_the_drawing_made_for_twice_the_pixels(self):
        self.check_pictures('_2x')

    def test_a_server_without_the_sheets_of_drawings_shows_the_drawings_made_bigger(self):
        # As a page offline that the browser kept without them: it opens and answers.
        folder = pathlib.Path(tempfile.mkdtemp(prefix='velmo-site-'))
        shutil.copytree(SITE, folder / 'site', ignore=shutil.ignore_patterns('velmo_*x.png'))
        server = browser.Server(folder / 'site')
        self.driver.set_page_load_timeout(30)  # a frozen page fails here, not at ctest's timeout
        try:
            open_page(self.driver, server.address + 'index.html')
            self.zoom_keys('0')
            self.assertTrue(any(p for row in self.canvas_pixels('Command1') for p in row),
                            'the drawings at their own size stand in')
            self.press('HScroll1', Keys.ARROW_RIGHT * 2)
            self.assertEqual(self.caption('Label1'), '2')
        finally:
            self.driver.set_page_load_timeout(300)
            server.stop()
            shutil.rmtree(folder, ignore_errors=True)

    def test_the_pictures_are_the_drawings_made_for_twice_the_pixels(self):
        self.assertEqual(self.rect('Command1'), [48, 360, 33, 25], 'on the same pixels of the page')
        for name, size in [('Command6', [25, 12]), ('Image2', [62, 62])]:
            with self.subTest(name):
                canvas = self.c(name).find_element(By.TAG_NAME, 'canvas')
                self.assertEqual(self.js('return [arguments[0].width, arguments[0].height]', canvas),
                                 [2 * n for n in size])
                self.assertEqual(self.js('const s = arguments[0].style;'
                                         'return [s.width, s.height].map(parseFloat)', canvas), size)
                # A picture blown up from its own size has every 2 x 2 block of one colour.
                finer = self.js(
                    'const shown = arguments[0], c = document.createElement("canvas");'
                    'c.width = shown.width; c.height = shown.height;'
                    'const d2 = c.getContext("2d"); d2.drawImage(shown, 0, 0);'
                    'const d = d2.getImageData(0, 0, c.width, c.height).data; let n = 0;'
                    'const at = (x, y) => d.slice(4 * (y * c.width + x), 4 * (y * c.width + x) + 4)'
                    '.join();'
                    'for (let y = 0; y + 1 < c.height; y += 2) for (let x = 0; x + 1 < c.width;'
                    ' x += 2) { const p = at(x, y); if (at(x + 1, y) !== p || at(x, y + 1) !== p'
                    ' || at(x + 1, y + 1) !== p) ++n; } return n;', canvas)
                self.assertGreater(finer, size[0] // 2)


class Touch(Page):
    """A finger on a tablet or a phone, through the DevTools protocol's touch emulation: the page
    as it opens there, fitted to the screen."""
    actual_size = False
    SIZES = [(768, 1024), (1024, 768), (390, 844)]

    def on_screen(self, width, height):
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': 2, 'mobile': True})
        self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled',
                                    {'enabled': True, 'maxTouchPoints': 5})
        open_page(self.driver, self.url())

    def tearDown(self):
        self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})
        self.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})

    def finger(self, kind, x=0, y=0):
        points = [] if kind == 'touchEnd' else [{'x': x, 'y': y, 'radiusX': 8, 'radiusY': 8}]
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent',
                                    {'type': kind, 'touchPoints': points})

    def centre(self, element, dx=0):
        x, y = self.js('const r = arguments[0].getBoundingClientRect();'
                       'return [r.left + r.width / 2, r.top + r.height / 2];', element)
        return x + dx, y

    def tap(self, element):
        x, y = self.centre(element)
        self.finger('touchStart', x, y)
        self.finger('touchEnd')

    def part(self, bar, name):
        return self.c(bar).find_element(By.CSS_SELECTOR, '.velmo-bar-' + name)

    def test_a_finger_does_the_lesson_on_a_tablet_and_a_phone(self):
        for width, height in self.SIZES:
            with self.subTest(f'{width} x {height}'):
                self.on_screen(width, height)
                # Every control of the window is where a finger lands on it, nothing over it.
                hit = self.js(
                    'return [...document.querySelectorAll("[data-name]")].filter((e) =>'
                    '  !e.hidden && e.getClientRects().length && !e.matches(".velmo-line,'
                    '  .velmo-shape")).filter((e) => { const r = e.getBoundingClientRect();'
                    '  const at = document.elementFromPoint(r.left + r.width / 2,'
                    '    r.top + r.height / 2); return !e.contains(at); })'
                    '.map((e) => e.dataset.name);')
                self.assertEqual(hit, [])
                # A swatch, the smallest control, as wide as the window lets it be: a phone's long
                # text is scrolled to below a window as wide as the screen.
                self.assertGreaterEqual(self.js('return arguments[0].getBoundingClientRect()'
                                                '.width', self.c('Label7(0)')), 16)
                self.tap(self.c('Command5'))  # the examples
                self.assertEqual(self.swatch(0), 'rgb(255, 0, 0)')
                self.tap(self.c('Label7(8)'))  # orange
                self.assertEqual([self.bar_value(f'HScroll{i}') for i in (1, 2, 3)], [255, 128, 0])
                self.tap(self.part('HScroll1', 'left'))
                self.assertEqual(self.bar_value('HScroll1'), 254)
                self.tap(self.c('Command6'))
                self.tap(self.c('Command3'))  # saved
                self.assertEqual(self.stored(), ' 254, 128, 0\r\n')
                self.tap(self.c('Label7(0)'))
                self.tap(self.c('Command4'))  # and deleted
                self.assertEqual(self.stored(), '')
                self.tap(self.c('Command1'))
                self.assertTrue(self.c('Text1').is_displayed())
                self.tap(self.c('Image3'))
                self.assertFalse(self.c('Text1').is_displayed())

    def test_a_dragged_thumb_moves_under_the_finger_and_the_bar_takes_it_once_let_go(self):
        self.on_screen(1024, 768)
        thumb = self.part('HScroll4', 'thumb')
        x, y = self.centre(thumb)
        travel = self.js('const b = arguments[0].getBoundingClientRect();'
                         'return b.width;', self.part('HScroll4', 'trough'))
        self.finger('touchStart', x, y)
        for step in range(1, 6):
            self.finger('touchMove', x + travel * step / 10, y)
        self.assertEqual(self.caption('Label4'), '0', 'nothing changes while the thumb moves')
        self.assertEqual(self.js('return Velmo.times.inputs.length'), 0)
        self.finger('touchEnd')
        self.assertGreater(self.bar_value('HScroll4'), 40)
        self.assertLess(self.bar_value('HScroll4'), 70)
        wait_for(self.driver, 'return Velmo.times.inputs.length > 0')
        self.assertEqual(self.js('return Velmo.times.inputs.length'), 1)

    def hold(self, press, release, seconds):
        """Steps of a press held for `seconds`, and the most the desktop's times give then: one
        at once, one after 500 ms, then one each 50 ms."""
        before = self.bar_value('HScroll1')
        started = time.monotonic()
        press()
        time.sleep(seconds)
        release()
        held = (time.monotonic() - started) * 1000
        return self.bar_value('HScroll1') - before, 2 + int((held - 500) // 50)

    def test_a_held_arrow_and_a_held_trough_step_for_a_finger_as_for_the_mouse(self):
        self.on_screen(1024, 768)
        arrow = self.part('HScroll1', 'right')
        x, y = self.centre(arrow)
        mouse, most = self.hold(lambda: ActionChains(self.driver).click_and_hold(arrow).perform(),
                                lambda: ActionChains(self.driver).release().perform(), 1)
        self.assertLessEqual(mouse, most)
        self.assertGreaterEqual(mouse, 10, 'the mouse repeats')
        finger, most = self.hold(lambda: self.finger('touchStart', x, y),
                                 lambda: self.finger('touchEnd'), 1)
        self.assertLessEqual(finger, most)
        # A finger's press went on for as long as the mouse's, give or take the time the
        # protocol's messages take on a loaded machine.
        self.assertLessEqual(abs(finger - mouse), 3, (finger, mouse))
        # Held in the trough a little right of the thumb, the thumb steps until it reaches the
        # finger, and stops there.
        thumb = self.part('HScroll4', 'thumb')
        edge = lambda: self.js('const r = arguments[0].getBoundingClientRect();'
                               'return [r.left, r.right];', thumb)
        x = edge()[1] + 10
        y = self.centre(thumb)[1]
        self.finger('touchStart', x, y)
        time.sleep(3)  # time for 52 steps
        self.finger('touchEnd')
        left, right = edge()
        self.assertTrue(left <= x + 1 and right >= x - 1, (left, x, right))
        self.assertLess(self.bar_value('HScroll4'), 45, 'it stopped at the finger')


class ScreenReader(Page):
    """What the browser hands a screen reader: its accessibility tree, through DevTools."""

    def tree(self):
        nodes = self.driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
        found = []
        for node in nodes:
            if node.get('ignored'):
                continue
            props = {p['name']: p['value'].get('value') for p in node.get('properties', [])}
            found.append({'role': node.get('role', {}).get('value'),
                          'name': node.get('name', {}).get('value', ''),
                          'value': node.get('value', {}).get('value'), **props})
        return found

    def nodes(self, role):
        return [n for n in self.tree() if n['role'] == role]

    def test_bars_are_sliders_named_without_their_number(self):
        sliders = {n['name']: n for n in self.nodes('slider')}
        self.assertEqual(sorted(sliders), sorted(['Luz roja', 'Luz verde', 'Luz azul',
                                                  'Tinta cian', 'Tinta amarilla',
                                                  'Tinta magenta']))
        self.assertEqual(sliders['Luz roja']['value'], 0)
        said = lambda: [self.c('HScroll1').get_attribute(a)
                        for a in ('aria-valuetext', 'aria-valuenow', 'aria-valuemax')]
        self.assertEqual(said(), ['0 de 255', '0', '255'])
        self.press('HScroll1', Keys.ARROW_RIGHT)
        self.assertEqual(said(), ['1 de 255', '1', '255'])

    def test_the_palette_is_one_list_of_options_with_the_selected_one(self):
        self.click('Command5')
        self.click('Label7(8)')
        lists = self.nodes('listbox')
        self.assertEqual(len(lists), 1)
        options = self.nodes('option')
        self.assertEqual(len(options), 22)
        places = self.js('return [...document.querySelectorAll("[role=option]")].map((e) =>'
                         '  [e.dataset.name, e.getAttribute("aria-posinset"),'
                         '   e.getAttribute("aria-setsize")])')
        self.assertEqual(places, [[f'Label7({i})', str(i + 1), '22'] for i in range(22)])
        chosen = [n['name'] for n in options if n.get('selected')]
        self.assertEqual(len(chosen), 1)
        self.assertTrue(chosen[0].startswith('Ejemplo 9,') and 'rojo 255, verde 128' in chosen[0],
                        chosen)
        stops = self.js('return [...document.querySelectorAll("[role=option]")]'
                        '.filter((e) => e.tabIndex > 0).length')
        self.assertEqual(stops, 1, 'one Tab stop')

    def test_headings_captions_and_pictures_are_read_as_such_and_no_name_is_misplaced(self):
        tree = self.tree()
        headings = [n['name'] for n in tree if n['role'] == 'heading']
        self.assertIn('Mezcla aditiva', headings)
        self.assertIn('Mezcla sustractiva', headings)
        texts = [n['name'] for n in tree if n['role'] == 'StaticText']
        for caption in ('Brillo', 'Color visto', 'Brillo de la luz roja, 0'):
            self.assertIn(caption, texts)
        images = [n['name'] for n in tree if n['role'] == 'image']
        self.assertTrue(any(name.startswith('Color visto,') for name in images), images)
        self.assertEqual([n for n in tree if n['role'] in ('generic', 'none') and n['name']], [],
                         'no name on an element whose role takes none')
        self.assertFalse([n for n in tree if n['name'].startswith('Tubería')],
                         'the pipes are only drawing')

    def test_each_action_is_announced_once_through_a_polite_live_region(self):
        region = self.driver.find_element(By.CSS_SELECTOR, '.velmo-announcer')
        self.assertEqual((region.get_attribute('role'), region.get_attribute('aria-live')),
                         ('status', 'polite'))
        said = lambda: self.js('return arguments[0].textContent.trim()', region)
        self.press('HScroll1', Keys.ARROW_RIGHT * 3)
        self.assertEqual(said(), '', 'nothing while the keys go on')
        wait_for(self.driver, 'return document.querySelector(".velmo-announcer")'
                 '.textContent.includes("rojo 3")')
        self.assertTrue(said().startswith('Color visto,') and said().endswith('rojo 3, verde 0, azul 0'),
                        said())
        self.click('Command3')
        wait_for(self.driver, 'return document.querySelector(".velmo-announcer")'
                 '.textContent.startsWith("Color guardado 1")')


class Sharp:
    """The window at one device scale, drawn as the desktop draws it there: every box, border and
    line on whole device pixels, from twips by device = floor(twips * scale / 15 + 0.5), each of its
    sides as thick as the others; the pictures shown pixel for pixel as the canvas holds them,
    and at a scale a drawing was made for, in that drawing's own colours. At 100 %, after a zoom
    step and fitted to the page, without a reload in between."""
    # A mixin: each subclass is the page at one scale.

    ROWS = [  # what, control, left, top, right, bottom in twips, how it is drawn, its edge colour
        ('first swatch', 'Label7(0)', 795, 2160, 1050, 2340, 'border', '#000000'),
        ('last of the upper row', 'Label7(10)', 4395, 2160, 4650, 2340, 'border', '#000000'),
        ('first of the lower row', 'Label7(11)', 795, 2355, 1050, 2535, 'border', '#000000'),
        ('last swatch', 'Label7(21)', 4395, 2355, 4650, 2535, 'border', '#000000'),
        ('lamp', 'Shape1', 1545, 1065, 1680, 1305, 'border', '#000000'),
        ('red value', 'Label1', 70, 720, 515, 975, 'fill', '#ff0000'),
        ('cyan share', 'Label4', 120, 4200, 540, 4455, 'fill', '#00ffff'),
        ('eye of the lights', 'Image1', 3360, 720, 4290, 1650, 'fill', '#f5deb3'),
        ('magenta pipe, across', 'Line6', 2040, 4680, 3600, 4680, 'pipe', '#ff00ff'),
        ('yellow pipe, down', 'Line10', 1845, 3960, 1845, 4920, 'pipe', '#ffff00'),
        ('magenta tube', None, 2200, 3470, 2500, 4500, 'outline', '#000000'),
        ('yellow tube', None, 2500, 3470, 2800, 4500, 'outline', '#000000'),
        ('cyan tube', None, 2800, 3470, 3100, 4500, 'outline', '#000000'),
        ('bucket', None, 3350, 3470, 4250, 4500, 'outline', '#000000'),
    ]
    PICTURES = ['Image1', 'Image2', 'Command1', 'Command2', 'Command3', 'Command5']
    DRAWN = [1, 1.5, 2, 3, 4]  # the scales the pictures were drawn again at

    def device_scale(self):
        return self.js('return devicePixelRatio * Number(document.getElementById("velmo-client")'
                       '.dataset.zoom)')

    def check_boxes(self):
        s = self.device_scale()
        at = lambda twips: math.floor(twips * s / 15 + 0.5)
        line = max(1, math.floor(s + 0.5))
        pipe = max(1, math.floor(2 * s + 0.5))
        screen = Screen(self.driver)
        for what, name, left, top, right, bottom, look, edge in self.ROWS:
            with self.subTest(what, scale=s):
                far = line if look == 'outline' else 0
                x0, y0, x1, y1 = at(left), at(top), at(right) + far, at(bottom) + far
                if look == 'pipe' and top == bottom:  # centred on the line, as a pen would be
                    y0 -= pipe // 2
                    y1 = y0 + pipe
                elif look == 'pipe':
                    x0 -= pipe // 2
                    x1 = x0 + pipe
                if name:
                    self.assertEqual(self.device_rect(name), [x0, y0, x1 - x0, y1 - y0])
                mid_x, mid_y = (x0 + x1) // 2, (y0 + y1) // 2
                band = {'fill': 1, 'pipe': pipe}.get(look, line)
                across = look == 'pipe' and top == bottom
                sides = [('top', (mid_x, y0 - 1), (0, 1)), ('bottom', (mid_x, y1), (0, -1)),
                         ('left', (x0 - 1, mid_y), (1, 0)), ('right', (x1, mid_y), (-1, 0))]
                for side, (ox, oy), (dx, dy) in sides:
                    if look == 'pipe' and (dy == 0) == across:
                        continue  # a pipe's ends join other pipes
                    self.assertNotEqual(screen(ox, oy), edge, f'{side}: outside')
                    for i in range(1, band + 1):
                        self.assertEqual(screen(ox + dx * i, oy + dy * i), edge,
                                         f'{side}: edge pixel {i}')
                    if look != 'fill':
                        self.assertNotEqual(screen(ox + dx * (band + 1), oy + dy * (band + 1)),
                                            edge, f'{side}: a doubled side')

    def device_rect(self, name):
        """A control's box in device pixels of the client area, as the screen shows it."""
        return self.js('const c = document.getElementById("velmo-client").getBoundingClientRect();'
                       'const r = arguments[0].getBoundingClientRect(), k = devicePixelRatio;'
                       'return [r.left - c.left, r.top - c.top, r.width, r.height]'
                       '.map((v) => Math.round(v * k * 20) / 20);', self.c(name))

    def check_pictures(self):
        s = self.device_scale()
        screen = Screen(self.driver)
        for name in self.PICTURES:
            with self.subTest(name, scale=s):
                x, y, w, h = self.js(
                    'const c = document.getElementById("velmo-client").getBoundingClientRect();'
                    'const r = arguments[0].getBoundingClientRect(), k = devicePixelRatio;'
                    'return [r.left - c.left, r.top - c.top, r.width, r.height]'
                    '.map((v) => v * k);', self.c(name).find_element(By.TAG_NAME, 'canvas'))
                # The layout's unit is a 64th of a pixel: whole pixels come back that near.
                for v in (x, y, w, h):
                    self.assertAlmostEqual(v, round(v), delta=0.05, msg='on whole device pixels')
                canvas = self.c(name).find_element(By.TAG_NAME, 'canvas')
                pixels = self.js('const shown = arguments[0], c = document.createElement('
                                 '"canvas"); c.width = shown.width; c.height = shown.height;'
                                 'const d = c.getContext("2d"); d.drawImage(shown, 0, 0);'
                                 'return Array.from(d.getImageData(0, 0, c.width, c.height)'
                                 '.data);', canvas)
                box = self.device_rect(name)
                x, y, w, h = round(x), round(y), round(w), round(h)
                differ = [(i, j) for j in range(h) for i in range(w)
                          if box[0] <= x + i < box[0] + box[2] and box[1] <= y + j < box[1] + box[3]
                          and pixels[4 * (j * w + i) + 3] == 255 and screen(x + i, y + j) !=
                          '#%02x%02x%02x' % tuple(pixels[4 * (j * w + i):4 * (j * w + i) + 3])]
                self.assertEqual(differ[:5], [], 'the screen shows the canvas pixel for pixel')
                if s in self.DRAWN:
                    # The drawing made for this scale, as its XPM file holds it.
                    own = set()
                    for path in ASSETS.glob('*.xpm'):
                        rows = xpm_pixels(path)
                        if (len(rows[0]), len(rows)) == (w, h):
                            own |= {p for row in rows for p in row if p}
                    shown = {'#%02x%02x%02x' % tuple(pixels[i:i + 3])
                             for i in range(0, len(pixels), 4) if pixels[i + 3] == 255}
                    self.assertTrue(own)
                    self.assertLessEqual(shown, own, "the drawing's own colours")

    def test_at_its_own_size(self):
        self.check_boxes()
        self.check_pictures()

    def test_after_a_zoom_step(self):
        before = self.device_scale()
        self.zoom_keys(Keys.ADD)
        self.assertEqual(self.device_scale(), before * 1.25)
        self.check_boxes()
        self.check_pictures()
        self.zoom_keys('-')
        self.assertEqual(self.device_scale(), before)
        self.check_pictures()

    def test_fitted_to_the_page(self):
        self.click_by_id('velmo-zoom-fit')
        self.assertGreater(self.device_scale(), self.scale)
        self.check_boxes()

    def click_by_id(self, id):
        ActionChains(self.driver).click(self.driver.find_element(By.ID, id)).perform()

    def mark(self, name, inset=0):
        """The first pixels inward from each edge of a control's box, `inset` pixels of the
        design inside it, at the middle of the edge: K black, W white, . anything else."""
        s = self.device_scale()
        t = inset * max(1, math.floor(s + 0.5))
        x, y, w, h = self.device_rect(name)
        x, y, w, h = round(x) + t, round(y) + t, round(w) - 2 * t, round(h) - 2 * t
        # As on the desktop: 2 device pixels a ring at 100 %, wider with the zoom.
        zoom = s / self.js('return devicePixelRatio')
        ring = max(2, math.floor(2 * zoom + 0.5))
        screen = Screen(self.driver)
        name = {'#000000': 'K', '#ffffff': 'W'}
        edges = []
        for i in range(2 * ring):
            edges.append(''.join(name.get(screen(*p), '.') for p in (
                (x + i, y + h // 2), (x + w - 1 - i, y + h // 2), (x + w // 2, y + i),
                (x + w // 2, y + h - 1 - i))))
        return ''.join(edges), 'KKKK' * ring + 'WWWW' * ring

    def test_the_focus_mark_is_the_desktops_on_whole_pixels(self):
        # The window opens with the mark on the first bar, as on the desktop.
        seen, wanted = self.mark('HScroll1')
        self.assertEqual(seen, wanted)
        # The examples: the button disables itself and hands the focus on, as it came, by a click.
        self.click('Command5')
        self.assertEqual(self.js('return document.activeElement.dataset.name'), 'Command6')
        self.assertNotEqual(*self.mark('Command6'), 'a click gives no mark')
        ActionChains(self.driver).send_keys(Keys.SHIFT).perform()
        self.assertEqual(*self.mark('Command6'), 'until a key is pressed')
        ActionChains(self.driver).send_keys(Keys.TAB).perform()
        self.assertEqual(self.js('return document.activeElement.dataset.name'), 'Label7(0)')
        self.assertEqual(*self.mark('Label7(0)', inset=1), "inside the swatch's border")
        self.assertNotEqual(*self.mark('Command6'), 'the mark goes with the focus')


class SharpAt100(Sharp, Page):
    scale = 1


class SharpAt125(Sharp, Page):
    scale = 1.25


class SharpAt150(Sharp, Page):
    scale = 1.5


class SharpAt200(Sharp, Page):
    scale = 2


class SharpAt300(Sharp, Page):
    scale = 3


class OfflineFile(Page):
    def url(self):
        return (pathlib.Path(SITE).resolve() / 'velmo-sin-conexion.html').as_uri()

    def test_the_single_file_runs_from_the_disk(self):
        self.assertTrue(self.url().startswith('file://'))
        self.press('HScroll2', Keys.ARROW_RIGHT * 3)
        self.assertEqual(self.caption('Label2'), '3')
        self.click('Command3')
        self.assertEqual(self.stored(), ' 0, 3, 0\r\n')
        screen = Screen(self.driver)
        self.assertEqual(screen(147, 240), '#000000')
        self.assertEqual(screen(55, 147), '#000300')


class Menu(Page):
    ENTRIES = [  # role, text, checked at first
        ('menuitemradio', 'Visión normal', 'true'), ('menuitemradio', 'Protanopía', 'false'),
        ('menuitemradio', 'Deuteranopía', 'false'), ('menuitemradio', 'Tritanopía', 'false'),
        ('menuitemradio', 'Acromatopsia', 'false'),
        ('menuitem', 'Qué es la visión normal', None), ('menuitem', 'Qué es la protanopía', None),
        ('menuitem', 'Qué es la deuteranopía', None), ('menuitem', 'Qué es la tritanopía', None),
        ('menuitem', 'Qué es la acromatopsia', None),
        ('menuitem', 'Ampliar', None), ('menuitem', 'Reducir', None),
        ('menuitem', 'Tamaño normal', None), ('menuitemcheckbox', 'Pantalla completa', 'false'),
        ('menuitem', 'Retos', None),
    ]

    def entries(self):
        return self.js('return [...document.querySelectorAll(".velmo-menu-entry")].map((e) =>'
                       ' [e.getAttribute("role"), e.getAttribute("aria-label"),'
                       '  e.getAttribute("aria-checked")])')

    def menu_open(self):
        return self.js('const m = document.querySelector(".velmo-menu");'
                       'return !!m && !m.hidden')

    def focused(self):
        return self.js('const e = document.activeElement;'
                       'return e.dataset.name || e.id || e.getAttribute("aria-label")')

    def choose(self, text):
        """Opens the menu with Shift + F10 and goes down to the entry with the arrows."""
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT) \
            .perform()
        for _ in range(20):
            if self.focused() == text:
                break
            ActionChains(self.driver).send_keys(Keys.ARROW_DOWN).perform()
        self.assertEqual(self.focused(), text)
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()

    def test_a_right_click_the_keys_and_the_button_open_it(self):
        openers = [
            ('right click on the seen colour',
             lambda: ActionChains(self.driver).context_click(self.c('Shape2')).perform(),
             'HScroll1'),
            ('Shift + F10 on a bar',
             lambda: ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.F10)
             .key_up(Keys.SHIFT).perform(), 'HScroll1'),
            ('the button beside the window',
             lambda: self.driver.find_element(By.ID, 'velmo-menu-button').send_keys(Keys.ENTER),
             'velmo-menu-button'),
        ]
        for what, open_it, back_to in openers:
            with self.subTest(what):
                open_it()
                self.assertTrue(self.menu_open())
                self.assertEqual(self.entries(), [list(e) for e in self.ENTRIES])
                self.assertEqual(self.focused(), 'Visión normal', 'the first entry is current')
                ActionChains(self.driver).send_keys(Keys.END).perform()
                self.assertEqual(self.focused(), 'Retos')
                ActionChains(self.driver).send_keys(Keys.ARROW_DOWN).perform()
                self.assertEqual(self.focused(), 'Visión normal', 'round the end')
                ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
                self.assertFalse(self.menu_open())
                self.assertEqual(self.focused(), back_to, 'the focus back where it was')

    def test_in_full_screen_the_menu_and_a_tip_lie_over_the_window(self):
        # Only the full-screen element and what it holds are seen there.
        seen = ('const r = arguments[0].getBoundingClientRect();'
                'return arguments[0].contains('
                '  document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2));')
        self.choose('Pantalla completa')
        wait_for(self.driver, 'return !!document.fullscreenElement')
        try:
            ActionChains(self.driver).context_click(self.c('Shape2')).perform()
            self.assertTrue(self.menu_open())
            entry = self.driver.find_element(By.CSS_SELECTOR, '.velmo-menu-entry')
            self.assertTrue(self.js(seen, entry), 'the menu over the window')
            self.assertEqual(self.focused(), 'Visión normal')
            ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
            ActionChains(self.driver).move_to_element(self.c('Command3')).perform()
            wait_for(self.driver, 'return !!document.querySelector(".velmo-tip")')
            self.assertTrue(self.js('return document.fullscreenElement.contains('
                                    'document.querySelector(".velmo-tip"))'), 'the tip too')
        finally:
            self.js('document.exitFullscreen()')
            wait_for(self.driver, 'return !document.fullscreenElement')
        ActionChains(self.driver).context_click(self.c('Shape2')).perform()
        entry = self.driver.find_element(By.CSS_SELECTOR, '.velmo-menu-entry')
        self.assertTrue(self.js(seen, entry), 'and over the page again')

    def test_a_view_an_explanation_and_the_pages_own_commands(self):
        self.choose('Protanopía')
        self.assertFalse(self.menu_open())
        self.assertTrue(self.c('Label19').is_displayed())
        self.assertEqual(self.caption('Label19').strip(), 'Vista: protanopía')
        self.assertEqual(self.spoken('Label19'), 'Vista, protanopía')
        self.choose('Qué es la tritanopía')
        box = self.c('Text1').find_element(By.TAG_NAME, 'textarea')
        self.assertTrue(box.get_attribute('value').startswith('Tritanopía\n\nFaltan los conos'))
        self.assertEqual(self.rect('Text1'), [3, 20, 360, 333], 'below the note')
        # A command that is the page's: whatever part of the page does it is called.
        self.js('window.asked = []; Velmo.commands.zoomIn = { run: () => asked.push("zoomIn") };')
        self.choose('Ampliar')
        self.assertEqual(self.js('return asked'), ['zoomIn'])
        self.choose('Visión normal')
        self.assertFalse(self.c('Label19').is_displayed())


class Views(Page):
    # The colours each view paints, as the core's model gives them (see tests/vision_test.cpp):
    # orange, red, the eye's wheat; greys stay as they are.
    SEEN = {
        'normal': ('#ff8000', '#ff0000', '#f5deb3'),
        'protanopia': ('#a69100', '#6d5f00', '#e9ddb0'),
        'deuteranopia': ('#c4ae00', '#a39000', '#efe3b4'),
        'tritanopia': ('#ff626d', '#ff000f', '#ffd6d2'),
        'acromatopsia': ('#a3a3a3', '#7f7f7f', '#e0e0e0'),
    }
    NAMES = {'normal': 'Visión normal', 'protanopia': 'Protanopía',
             'deuteranopia': 'Deuteranopía', 'tritanopia': 'Tritanopía',
             'acromatopsia': 'Acromatopsia'}

    def choose(self, word):
        self.driver.find_element(By.ID, 'velmo-menu-button').click()
        self.driver.find_element(
            By.CSS_SELECTOR, f'.velmo-menu-entry[aria-label="{self.NAMES[word]}"]').click()

    def test_each_view_paints_the_seen_colour_a_swatch_and_the_pictures(self):
        self.click('Command5')
        self.click('Label7(8)')  # orange; the first example is red
        for word, (orange, red, wheat) in self.SEEN.items():
            with self.subTest(word):
                self.choose(word)
                screen = Screen(self.driver)
                self.assertEqual(screen(324, 78), orange, 'the seen colour')
                self.assertEqual(screen(60, 150), red, 'the first example')
                self.assertEqual(screen(228, 52), wheat, 'the eye picture')
                self.assertEqual(screen(200, 10), '#c0c0c0', 'the window: a grey stays')
                self.assertEqual(self.c('Label19').is_displayed(), word != 'normal')
                self.check_drawn_in_own_faces()
        self.choose('protanopia')
        self.shoot('vista.png')

    def test_the_true_colours_stay_in_the_files_the_bars_and_the_words(self):
        self.choose('deuteranopia')
        self.click('Command5')
        self.click('Label7(8)')
        self.click('Command6')
        self.click('Command3')
        self.assertEqual(self.stored(), ' 255, 128, 0\r\n')
        self.assertEqual([self.bar_value(f'HScroll{i}') for i in (1, 2, 3)], [255, 128, 0])
        self.assertEqual(self.swatch(0), 'rgb(196, 174, 0)', 'painted as that eye sees it')
        self.assertEqual(self.c('Label7(0)').get_attribute('aria-label'),
                         'Color guardado 1, naranja, rojo 255, verde 128, azul 0')
        self.assertEqual(self.c('Shape2').get_attribute('aria-label'),
                         'Color visto, naranja, rojo 255, verde 128, azul 0')
        self.assertIsNone(self.c('Shape2').get_attribute('aria-description'))

    def test_the_address_chooses_the_view_for_the_visit(self):
        open_page(self.driver, self.url() + '?vision=acromatopsia')
        self.zoom_keys('0')
        self.assertEqual(self.caption('Label19').strip(), 'Vista: acromatopsia')
        self.assertEqual(Screen(self.driver)(30, 50), '#7f7f7f', 'the red light\'s label in grey')
        open_page(self.driver, self.url() + '?vision=daltonismo')
        self.zoom_keys('0')
        self.assertFalse(self.c('Label19').is_displayed())
        self.assertEqual(Screen(self.driver)(30, 50), '#ff0000')
        self.assertIn('la vista «daltonismo» no es normal, protanopia',
                      self.driver.find_element(By.ID, 'velmo-notes').text)
        open_page(self.driver, self.url())
        self.assertFalse(self.c('Label19').is_displayed(), 'nothing is remembered')


def main():
    global SITE, SHOTS
    SITE = pathlib.Path(sys.argv[1])
    if len(sys.argv) > 2:
        SHOTS = pathlib.Path(sys.argv[2])
        SHOTS.mkdir(parents=True, exist_ok=True)
    if not (SITE / 'index.html').exists() or not os.path.exists('/usr/bin/chromedriver'):
        print('skipped: no page built (scripts/web build) or no chromium-driver')
        sys.exit(77)
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)


if __name__ == '__main__':
    main()

#!/usr/bin/python3
"""Builds the page: index.html with the module, the faces and the pictures beside it, and one
self-contained velmo-sin-conexion.html that holds them all and works when opened from a disk, with
no server.

Usage: make_site.py <module.wasm> <project folder> <fonts folder> <site folder>
"""
import base64
import hashlib
import json
import pathlib
import re
import os
import shutil
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib.woff2 import WOFF2FlavorData

import picture_sheets
import png_files

# The faces the window uses, and the names the page gives them.
FACES = [
    ('Velmo Sans', 'normal', 'LiberationSans-Regular.ttf', 'velmo-sans.woff2'),
    ('Velmo Sans', 'bold', 'LiberationSans-Bold.ttf', 'velmo-sans-bold.woff2'),
    ('Velmo Narrow', 'bold', 'LiberationSansNarrow-Bold.ttf', 'velmo-narrow-bold.woff2'),
    ('Velmo Mono', 'normal', 'LiberationMono-Regular.ttf', 'velmo-mono.woff2'),
]
FONT_LOADS = ['11px "Velmo Sans"', 'bold 11px "Velmo Sans"', 'bold 13px "Velmo Narrow"',
              '15px "Velmo Mono"']
# The numbers the window shows: the lights' values, the inks' shares and a challenge's distance,
# with the user's decimal separator, which the page takes only as a point or a comma.
NUMBERS = '0123456789.,'
# Where the texts of each face but the plain one come from. The plain face shows all the page's
# text; a label's own font is bold for the lights' values, the inks' shares, a set of challenges'
# name and how close a challenge is, as are the headings drawn on the window; a label's caption
# that does not fit is drawn in the narrow face, bold or not; the text box shows the theory text
# or the about text. Each source lends the texts it quotes.
BOLD_SOURCES = ['challenges/sets.h', 'challenges/sets.cpp', 'model/closeness.cpp']
NARROW_SOURCES = ['model/vision.cpp', 'challenges/session.cpp', 'ui/challenge_panel.cpp',
                  'model/closeness.cpp']
MONO_SOURCES = ['ui/info_panel.cpp']
# The letters of Spanish, beyond those the program's own texts hold, for the names of the files a
# user picks, which the page's notes repeat.
SPANISH = 'áéíóúüñÁÉÍÓÚÜÑ¿¡«»ºª€'
# The first script, in the page's head; then the others, in this order, after the window's place.
EARLY = 'early.js'
SCRIPTS = ['wasi.js', 'storage.js', 'pictures.js', 'fonts.js', 'scroll_bar.js', 'keyboard.js',
           'surface.js', 'notes.js', 'tips.js', 'announcer.js', 'menu.js', 'renderer.js',
           'screen.js', 'side.js', 'page.js']
PICTURES = ['close', 'command1', 'command2', 'command3', 'command4', 'command5', 'command6', 'eye']
# The served page's scripts after the first, in a file of their own.
SCRIPT_FILE = 'velmo.js'
# The program's icon, for the browser's tab, the page's heading and an installed page.
ICONS = ['icon16', 'icon32', 'icon48', 'icon256']


def characters(top):
    """Every character the page can show: printable ASCII, the letters of Spanish and whatever
    else the program's texts hold (the core's sources and the page's own, but for their comments,
    and the theory text, which is Windows-1252)."""
    found = {chr(c) for c in range(0x20, 0x7F)} | set(SPANISH) | {'\u00a0', '\ufffd'}
    for folder in ['model', 'palette', 'ui', 'forms', 'challenges', 'app/web']:
        for path in (top / folder).rglob('*'):
            if path.suffix in ('.cpp', '.h', '.js') and 'qt' not in path.parts:
                found |= set(without_comments(path.read_text(encoding='utf-8')))
            elif path.suffix == '.in':
                found |= set(path.read_text(encoding='utf-8'))
    found |= set((top / 'assets' / 'informacion.txt').read_bytes().decode('cp1252'))
    return sorted(ord(c) for c in found if ord(c) >= 0x20)


# A comment of C++ or JavaScript, a line for C++'s preprocessor, a text or a character in quotes
# (the quote, what is inside) or a template of JavaScript, which may hold several lines.
COMMENT_OR_QUOTE = re.compile(
    r'//[^\n]*|/\*.*?\*/|^[ \t]*#[^\n]*|(["\'])((?:\\.|(?!\1)[^\\\n])*)\1|`(?:\\.|[^\\`])*`',
    flags=re.S | re.M)


def without_comments(source):
    """A C++ or JavaScript source without its comments; its texts in quotes stay whole."""
    return COMMENT_OR_QUOTE.sub(lambda m: '' if m.group().startswith(('//', '/*')) else m.group(),
                                source)


def quoted(source):
    """The texts a C++ source quotes, its characters' too: what it can show, without its code and
    its comments. The lines for the preprocessor quote only the names of files."""
    texts = []
    for quote, body in COMMENT_OR_QUOTE.findall(source):
        if quote:  # C++ has no templates
            texts.append(re.sub(rb'\\(x[0-9A-Fa-f]{1,2}|[0-7]{1,3}|.)', _escaped,
                                body.encode('utf-8')).decode('utf-8', 'replace'))
    return texts


def _escaped(match):
    """The byte a C++ escape stands for; the control characters among them are never shown."""
    code = match.group(1).decode()
    if code[0] == 'x':
        return bytes([int(code[1:], 16)])
    if code[0] in '01234567':
        return bytes([int(code, 8)])
    return b'\0' if code in 'abfnrtv' else code.encode()


def shown_in(top, sources, texts=()):
    """The characters of the texts the sources quote, and of `texts`, that draw something: not
    the control characters, nor a byte order mark."""
    found = set(''.join(texts))
    for name in sources:
        found |= set(''.join(quoted((top / name).read_text(encoding='utf-8'))))
    return sorted(ord(c) for c in found if c.isprintable() or c == '\u00a0')


def heading(top):
    """The page's heading, over the window."""
    text = (top / 'forms' / 'web' / 'index.html.in').read_text(encoding='utf-8')
    return re.sub(r'<[^>]*>', '', re.search(r'<h1\b.*?</h1>', text, flags=re.S).group())


def bold_captions(top):
    """The captions drawn in bold on the window."""
    letters = (top / 'ui' / 'letters.h').read_text(encoding='utf-8')
    rows = re.findall(r'\{"[^"]*", "([^"]*)", [0-9.]+, [0-9.]+, (true|false), (?:true|false)\}',
                      letters)
    assert rows, 'the captions drawn on the window are not where they were'
    return [shown for shown, bold in rows if bold == 'true']


def face_characters(top):
    """The characters each face holds, by the file the page names it: every one it may show."""
    return {
        'velmo-sans.woff2': characters(top),
        'velmo-sans-bold.woff2': shown_in(top, BOLD_SOURCES,
                                          [heading(top), NUMBERS] + bold_captions(top)),
        'velmo-narrow-bold.woff2': shown_in(top, NARROW_SOURCES, [' ', NUMBERS]),
        'velmo-mono.woff2': shown_in(top, MONO_SOURCES,
                                     [(top / 'assets' / 'informacion.txt').read_bytes()
                                      .decode('cp1252')]),
    }


def subset_font(source, target, unicodes):
    options = subset.Options()
    options.flavor = 'woff2'
    options.layout_features = []
    options.hinting = False  # the browser draws the outlines as they are
    # With no feature left, the tables of layout change nothing the browser draws.
    options.drop_tables += ['FFTM', 'GSUB', 'GPOS', 'GDEF']
    options.name_IDs = [0, 1, 2, 13, 14]  # keep the copyright and the licence with the face
    font = subset.load_font(str(source), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    # The widths stored without the left side bearings the outlines already give.
    font.flavorData = WOFF2FlavorData(transformedTables={'glyf', 'loca', 'hmtx'})
    subset.save_font(font, str(target), options)


def sheets(assets):
    """The sheet of each scale's drawings, by the suffix of their names: '' for the pictures' own
    size, '_1.5x' and so on for the drawings made again for higher scales."""
    suffixes = sorted({p.stem[len('eye'):] for p in assets.glob('eye*.xpm')},
                      key=lambda s: float(s[1:-1]) if s else 1)
    made = {}
    for suffix in suffixes:
        drawings = {name: (assets / f'{name}{suffix}.xpm').read_text(encoding='ascii')
                    for name in PICTURES}
        made[suffix] = picture_sheets.sheet(drawings)
    return made


def data_uri(kind, data):
    return f'data:{kind};base64,{base64.b64encode(data).decode()}'


def lean_script(text):
    """The page's scripts without what only explains them or lines them up: comment lines, type
    notes for the checker (on lines of their own or in front of an expression), a comment after
    the code of a line, and indentation. Lines stay lines, so the script reads as written."""
    text = re.sub(r'^[ \t]*/\*\*(?:(?!\*/).)*\*/[ \t]*\n', '', text, flags=re.S | re.M)
    text = re.sub(r'^[ \t]*//.*\n', '', text, flags=re.M)
    text = re.sub(r'/\*\* @type \{[^}\n]*\} \*/ ?', '', text)
    lines = []
    for line in text.splitlines():
        code, _, comment = line.partition('  // ')
        # Only where the comment is surely not inside a string or a regular expression.
        if comment and not any(code.count(q) % 2 for q in '\'"`') and '/' not in code:
            line = code
        lines.append(line.strip())
    return '\n'.join(lines) + '\n'


def lean_style(text):
    """The page's style without its comments and the blanks nothing needs: those between lines,
    around braces and semicolons, after the colon of a declaration, and the last semicolon of a
    rule. A blank before a colon stays, since there it says "inside": ".a :focus"."""
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.S)
    text = re.sub(r'\s*\n\s*', ' ', text)
    text = re.sub(r'\s*([{};])\s*', r'\1', text)
    text = re.sub(r'([\w)]): ', r'\1:', text)
    return text.replace(';}', '}').strip() + '\n'


def minified(script):
    """The script as Debian's terser makes it smaller: local names shortened and the code
    compressed, the names the page and its tests use (the properties of `Velmo`) kept. Debian's
    Node finds terser's own packages in /usr/share/nodejs; another Node is told where they are."""
    return subprocess.run(['/usr/bin/node', '/usr/bin/terser', '--compress', '--mangle'],
                          input=script, capture_output=True, text=True, check=True,
                          env={**os.environ, 'NODE_PATH': '/usr/share/nodejs'}).stdout


def page(top, replacements, script_file=None):
    """The page's HTML; with `script_file`, its scripts after the window's place go to that file
    beside it instead (the browser compiles a script file while it reads the page), and the text
    of the file comes back too."""
    here = top / 'forms' / 'web'
    text = (here / 'index.html.in').read_text(encoding='utf-8')
    script = '\n'.join(lean_script((here / name).read_text(encoding='utf-8')) for name in SCRIPTS)
    early = lean_script((here / EARLY).read_text(encoding='utf-8'))
    if script_file:
        early = minified(early) + ';'  # the page's own lines follow it in its element
    style = lean_style((here / 'page.css').read_text(encoding='utf-8'))
    for key, value in [('@STYLE@', style), ('@EARLY@', early), ('@SCRIPT@', script),
                       ('@FONT_LOADS@', json.dumps(FONT_LOADS))] + replacements:
        text = text.replace(key, value)
    left = re.findall(r'@[A-Z0-9_]+@', text)
    assert not left, f'parts of the page left unfilled: {left}'
    if not script_file:
        return text
    # The last script of the page, as the file, asked for from the page's head and run once the
    # page is read, as it would be at the end of the page.
    start = text.rindex('<script>\n')
    end = text.index('</script>', start)
    script = text[start + len('<script>\n'):end]
    text = text[:start] + text[end + len('</script>\n'):]
    head = text.index('<style>')
    return text[:head] + f'<script src="{script_file}" defer></script>\n' + text[head:], script


# What an installed page is called and looks like.
MANIFEST = {
    'name': 'Mezcla de colores Velmo',
    'short_name': 'Velmo',
    'description': 'Cómo se mezclan la luz y las tintas: un programa para la clase.',
    'lang': 'es',
    'dir': 'ltr',
    'start_url': 'index.html',
    'scope': './',
    'display': 'standalone',
    'background_color': '#d4d4d4',
    'theme_color': '#c0c0c0',
    'icons': [{'src': 'icons/icon48.png', 'sizes': '48x48', 'type': 'image/png'},
              {'src': 'icons/icon256.png', 'sizes': '256x256', 'type': 'image/png'}],
}


def keep_offline(top, site):
    """The manifest of the installable page, and its service worker, which keeps the files the
    served page needs at its first frame: the page, the module, the faces, the manifest and its
    icons. The version is the files' own bytes, so that a new build replaces what a browser kept."""
    (site / 'velmo.webmanifest').write_text(json.dumps(MANIFEST, ensure_ascii=False, indent=1),
                                            encoding='utf-8')
    files = (['./', 'index.html', SCRIPT_FILE, 'velmo.wasm', 'velmo.webmanifest'] +
             [f'fonts/{t}' for _, _, _, t in FACES] +
             [f'icons/{name}.png' for name in ICONS])
    digest = hashlib.sha256()
    for name in files[1:] + sorted(str(p.relative_to(site)) for p in site.glob('pictures/*')):
        digest.update(name.encode() + b'\0' + (site / name).read_bytes())
    worker = (top / 'forms' / 'web' / 'service-worker.js').read_text(encoding='utf-8')
    for line, value in [("const KEPT = 'velmo-version';", f"const KEPT = 'velmo-{digest.hexdigest()[:16]}';"),
                        ("const FILES = ['index.html'];", f'const FILES = {json.dumps(files)};')]:
        assert line in worker, line
        worker = worker.replace(line, value)
    (site / 'service-worker.js').write_text(minified(worker), encoding='utf-8')


def face(family, weight, url):
    return (f'@font-face {{ font-family: "{family}"; font-weight: {weight}; '
            f'src: url({url}) format("woff2"); }}')


def main():
    wasm, top, fonts, site = (pathlib.Path(a) for a in sys.argv[1:5])
    if site.exists():
        shutil.rmtree(site)  # nothing of an older build stays to be served
    for folder in ('fonts', 'pictures', 'icons'):
        (site / folder).mkdir(parents=True)
    held = face_characters(top)
    for _, _, source, target in FACES:
        subset_font(fonts / source, site / 'fonts' / target, held[target])
    shutil.copyfile(wasm, site / 'velmo.wasm')
    for name in ICONS:
        icon = png_files.read((top / 'assets' / f'{name}.png').read_bytes())
        (site / 'icons' / f'{name}.png').write_bytes(png_files.write(*icon))
    made = sheets(top / 'assets')
    for suffix, (png, _) in made.items():
        if suffix:
            (site / 'pictures' / f'velmo{suffix}.png').write_bytes(png)
    colorpre = base64.b64encode((top / 'data' / 'colorpre').read_bytes()).decode()

    def assets(sheet_src, worker):
        found = {suffix: {'src': sheet_src(suffix, png), 'at': at}
                 for suffix, (png, at) in made.items()}
        return '{ sheets: %s, colorpre: %s, worker: %s }' % (json.dumps(found), json.dumps(colorpre),
                                                           json.dumps(worker))

    def icon(name):
        return (site / 'icons' / f'{name}.png').read_bytes()

    # Served: what the first frame needs is asked for while the page itself is still being read;
    # the pictures' own size comes inside the page, the other scales' drawings only where shown.
    faces = '\n'.join(face(f, w, f'fonts/{t}') for f, w, _, t in FACES)
    links = '\n'.join(['<link rel="preload" href="velmo.wasm" as="fetch" crossorigin>'] + [
        f'<link rel="preload" href="fonts/{t}" as="font" type="font/woff2" crossorigin>'
        for _, _, _, t in FACES] + ['<link rel="icon" href="icons/icon32.png">',
                                    '<link rel="manifest" href="velmo.webmanifest">'])
    served = assets(lambda s, png: data_uri('image/png', png) if not s else f'pictures/velmo{s}.png',
                    'service-worker.js')
    html, script = page(top, [
        ('@HEAD@', links),
        ('@MODULE@', "location.protocol === 'file:' ? Velmo.fromFolder('velmo-sin-conexion.html') "
                     ": Velmo.compile(fetch('velmo.wasm'))"),
        ('@FONT_FACES@', faces),
        ('@ASSETS@', served),
        ('@ICON16@', 'icons/icon16.png'), ('@ICON32@', 'icons/icon32.png')], SCRIPT_FILE)
    (site / 'index.html').write_text(html, encoding='utf-8')
    (site / SCRIPT_FILE).write_text(minified(script), encoding='utf-8')

    # The single file: everything inside, since a page opened from a disk may not fetch anything
    # beside it.
    faces = '\n'.join(face(f, w, data_uri('font/woff2', (site / 'fonts' / t).read_bytes()))
                      for f, w, _, t in FACES)
    module = "Promise.resolve(Velmo.base64Bytes('%s'))" % base64.b64encode(
        wasm.read_bytes()).decode()
    alone = assets(lambda s, png: data_uri('image/png', png), None)
    (site / 'velmo-sin-conexion.html').write_text(page(top, [
        ('@HEAD@', f'<link rel="icon" href="{data_uri("image/png", icon("icon32"))}">'),
        ('@MODULE@', f'Velmo.compile({module})'),
        ('@FONT_FACES@', faces), ('@ASSETS@', alone),
        ('@ICON16@', data_uri('image/png', icon('icon16'))),
        ('@ICON32@', data_uri('image/png', icon('icon32')))]), encoding='utf-8')
    keep_offline(top, site)
    for path in sorted(site.rglob('*')):
        if path.is_file():
            print(f'{path.relative_to(site)}: {path.stat().st_size} bytes')


if __name__ == '__main__':
    main()

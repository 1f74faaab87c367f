#!/usr/bin/python3
"""Builds the page: index.html with the module and the fonts beside it, and one self-contained
velmo-sin-conexion.html that holds them all and works when opened from a disk, with no server.

Usage: make_site.py <module.wasm> <project folder> <fonts folder> <site folder>
"""
import base64
import itertools
import json
import os
import pathlib
import re
import shutil
import sys

from fontTools import subset

# The faces the window uses, and the names the page gives them.
FACES = [
    ('Velmo Sans', 'normal', 'LiberationSans-Regular.ttf', 'velmo-sans.woff2'),
    ('Velmo Sans', 'bold', 'LiberationSans-Bold.ttf', 'velmo-sans-bold.woff2'),
    ('Velmo Narrow', 'bold', 'LiberationSansNarrow-Bold.ttf', 'velmo-narrow-bold.woff2'),
    ('Velmo Mono', 'normal', 'LiberationMono-Regular.ttf', 'velmo-mono.woff2'),
]
FONT_LOADS = ['11px "Velmo Sans"', 'bold 11px "Velmo Sans"', 'bold 13px "Velmo Narrow"',
              '15px "Velmo Mono"']
# Latin-1 and the few signs of Windows-1252 that the theory text may hold: every text the program
# shows, in a tenth of the whole face.
UNICODES = 'U+0020-007E,U+00A0-00FF,U+0152,U+0153,U+0160,U+0161,U+0178,U+017D,U+017E,U+0192,' \
           'U+02C6,U+02DC,U+2013,U+2014,U+2018-201E,U+2020-2022,U+2026,U+2030,U+2039,U+203A,' \
           'U+20AC,U+2122,U+FFFD'
SCRIPTS = ['wasi.js', 'storage.js', 'xpm.js', 'fonts.js', 'scroll_bar.js', 'keyboard.js',
           'surface.js', 'notes.js', 'tips.js', 'announcer.js', 'menu.js', 'renderer.js',
           'screen.js', 'page.js']
PICTURES = ['close', 'command1', 'command2', 'command3', 'command4', 'command5', 'command6', 'eye',
            'icon16', 'icon32']


def drawings(assets, name):
    """The picture at its own size, and the drawings made again for higher scales with their rows
    run-length coded (a pixel followed by {n} is n of it): a fifth of their size."""
    found = {}
    for path in [assets / f'{name}.xpm'] + sorted(assets.glob(f'{name}_*x.xpm')):
        text = path.read_text(encoding='ascii')
        rows = re.findall(r'"([^"]*)"', text)
        colours, per_pixel = (int(n) for n in rows[0].split()[2:4])
        keys = [row[:per_pixel] for row in rows[1:1 + colours]]
        assert not any(c in key for key in keys for c in '{}'), f'{path}: a pixel named with a brace'
        if path.stem == name:
            found[name] = text
            continue
        coded = []
        for row in rows[1 + colours:]:
            pixels = [row[i:i + per_pixel] for i in range(0, len(row), per_pixel)]
            line = ''
            for pixel, run in itertools.groupby(pixels):
                n = len(list(run))
                line += pixel * n if n * per_pixel <= per_pixel + 2 + len(str(n)) else f'{pixel}{{{n}}}'
            coded.append(line)
        found[path.stem] = '\n'.join(f'"{row}"' for row in rows[:1 + colours] + coded)
    return found


def subset_font(source, target):
    if target.exists() and target.stat().st_mtime >= source.stat().st_mtime:
        return
    options = subset.Options()
    options.flavor = 'woff2'
    options.layout_features = []
    options.hinting = False  # the browser draws the outlines as they are
    options.drop_tables += ['FFTM']
    options.name_IDs = [0, 1, 2, 13, 14]  # keep the copyright and the licence with the face
    font = subset.load_font(str(source), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(UNICODES))
    subsetter.subset(font)
    subset.save_font(font, str(target), options)


def page(top, assets, module, font_faces, font_links):
    here = top / 'forms' / 'web'
    template = (here / 'index.html.in').read_text(encoding='utf-8')
    script = '\n'.join((here / name).read_text(encoding='utf-8') for name in SCRIPTS)
    text = template
    for key, value in [('@FONT_LINKS@', font_links), ('@FONT_FACES@', font_faces),
                       ('@STYLE@', (here / 'page.css').read_text(encoding='utf-8')),
                       ('@SCRIPT@', script), ('@FONT_LOADS@', json.dumps(FONT_LOADS)),
                       ('@ASSETS@', assets.replace('@MODULE@', module))]:
        text = text.replace(key, value)
    return text


def main():
    wasm, top, fonts, site = (pathlib.Path(a) for a in sys.argv[1:5])
    (site / 'fonts').mkdir(parents=True, exist_ok=True)
    for _, _, source, target in FACES:
        subset_font(fonts / source, site / 'fonts' / target)
    shutil.copyfile(wasm, site / 'velmo.wasm')

    pictures = {}
    for name in PICTURES:
        pictures.update(drawings(top / 'assets', name))
    colorpre = base64.b64encode((top / 'data' / 'colorpre').read_bytes()).decode()
    assets = '{ module: @MODULE@, pictures: %s, colorpre: %s }' % (json.dumps(pictures),
                                                                 json.dumps(colorpre))

    def face(family, weight, url):
        return (f'@font-face {{ font-family: "{family}"; font-weight: {weight}; '
                f'src: url({url}) format("woff2"); }}')

    faces = '\n'.join(face(f, w, f'fonts/{t}') for f, w, _, t in FACES)
    # Everything the page loads is asked for while the page itself is still being read.
    links = '\n'.join(['<link rel="preload" href="velmo.wasm" as="fetch" crossorigin>'] + [
        f'<link rel="preload" href="fonts/{t}" as="font" type="font/woff2" crossorigin>'
        for _, _, _, t in FACES])
    fetch = "fetch('velmo.wasm').then((r) => r.arrayBuffer())"
    (site / 'index.html').write_text(page(top, assets, f'() => {fetch}', faces, links),
                                     encoding='utf-8')

    # The single file: the module and the faces inside, since a page opened from a disk may not
    # fetch anything beside it.
    def inline(path):
        return base64.b64encode(path.read_bytes()).decode()

    faces = '\n'.join(face(f, w, f'data:font/woff2;base64,{inline(site / "fonts" / t)}')
                      for f, w, _, t in FACES)
    module = f"() => Promise.resolve(Velmo.base64Bytes('{inline(wasm)}'))"
    (site / 'velmo-sin-conexion.html').write_text(page(top, assets, module, faces, ''),
                                                  encoding='utf-8')
    for path in sorted(site.rglob('*')):
        if path.is_file():
            print(f'{path.relative_to(site)}: {path.stat().st_size} bytes')


if __name__ == '__main__':
    main()

"""The window's pictures for the page, made when the page is built: every drawing of one scale side
by side in one PNG image (a sheet), and where each lies in it. The page shows a picture by copying
its part of the decoded sheet, so it reads no XPM text while it starts."""
import re

import png_files


def read_xpm(text):
    """Width, height and rows of RGBA bytes of an XPM drawing; "None" is transparent."""
    rows = re.findall(r'"([^"]*)"', text)
    width, height, colours, per_pixel = (int(n) for n in rows[0].split()[:4])
    table = {}
    for row in rows[1:1 + colours]:
        value = re.search(r'\bc\s+(\S+)', row[per_pixel:]).group(1)
        if value.lower() == 'none':
            table[row[:per_pixel]] = b'\0\0\0\0'
        else:
            assert re.fullmatch(r'#[0-9A-Fa-f]{6}', value), f'a colour the page cannot read: {value}'
            table[row[:per_pixel]] = bytes.fromhex(value[1:]) + b'\xff'
    pixels = []
    for row in rows[1 + colours:1 + colours + height]:
        assert len(row) == width * per_pixel
        pixels.append(b''.join(table[row[x:x + per_pixel]]
                               for x in range(0, width * per_pixel, per_pixel)))
    return width, height, pixels


def sheet(drawings):
    """One PNG of the drawings (name -> XPM text) in a row, and each one's [x, y, width, height]."""
    read = {name: read_xpm(text) for name, text in drawings.items()}
    width = sum(w for w, _, _ in read.values())
    height = max(h for _, h, _ in read.values())
    rows = [bytearray(4 * width) for _ in range(height)]
    at, x = {}, 0
    for name, (w, h, pixels) in read.items():
        for y, row in enumerate(pixels):
            rows[y][4 * x:4 * (x + w)] = row
        at[name] = [x, 0, w, h]
        x += w
    return png_files.write(width, height, [bytes(r) for r in rows]), at

"""The window's pictures for the page, made when the page is built: every drawing of one scale side
by side in one PNG image (a sheet), and where each lies in it. The page shows a picture by copying
its part of the decoded sheet, so it reads no XPM text while it starts."""
import re
import struct
import zlib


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


def _chunk(kind, body):
    return (struct.pack('>I', len(body)) + kind + body +
            struct.pack('>I', zlib.crc32(kind + body) & 0xFFFFFFFF))


def png(width, height, rows):
    """An 8-bit PNG of the RGBA rows: indexed when it has 256 colours or fewer, as drawings do."""
    colours = {}
    for row in rows:
        for x in range(0, len(row), 4):
            colours.setdefault(row[x:x + 4], len(colours))
    if len(colours) <= 256:
        # The transparent colours first, so that the transparency chunk stays short.
        order = sorted(colours, key=lambda c: c[3] == 255)
        index = {c: i for i, c in enumerate(order)}
        raw = b''.join(b'\0' + bytes(index[row[x:x + 4]] for x in range(0, len(row), 4))
                       for row in rows)
        head = struct.pack('>IIBBBBB', width, height, 8, 3, 0, 0, 0)
        body = _chunk(b'PLTE', b''.join(c[:3] for c in order))
        alpha = bytes(c[3] for c in order if c[3] != 255)
        if alpha:
            body += _chunk(b'tRNS', alpha)
    else:
        raw = b''.join(b'\0' + row for row in rows)
        head = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
        body = b''
    return (b'\x89PNG\r\n\x1a\n' + _chunk(b'IHDR', head) + body +
            _chunk(b'IDAT', zlib.compress(raw, 9)) + _chunk(b'IEND', b''))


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
    return png(width, height, [bytes(r) for r in rows]), at

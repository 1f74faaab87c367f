"""PNG images as the page's build reads and writes them. Written as small as zlib makes them, since
every byte goes to each first visit, and always the same bytes for the same pixels: every way of
writing tried is tried in the same order, and the first of the smallest wins."""
import struct
import zlib

SIGNATURE = b'\x89PNG\r\n\x1a\n'


def _chunk(kind, body):
    return (struct.pack('>I', len(body)) + kind + body +
            struct.pack('>I', zlib.crc32(kind + body) & 0xFFFFFFFF))


def _chunks(data):
    assert data.startswith(SIGNATURE), 'not a PNG image'
    at = len(SIGNATURE)
    while at < len(data):
        length, = struct.unpack('>I', data[at:at + 4])
        yield data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _predicted(kind, a, b, c):
    """What filter `kind` predicts a byte to be from the one before it (a), above it (b) and
    above the one before it (c)."""
    if kind == 1:
        return a
    if kind == 2:
        return b
    if kind == 3:
        return (a + b) >> 1
    return _paeth(a, b, c)


def _unfilter(kind, row, previous, step):
    out = bytearray(row)
    if kind:
        for i in range(len(out)):
            a = out[i - step] if i >= step else 0
            c = previous[i - step] if i >= step else 0
            out[i] = (out[i] + _predicted(kind, a, previous[i], c)) & 0xFF
    return bytes(out)


def _filter(kind, row, previous, step):
    if kind == 0:
        return row
    out = bytearray(len(row))
    for i, x in enumerate(row):
        a = row[i - step] if i >= step else 0
        c = previous[i - step] if i >= step else 0
        out[i] = (x - _predicted(kind, a, previous[i], c)) & 0xFF
    return bytes(out)


def read(data):
    """Width, height and rows of RGBA bytes of a PNG image that is not interlaced: 8-bit colour,
    with or without alpha, or indexed."""
    found = {}
    for kind, body in _chunks(data):
        found[kind] = found.get(kind, b'') + body
    width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', found[b'IHDR'])
    assert (colour in (2, 6) and depth == 8 or colour == 3 and depth in (1, 2, 4, 8)) and \
        not interlace, 'a PNG the build cannot read'
    raw = zlib.decompress(found[b'IDAT'])
    step = {2: 3, 3: 1, 6: 4}[colour]
    stride = (width * step * depth + 7) // 8
    previous, rows = bytes(stride), []
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        previous = _unfilter(line[0], line[1:], previous, step)
        if colour == 6:
            rows.append(previous)
        elif colour == 2:
            rows.append(b''.join(previous[x:x + 3] + b'\xff' for x in range(0, stride, 3)))
        else:
            palette, alpha = found[b'PLTE'], found.get(b'tRNS', b'')
            indices = [byte >> (8 - depth * (i + 1)) & ((1 << depth) - 1)
                       for byte in previous for i in range(8 // depth)][:width]
            rows.append(b''.join(palette[3 * i:3 * i + 3] + (alpha[i:i + 1] or b'\xff')
                                 for i in indices))
    return width, height, rows


def _packed(indices, depth):
    """A row of palette indices at `depth` bits each, the first in the high bits of a byte."""
    per = 8 // depth
    out = bytearray()
    for x in range(0, len(indices), per):
        byte = 0
        for i, index in enumerate(indices[x:x + per]):
            byte |= index << (8 - depth * (i + 1))
        out.append(byte)
    return bytes(out)


def _streams(lines, step):
    """The rows filtered in each way a PNG allows: one filter for every row, then for each row the
    filter whose bytes, read as signed, sum least."""
    previous = bytes(len(lines[0]))
    each = [[] for _ in range(5)]
    for line in lines:
        for kind in range(5):
            each[kind].append(bytes([kind]) + _filter(kind, line, previous, step))
        previous = line
    yield from (b''.join(rows) for rows in each)
    yield b''.join(min((rows[y] for rows in each),
                       key=lambda r: sum(b if b < 128 else 256 - b for b in r[1:]))
                   for y in range(len(lines)))


def _deflated(data):
    best = None
    for strategy in (zlib.Z_DEFAULT_STRATEGY, zlib.Z_FILTERED):
        packer = zlib.compressobj(9, zlib.DEFLATED, 15, 9, strategy)
        out = packer.compress(data) + packer.flush()
        if best is None or len(out) < len(best):
            best = out
    return best


def write(width, height, rows):
    """The smallest 8-bit or fewer PNG of the RGBA rows that this module makes: indexed when it has
    256 colours or fewer, in colour otherwise, without alpha when every pixel is opaque."""
    pixels = [[row[x:x + 4] for x in range(0, len(row), 4)] for row in rows]
    counts = {}
    for row in pixels:
        for pixel in row:
            counts[pixel] = counts.get(pixel, 0) + 1
    ways = []  # head, chunks before the pixels, filtered lines, bytes per pixel
    if len(counts) <= 256:
        depth = next(d for d in (1, 2, 4, 8) if len(counts) <= 1 << d)
        # The transparent colours first, so that the transparency chunk stays short; in the order
        # they come, then from the most used.
        for order in (sorted(counts, key=lambda c: c[3] == 255),
                      sorted(counts, key=lambda c: (c[3] == 255, -counts[c]))):
            index = {c: i for i, c in enumerate(order)}
            body = _chunk(b'PLTE', b''.join(c[:3] for c in order))
            alpha = bytes(c[3] for c in order if c[3] != 255)
            if alpha:
                body += _chunk(b'tRNS', alpha)
            lines = [_packed([index[p] for p in row], depth) for row in pixels]
            ways.append((struct.pack('>IIBBBBB', width, height, depth, 3, 0, 0, 0), body, lines, 1))
    opaque = all(c[3] == 255 for c in counts)
    lines = [b''.join(p[:3] if opaque else p for p in row) for row in pixels]
    ways.append((struct.pack('>IIBBBBB', width, height, 8, 2 if opaque else 6, 0, 0, 0), b'',
                 lines, 3 if opaque else 4))
    best = None
    for head, body, lines, step in ways:
        for stream in _streams(lines, step):
            made = (SIGNATURE + _chunk(b'IHDR', head) + body + _chunk(b'IDAT', _deflated(stream)) +
                    _chunk(b'IEND', b''))
            if best is None or len(made) < len(best):
                best = made
    return best

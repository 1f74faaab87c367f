#!/usr/bin/env python3
"""Draws the window icon and the program's pictures in assets/: as XPM, which the program compiles
in and shows without an image decoder, and as 24-bit PNG for the desktop icons.

Everything the window shows at its own size is drawn pixel by pixel, so each edge sits exactly on
the pixel grid; the 48 and 256 pixel desktop icons come from one outline drawing sampled at the icon's
size, smoothed only where an edge crosses a pixel. Standard library only, and the output is the same on
every run, so regenerating leaves the committed files untouched unless the drawing changed.

Usage: python3 draw_pictures.py [output folder]   (default: the assets folder above this script)
"""

import math
import os
import struct
import sys
import zlib

# Colours ------------------------------------------------------------------------------------------

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
BUTTON_FACE = (240, 240, 240)
EMPTY_SWATCH = (192, 192, 192)
PALE_YELLOW = (255, 255, 192)
FRAME_KHAKI = (200, 184, 96)
LOGO_RED = (224, 0, 0)
DARK_GREEN = (0, 100, 0)
LIGHT_YELLOW = (255, 255, 160)
CLOSE_GREEN = (0, 128, 0)
WHEAT = (245, 222, 179)
IRIS_ORANGE = (255, 140, 0)
IRIS_RIM = (200, 90, 0)
CROSS_OUT_RED = (230, 0, 0)

RED = (255, 0, 0)
ORANGE = (255, 128, 0)
YELLOW = (255, 255, 0)
GREEN = (0, 192, 0)
CYAN = (0, 255, 255)
BLUE = (0, 0, 255)
MAGENTA = (255, 0, 255)
PURPLE = (128, 0, 192)
BROWN = (160, 80, 32)
PINK = (255, 128, 192)


# Canvas, PNG and XPM output -----------------------------------------------------------------------


# The scales the window's pictures are drawn at besides their own size: device pixels to a pixel of
# the design, for screens of high density and for the program's zoom.
SCALES = (1.5, 2, 3, 4)


def to_device(v, k):
    """A coordinate of the design at scale k, rounded as the program maps its twips: halves up."""
    return math.floor(v * k + 0.5)


class Canvas:
    """An opaque RGB image; pixel (x, y) of the design covers the square [x, x+1) x [y, y+1).

    At scale k the image has k device pixels to a pixel of the design: boxes keep their edges on
    whole device pixels (each edge mapped on its own, so boxes that meet still meet), and regions are
    sampled at the device's resolution."""

    def __init__(self, width, height, ground, k=1):
        self.k = k
        self.width = to_device(width, k)
        self.height = to_device(height, k)
        self.rows = [[ground] * self.width for _ in range(self.height)]

    def put(self, x, y, colour):
        self.box(x, y, 1, 1, colour)

    def box(self, x, y, w, h, colour):
        k = self.k
        for yy in range(max(0, to_device(y, k)), min(self.height, to_device(y + h, k))):
            row = self.rows[yy]
            for xx in range(max(0, to_device(x, k)), min(self.width, to_device(x + w, k))):
                row[xx] = colour

    def outline(self, x, y, w, h, colour):
        self.box(x, y, w, 1, colour)
        self.box(x, y + h - 1, w, 1, colour)
        self.box(x, y, 1, h, colour)
        self.box(x + w - 1, y, 1, h, colour)

    def bitmap(self, x, y, rows, colour):
        """Marks every '#' of a picture given as text rows."""
        for dy, row in enumerate(rows):
            for dx, mark in enumerate(row):
                if mark == "#":
                    self.put(x + dx, y + dy, colour)

    def shade(self, inside, colour, samples=1):
        """Paints the region `inside(x, y)`; with samples > 1 a pixel that an edge crosses gets the
        share of the colour that the region covers, which keeps large diagonals from stair-stepping."""
        offsets = [(i + 0.5) / samples for i in range(samples)]
        total = samples * samples
        k = self.k
        for y in range(self.height):
            for x in range(self.width):
                hits = sum(1 for oy in offsets for ox in offsets if inside((x + ox) / k, (y + oy) / k))
                if hits == total:
                    self.rows[y][x] = colour
                elif hits:
                    self.rows[y][x] = blend(self.rows[y][x], colour, hits / total)

    def save(self, path):
        raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in self.rows)
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            for kind, data in ((b"IHDR", header), (b"IDAT", zlib.compress(raw, 9)), (b"IEND", b"")):
                out.write(struct.pack(">I", len(data)) + kind + data)
                out.write(struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    def save_xpm(self, path, symbol):
        """Writes the picture as XPM, which is C source: one character a pixel, colours in order of
        first use."""
        colours = list(dict.fromkeys(px for row in self.rows for px in row))
        # One character a pixel names 92 colours; a smoothed picture takes two.
        per_pixel = 1 if len(colours) <= len(XPM_MARKS) else 2
        marks = XPM_MARKS if per_pixel == 1 else [a + b for a in XPM_MARKS for b in XPM_MARKS]
        if len(colours) > len(marks):
            raise ValueError(f"{symbol}: {len(colours)} colours, more than two characters can name")
        mark = dict(zip(colours, marks))
        lines = [f"{self.width} {self.height} {len(colours)} {per_pixel}"]
        lines += [f"{mark[c]} c #{c[0]:02X}{c[1]:02X}{c[2]:02X}" for c in colours]
        lines += ["".join(mark[px] for px in row) for row in self.rows]
        with open(path, "w", encoding="ascii", newline="\n") as out:
            out.write(f"/* XPM */\nstatic const char* const {symbol}[] = {{\n")
            out.write("".join(f'"{line}",\n' for line in lines))
            out.write("};\n")


# The characters an XPM picture names its colours with: printable, and neither quote nor backslash.
XPM_MARKS = "".join(chr(c) for c in range(ord(" "), ord("~") + 1) if chr(c) not in "\"\\")


def blend(under, over, share):
    return tuple(round(u + (o - u) * share) for u, o in zip(under, over))


# Regions for the outline drawings -----------------------------------------------------------------


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def polygon(points):
    """Even-odd test, enough for the convex strokes of the letters."""

    def inside(x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit

    return inside


def stadium(x0, y0, x1, y1):
    """A rectangle whose short ends are half circles: the outer edge of an O."""
    r = (x1 - x0) / 2

    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = x0 + r
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r

    return inside


def union(*regions):
    return lambda x, y: any(r(x, y) for r in regions)


def minus(region, hole):
    return lambda x, y: region(x, y) and not hole(x, y)


# The logo: a red cross above "VELMO" --------------------------------------------------------------

# Hand-set letters for the sizes where every pixel counts.
LETTERS_5_ROWS = {
    "V": ["#...#", "#...#", ".#.#.", ".#.#.", "..#.."],
    "E": ["###", "#..", "##.", "#..", "###"],
    "L": ["#..", "#..", "#..", "#..", "###"],
    "M": ["#...#", "##.##", "#.#.#", "#...#", "#...#"],
    "O": ["###", "#.#", "#.#", "#.#", "###"],
}

LETTERS_7_ROWS = {
    "V": ["#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."],
    "E": ["####", "#...", "#...", "###.", "#...", "#...", "####"],
    "L": ["#...", "#...", "#...", "#...", "#...", "#...", "####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
}


def set_word(canvas, x, y, letters, colour, gaps=None):
    """Writes VELMO from a hand-set alphabet; gaps[i] is the space after letter i."""
    gaps = gaps or [1, 1, 1, 1]
    for i, letter in enumerate("VELMO"):
        rows = letters[letter]
        canvas.bitmap(x, y, rows, colour)
        x += len(rows[0]) + (gaps[i] if i < 4 else 0)


def word_width(letters, gaps=None):
    gaps = gaps or [1, 1, 1, 1]
    return sum(len(letters[c][0]) for c in "VELMO") + sum(gaps)


def greek_cross(canvas, left, top, span, arm, colour):
    """A cross of equal arms inside a span x span square; arm is the width of each bar."""
    offset = (span - arm) // 2
    canvas.box(left + offset, top, arm, span, colour)
    canvas.box(left, top + offset, span, arm, colour)


def icon16():
    c = Canvas(16, 16, PALE_YELLOW)
    greek_cross(c, 3, 0, 10, 4, LOGO_RED)
    # Seventeen columns would give every letter its gap; at sixteen the L leans on the M, whose
    # full left stem still keeps the two apart at a glance.
    tiny = {
        "V": ["#.#", "#.#", "#.#", "#.#", ".#."],
        "E": ["##", "#.", "##", "#.", "##"],
        "L": ["#.", "#.", "#.", "#.", "##"],
        "M": ["#.#", "###", "###", "#.#", "#.#"],
        "O": ["###", "#.#", "#.#", "#.#", "###"],
    }
    set_word(c, 0, 11, tiny, LOGO_RED, gaps=[1, 1, 0, 1])
    return c


def icon32():
    c = Canvas(32, 32, PALE_YELLOW)
    c.outline(0, 0, 32, 32, FRAME_KHAKI)
    greek_cross(c, 8, 3, 16, 6, LOGO_RED)
    width = word_width(LETTERS_7_ROWS)
    set_word(c, (32 - width) // 2, 22, LETTERS_7_ROWS, LOGO_RED)
    return c


def logo_outline(size):
    """The logo as regions in a 48-unit square scaled to `size`: at 48 every straight edge falls on
    a pixel boundary, so only the diagonals of V and M need smoothing there."""
    k = size / 48

    def r(x0, y0, x1, y1):
        return rect(x0 * k, y0 * k, x1 * k, y1 * k)

    def p(*pts):
        return polygon([(x * k, y * k) for x, y in pts])

    cross = union(r(20, 3, 28, 27), r(12, 11, 36, 19))
    top, bottom, stroke = 31.0, 43.0, 2.0
    x = 4.0  # the word is 40 units wide: 7 + 5 + 5 + 8 + 7 and four gaps of 2
    letters = []
    # V: two slanted strokes meeting in a flat foot.
    w = 7.0
    letters += [
        p((x, top), (x + 2.4, top), (x + w / 2 + 1.2, bottom), (x + w / 2 - 1.2, bottom)),
        p((x + w - 2.4, top), (x + w, top), (x + w / 2 + 1.2, bottom), (x + w / 2 - 1.2, bottom)),
    ]
    x += w + 2
    # E
    w = 5.0
    letters += [
        r(x, top, x + stroke, bottom),
        r(x, top, x + w, top + stroke),
        r(x, 36, x + w - 1, 38),
        r(x, bottom - stroke, x + w, bottom),
    ]
    x += w + 2
    # L
    w = 5.0
    letters += [r(x, top, x + stroke, bottom), r(x, bottom - stroke, x + w, bottom)]
    x += w + 2
    # M: upright stems, the middle strokes meeting at two thirds of the height.
    w = 8.0
    middle = x + w / 2
    letters += [
        r(x, top, x + stroke, bottom),
        r(x + w - stroke, top, x + w, bottom),
        p((x, top), (x + 2.2, top), (middle + 1.1, 39), (middle - 1.1, 39)),
        p((x + w - 2.2, top), (x + w, top), (middle + 1.1, 39), (middle - 1.1, 39)),
    ]
    x += w + 2
    # O
    w = 7.0
    letters.append(
        minus(
            stadium(x * k, top * k, (x + w) * k, bottom * k),
            stadium((x + stroke) * k, (top + stroke) * k, (x + w - stroke) * k, (bottom - stroke) * k),
        )
    )
    return cross, union(*letters)


def icon_large(size, samples):
    c = Canvas(size, size, PALE_YELLOW)
    frame = max(1, size // 48)
    for i in range(frame):
        c.outline(i, i, size - 2 * i, size - 2 * i, FRAME_KHAKI)
    cross, word = logo_outline(size)
    c.shade(cross, LOGO_RED, samples)
    c.shade(word, LOGO_RED, samples)
    return c


# Buttons ------------------------------------------------------------------------------------------


def command1(k=1):
    """Information: a serifed lower-case i."""
    c = Canvas(25, 19, DARK_GREEN, k)
    c.box(11, 2, 3, 3, LIGHT_YELLOW)  # dot
    c.box(11, 7, 3, 9, LIGHT_YELLOW)  # stem
    c.box(9, 7, 2, 1, LIGHT_YELLOW)  # entry serif
    c.box(9, 15, 7, 1, LIGHT_YELLOW)  # foot
    return c


def command2(k=1):
    """About: the logo at button size."""
    c = Canvas(25, 19, PALE_YELLOW, k)
    greek_cross(c, 7, 1, 11, 3, LOGO_RED)
    width = word_width(LETTERS_5_ROWS)
    set_word(c, (25 - width + 1) // 2, 13, LETTERS_5_ROWS, LOGO_RED)
    return c


def strip(canvas, left, top, colours, cell_w, cell_h):
    """A black strip with one cell per colour, each framed by one black pixel."""
    width = len(colours) * (cell_w + 1) + 1
    canvas.box(left, top, width, cell_h + 2, BLACK)
    for i, colour in enumerate(colours):
        canvas.box(left + 1 + i * (cell_w + 1), top + 1, cell_w, cell_h, colour)


UPPER_ROW = [RED, YELLOW, GREEN, CYAN, BLUE, MAGENTA]
LOWER_ROW = [ORANGE, PURPLE, PINK, EMPTY_SWATCH, EMPTY_SWATCH, EMPTY_SWATCH]
SELECTED = 1  # the cell of the lower strip that the delete picture shows picked out


def two_strips(k=1):
    c = Canvas(25, 19, BUTTON_FACE, k)
    strip(c, 0, 3, UPPER_ROW, 3, 3)
    strip(c, 0, 10, LOWER_ROW, 3, 3)
    return c


def command3(k=1):
    """Save: the palette's two rows, with room left at the end of the lower one."""
    return two_strips(k)


def command4(k=1):
    """Delete: the same rows with the chosen swatch grown out of its row."""
    c = two_strips(k)
    left = 1 + SELECTED * 4 - 2
    c.box(left, 9, 7, 7, BLACK)
    c.box(left + 1, 10, 5, 5, LOWER_ROW[SELECTED])
    return c


EXAMPLES = [RED, ORANGE, YELLOW, GREEN, CYAN, BLUE, MAGENTA]


def command5(k=1):
    """Examples: one row of seven colours."""
    c = Canvas(25, 12, BUTTON_FACE, k)
    strip(c, 1, 4, EXAMPLES, 2, 2)
    return c


def command6(k=1):
    """Close the examples: the same row crossed out."""
    c = command5(k)
    if k == 1:
        # Two-pixel strokes at exactly one pixel per row keep both diagonals even, and meeting on
        # the middle column keeps the X symmetric.
        for row in range(12):
            for x in (6 + row, 7 + row, 17 - row, 18 - row):
                c.put(x, row, CROSS_OUT_RED)
        return c
    # The same two strokes as straight bands, smoothed where they cross the device's pixels.
    c.shade(polygon([(6, 0), (8, 0), (20, 12), (18, 12)]), CROSS_OUT_RED, 4)
    c.shade(polygon([(17, 0), (19, 0), (7, 12), (5, 12)]), CROSS_OUT_RED, 4)
    return c


# Eye and close picture ----------------------------------------------------------------------------


def eye(k=1):
    """An eye seen from the side, looking left toward the lamp. The beams end 16 pixels into the
    picture, at rows 25 to 35, so the front of the eye is placed where they arrive."""
    size = 62
    c = Canvas(size, size, WHEAT, k)
    left, right, middle = 8.0, 57.0, 31.0
    upper, lower = 16.0, 13.0

    def lid(x, height):
        t = (x - left) / (right - left)
        if not 0.0 < t < 1.0:
            return 0.0
        # The power below one moves the fullest point forward, so the front is round where the
        # cornea is and the back tapers to the corner of the eye.
        return height * math.sin(math.pi * t**0.8)

    def almond(x, y):
        return middle - lid(x, upper) <= y <= middle + lid(x, lower)

    def ellipse(cx, cy, ax, ay):
        return lambda x, y: ((x - cx) / ax) ** 2 + ((y - cy) / ay) ** 2 <= 1.0

    iris = ellipse(16.5, 30.5, 5.5, 11.0)
    pupil = ellipse(15.0, 30.5, 2.6, 4.8)
    if k != 1:
        # Sampled anywhere, the almond of no height beyond its corners would be a hairline.
        return eye_at(c, lambda x, y: left < x < right and almond(x, y), iris, pupil)

    def centre_inside(region, x, y):
        return region(x + 0.5, y + 0.5)

    for y in range(size):
        for x in range(size):
            if centre_inside(almond, x, y):
                c.put(x, y, WHITE)
    for y in range(size):
        for x in range(size):
            if centre_inside(almond, x, y) and centre_inside(iris, x, y):
                rim = any(
                    not centre_inside(iris, x + dx, y + dy)
                    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                )
                c.put(x, y, IRIS_RIM if rim else IRIS_ORANGE)
    for y in range(size):
        for x in range(size):
            if centre_inside(pupil, x, y):
                c.put(x, y, BLACK)
    # The outline is the ring of almond pixels that touch the ground, so it is one pixel wide
    # everywhere, including along the steep front.
    edge = []
    for y in range(size):
        for x in range(size):
            if centre_inside(almond, x, y) and any(
                not centre_inside(almond, x + dx, y + dy)
                for dx in (-1, 0, 1)
                for dy in (-1, 0, 1)
            ):
                edge.append((x, y))
    for x, y in edge:
        c.put(x, y, BLACK)
    return c


def eye_at(c, almond, iris, pupil):
    """The eye at the device's resolution: the same regions, each device pixel coloured by the share
    of its samples in each, with an outline and an iris rim as wide as one pixel of the design."""
    around = [(dx, dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1) if dx or dy]
    axes = ((1, 0), (-1, 0), (0, 1), (0, -1))

    def colour(x, y):
        if not almond(x, y):
            return WHEAT
        if any(not almond(x + dx * 0.9, y + dy * 0.9) for dx, dy in around):
            return BLACK
        if pupil(x, y):
            return BLACK
        if iris(x, y):
            rim = any(not iris(x + dx * 0.9, y + dy * 0.9) for dx, dy in axes)
            return IRIS_RIM if rim else IRIS_ORANGE
        return WHITE

    samples = 3
    offsets = [(i + 0.5) / samples for i in range(samples)]
    for yy in range(c.height):
        for xx in range(c.width):
            picks = [colour((xx + ox) / c.k, (yy + oy) / c.k) for oy in offsets for ox in offsets]
            c.rows[yy][xx] = tuple(round(sum(p[i] for p in picks) / len(picks)) for i in range(3))
    return c


def close_picture(k=1):
    """Closes the information panel: two arrowheads pointing down, like a panel rolled away."""
    c = Canvas(17, 23, CLOSE_GREEN, k)
    for top in (4, 13):
        if k == 1:
            for row in range(6):
                c.box(3 + row, top + row, 11 - 2 * row, 1, WHITE)
        else:  # the staircase's straight sides, smoothed
            c.shade(polygon([(3, top), (14, top), (8.5, top + 6)]), WHITE, 4)
    return c


# --------------------------------------------------------------------------------------------------

# Each picture by name, with the forms it is written in: XPM for what the window shows, PNG for the
# desktop icons.
PICTURES = {
    "icon16": (icon16, ("png", "xpm")),
    "icon32": (icon32, ("png", "xpm")),
    "icon48": (lambda: icon_large(48, 4), ("png",)),
    "icon256": (lambda: icon_large(256, 4), ("png",)),
    "command1": (command1, ("png", "xpm")),
    "command2": (command2, ("png", "xpm")),
    "command3": (command3, ("png", "xpm")),
    "command4": (command4, ("png", "xpm")),
    "command5": (command5, ("png", "xpm")),
    "command6": (command6, ("png", "xpm")),
    "eye": (eye, ("png", "xpm")),
    "close": (close_picture, ("png", "xpm")),
}


# What the window shows, drawn again at each of SCALES; the icons at a scale are the outline logo
# at that many pixels.
SCALED = {
    "icon16": lambda k: icon_large(to_device(16, k), 4),
    "icon32": lambda k: icon_large(to_device(32, k), 4),
    "command1": command1,
    "command2": command2,
    "command3": command3,
    "command4": command4,
    "command5": command5,
    "command6": command6,
    "eye": eye,
    "close": close_picture,
}


def scale_name(k):
    """eye at 1.5 is eye_1.5x, and its C symbol eye_1_5x_xpm."""
    return f"{k:g}x"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(here)
    for name, (draw, forms) in PICTURES.items():
        picture = draw()
        if "png" in forms:
            picture.save(os.path.join(folder, name + ".png"))
        if "xpm" in forms:
            picture.save_xpm(os.path.join(folder, name + ".xpm"), name + "_xpm")
        print(f"{name}: {picture.width} x {picture.height}")
    for name, draw in SCALED.items():
        for k in SCALES:
            picture = draw(k)
            base = f"{name}_{scale_name(k)}"
            symbol = base.replace(".", "_") + "_xpm"
            picture.save_xpm(os.path.join(folder, base + ".xpm"), symbol)
            print(f"{base}: {picture.width} x {picture.height}")


if __name__ == "__main__":
    main()

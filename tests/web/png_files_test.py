"""The page's PNG images: what the build writes reads back to the same pixels, in every kind of
image it writes, always as the same bytes, and the program's icons come out smaller than drawn.

Usage: png_files_test.py
"""
import pathlib
import random
import sys
import unittest

TOP = pathlib.Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(TOP / 'forms' / 'web'))
import png_files  # noqa: E402


def image(width, height, pixel):
    return width, height, [b''.join(bytes(pixel(x, y)) for x in range(width))
                           for y in range(height)]


class Written(unittest.TestCase):
    def test_reads_back_as_drawn(self):
        def colour(k):  # a colour of its own for each k, in no order a filter could follow
            return tuple(random.Random(k).randbytes(3)) + (255,)

        rows = [  # what, width, height, the pixel at x, y, the bits of a pixel's part, PNG's kind
            ('two colours', 64, 32, lambda x, y: colour(x * y % 3 == 0), 1, 3),
            ('four colours', 64, 32, lambda x, y: colour(x * y % 4), 2, 3),
            ('some transparent', 64, 32,
             lambda x, y: (0, 0, 0, 0) if (x ^ y) % 5 == 0 else colour(x * y % 7), 4, 3),
            ('up to 256 colours', 64, 32, lambda x, y: colour(x * y % 200), 8, 3),
            ('many colours, opaque', 30, 20, lambda x, y: (x * 8, y * 12, x ^ y, 255), 8, 2),
            ('many colours and alpha', 30, 20, lambda x, y: (x * 8, y * 12, 9, x * 4 + y), 8, 6),
        ]
        for what, width, height, pixel, depth, kind in rows:
            with self.subTest(what):
                drawn = image(width, height, pixel)
                data = png_files.write(*drawn)
                self.assertEqual((data[24], data[25]), (depth, kind))
                self.assertEqual(png_files.read(data), drawn)
                self.assertEqual(png_files.write(*drawn), data)

    def test_the_icons_lose_no_pixel_and_shrink(self):
        for path in sorted((TOP / 'assets').glob('icon*.png')):
            with self.subTest(path.name):
                drawn = path.read_bytes()
                written = png_files.write(*png_files.read(drawn))
                self.assertEqual(png_files.read(written), png_files.read(drawn))
                self.assertLess(len(written), len(drawn))


if __name__ == '__main__':
    unittest.main(verbosity=2)

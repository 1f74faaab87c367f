"""How the page is put together: its scripts lose only what explains them, and each of its faces
holds every character the program shows in it.

Usage: make_site_test.py
"""
import pathlib
import re
import sys
import unittest

TOP = pathlib.Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(TOP / 'forms' / 'web'))
import make_site  # noqa: E402


class LeanScript(unittest.TestCase):
    def test_every_line_of_code_stays(self):
        for name in [make_site.EARLY] + make_site.SCRIPTS:
            with self.subTest(name):
                source = (TOP / 'forms' / 'web' / name).read_text(encoding='utf-8')
                lean = make_site.lean_script(source)
                code = [line.strip().partition('  // ')[0].rstrip() for line in source.splitlines()
                        if line.strip() and line.strip() != '*' and
                        not line.strip().startswith(('//', '/**', '* ', '*/'))]
                lost = [line for line in code if re.sub(r'/\*\* @type \{[^}]*\} \*/ ?', '', line)
                        not in lean]
                self.assertEqual(lost, [])

    def test_what_only_explains_goes(self):
        rows = [  # what, source, what is left
            ('a comment line', "  // why\n  go();\n", "go();\n"),
            ('a type note', "  /** @type {X} */\n  go();\n", "go();\n"),
            ('a note of several lines', "/**\n * @param {X} x\n */\nf = (x) => x;\n",
             "f = (x) => x;\n"),
            ('the type of a cast', "  a = /** @type {X} */ (y).go();\n", "a = (y).go();\n"),
            ('a cast before a note', "/** @type {X} */ (y).go();\nz();\n/** a */\nw();\n",
             "(y).go();\nz();\nw();\n"),
            ('a comment after code', "  go();  // why\n", "go();\n"),
            ('a comment that may be in a string stays', "  f('a  // b');\n",
             "f('a  // b');\n"),
            ('a comment after a division stays', "  x = a / b;  // half\n",
             "x = a / b;  // half\n"),
        ]
        for what, source, left in rows:
            with self.subTest(what):
                self.assertEqual(make_site.lean_script(source), left)


class LeanStyle(unittest.TestCase):
    def test_only_the_blanks_nothing_needs_go(self):
        rows = [  # what, style, what is left
            ('a comment and the lines', '/* why */\n.a { b: c;\n  d: e; }\n', '.a{b:c;d:e}\n'),
            ('a blank that says inside', '.a :focus { b: c; }', '.a :focus{b:c}\n'),
            ('the blanks of a sum and of several values',
             '.a { margin: calc(-1 * var(--x)) 0; font: bold 8px "A B", sans-serif; }',
             '.a{margin:calc(-1 * var(--x)) 0;font:bold 8px "A B", sans-serif}\n'),
            ('the colon of a selector', '.a:not(:disabled) > b { c: d }',
             '.a:not(:disabled) > b{c:d}\n'),
        ]
        for what, style, left in rows:
            with self.subTest(what):
                self.assertEqual(make_site.lean_style(style), left)


class Faces(unittest.TestCase):
    def test_each_holds_the_characters_it_shows(self):
        held = {face: {chr(c) for c in found}
                for face, found in make_site.face_characters(TOP).items()}
        theory = (TOP / 'assets' / 'informacion.txt').read_bytes().decode('cp1252')
        plain, bold, narrow, mono = ('velmo-sans.woff2', 'velmo-sans-bold.woff2',
                                     'velmo-narrow-bold.woff2', 'velmo-mono.woff2')
        rows = [  # what, the faces that show it, a text of it
            ('the theory text', [plain, mono], theory),
            ('the about text', [mono], "'Os doy un mandamiento nuevo:  que os améis (Jn 13, 34)"),
            ('Spanish', [plain], 'ñÑ¿¡áéíóúü«»'),
            ('the window', [plain], 'MEZCLA ADITIVA Color visto (Excepto escala de grises)'),
            ('the page\'s heading', [bold], 'Mezcla de colores Velmo'),
            ('the headings drawn on the window', [bold], 'M E Z C L A   S U S T R A C T I V A'),
            ('a light, a share, a distance', [plain, bold, narrow], '0123456789,.'),
            ('the sets of challenges', [bold], 'Primarios y secundarios de las tintas. Grises y '
                                               'terciarios de la luz. Cualquier color. Retos de '
                                               'la clase'),
            ('how close', [bold, narrow], '¡Conseguido! muy lejos, cerca'),
            ('a challenge', [narrow], 'Reto 10 de 10. Distancia: 12,5. Este color. Tu color'),
            ('the views\' notes', [narrow], ' Vista: protanopía, deuteranopía, tritanopía, '
                                            'acromatopsia'),
        ]
        for what, faces, text in rows:
            for face in faces:
                with self.subTest(what, face=face):
                    self.assertEqual({c for c in text if c >= ' '} - held[face], set())

    def test_the_code_and_its_comments_lend_no_character(self):
        held = make_site.face_characters(TOP)
        for face in ('velmo-sans-bold.woff2', 'velmo-narrow-bold.woff2', 'velmo-mono.woff2'):
            with self.subTest(face):
                self.assertEqual({chr(c) for c in held[face]} & set('{}[]<>_#=&|*/'), set())


class Quoted(unittest.TestCase):
    def test_a_source_without_comments_keeps_its_texts_whole(self):
        rows = [  # what, source, what is left
            ('comments', 'a(); // «why»\n/* ·\n… */b();\n', 'a(); \nb();\n'),
            ('a comment\'s marks in quotes', 'f("http://x", \'/*\');', 'f("http://x", \'/*\');'),
            ('a template', 'f(`«${a}» // b\n c`);', 'f(`«${a}» // b\n c`);'),
        ]
        for what, source, left in rows:
            with self.subTest(what):
                self.assertEqual(make_site.without_comments(source), left)

    def test_only_the_texts_in_quotes(self):
        rows = [  # what, C++ source, the texts it quotes
            ('a text and a character', 'f("Reto ", \',\');', ['Reto ', ',']),
            ('escapes', r'f("a\"b\\c\xc3\xb1\r\n");', ['a"b\\cñ\0\0']),
            ('letters beyond ASCII', 'f("«retos»");', ['«retos»']),
            ('no comment', '// "no"\n/* "nor" */ f("yes");', ['yes']),
            ('no file names', '#include "model/mixture.h"\nf("yes");', ['yes']),
        ]
        for what, source, texts in rows:
            with self.subTest(what):
                self.assertEqual(make_site.quoted(source), texts)


if __name__ == '__main__':
    unittest.main(verbosity=2)

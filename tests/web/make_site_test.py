"""How the page is put together: its scripts lose only what explains them, and its faces hold
every character the program's texts show.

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


class Faces(unittest.TestCase):
    def test_they_hold_the_characters_of_the_programs_texts(self):
        held = {chr(c) for c in make_site.characters(TOP)}
        theory = (TOP / 'assets' / 'informacion.txt').read_bytes().decode('cp1252')
        for what, text in [('the theory text', theory), ('Spanish', 'ñÑ¿¡áéíóúü«»'),
                           ('the window', 'MEZCLA ADITIVA Color visto (Excepto escala de grises)')]:
            with self.subTest(what):
                self.assertEqual({c for c in text if c >= ' '} - held, set())


if __name__ == '__main__':
    unittest.main(verbosity=2)

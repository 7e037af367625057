"""The catalogue tool finds what a translator can get wrong, and passes a catalogue that is right."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "..", "tools", "catalogues")
FIXTURES = os.path.join(HERE, "fixtures")
STRINGS = os.path.join(FIXTURES, "strings.json")


def run(*args):
    result = subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True)
    return result.returncode, result.stdout


class CatalogueCheck(unittest.TestCase):
    def test_a_right_catalogue_passes(self):
        code, out = run("check", "--strings", STRINGS, os.path.join(FIXTURES, "good", "Quenlowde.ts"))
        self.assertEqual((code, out), (0, ""))

    def test_each_kind_of_mistake_is_reported(self):
        code, out = run("check", "--strings", STRINGS, os.path.join(FIXTURES, "bad", "Quenlowde.ts"))
        self.assertEqual(code, 1)
        # One menu may hold texts of several resource keys.
        self.assertIn(
            "group File menu: mnemonic Ö on Personality\\ANSI 1, Personality\\ANSI 2, Framework\\Session 237", out)
        # A text of two menus counts in both: here the second one.
        self.assertIn("group Print menu: mnemonic D on Personality\\ANSI 5, Personality\\ANSI 6", out)
        self.assertNotIn("group Edit menu", out)
        # A lone ampersand would be a second mnemonic; "&&" is the plain one.
        self.assertIn("Personality\\ANSI 7: two mnemonics in '&Drag & Drop'", out)
        self.assertIn("Personality\\ANSI 3: placeholders ['%1', '%2'] became ['%1']", out)
        # An Alt+letter shortcut takes the key from the menu bar.
        self.assertIn("group Menu bar: mnemonic B on Personality\\ANSI 8 is the shortcut Alt+B of Personality\\ANSI 9", out)
        # Menus read the shortcut from the text: a translated key name would lose it.
        self.assertIn("Framework\\Session 237: the shortcut 'Ctrl+S' became 'Strg+S'", out)
        self.assertIn("Personality\\ANSI 4: no translation of 'Saved.'", out)
        self.assertIn("Framework\\Session 236: no translation of 'Connect Error'", out)
        # Another module's texts are not this catalogue's business.
        self.assertNotIn("CommMethod\\Telnet", out)

    def test_update_adds_missing_texts_and_marks_changed_ones(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "Quenlowde.ts")
            shutil.copy(os.path.join(FIXTURES, "good", "Quenlowde.ts"), path)
            with open(STRINGS, encoding="utf-8") as f:
                changed = f.read().replace('"Saved."', '"Saved to disk."')
            strings = os.path.join(folder, "strings.json")
            with open(strings, "w", encoding="utf-8") as f:
                f.write(changed)
            self.assertEqual(run("update", strings, path)[0], 0)
            code, out = run("check", "--strings", strings, path)
            self.assertEqual(code, 1)
            self.assertIn("Personality\\ANSI 4: no translation of 'Saved to disk.'", out)
            self.assertEqual(out.count("no translation"), 1)
            # What was translated stays.
            with open(path, encoding="utf-8") as f:
                self.assertIn("Verbindungsfehler", f.read())


if __name__ == "__main__":
    unittest.main()

"""The catalogues of the translated modules hold every English text of those modules, in each language,
with its placeholders and mnemonics intact.

    check_catalogues_complete.py STRINGS_TOOL RESOURCES_FOLDER MODULE...

STRINGS_TOOL is keswin_catalogue_strings; RESOURCES_FOLDER holds a folder NAME with NAME.ts for each
language module; each MODULE is a module whose texts the catalogues
translate (it must exist: a module that is missing fails the check rather than being passed over).
"""
import glob
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "..", "tools", "catalogues")
# The families of the translated modules, all complete.
COMPLETE = ["Brolin", "Talvor", "Ivrel", "Dorwick", "Quenlow", "Sarvik", "Holdane", "Fenrod"]


def main(strings_tool, folder, modules):
    for module in modules:
        if not os.path.isfile(module):
            print(f"{module}: no such module")
            return 1
    listed = subprocess.run([strings_tool, *modules], capture_output=True, text=True)
    if listed.returncode != 0:
        print(listed.stderr)
        return 1
    catalogues = sorted(p for family in COMPLETE for p in glob.glob(os.path.join(folder, family + "??", family + "??.ts")))
    if len(catalogues) != 3 * len(COMPLETE):
        print(f"expected three catalogues of each of {COMPLETE}, found {catalogues}")
        return 1
    with tempfile.NamedTemporaryFile("w", suffix=".json", encoding="utf-8", delete=False) as out:
        out.write(listed.stdout)
    try:
        return subprocess.run([sys.executable, TOOL, "check", "--strings", out.name, *catalogues]).returncode
    finally:
        os.unlink(out.name)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))

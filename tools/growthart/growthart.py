#!/usr/bin/env python3
"""Writes the character, skill and pet screens' sprites as SVG files.

usage: growthart.py [OUTPUT_FOLDER]     (default assets/sprites)
       growthart.py --check             (exit 1 when a shipped file differs from what this writes)

One passive icon per row of the passive table (data/GameTable/PSV, its Icon column) and one rune icon
per row of the rune table (data/GameTable/RNT) in the element colour of its skill; the collection gift's
button and gauge, the in-use mark, the rune ring and lock, and the effects of the summon, the rank-up,
the passive reveal, the card exchange and the level-up button. Standard library only; the output is a
pure function of this code and the two tables.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "genfx"))
sys.path.insert(0, os.path.join(HERE, "..", "genkit"))

import growth_effects  # noqa: E402
import passives  # noqa: E402
import runes  # noqa: E402
import shipped  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def table_icons(code):
    """(index, icon name) of every row of a game table, from its index and Icon columns."""
    with open(os.path.join(ROOT, "data", "GameTable", code), encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("|") for line in f if line.strip()]
    head = rows[0]
    index, icon = head.index("index"), head.index("Icon")
    return [(int(r[index]), r[icon]) for r in rows[1:]]


def all_sprites():
    out = {}
    for index, name in table_icons("PSV"):
        out[name] = passives.icon(index)
    for index, name in table_icons("RNT"):
        out[name] = runes.icon(index)
    out.update(runes.slot_sprites())
    out.update(growth_effects.sprites())
    return out


def main(argv):
    check = "--check" in argv
    folders = [a for a in argv if not a.startswith("--")]
    folder = folders[0] if folders else os.path.join(ROOT, "assets", "sprites")
    files = {name + ".svg": text for name, text in all_sprites().items()}
    return shipped.sync(files, folder, "tools/growthart", "python3 tools/growthart/growthart.py", check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

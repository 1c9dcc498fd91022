#!/usr/bin/env python3
"""Writes the battle's effect sprites and the drop and inventory icons as SVG files.

usage: genfx.py [OUTPUT_FOLDER]     (default assets/sprites)
       genfx.py --check             (exit 1 when a shipped file differs from what this writes)

The weapon icons follow the weapon table (data/GameTable/WPT: one icon per row, its grade); the rest are
fixed names the battle code and the other tables use. Standard library only; the output is a pure
function of this code and the weapon table.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "genkit"))

import effects  # noqa: E402
import frames  # noqa: E402
import growth  # noqa: E402
import icons  # noqa: E402
import shipped  # noqa: E402
import weapons  # noqa: E402
from svg import ELEMENTS  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def weapon_rows():
    with open(os.path.join(ROOT, "data", "GameTable", "WPT"), encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("|") for line in f if line.strip()]
    head = rows[0]
    index, grade, icon = head.index("index"), head.index("Grade"), head.index("Icon")
    return [(int(r[index]), r[icon], int(r[grade])) for r in rows[1:]]


def all_sprites():
    out = dict(effects.sprites())
    out["drop_coin"] = icons.coin()
    out["drop_bp"] = icons.battle_point()
    for element in ELEMENTS:
        out["rune_" + element] = icons.element_badge(element)
    out.update(frames.sprites())
    out.update(icons.item_icons())
    out.update(weapons.weapon_icons(weapon_rows()))
    out.update(growth.sprites())
    return out


def main(argv):
    check = "--check" in argv
    folders = [a for a in argv if not a.startswith("--")]
    folder = folders[0] if folders else os.path.join(ROOT, "assets", "sprites")
    files = {name + ".svg": text for name, text in all_sprites().items()}
    return shipped.sync(files, folder, "tools/genfx", "python3 tools/genfx/genfx.py", check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""Counts the includes of the game's sources that go up the layer order of game/CMakeLists.txt.

The layers and the shell's files are read from game/CMakeLists.txt (the add_game_layer calls in
order, and PB_GAME_SHELL_FILES). An include is upward when a file of one layer includes a header of a
later one (the standalone text-format libraries count as below every layer); the shell's files may
include every layer and are counted apart. The build refuses upward
includes outside the shell (include roots); this script gives the figures and names each one.

usage: tools/count-upward-includes.py [--sources DIR] [--cmake FILE] [--list]
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"game/(\w+)/([^"]+)"')


def file_list(cmake_text, name):
    """The files of a set(NAME ...) of game/CMakeLists.txt, as paths below game/."""
    found = re.search(r"set\(%s(.*?)\)" % name, cmake_text, re.S)
    return set(found.group(1).split()) if found else set()


def read_layers(cmake_text):
    """[(library, [folders])] in build order."""
    return [(m.group(1), m.group(2).split())
            for m in re.finditer(r"add_game_layer\((\w+) FOLDERS ([\w ]+?) LINKS", cmake_text)]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("--sources", default=os.path.join(here, ".."), help="the tree whose game/ is counted")
    parser.add_argument("--cmake", help="the layer definition (default: <sources>/game/CMakeLists.txt)")
    parser.add_argument("--list", action="store_true", help="name every upward include")
    args = parser.parse_args()
    game = os.path.join(args.sources, "game")
    cmake_text = open(args.cmake or os.path.join(game, "CMakeLists.txt")).read()
    layers = read_layers(cmake_text)
    shell = file_list(cmake_text, "PB_GAME_SHELL_FILES")
    # The standalone text-format libraries sit below every layer.
    standalone = file_list(cmake_text, "PB_GAME_STANDALONE_FILES")
    rank = {folder: i for i, (_, folders) in enumerate(layers) for folder in folders}

    counts = {"outside the shell": [], "from the shell": []}
    for folder in rank:
        for base, _, names in os.walk(os.path.join(game, folder)):
            for name in sorted(names):
                if not name.endswith((".h", ".cpp", ".def")):
                    continue
                path = os.path.join(base, name)
                relative = os.path.relpath(path, game)
                with open(path, encoding="utf-8") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match or match.group(1) not in rank:
                            continue
                        if "%s/%s" % (match.group(1), match.group(2)) in standalone:
                            continue
                        if rank[match.group(1)] > rank[folder]:
                            kind = "from the shell" if relative in shell else "outside the shell"
                            counts[kind].append("game/%s:%d includes game/%s/%s" % (
                                relative, number, match.group(1), match.group(2)))
    for kind, found in counts.items():
        print("upward includes %s: %d" % (kind, len(found)))
        if args.list:
            for entry in found:
                print("  " + entry)
    return 0


if __name__ == "__main__":
    sys.exit(main())

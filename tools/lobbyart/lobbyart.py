#!/usr/bin/env python3
"""Writes the lobby art into assets/sprites: the portrait lobby scenes (lobbybg/<name>.svg), their framed
thumbnails for the lobby style list (bgicon_<name>.svg), the round portraits of the story cast
(face_<name>.svg) and the lobby's button icons and list parts (lobby_*.svg).

    python3 tools/lobbyart/lobbyart.py           write into the repository's assets/sprites
    python3 tools/lobbyart/lobbyart.py --check   compare with the shipped files, exit 1 on a difference
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "genkit"))

import faces  # noqa: E402
import icons  # noqa: E402
import scenes  # noqa: E402
import shipped  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")
THUMB_W, THUMB_H = 104, 184
GOLD = "#F2C94C"
RUN = "python3 tools/lobbyart/lobbyart.py"


def thumbnail(scene):
    """The scene shrunk into a gold frame (our rasteriser cannot clip, so the frame fits the whole scene)."""
    defs = re.search(r"<defs>(.*)</defs>", scene, re.S).group(1)
    body = scene[scene.index("</defs>") + len("</defs>"):scene.rindex("</svg>")].strip("\n")
    k = (THUMB_W - 8) / scenes.W
    dy = (THUMB_H - scenes.H * k) / 2
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (
        THUMB_W, THUMB_H, THUMB_W, THUMB_H)
    back = '<rect x="1" y="1" width="%d" height="%d" rx="8" fill="#140E26"/>\n' % (THUMB_W - 2, THUMB_H - 2)
    scene = '<g transform="matrix(%.5f 0 0 %.5f 4 %.3f)">\n%s\n</g>\n' % (k, k, dy, body)
    frame = '<rect x="2.5" y="2.5" width="%d" height="%d" rx="7" fill="none" stroke="%s" stroke-width="4"/>\n'
    frame %= (THUMB_W - 5, THUMB_H - 5, GOLD)
    return head + "<defs>%s</defs>\n" % defs + back + scene + frame + "</svg>\n"


def outputs():
    """Every file the generator writes: path under assets/sprites -> text."""
    files = {}
    for name, svg in scenes.scenes().items():
        files["lobbybg/%s.svg" % name] = svg
        files["bgicon_%s.svg" % name] = thumbnail(svg)
    for name, svg in faces.faces().items():
        files[name + ".svg"] = svg
    for name, svg in icons.parts().items():
        files[name + ".svg"] = svg
    return files


def owned_files():
    """Shipped files of this generator's sets (to find leftovers of names it no longer writes)."""
    owned = set()
    folder = os.path.join(SPRITES, "lobbybg")
    if os.path.isdir(folder):
        owned |= {"lobbybg/" + n for n in os.listdir(folder) if n.endswith(".svg")}
    owned |= {n for n in os.listdir(SPRITES) if n.endswith(".svg") and n.startswith(("bgicon_", "lobby_"))}
    return owned


def main(argv):
    check = "--check" in argv
    files = outputs()
    return shipped.sync(files, SPRITES, "tools/lobbyart", RUN, check, stale=owned_files() - set(files))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

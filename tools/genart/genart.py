#!/usr/bin/env python3
"""Writes the creature art: per creature of the pet table its SVG parts
(assets/sprites/model_<name>_<part>.svg) and its model (assets/models/<kind>/<name>.json), and the
round pet portraits (assets/sprites/face_pet_NN.svg).

    python3 tools/genart/genart.py           write into the repository's assets/
    python3 tools/genart/genart.py --check   compare with the shipped files, exit 1 on a difference
    python3 tools/genart/genart.py --out DIR write into DIR instead (DIR/models, DIR/sprites)
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "genkit"))

import bodies  # noqa: E402
import motions  # noqa: E402
import portrait  # noqa: E402
import shapes  # noqa: E402
import shipped  # noqa: E402
from creatures import CREATURES, PET_ROWS  # noqa: E402
from shapes import PALETTES  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
HOVERING = ("bird", "floater", "cephalopod")


def build_parts(c, element):
    P = PALETTES[element]
    f = set(c["features"])
    s = c["scale"]
    parts = bodies.ARCHETYPES[c["kind"]](P, f, s)
    if c["boss"]:
        x0, y0, x1, y1 = portrait.extent(parts)
        w, h = (x1 - x0) * 1.25, (y1 - y0) * 1.15
        parts.append(dict(name="aura", box=shapes.aura(P, w, h), role="aura", x=round((x0 + x1) / 2),
                          y=round((y0 + y1) / 2), w=w, h=h, px=0.5, py=0.5, depth=-1, parent="root", rot=0,
                          color=None, sprite=None))
    return parts


def sprite_name(c, p):
    return f"model_{c['name']}_{p['sprite'] or p['name']}"


def part_json(c, p):
    j = {"name": p["name"]}
    if p["box"] is not None or p["sprite"]:
        j["sprite"] = sprite_name(c, p)
    if p["parent"]:
        j["parent"] = p["parent"]
    j["x"] = round(p["x"], 1)
    j["y"] = round(p["y"], 1)
    if p["box"] is not None or p["sprite"]:
        j["w"] = round(p["w"], 1)
        j["h"] = round(p["h"], 1)
        if p["px"] != 0.5:
            j["px"] = p["px"]
        if p["py"] != 0.5:
            j["py"] = p["py"]
    if p["rot"]:
        j["rot"] = p["rot"]
    j["depth"] = p["depth"]
    if p["color"]:
        j["color"] = p["color"]
    return j


def model_text(c, parts):
    hover = c["kind"] in HOVERING or "robe" in c["features"]
    states = motions.build_states(parts, c["scale"], c["boss"], c["kind"], hover)
    lines = ["{", '  "parts": [']
    lines.append(",\n".join("    " + json.dumps(part_json(c, p), ensure_ascii=False) for p in parts))
    lines.append("  ],")
    lines.append('  "states": {')
    st_lines = []
    for name, st in states.items():
        head = {k: v for k, v in st.items() if k != "tracks"}
        body = ",\n".join(f'      "{n}": {json.dumps(keys)}' for n, keys in st["tracks"].items())
        st_lines.append(f'    "{name}": {json.dumps(head)[:-1]}, "tracks": {{\n{body}\n    }}}}')
    lines.append(",\n".join(st_lines))
    lines.append("  },")
    lines.append('  "default": "appear"')
    lines.append("}")
    return "\n".join(lines) + "\n"


def outputs():
    """Every file the generator writes: relative path -> text."""
    files = {}
    for c in CREATURES:
        parts = build_parts(c, c["element"])
        for p in parts:
            if p["box"] is not None:
                files[f"sprites/{sprite_name(c, p)}.svg"] = p["box"].svg()
        files[f"models/{c['path']}.json"] = model_text(c, parts)
    by_path = {c["path"]: c for c in CREATURES}
    for index, element, path in PET_ROWS:
        c = by_path[path]
        parts = build_parts(c, element)
        face = portrait.face(parts, element, c["boss"], c["kind"], c["features"])
        files[f"sprites/face_pet_{index:02d}.svg"] = face
    return files


def owned_files(out):
    """The files under `out` this generator owns: the parts of its creatures and the pet portraits. Other
    model_* sprites (the hero, story characters) belong to others and are never touched."""
    prefixes = tuple(f"model_{c['name']}_" for c in CREATURES) + ("face_pet_",)
    sprites = os.path.join(out, "sprites")
    if not os.path.isdir(sprites):
        return set()
    return {f"sprites/{n}" for n in os.listdir(sprites) if n.endswith(".svg") and n.startswith(prefixes)}


def main(argv):
    out = os.path.join(ROOT, "assets")
    check = "--check" in argv
    if "--out" in argv:
        out = argv[argv.index("--out") + 1]
    files = outputs()
    return shipped.sync(files, out, "tools/genart", "python3 tools/genart/genart.py", check,
                        stale=owned_files(out) - set(files))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

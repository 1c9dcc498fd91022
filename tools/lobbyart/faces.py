"""Round portraits of the story cast, made like the pet portraits (tools/genart/portrait.py) from the cast's
models (assets/models/char/*.json) and their part sprites."""
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "genart"))
import portrait  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# portrait name -> (model, element of the disc colours, kind of figure)
CAST = {
    "face_mira": ("mira", "fire", "humanoid"),
    "face_garrick": ("garrick", "light", "humanoid"),
    "face_selene": ("selene", "water", "humanoid"),
    "face_pip": ("pip", "wind", "humanoid"),
    "face_nyx": ("nyx", "dark", "humanoid"),
    "face_rowan": ("hero", "water", "humanoid"),
    "face_orin": ("orin", "wind", "humanoid"),
    "face_tessa": ("tessa", "fire", "humanoid"),
    "face_herald": ("herald", "dark", "humanoid"),
    # the spirit has no head: its whole flame is shown
    "face_lanternspirit": ("lanternspirit", "light", "floater"),
}


class SpriteFile:
    """A part sprite read from assets/sprites: its size and its drawing, with ids made unique per part."""

    def __init__(self, name, prefix):
        with open(os.path.join(ROOT, "assets", "sprites", name + ".svg"), encoding="utf-8") as fh:
            text = fh.read()
        head = re.search(r"<svg[^>]*>", text)
        self.W = float(re.search(r'width="([\d.]+)"', head.group(0)).group(1))
        self.H = float(re.search(r'height="([\d.]+)"', head.group(0)).group(1))
        body = text[head.end():text.rindex("</svg>")].strip("\n")
        body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
        self.body = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", body)

    def inner(self):
        return self.body


def model_parts(model):
    with open(os.path.join(ROOT, "assets", "models", "char", model + ".json"), encoding="utf-8") as fh:
        definition = json.load(fh)
    parts = []
    for i, p in enumerate(definition["parts"]):
        name = p["name"]
        role = "shadow" if name == "shadow" else ("head" if name == "head" else "body")
        box = SpriteFile(p["sprite"], f"{model}{i}_") if role != "shadow" and "sprite" in p else None
        parts.append(dict(name=name, parent=p.get("parent"), x=p.get("x", 0), y=p.get("y", 0),
                          rot=p.get("rot", 0), w=p.get("w", 0), h=p.get("h", 0), px=p.get("px", 0.5),
                          py=p.get("py", 0.5), depth=p.get("depth", 0), role=role, sprite=None, box=box))
    return parts


def faces():
    """portrait name -> svg text."""
    return {name: portrait.face(model_parts(model), element, False, kind)
            for name, (model, element, kind) in CAST.items()}

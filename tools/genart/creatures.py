"""The description of every creature model: its archetype, size and features. The element (palette) of a
model is that of the first pet-table row that uses it, unless given here; portraits use each row's own
element, so the five slimes get five colours."""
import os

from shapes import ELEMENTS

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

MONSTER = 1.0
BOSS = 1.7

# name: (kind, features, element override or None)
MONSTERS = {
    "slime": ("blob", "", "water"),
    "hare": ("critter", "ears_long blush mouth", None),
    "frog": ("critter", "frog_eyes mouth blush", None),
    "scorpion": ("crawler", "stinger", None),
    "owl": ("bird", "ears_point brows", None),
    "moth": ("bird", "moth antennae blush", None),
    "kestrel": ("bird", "mask", None),
    "crab": ("crawler", "eyestalks", None),
    "imp": ("humanoid", "horns fangs wings batwings brows", None),
    "wisp": ("floater", "flame glow_eyes", None),
    "sprite": ("humanoid", "halo wings skin blush mouth robe staff", None),
    "lynx": ("quadruped", "ears_point whiskers thintail claws", None),
    "eel": ("serpent", "fins", None),
    "golem": ("golem", "", None),
    "toad": ("critter", "frog_eyes mouth spots", None),
    "stag": ("quadruped", "antlers hooves snout shorttail", None),
    "roc": ("bird", "brows crest", None),
    "seal": ("critter", "whiskers snout blush", None),
    "hound": ("quadruped", "ears_point snout fangs flametail claws", None),
    "knight": ("humanoid", "helmet armour sword", None),
    "lion": ("quadruped", "mane snout brows claws thintail", None),
    "serpent": ("serpent", "horns", None),
    "bear": ("quadruped", "ears_round snout claws shorttail", None),
    "drake": ("quadruped", "dragonhead horns wings batwings spikes claws longneck", None),
    "wraith": ("floater", "hood arms", None),
    "griffin": ("quadruped", "ears_point beak wings claws", None),
    "ram": ("quadruped", "curl_horns snout hooves wool shorttail", None),
}

BOSSES = {
    "tortoise": ("quadruped", "shell snout brows thintail", None),
    "naga": ("serpent", "naga crown blush mouth tail_fin", None),
    "colossus": ("golem", "horns", None),
    "elk": ("quadruped", "antlers hooves snout glow_eyes shorttail", None),
    "sentinel": ("golem", "crown", None),
    "harpy": ("bird", "crown skin longhair mouth blush", None),
    "kraken": ("cephalopod", "glow_eyes", None),
    "titan": ("humanoid", "helmet armour sword horns crown giant", None),
    "hydra": ("serpent", "hydra horns glow_eyes", None),
    "unicorn": ("quadruped", "horn_single hooves snout", None),
    "thunderbird": ("bird", "brows crest bolts glow_eyes", None),
    "empress": ("humanoid", "crown skin longhair robe staff wings", None),
    "dragon": ("quadruped", "dragonhead horns wings batwings spikes claws longneck", None),
    "lich": ("humanoid", "hood crown robe staff", None),
    "seraph": ("humanoid", "halo wings skin robe sword mouth", None),
    "wyrm": ("serpent", "horns wings tail_fin", None),
    "leviathan": ("serpent", "fins horns glow_eyes tail_fin", None),
    "eclipse": ("quadruped", "dragonhead horns wings batwings spikes claws longneck crown glow_eyes", None),
}


# Size relative to the others of its kind (monsters or bosses); 1 when not listed.
SIZES = {
    "hare": 0.85, "frog": 0.85, "moth": 0.9, "kestrel": 0.85, "wisp": 0.9, "sprite": 0.9, "toad": 0.95,
    "golem": 1.1, "stag": 1.1, "roc": 1.25, "seal": 1.1, "lion": 1.1, "bear": 1.2, "drake": 1.15,
    "griffin": 1.15, "kraken": 0.9, "colossus": 1.1, "titan": 1.1, "dragon": 1.1, "eclipse": 1.15,
    "tortoise": 1.05, "lich": 0.95, "naga": 1.2, "wyrm": 1.3, "leviathan": 1.4, "hydra": 1.15,
}


def read_pet_rows():
    """(index, element name, model path) of every row of the pet table."""
    rows = []
    with open(os.path.join(ROOT, "data", "GameTable", "PET"), encoding="utf-8") as fh:
        lines = [line.rstrip("\r\n") for line in fh if line.strip()]
    header = lines[0].split("|")
    ie, im = header.index("Element"), header.index("Modeling")
    for line in lines[1:]:
        cells = line.split("|")
        rows.append((int(cells[0]), ELEMENTS[int(cells[ie])], cells[im]))
    return rows


PET_ROWS = read_pet_rows()


def _creatures():
    first_element = {}
    for _, element, path in PET_ROWS:
        first_element.setdefault(path, element)
    out = []
    for folder, table, scale in (("monster", MONSTERS, MONSTER), ("boss", BOSSES, BOSS)):
        for name, (kind, features, element) in table.items():
            path = f"{folder}/{name}"
            size = round(scale * SIZES.get(name, 1), 3)
            out.append(dict(name=name, path=path, kind=kind, features=features.split(), scale=size,
                            boss=folder == "boss", element=element or first_element.get(path, "water")))
    return out


CREATURES = _creatures()

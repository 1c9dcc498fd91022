"""The drawn pieces creatures are built from. Creatures face left (towards the hero); light comes from
the upper left, so shade sits on the right and lower edges."""
from svg import Box, OUTLINE

WHITE = "#FFFFFF"
GOLD = "#F2C94C"
GOLD_SHADE = "#C08A2A"
SKIN = "#F5C9A0"

PALETTES = {
    # main, shade, accent (glow, eyes of dark things), light (highlights), belly
    "dark": dict(main="#6B4A9E", shade="#3E2A66", accent="#E07BF0", light="#9D7BC9", belly="#B9A3D9"),
    "fire": dict(main="#E0533A", shade="#9A2E22", accent="#F9C46B", light="#F58A5D", belly="#F9D9A0"),
    "light": dict(main="#F2C94C", shade="#C08A2A", accent="#FFFFFF", light="#FFE58A", belly="#FFF6D8"),
    "water": dict(main="#3A8FE0", shade="#1E5A99", accent="#9FE0F5", light="#7FB8F0", belly="#CFEAF7"),
    "wind": dict(main="#5CBF6A", shade="#2E7A3E", accent="#D8F59F", light="#9FE08A", belly="#E3F5C8"),
}
ELEMENTS = ["dark", "fire", "light", "water", "wind"]


def shadow(w, h):
    b = Box(w, h)
    b.ellipse(0.5, 0.5, 0.48, 0.4, "#000000", stroke=False, opacity=0.28)
    return b


def highlight(b, path, width=6):
    b.line(path, WHITE, width, opacity=0.35)


def blob_body(P, w, h):
    b = Box(w, h)
    b.path("M .06 .875 Q .02 .7 .11 .525 Q .26 .06 .5 .05 Q .74 .06 .89 .525 Q .98 .7 .94 .875 "
           "Q .92 .96 .8 .96 L .2 .96 Q .08 .96 .06 .875 Z", P["main"])
    b.path("M .75 .25 Q .88 .5 .93 .75 Q .94 .95 .75 .96 Q .88 .69 .75 .25 Z", P["shade"], False, 0.5)
    b.path("M .1 .85 Q .5 .97 .9 .85 Q .92 .95 .8 .96 L .2 .96 Q .08 .96 .1 .85 Z", P["shade"], False, 0.4)
    b.ellipse(0.31, 0.31, 0.09, 0.06, WHITE, False, 0.55)
    b.circle(0.22, 0.46, 0.025, WHITE, False, 0.5)
    return b


def blob_eyes(P, w, h):
    b = Box(w, h)
    for cx in (0.25, 0.75):
        b.ellipse(cx, 0.47, 0.11, 0.3, OUTLINE, False)
        b.ellipse(cx + 0.035, 0.35, 0.042, 0.085, WHITE, False)
    b.line("M .42 .83 Q .5 .97 .58 .83", OUTLINE, 3)
    return b


def round_body(P, w, h, belly=True, spots=False, shell=False, wool=False, bolt=False):
    """A roundish torso seen from the side, head end on the left."""
    b = Box(w, h)
    if wool:
        b.path("M .1 .5 Q .0 .3 .16 .2 Q .2 .04 .36 .1 Q .46 -.0 .58 .08 Q .72 .0 .8 .14 Q .98 .16 .94 .36 "
               "Q 1 .54 .92 .66 Q .96 .86 .78 .88 Q .68 1 .52 .92 Q .36 1 .24 .9 Q .04 .9 .08 .7 Q -.0 .6 .1 .5 Z",
               P["belly"])
        b.path("M .7 .14 Q .98 .16 .94 .36 Q 1 .54 .92 .66 Q .96 .86 .78 .88 Q .68 1 .52 .92 Q .86 .6 .7 .14 Z",
               P["light"], False, 0.6)
        for cx, cy in ((0.3, 0.4), (0.5, 0.3), (0.66, 0.5), (0.42, 0.62)):
            b.line(f"M {cx} {cy} Q {cx + 0.05} {cy - 0.06} {cx + 0.1} {cy}", P["light"], 3, 0.9)
        return b
    b.path("M .08 .5 Q .08 .1 .5 .08 Q .92 .1 .93 .5 Q .92 .92 .5 .93 Q .08 .92 .08 .5 Z", P["main"])
    b.path("M .62 .12 Q .95 .25 .92 .55 Q .88 .9 .5 .93 Q .86 .7 .62 .12 Z", P["shade"], False, 0.45)
    if belly:
        b.path("M .16 .62 Q .4 .9 .72 .8 Q .6 .94 .4 .92 Q .18 .85 .16 .62 Z", P["belly"], False, 0.9)
    if spots:
        for cx, cy in ((0.55, 0.3), (0.7, 0.45), (0.45, 0.5)):
            b.circle(cx, cy, 0.04, P["shade"], False, 0.6)
    if shell:
        b.path("M .1 .62 Q .12 .02 .55 .02 Q .98 .04 .95 .62 Z", P["shade"])
        for x0, x1 in ((0.22, 0.4), (0.42, 0.62), (0.64, 0.84)):
            b.path(f"M {x0} .55 Q {(x0 + x1) / 2} .2 {x1} .55 Z", P["main"], True)
        b.line("M .18 .62 L .9 .62", OUTLINE, 3)
    if bolt:
        b.path("M .56 .16 L .36 .5 L .5 .5 L .34 .86 L .68 .42 L .54 .42 L .7 .16 Z", GOLD)
    highlight(b, "M .2 .35 Q .28 .18 .45 .15")
    return b


def leg(P, w, h, color=None, hoof=False, claw=False):
    b = Box(w, h)
    b.path("M .2 .04 L .8 .04 Q .88 .04 .86 .2 L .78 .8 L .22 .8 L .14 .2 Q .12 .04 .2 .04 Z", color or P["main"])
    b.path("M .55 .08 L .8 .06 L .74 .8 L .56 .8 Z", P["shade"], False, 0.35)
    foot = OUTLINE if hoof else P["shade"]
    b.path("M .02 .78 Q .02 .7 .2 .7 L .8 .7 Q .96 .7 .96 .86 L .96 .97 L .02 .97 Z", foot)
    if claw:
        for x in (0.06, 0.3):
            b.path(f"M {x} .97 L {x - 0.06} 1 L {x + 0.1} .97 Z", WHITE, False)
    return b


def ghost_body(P, w, h, f):
    b = Box(w, h)
    b.path("M .14 .5 Q .12 .06 .5 .05 Q .88 .06 .86 .5 L .9 .86 Q .82 .98 .74 .86 Q .66 .98 .58 .86 "
           "Q .5 .98 .42 .86 Q .34 .98 .26 .86 Q .18 .98 .1 .86 Z", P["main"], True, None)
    b.path("M .64 .1 Q .88 .2 .86 .5 L .9 .86 Q .82 .98 .74 .86 Q .8 .5 .64 .1 Z", P["shade"], False, 0.45)
    if "flame" in f:
        b.path("M .3 .2 Q .34 .0 .5 .0 Q .46 .1 .6 .06 Q .72 .12 .7 .22 Z", P["accent"], False, 0.8)
    if "hood" in f:
        b.ellipse(0.42, 0.34, 0.22, 0.18, "#1B1430", False)
        b.ellipse(0.34, 0.34, 0.045, 0.03, P["accent"], False)
        b.ellipse(0.5, 0.34, 0.04, 0.03, P["accent"], False)
    else:
        eye = P["accent"] if "glow_eyes" in f else OUTLINE
        b.eye(0.32, 0.36, 0.06, eye, WHITE if eye == OUTLINE else OUTLINE)
        b.eye(0.52, 0.36, 0.055, eye, WHITE if eye == OUTLINE else OUTLINE)
        b.path("M .34 .5 Q .42 .58 .5 .5 Z", OUTLINE, False)
    highlight(b, "M .24 .3 Q .3 .14 .44 .12")
    return b


def wing(P, w, h, kind):
    b = Box(w, h)
    if kind == "bat":
        b.path("M .1 .95 Q .3 .3 .95 .05 Q .9 .5 .8 .6 Q .7 .55 .62 .7 Q .5 .65 .42 .82 Q .3 .78 .1 .95 Z",
               P["shade"])
        b.line("M .12 .92 L .92 .08 M .4 .62 L .62 .7 M .55 .42 L .8 .6", OUTLINE, 3, 0.6)
    elif kind == "moth":
        b.path("M .08 .92 Q .1 .1 .6 .04 Q .98 .06 .9 .4 Q .8 .62 .5 .66 Q .6 .86 .4 .96 Q .2 1 .08 .92 Z",
               P["light"])
        b.circle(0.58, 0.3, 0.14, P["main"])
        b.circle(0.58, 0.3, 0.06, P["accent"], False)
        b.circle(0.3, 0.8, 0.07, P["shade"], False, 0.7)
    elif kind == "angel":
        b.path("M .1 .95 Q .0 .3 .5 .04 Q 1 .0 .96 .2 Q .9 .3 .8 .3 Q .9 .4 .8 .5 Q .72 .5 .7 .52 "
               "Q .72 .66 .6 .66 Q .5 .86 .1 .95 Z", WHITE)
        b.line("M .2 .8 Q .4 .4 .8 .2 M .3 .84 Q .5 .6 .7 .52", "#C4C0D4", 4)
    else:  # feathered: a lighter covert over three layered flight feathers
        b.path("M .08 .94 Q .02 .4 .5 .1 Q .8 -.02 .97 .06 Q .98 .2 .84 .28 Q .94 .36 .84 .46 Q .74 .52 .68 .54 "
               "Q .74 .66 .6 .7 Q .5 .72 .46 .74 Q .44 .9 .28 .88 Q .18 .94 .08 .94 Z", P["main"])
        b.path("M .5 .1 Q .8 -.02 .97 .06 Q .98 .2 .84 .28 Q .94 .36 .84 .46 Q .74 .52 .68 .54 Q .74 .66 .6 .7 "
               "Q .5 .72 .46 .74 Q .7 .4 .5 .1 Z", P["shade"], False, 0.45)
        b.path("M .08 .94 Q .04 .5 .36 .24 Q .52 .34 .44 .5 Q .34 .76 .08 .94 Z", P["light"], False, 0.85)
        b.line("M .4 .5 L .84 .28 M .42 .58 L .7 .54 M .4 .66 L .48 .74", OUTLINE, 2.5, 0.5)
    return b


def tail(P, w, h, kind):
    b = Box(w, h)
    if kind == "stinger":
        b.path("M .1 .95 Q .2 .5 .5 .45 Q .8 .4 .8 .15 L .95 .05 L .9 .3 Q .88 .6 .5 .66 Q .3 .7 .3 .95 Z",
               P["main"])
        b.path("M .8 .15 L .92 .0 L .98 .16 Z", P["accent"])
    elif kind == "feather":
        b.path("M .02 .46 Q .5 .3 .86 .04 Q 1 .08 .94 .26 Q 1 .4 .9 .52 Q 1 .66 .9 .78 Q .94 .96 .8 .94 "
               "Q .5 .74 .02 .62 Z", P["shade"])
        b.line("M .1 .52 L .9 .26 M .1 .55 L .9 .52 M .1 .58 L .84 .8", P["light"], 2.5, 0.7)
    elif kind == "flame":
        b.path("M .05 .7 Q .3 .3 .6 .4 Q .7 .1 .95 .0 Q .85 .3 .98 .5 Q .8 .6 .9 .8 Q .5 1 .05 .9 Z",
               P["accent"])
        b.path("M .15 .75 Q .4 .5 .6 .6 Q .7 .7 .6 .85 Q .4 .92 .15 .82 Z", P["main"], False, 0.8)
    elif kind == "spiky":
        b.path("M .02 .5 Q .4 .3 .7 .4 Q .85 .45 .98 .3 L .9 .62 Q .6 .74 .3 .7 Q .1 .68 .02 .72 Z", P["main"])
        for x in (0.25, 0.45, 0.65):
            b.path(f"M {x} .42 L {x + 0.06} .14 L {x + 0.12} .4 Z", P["accent"])
        b.path("M .9 .3 L 1 .2 L .96 .5 Z", P["accent"])
    elif kind == "bushy":
        b.path("M .05 .6 Q .3 .2 .7 .12 Q 1 .1 .95 .4 Q .9 .7 .55 .8 Q .25 .86 .05 .8 Z", P["main"])
        b.path("M .7 .14 Q 1 .1 .95 .4 Q .9 .6 .72 .64 Q .9 .4 .7 .14 Z", P["belly"], False, 0.9)
    else:  # thin
        b.path("M .02 .55 Q .5 .45 .8 .2 Q .9 .1 .98 .2 Q .9 .4 .6 .65 Q .3 .8 .02 .75 Z", P["main"])
    return b


def arm(P, w, h, kind):
    """An arm hanging from its top (shoulder); the hand at the bottom."""
    b = Box(w, h)
    if kind == "pincer":
        b.path("M .35 .02 L .65 .02 L .62 .5 L .38 .5 Z", P["main"])
        b.path("M .5 .45 Q .02 .5 .08 .8 Q .14 1 .4 .98 L .34 .82 Q .22 .7 .4 .66 L .5 .72 Q .9 .7 .8 .5 Z",
               P["main"])
        b.path("M .5 .72 Q .8 .9 .44 .98 L .4 .86 Q .6 .84 .5 .72 Z", P["shade"])
    elif kind == "rock":
        b.path("M .2 .02 L .8 .02 L .86 .6 L .14 .6 Z", P["main"])
        b.path("M .04 .58 L .96 .58 L 1 .96 L 0 .96 Z", P["main"])
        b.path("M .6 .04 L .8 .02 L .86 .6 L .68 .6 Z", P["shade"], False, 0.5)
        b.line("M .3 .2 L .44 .34 L .38 .46 M .3 .72 L .5 .8", OUTLINE, 3, 0.6)
        b.circle(0.5, 0.3, 0.08, P["accent"], False, 0.9)
    elif kind == "sword":
        b.path("M .44 .55 L .56 .55 L .58 .98 L .5 1 L .42 .98 Z", "#DDE6EE")
        b.path("M .22 .5 L .78 .5 L .78 .56 L .22 .56 Z", GOLD)
        b.path("M .36 .02 L .64 .02 L .62 .46 L .38 .46 Z", P["main"])
        b.circle(0.5, 0.5, 0.13, P["belly"])
    elif kind == "staff":
        b.line("M .5 .45 L .5 1", "#6B4A2E", 9, None, "butt")
        b.circle(0.5, 0.93, 0.12, P["accent"])
        b.path("M .36 .02 L .64 .02 L .62 .46 L .38 .46 Z", P["main"])
        b.circle(0.5, 0.5, 0.13, P["belly"])
    else:  # claw / plain hand
        b.path("M .3 .02 L .7 .02 L .66 .78 L .34 .78 Z", P["main"])
        b.path("M .54 .04 L .7 .02 L .66 .78 L .56 .78 Z", P["shade"], False, 0.4)
        b.circle(0.5, 0.84, 0.18, P["belly"] if kind == "hand" else P["main"])
        if kind == "claw":
            b.path("M .36 .94 L .3 1 L .44 .98 Z M .56 .96 L .56 1 L .66 .96 Z", WHITE, False)
    return b


def humanoid_body(P, w, h, robe=False, armour=False):
    b = Box(w, h)
    if robe:
        b.path("M .3 .04 Q .5 0 .7 .04 L .94 .96 L .06 .96 Z", P["main"])
        b.path("M .6 .06 L .7 .04 L .94 .96 L .66 .96 Z", P["shade"], False, 0.45)
        b.line("M .4 .06 L .5 .4 L .6 .06", GOLD, 7)
        b.line("M .1 .9 L .9 .9", GOLD, 6)
    else:
        b.path("M .22 .1 Q .5 0 .78 .1 L .9 .75 Q .92 .98 .5 .98 Q .08 .98 .1 .75 Z",
               "#8C93A8" if armour else P["main"])
        b.path("M .66 .12 Q .74 .14 .78 .1 L .9 .75 Q .92 .98 .6 .98 Q .74 .75 .66 .12 Z", P["shade"], False, 0.45)
        if armour:
            b.path("M .3 .3 L .7 .3 L .64 .6 L .5 .68 L .36 .6 Z", P["main"])
        b.path("M .1 .64 L .9 .64 L .9 .76 L .1 .76 Z", "#6B4A2E")
        b.path("M .42 .62 L .58 .62 L .58 .78 L .42 .78 Z", GOLD)
    highlight(b, "M .24 .3 Q .3 .18 .4 .18")
    return b


def golem_body(P, w, h):
    b = Box(w, h)
    b.path("M .14 .14 L .3 .02 L .72 .02 L .88 .14 L .96 .7 L .8 .98 L .2 .98 L .04 .7 Z", P["main"])
    b.path("M .68 .04 L .72 .02 L .88 .14 L .96 .7 L .8 .98 L .6 .98 Q .84 .6 .68 .04 Z", P["shade"], False, 0.5)
    b.line("M .24 .3 L .36 .4 L .32 .56 M .7 .7 L .6 .8", OUTLINE, 3, 0.5)
    b.circle(0.48, 0.52, 0.1, P["accent"])
    b.circle(0.48, 0.52, 0.05, WHITE, False, 0.8)
    highlight(b, "M .22 .2 L .34 .1 L .5 .1")
    return b


def segment(P, w, h, fins=False):
    """A piece of a serpent or tentacle: a rounded bar along x (joint on the right end)."""
    b = Box(w, h)
    b.path("M .04 .5 Q .04 .08 .3 .08 L .8 .08 Q .98 .1 .98 .5 Q .98 .92 .8 .92 L .3 .92 Q .04 .92 .04 .5 Z",
           P["main"])
    b.path("M .1 .64 Q .5 .84 .94 .64 Q .92 .9 .8 .92 L .3 .92 Q .1 .9 .1 .64 Z", P["belly"], False, 0.9)
    for x in (0.3, 0.55, 0.8):
        b.line(f"M {x} .66 L {x} .9", P["shade"], 3, 0.6)
    if fins:
        b.path("M .25 .1 L .4 -.0 L .5 .1 Z M .55 .1 L .7 -.0 L .8 .1 Z", P["accent"])
    highlight(b, "M .2 .3 L .7 .26", 5)
    return b


def crab_body(P, w, h, f):
    b = Box(w, h)
    for i in range(3):
        x = 0.2 + i * 0.2
        b.line(f"M {x} .6 L {x - 0.1} .98 M {x + 0.2} .6 L {x + 0.3} .98", OUTLINE, 9)
        b.line(f"M {x} .6 L {x - 0.1} .98 M {x + 0.2} .6 L {x + 0.3} .98", P["shade"], 5)
    b.path("M .04 .55 Q .06 .12 .5 .1 Q .94 .12 .96 .55 Q .9 .8 .5 .82 Q .1 .8 .04 .55 Z", P["main"])
    b.path("M .64 .14 Q .94 .2 .96 .55 Q .9 .8 .56 .82 Q .86 .5 .64 .14 Z", P["shade"], False, 0.45)
    if "eyestalks" in f:
        b.line("M .26 .2 L .22 .02 M .42 .16 L .42 .0", OUTLINE, 4)
    b.eye(0.22, 0.08 if "eyestalks" in f else 0.4, 0.05)
    b.eye(0.42, 0.06 if "eyestalks" in f else 0.4, 0.045)
    b.line("M .24 .56 Q .32 .62 .4 .56", OUTLINE, 3)
    highlight(b, "M .16 .36 Q .24 .2 .4 .18")
    return b


def mantle(P, w, h, f):
    b = Box(w, h)
    b.path("M .16 .7 Q .06 .3 .5 .04 Q .94 .3 .84 .7 Q .8 .96 .5 .96 Q .2 .96 .16 .7 Z", P["main"])
    b.path("M .6 .1 Q .94 .3 .84 .7 Q .8 .96 .5 .96 Q .8 .6 .6 .1 Z", P["shade"], False, 0.45)
    for cx, cy in ((0.5, 0.3), (0.66, 0.45), (0.36, 0.44)):
        b.circle(cx, cy, 0.03, P["light"], False, 0.8)
    eye = P["accent"] if "glow_eyes" in f else OUTLINE
    b.eye(0.34, 0.72, 0.06, eye, WHITE if eye == OUTLINE else OUTLINE)
    b.eye(0.58, 0.72, 0.055, eye, WHITE if eye == OUTLINE else OUTLINE)
    if "crown" in f:
        b.path("M .34 .12 L .34 -.04 L .44 .04 L .5 -.06 L .56 .04 L .66 -.04 L .66 .12 Z", GOLD)
    highlight(b, "M .26 .5 Q .3 .26 .46 .16")
    return b


def aura(P, w, h):
    """A soft glow behind a boss, in its element's accent colour."""
    b = Box(w, h)
    b.items.append('<defs><radialGradient id="glow" cx="50%" cy="50%" r="50%">'
                   f'<stop offset="0" stop-color="{P["accent"]}" stop-opacity="0.55"/>'
                   f'<stop offset="0.6" stop-color="{P["main"]}" stop-opacity="0.25"/>'
                   f'<stop offset="1" stop-color="{P["main"]}" stop-opacity="0"/>'
                   '</radialGradient></defs>')
    b.ellipse(0.5, 0.5, 0.5, 0.5, "url(#glow)", stroke=False)
    return b

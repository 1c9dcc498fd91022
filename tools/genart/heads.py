"""Heads facing left, with the features that tell creatures apart."""
from shapes import GOLD, GOLD_SHADE, OUTLINE, SKIN, WHITE, highlight
from svg import Box


def head(P, w, h, f):
    """A head facing left; `f` is the set of feature names."""
    b = Box(w, h)
    behind_face(b, P, f)
    face(b, P, f)
    on_top(b, P, f)
    return b


def behind_face(b, P, f):
    """Ears, horns, manes, hair and hoods: drawn before the face."""
    if "ears_long" in f:
        for x, c in ((0.62, P["shade"]), (0.45, P["main"])):
            b.path(f"M {x - 0.06} .42 Q {x - 0.14} .02 {x + 0.02} .0 Q {x + 0.14} .05 {x + 0.1} .42 Z", c)
            b.path(f"M {x - 0.02} .36 Q {x - 0.06} .1 {x + 0.02} .06 Q {x + 0.07} .12 {x + 0.06} .36 Z",
                   P["belly"], False, 0.8)
    if "ears_point" in f:
        for x, c in ((0.7, P["shade"]), (0.46, P["main"])):
            b.path(f"M {x - 0.1} .36 L {x - 0.02} .08 L {x + 0.1} .36 Z", c)
            b.path(f"M {x - 0.05} .33 L {x - 0.02} .18 L {x + 0.04} .33 Z", P["belly"], False, 0.8)
    if "ears_round" in f:
        for x, c in ((0.72, P["shade"]), (0.42, P["main"])):
            b.circle(x, 0.3, 0.1, c)
    if "antlers" in f:
        for x, c in ((0.66, GOLD_SHADE), (0.46, "#E8D3A8")):
            b.line(f"M {x} .34 L {x + 0.02} .04 M {x + 0.01} .2 L {x - 0.12} .08 M {x + 0.015} .12 L {x + 0.14} .02",
                   OUTLINE, 11)
            b.line(f"M {x} .34 L {x + 0.02} .04 M {x + 0.01} .2 L {x - 0.12} .08 M {x + 0.015} .12 L {x + 0.14} .02",
                   c, 6)
    if "horns" in f:
        for x, c in ((0.66, "#E8D3A8"), (0.42, "#F5E6C8")):
            b.path(f"M {x - 0.06} .34 Q {x - 0.02} .12 {x + 0.12} .04 Q {x + 0.04} .2 {x + 0.07} .32 Z", c)
    if "curl_horns" in f:
        b.path("M .56 .34 Q .8 .12 .9 .36 Q .94 .58 .74 .6 Q .64 .56 .72 .48 Q .82 .46 .78 .36 Q .7 .28 .6 .4 Z",
               "#E8D3A8")
    if "mane" in f:
        b.path("M .5 .1 L .62 .18 L .78 .14 L .82 .28 L .96 .36 L .9 .5 L .99 .64 L .88 .74 L .9 .9 "
               "L .74 .9 L .64 1 L .52 .92 L .38 .99 L .3 .88 L .14 .9 L .14 .76 L .04 .66 L .12 .54 L .06 .4 "
               "L .2 .34 L .22 .18 L .38 .2 Z", P["shade"])
        b.line("M .62 .24 Q .8 .3 .86 .46 M .8 .62 Q .86 .72 .8 .82", P["accent"], 4, 0.7)
    if "crest" in f:
        b.path("M .5 .32 Q .56 .02 .76 .04 Q .66 .14 .7 .2 Q .86 .14 .96 .24 Q .8 .3 .66 .38 Z", P["shade"])
    if "longhair" in f:
        b.path("M .2 .56 Q .18 .22 .5 .2 Q .84 .22 .84 .56 Q .9 .8 .98 .98 L .6 .98 Q .7 .8 .66 .6 Z",
               P["shade"])
    if "hood" in f:
        b.path("M .12 .8 Q .06 .12 .52 .08 Q .96 .12 .92 .86 Q .5 1 .12 .8 Z", P["shade"])
    if "frog_eyes" in f:
        for x in (0.3, 0.56):
            b.circle(x, 0.34, 0.12, P["main"])
            b.circle(x, 0.33, 0.08, WHITE, False)
            b.circle(x - 0.02, 0.34, 0.045, OUTLINE, False)


def face(b, P, f):
    """A round face (or a helmet, or the dark inside of a hood) with its eyes, snout or beak."""
    skin = SKIN if "skin" in f else P["main"]
    if "helmet" in f:
        b.path("M .18 .6 Q .16 .2 .52 .18 Q .88 .2 .86 .62 Q .86 .94 .52 .94 Q .18 .94 .18 .6 Z", "#8C93A8")
        b.path("M .6 .22 Q .86 .3 .86 .62 Q .86 .92 .56 .94 Q .8 .6 .6 .22 Z", "#5A607A", False, 0.6)
        b.path("M .16 .5 L .62 .5 L .62 .62 L .16 .62 Z", OUTLINE, False)
        b.ellipse(0.28, 0.56, 0.05, 0.025, P["accent"], False)
        b.ellipse(0.46, 0.56, 0.05, 0.025, P["accent"], False)
        b.path("M .46 .2 Q .52 .0 .74 .04 Q .6 .1 .56 .2 Z", P["main"])
        highlight(b, "M .26 .36 Q .34 .26 .48 .25")
    elif "hood" in f:
        b.ellipse(0.45, 0.58, 0.27, 0.26, "#1B1430", False)
        b.ellipse(0.34, 0.56, 0.045, 0.03, P["accent"], False)
        b.ellipse(0.52, 0.56, 0.04, 0.03, P["accent"], False)
    else:
        b.circle(0.5, 0.6, 0.31, skin)
        b.path("M .72 .4 Q .84 .6 .74 .82 Q .6 .92 .46 .9 Q .74 .74 .72 .4 Z", P["shade"], False, 0.4)
        if "snout" in f:
            b.ellipse(0.24, 0.72, 0.15, 0.11, P["belly"])
            b.ellipse(0.13, 0.68, 0.04, 0.03, OUTLINE, False)
            b.line("M .18 .8 Q .26 .86 .34 .8", OUTLINE, 3)
        if "beak" in f:
            b.path("M .26 .6 Q .1 .62 .0 .74 Q .16 .78 .3 .76 Z", GOLD)
            b.line("M .05 .73 L .28 .69", OUTLINE, 2)
        if "fangs" in f:
            b.path("M .22 .8 L .26 .88 L .3 .8 Z M .34 .81 L .37 .88 L .4 .81 Z", WHITE)
        eye = P["accent"] if "glow_eyes" in f else OUTLINE
        b.eye(0.3, 0.55, 0.055, eye, WHITE if eye == OUTLINE else OUTLINE)
        b.eye(0.48, 0.55, 0.05, eye, WHITE if eye == OUTLINE else OUTLINE)
        if "longhair" in f:
            b.path("M .2 .5 Q .22 .26 .5 .26 Q .78 .26 .82 .5 Q .64 .4 .5 .44 Q .34 .36 .2 .5 Z", P["shade"])
        if "mask" in f:
            b.path("M .2 .5 Q .4 .44 .6 .5 L .58 .62 Q .46 .58 .36 .64 L .3 .8 L .24 .64 Z", P["shade"], False, 0.8)
            b.eye(0.3, 0.55, 0.05)
            b.eye(0.48, 0.55, 0.045)
        if "brows" in f:
            b.line("M .22 .45 L .36 .49 M .42 .48 L .55 .44", OUTLINE, 4)
        if "blush" in f:
            b.ellipse(0.56, 0.7, 0.05, 0.03, "#E0533A", False, 0.35)
        if "whiskers" in f:
            b.line("M .04 .66 L .2 .7 M .04 .76 L .2 .74", OUTLINE, 2)
        if "mouth" in f:
            b.line("M .28 .76 Q .36 .82 .44 .76", OUTLINE, 3)
        highlight(b, "M .3 .38 Q .4 .31 .52 .31")


def on_top(b, P, f):
    """What sits over the face: a unicorn's horn, a crown, a halo, a flame, antennae."""
    if "horn_single" in f:
        b.path("M .3 .36 L .18 .0 L .42 .32 Z", GOLD)
        b.line("M .24 .2 L .34 .24 M .21 .1 L .28 .14", GOLD_SHADE, 3)
    if "crown" in f:
        b.path("M .3 .3 L .3 .1 L .4 .2 L .5 .04 L .6 .2 L .7 .1 L .7 .3 Z", GOLD)
        b.circle(0.5, 0.24, 0.03, "#E0533A", False)
    if "halo" in f:
        b.ring(0.52, 0.1, 0.2, 0.05, "#FFE58A", 7)
    if "flame" in f:
        b.path("M .34 .34 Q .3 .14 .46 .0 Q .46 .16 .58 .12 Q .72 .2 .66 .34 Z", P["accent"])
    if "antennae" in f:
        b.line("M .36 .32 Q .2 .06 .06 .06 M .5 .3 Q .46 .04 .3 .0", OUTLINE, 3)
        b.circle(0.06, 0.06, 0.03, P["accent"])
        b.circle(0.3, 0.02, 0.025, P["accent"])


def golem_head(P, w, h, f):
    b = Box(w, h)
    b.path("M .14 .3 L .3 .14 L .76 .14 L .9 .3 L .86 .9 L .18 .9 Z", P["main"])
    b.path("M .7 .16 L .76 .14 L .9 .3 L .86 .9 L .66 .9 Z", P["shade"], False, 0.5)
    b.path("M .2 .46 L .62 .46 L .6 .62 L .22 .62 Z", OUTLINE, False)
    b.ellipse(0.3, 0.54, 0.06, 0.04, P["accent"], False)
    b.ellipse(0.5, 0.54, 0.05, 0.04, P["accent"], False)
    if "crown" in f:
        b.path("M .3 .16 L .3 0 L .4 .08 L .5 -.02 L .6 .08 L .7 0 L .7 .16 Z", GOLD)
    if "horns" in f:
        b.path("M .16 .3 L .02 .02 L .3 .18 Z M .82 .3 L .96 .02 L .7 .18 Z", "#E8D3A8")
    return b


def serpent_head(P, w, h, f):
    b = Box(w, h)
    if "crown" in f:
        b.path("M .42 .3 L .42 .08 L .52 .18 L .62 .02 L .72 .18 L .82 .08 L .82 .3 Z", GOLD)
    if "horns" in f:
        b.path("M .6 .3 Q .7 .0 .96 .02 Q .8 .14 .78 .34 Z", "#E8D3A8")
    if "fins" in f:
        b.path("M .6 .3 L .98 .1 L .9 .5 Z", P["accent"])
    b.path("M .02 .6 Q .04 .4 .3 .34 Q .6 .22 .84 .34 Q .98 .46 .96 .66 Q .9 .9 .6 .9 L .2 .86 "
           "Q .02 .82 .02 .6 Z", P["main"])
    b.path("M .04 .66 Q .4 .72 .9 .7 Q .86 .9 .6 .9 L .2 .86 Q .04 .82 .04 .66 Z", P["belly"], False, 0.9)
    b.line("M .06 .68 L .5 .7", OUTLINE, 3)
    b.path("M .14 .69 L .18 .78 L .22 .69 Z M .3 .7 L .33 .78 L .36 .7 Z", WHITE, False)
    eye = P["accent"] if "glow_eyes" in f else OUTLINE
    b.eye(0.42, 0.48, 0.05, eye, WHITE if eye == OUTLINE else OUTLINE)
    b.line("M .34 .4 L .5 .42", OUTLINE, 4)
    b.circle(0.08, 0.55, 0.015, OUTLINE, False)
    highlight(b, "M .3 .42 Q .5 .32 .7 .34", 5)
    return b


def crown(w, h):
    b = Box(w, h)
    b.path("M .14 .9 L .14 .3 L .32 .56 L .5 .14 L .68 .56 L .86 .3 L .86 .9 Z", GOLD)
    b.path("M .5 .2 L .68 .56 L .86 .3 L .86 .9 L .6 .9 Z", GOLD_SHADE, False, 0.5)
    b.circle(0.5, 0.72, 0.08, "#E0533A", False)
    return b

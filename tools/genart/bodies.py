"""Archetype layouts: the parts of each kind of creature, placed in model units (y up, origin between the
feet), scaled by `s`. Every part carries a role the animation builder keys on."""
import heads as hd
import shapes as sh

DIM = "C4C0D4"  # tint of the far-side limbs


def part(name, box, role, x, y, w, h, s, px=0.5, py=0.5, depth=2, parent="root", rot=0, color=None,
         sprite=None):
    return dict(name=name, box=box, role=role, x=x * s, y=y * s, w=w * s, h=h * s, px=px, py=py, depth=depth,
                parent=parent, rot=rot, color=color, sprite=sprite)


def joint(name="root", parent=None, x=0, y=0):
    return dict(name=name, box=None, role=name, x=x, y=y, w=0, h=0, px=0.5, py=0.5, depth=0, parent=parent,
                rot=0, color=None, sprite=None)


def ground(s, width):
    return [joint(), part("shadow", sh.shadow(width, width * 0.25), "shadow", 0, 0, width, width * 0.25, s,
                          depth=0)]


def pair(name, make, role, xs, y, w, h, s, **kw):
    """A far and a near copy of a limb: the far one dimmed and behind the body, sharing one sprite."""
    box = make(w * s, h * s)
    far = part(name + "_back", box, role + "B", xs[1], y, w, h, s, color=DIM, sprite=name, depth=1, **kw)
    near = part(name + "_front", None, role + "F", xs[0], y, w, h, s, sprite=name, depth=4, **kw)
    return [far, near]


def blob(P, f, s):
    return ground(s, 120) + [
        part("body", sh.blob_body(P, 120 * s, 96 * s), "body", 0, 2, 120, 96, s, py=0.04, depth=1),
        part("eyes", sh.blob_eyes(P, 56 * s, 28 * s), "head", -14, 48, 56, 28, s, depth=2, parent="body"),
    ]


def critter(P, f, s):
    ps = ground(s, 110)
    ps += pair("foot", lambda w, h: sh.leg(P, w, h), "leg", (-22, 18), 22, 30, 22, s, px=0.5, py=0.9)
    ps += [
        part("body", sh.round_body(P, 100 * s, 80 * s, spots="spots" in f), "body", 0, 8, 100, 80, s, py=0.06),
        part("head", hd.head(P, 84 * s, 84 * s, f), "head", -30, 54, 84, 84, s, py=0.22, parent="body",
             depth=5),
        part("tail", sh.tail(P, 40 * s, 32 * s, "bushy"), "tail", 44, 30, 40, 32, s, px=0.08, parent="body",
             depth=1),
    ]
    return ps


def quadruped(P, f, s):
    long_body = "wings" in f or "longneck" in f
    bw = 150 if long_body else 130
    ps = ground(s, bw + 10)
    legs = (-40, -24), (36, 52)
    ps += pair("leg_fore", lambda w, h: sh.leg(P, w, h, hoof="hooves" in f, claw="claws" in f), "leg", legs[0],
               50, 26, 54, s, py=0.95)
    ps += pair("leg_hind", lambda w, h: sh.leg(P, w, h, hoof="hooves" in f, claw="claws" in f), "legH", legs[1],
               50, 28, 54, s, py=0.95)
    body = sh.round_body(P, bw * s, 80 * s, spots="spots" in f, shell="shell" in f, wool="wool" in f)
    ps.append(part("body", body, "body", 4, 70, bw, 80, s, depth=3))
    neck_y = 56 if "longneck" in f else 34
    if "dragonhead" in f:
        ps.append(part("neck", sh.segment(P, 76 * s, 36 * s), "seg", -bw * 0.3, 16, 76, 36, s, px=0.92,
                       parent="body", rot=-48, depth=5))
        ps.append(part("head", hd.serpent_head(P, 104 * s, 78 * s, f), "head", -62, 4, 104, 78, s,
                       px=0.8, py=0.3, parent="neck", rot=48, depth=6))
    else:
        hs = 100 if "mane" in f else 84
        ps.append(part("head", hd.head(P, hs * s, hs * s, f), "head", -bw * 0.4, neck_y, hs, hs, s, px=0.62,
                       py=0.3, parent="body", depth=6))
    tails = {"spikes": "spiky", "flametail": "flame", "thintail": "thin"}
    kind = next((k for feature, k in tails.items() if feature in f), "bushy")
    tw, th = (38, 28) if "shorttail" in f else (70, 48)
    ps.append(part("tail", sh.tail(P, tw * s, th * s, kind), "tail", bw * 0.45, 8, tw, th, s, px=0.05,
                   parent="body", depth=2, rot=0 if kind == "spiky" else 24))
    if "wings" in f:
        wk = "bat" if "batwings" in f else "feather"
        box = sh.wing(P, 130 * s, 110 * s, wk)
        ps.append(part("wing_back", box, "wing", 6, 24, 130, 110, s, px=0.1, py=0.06, parent="body", depth=0,
                       rot=-8, color=DIM, sprite="wing"))
        ps.append(part("wing_front", None, "wing", 20, 18, 130, 110, s, px=0.1, py=0.06, parent="body", depth=7,
                       rot=4, sprite="wing"))
    return ps


def bird(P, f, s):
    hover = 50
    ps = ground(s, 90)
    ps.append(part("body", sh.round_body(P, 80 * s, 90 * s, bolt="bolts" in f), "body", 0, 44 + hover, 80, 90, s,
                   depth=3))
    hf = f if "moth" in f or "skin" in f else f | {"beak"}
    ps.append(part("head", hd.head(P, 76 * s, 76 * s, hf), "head", -22, 30, 76, 76, s, py=0.3, parent="body",
                   depth=6))
    wk = "moth" if "moth" in f else ("angel" if "angelwings" in f else "feather")
    ww, wh = (110, 96) if "moth" in f else (92, 80)
    box = sh.wing(P, ww * s, wh * s, wk)
    ps.append(part("wing_back", box, "wing", 4, 12, ww, wh, s, px=0.1, py=0.06, parent="body", depth=1, rot=-6,
                   color=DIM, sprite="wing"))
    ps.append(part("wing_front", None, "wing", 14, 6, ww, wh, s, px=0.1, py=0.06, parent="body", depth=7, rot=6,
                   sprite="wing"))
    if "moth" not in f:
        ps.append(part("tail", sh.tail(P, 50 * s, 34 * s, "feather"), "tail", 30, -30, 50, 34, s, px=0.05,
                       parent="body", depth=2, rot=-35))
        ps += pair("talon", lambda w, h: sh.leg(P, w, h, claw=True), "talon", (-8, 10), -34, 16, 30, s, py=0.95,
                   parent="body")
    return ps


def floater(P, f, s):
    hover = 36
    ps = ground(s, 90)
    ps.append(part("body", sh.ghost_body(P, 96 * s, 116 * s, f), "body", 0, hover, 96, 116, s, py=0.02,
                   depth=3))
    if "arms" in f:
        ps += pair("arm", lambda w, h: sh.arm(P, w, h, "claw"), "arm", (-36, 32), 64, 24, 40, s, py=0.95,
                   parent="body", rot=-35)
    if "crown" in f:
        ps.append(part("crown", hd.crown(60 * s, 60 * s), "head",
                       -6, 108, 60, 60, s, py=0.3, parent="body", depth=6))
    return ps


def humanoid(P, f, s):
    hover = 30 if "robe" in f else 0
    ps = ground(s, 110)
    weapon = "staff" if "staff" in f else ("sword" if "sword" in f else "claw")
    if "robe" not in f:
        ps += pair("leg", lambda w, h: sh.leg(P, w, h), "leg", (-12, 14), 62, 32, 66, s, py=0.94)
        body_y = 56
    else:
        body_y = 10 + hover
    bh = 150 if "robe" in f else 100
    ps.append(part("body", sh.humanoid_body(P, 90 * s, bh * s, robe="robe" in f, armour="armour" in f), "body",
                   0, body_y, 90, bh, s, py=0.04, depth=3))
    top = bh * 0.92
    ps.append(part("head", hd.head(P, 96 * s, 96 * s, f | {"skin"} if "skin" in f else f), "head", -4, top, 96,
                   96, s, py=0.1, parent="body", depth=5))
    ps.append(part("arm_back", sh.arm(P, 40 * s, 100 * s, "hand"), "armB", 24, top - 14, 40, 100, s, py=0.92,
                   parent="body", depth=1, rot=20, color=DIM))
    ah = 150 if weapon != "claw" else 96
    ps.append(part("arm_front", sh.arm(P, 50 * s, ah * s, weapon), "armF" if weapon == "claw" else "weapon", -12,
                   top - 14, 50, ah, s, py=0.92,
                   parent="body", depth=6, rot=-40))
    if "wings" in f:
        wk = "bat" if "batwings" in f else "angel"
        ps.append(part("wing_back", sh.wing(P, 110 * s, 100 * s, wk), "wing", 20, top - 20, 110, 100, s, px=0.1,
                       py=0.06, parent="body", depth=0, rot=10, sprite="wing"))
    return ps


def golem(P, f, s):
    ps = ground(s, 150)
    ps += pair("leg", lambda w, h: sh.leg(P, w, h), "leg", (-28, 30), 50, 44, 54, s, py=0.94)
    ps.append(part("body", sh.golem_body(P, 140 * s, 130 * s), "body", 0, 40, 140, 130, s, py=0.04, depth=3))
    ps.append(part("head", hd.golem_head(P, 70 * s, 66 * s, f), "head", -10, 118, 70, 66, s, py=0.1,
                   parent="body", depth=5))
    box = sh.arm(P, 56 * s, 110 * s, "rock")
    ps.append(part("arm_back", box, "armB", 56, 104, 56, 110, s, py=0.96, parent="body", depth=1, color=DIM,
                   sprite="arm", rot=6))
    ps.append(part("arm_front", None, "armF", -58, 104, 56, 110, s, py=0.96, parent="body", depth=6,
                   sprite="arm", rot=-6))
    return ps


def serpent(P, f, s):
    ps = ground(s, 140)
    fins = "fins" in f
    seg = sh.segment(P, 80 * s, 44 * s, fins=fins)
    ps.append(part("coil", seg, "body", 64, 22, 80, 44, s, px=0.92, depth=3, sprite="segment"))
    ps.append(part("coil_mid", None, "seg", -56, 0, 80, 44, s, px=0.92, parent="coil", rot=-62, depth=2,
                   sprite="segment"))
    ps.append(part("coil_top", None, "seg", -56, 0, 76, 42, s, px=0.92, parent="coil_mid", rot=-70, depth=1,
                   sprite="segment"))
    if "naga" in f:
        # a robed upper body rising from the coil, with a crowned head and a staff
        ps.append(part("torso", sh.humanoid_body(P, 76 * s, 84 * s, armour=True), "torso", -60, 0, 76, 84, s,
                       py=0.04, parent="coil_top", rot=132, depth=5))
        ps.append(part("head", hd.head(P, 84 * s, 84 * s, f | {"skin"}), "head", -4, 74, 84, 84, s, py=0.1,
                       parent="torso", depth=6))
        ps.append(part("arm_front", sh.arm(P, 44 * s, 130 * s, "staff"), "weapon", -12, 64, 44, 130, s, py=0.92,
                       parent="torso", depth=7, rot=-40))
    else:
        ps.append(part("head", hd.serpent_head(P, 96 * s, 72 * s, f), "head", -52, 4, 96, 72, s, px=0.82,
                       py=0.35, parent="coil_top", rot=132, depth=5))
    if "wings" in f:
        box = sh.wing(P, 96 * s, 84 * s, "feather")
        ps.append(part("wing_back", box, "wing", -26, 8, 96, 84, s, px=0.1, py=0.06, parent="coil_top",
                       depth=0, rot=150, color=DIM, sprite="wing"))
        ps.append(part("wing_front", None, "wing", -20, -4, 96, 84, s, px=0.1, py=0.06, parent="coil_top",
                       depth=4, rot=138, sprite="wing"))
    if "hydra" in f:
        # two more necks fanning out from the same point as the top coil, each with its own head
        for side, turn, length, depth in (("left", 44, 96, 6), ("mid", -34, 120, 2)):
            total = -62 + turn
            ps.append(part(f"neck_{side}", None, "seg", -56, 0, length, 40, s, px=0.92, parent="coil_mid",
                           rot=turn, depth=depth, sprite="segment"))
            ps.append(part(f"head_{side}", None, "head2", -length * 0.84, 4, 88, 66, s, px=0.82, py=0.35,
                           parent=f"neck_{side}", rot=-total, depth=depth + 1, sprite="head"))
    if "tail_fin" in f:
        ps.append(part("tail", sh.tail(P, 50 * s, 40 * s, "feather"), "tail", -8, 4, 50, 40, s, px=0.05,
                       parent="coil", depth=2, rot=20))
    return ps


def cephalopod(P, f, s):
    hover = 70
    ps = ground(s, 150)
    ps.append(part("body", sh.mantle(P, 130 * s, 140 * s, f), "body", 0, hover, 130, 140, s, py=0.1, depth=3))
    seg = sh.segment(P, 96 * s, 28 * s)
    for i, (x, r) in enumerate(((-40, 60), (-14, 80), (14, 100), (40, 120))):
        ps.append(part(f"tentacle_{i}", seg if i == 0 else None, "tentacle", x, 20, 96, 28, s, px=0.92,
                       parent="body", rot=r, depth=2 if i % 2 else 4, sprite="tentacle"))
    return ps


def crawler(P, f, s):
    ps = ground(s, 140)
    ps.append(part("body", sh.crab_body(P, 130 * s, 80 * s, f), "body", 0, 0, 130, 80, s, py=0.0, depth=3))
    box = sh.arm(P, 48 * s, 66 * s, "pincer")
    ps.append(part("claw_back", box, "armB", -30, 50, 48, 66, s, py=0.95, parent="body", depth=1, color=DIM,
                   sprite="claw", rot=-60))
    ps.append(part("claw_front", None, "armF", -54, 40, 48, 66, s, py=0.95, parent="body", depth=5,
                   sprite="claw", rot=-50))
    if "stinger" in f:
        ps.append(part("tail", sh.tail(P, 80 * s, 96 * s, "stinger"), "tail", 50, 40, 80, 96, s, px=0.1, py=0.05,
                       parent="body", depth=2))
    return ps


ARCHETYPES = dict(blob=blob, critter=critter, quadruped=quadruped, bird=bird, floater=floater,
                  humanoid=humanoid, golem=golem, serpent=serpent, cephalopod=cephalopod, crawler=crawler)

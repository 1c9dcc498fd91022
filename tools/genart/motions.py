"""The states every creature plays, built from the roles of its parts. Creatures face left: a lunge goes
towards -x, leaning forward is a positive (counter-clockwise) turn, a knock-back goes towards +x."""

LOOPING = ("idle", "run")


class Tracks:
    def __init__(self, parts):
        self.base = {p["name"]: p for p in parts}
        self.tracks = {}

    def key(self, name, t, ease=None, **values):
        """A keyframe; x, y and rot are offsets from the part's base, sx, sy and alpha absolute."""
        if name not in self.base:
            return
        p = self.base[name]
        k = {"t": round(t, 3)}
        for ch, v in values.items():
            if ch in ("x", "y", "rot"):
                v += p[ch]
            k[ch] = round(v, 1) if ch in ("x", "y", "rot") else round(v, 3)
        if ease:
            k["ease"] = ease
        self.tracks.setdefault(name, []).append(k)

    def keys(self, name, ch, times, values, ease=None):
        for t, v in zip(times, values):
            self.key(name, t, ease, **{ch: v})


def names(parts, *roles):
    return [p["name"] for p in parts if p["role"] in roles]


def visible(parts):
    return [p["name"] for p in parts if p["box"] is not None or p["sprite"]]


def state(duration, tracks, loop=False, nxt=None, speed=None):
    st = {"duration": duration, "loop": loop}
    if nxt:
        st["next"] = nxt
    if speed:
        st["speedParam"] = speed
    st["tracks"] = tracks.tracks
    return st


def appear(parts, s, boss):
    tr = Tracks(parts)
    d = 1.0 if boss else 0.6
    for n in visible(parts):
        tr.key(n, 0, alpha=0)
        tr.key(n, d * 0.35, alpha=1)
    if boss:
        tr.key("root", 0, "easeOutBack", sx=0.4, sy=0.4)
        tr.key("root", 0.45, "easeInOutQuad", sx=1.12, sy=1.12)
        tr.key("root", 0.7, sx=1, sy=1)
        for n in names(parts, "head"):
            tr.keys(n, "rot", (0, 0.45, 0.6, 0.85, 1.0), (0, 0, -14, -14, 0), "easeInOutQuad")
        for n in names(parts, "wing"):
            tr.keys(n, "rot", (0, 0.45, 0.6, 0.85, 1.0), (0, 0, -30, -30, 0), "easeInOutQuad")
    else:
        tr.key("root", 0, "easeInQuad", y=160 * s)
        tr.key("root", 0.3, y=0)
        for n in names(parts, "body"):
            tr.keys(n, "sy", (0.3, 0.38, 0.6), (1, 0.82, 1), "easeOutBack")
        tr.keys("shadow", "sx", (0, 0.3), (0.2, 1), "easeOutQuad")
    return state(d, tr, nxt="idle")


def idle(parts, s, boss, kind, hover):
    tr = Tracks(parts)
    d = 1.4 if boss else 1.0
    h = d / 2
    T = (0, h, d)
    sine = "easeInOutSine"
    if kind == "blob":
        tr.keys("body", "sx", T, (1, 1.08, 1), sine)
        tr.keys("body", "sy", T, (1, 0.9, 1), sine)
        tr.keys("eyes", "y", T, (0, -3 * s, 0), sine)
    else:
        for n in names(parts, "body"):
            tr.keys(n, "y", T, (0, 3 * s, 0), sine)
    if hover:
        tr.keys("root", "y", T, (0, 8 * s, 0), sine)
        tr.keys("shadow", "sx", T, (1, 0.85, 1), sine)
    for n in names(parts, "head", "head2"):
        tr.keys(n, "rot", T, (0, -4, 0), sine)
    for n in names(parts, "seg"):
        tr.keys(n, "rot", T, (0, 5, 0), sine)
    flap = (0, d / 4, h, 3 * d / 4, d)
    for n in names(parts, "wing"):
        tr.keys(n, "rot", flap, (0, -22, 0, -22, 0) if kind == "bird" else (0, -10, 0, -10, 0), sine)
    for n in names(parts, "tail"):
        tr.keys(n, "rot", T, (0, 8, 0), sine)
    for i, n in enumerate(names(parts, "tentacle")):
        tr.keys(n, "rot", T, (0, 8 if i % 2 else -8, 0), sine)
    for n in names(parts, "armF", "armB", "arm", "weapon"):
        tr.keys(n, "rot", T, (0, 4, 0), sine)
    for n in names(parts, "aura"):
        tr.keys(n, "sx", T, (1, 1.06, 1), sine)
        tr.keys(n, "sy", T, (1, 1.06, 1), sine)
        tr.keys(n, "alpha", T, (1, 0.75, 1), sine)
    return state(d, tr, loop=True)


def run(parts, s, boss, kind):
    tr = Tracks(parts)
    d = 0.5
    T = (0, 0.125, 0.25, 0.375, 0.5)
    sine = "easeInOutSine"
    legs = names(parts, "legF", "legB", "legHF", "legHB", "talonF", "talonB")
    for i, n in enumerate(legs):
        sign = 1 if i % 2 == 0 else -1
        tr.keys(n, "rot", (0, 0.25, 0.5), (28 * sign, -28 * sign, 28 * sign), sine)
    if kind == "blob":
        tr.keys("body", "y", T, (0, 24 * s, 0, 24 * s, 0), "easeOutQuad")
        tr.keys("body", "sy", T, (0.85, 1.1, 0.85, 1.1, 0.85))
    else:
        for n in names(parts, "body"):
            tr.keys(n, "y", T, (0, 6 * s, 0, 6 * s, 0))
            tr.keys(n, "rot", (0, 0.5), (6, 6))
    for n in names(parts, "wing"):
        tr.keys(n, "rot", T, (0, -28, 0, -28, 0), sine)
    for n in names(parts, "tail", "seg"):
        tr.keys(n, "rot", (0, 0.25, 0.5), (-8, 8, -8), sine)
    for i, n in enumerate(names(parts, "tentacle")):
        tr.keys(n, "rot", (0, 0.25, 0.5), (14, -14, 14) if i % 2 else (-14, 14, -14), sine)
    tr.keys("shadow", "sx", T, (1, 0.9, 1, 0.9, 1))
    return state(d, tr, loop=True)


def attack(parts, s, boss, kind):
    tr = Tracks(parts)
    # Pets strike every 0.5 s and a boss's blow lands 0.5 s after its attack starts: the swing connects at
    # 0.36 s and is back at rest by 0.5 s, so a burst of attacks loops without a jump.
    d = 0.5
    w, hit, back = 0.18, 0.36, d
    reach = (70 if boss else 44) * s / (2 if boss else 1)
    tr.key("root", 0, "easeOutQuad", x=0)
    tr.key("root", w, "easeInQuad", x=12 * s)
    tr.key("root", hit, "easeOutQuad", x=-reach)
    tr.key("root", back, x=0)
    lean = 6 if kind in ("serpent", "blob") else 12
    for n in names(parts, "body"):
        tr.keys(n, "rot", (0, w, hit, back), (0, -lean, lean, 0), "easeInOutQuad")
        if kind == "blob":
            tr.keys(n, "sx", (0, w, hit, back), (1, 1.2, 0.9, 1))
            tr.keys(n, "sy", (0, w, hit, back), (1, 0.8, 1.15, 1))
    for n in names(parts, "head", "head2"):
        tr.keys(n, "rot", (0, w, hit, back), (0, -14, 20, 0), "easeInOutQuad")
    # A weapon is raised behind the head and brought over the top down in front; a bare arm punches.
    for n in names(parts, "weapon"):
        tr.keys(n, "rot", (0, w, hit, back), (0, 190, 330, 360), "easeInOutQuad")
    for n in names(parts, "armF", "arm"):
        tr.keys(n, "rot", (0, w, hit, back), (0, 60, -50, 0), "easeInOutQuad")
    for n in names(parts, "armB"):
        tr.keys(n, "rot", (0, w, hit, back), (0, 30, -30, 0), "easeInOutQuad")
    for n in names(parts, "wing"):  # flared up in the wind-up, beaten down on the blow
        tr.keys(n, "rot", (0, w, hit, back), (0, 14, -26, 0), "easeInOutQuad")
    for n in names(parts, "tail"):
        tr.keys(n, "rot", (0, w, hit, back), (0, 20, -30, 0), "easeInOutQuad")
    for n in names(parts, "seg"):
        tr.keys(n, "rot", (0, w, hit, back), (0, -10, 14, 0), "easeInOutQuad")
    for n in names(parts, "torso"):  # stays nearly upright on a coil that bends under it
        tr.keys(n, "rot", (0, w, hit, back), (0, 20, -20, 0), "easeInOutQuad")
    for i, n in enumerate(names(parts, "tentacle")):
        tr.keys(n, "rot", (0, w, hit, back), (0, 20, -40 + 10 * i, 0), "easeInOutQuad")
    for n in names(parts, "legF", "legHF"):
        tr.keys(n, "rot", (0, w, hit, back), (0, -10, 20, 0))
    tr.keys("shadow", "sx", (0, w, hit, back), (1, 1.05, 0.9, 1))
    return state(d, tr, nxt="idle", speed="attackspeed")


def attacked(parts, s, boss, kind):
    tr = Tracks(parts)
    d = 0.3
    push = (8 if boss else 14) * s / (2 if boss else 1)
    tr.keys("root", "x", (0, 0.08, d), (0, push, 0), "easeOutQuad")
    for n in names(parts, "body"):
        tr.keys(n, "rot", (0, 0.08, d), (0, -8, 0), "easeOutQuad")
        if kind == "blob":
            tr.keys(n, "sx", (0, 0.08, d), (1, 1.2, 1), "easeOutBack")
            tr.keys(n, "sy", (0, 0.08, d), (1, 0.8, 1), "easeOutBack")
    for n in names(parts, "head", "head2"):
        tr.keys(n, "rot", (0, 0.08, d), (0, -12, 0), "easeOutQuad")
    for n in names(parts, "wing", "tail", "armF", "armB", "arm", "weapon"):
        tr.keys(n, "rot", (0, 0.08, d), (0, 14, 0), "easeOutQuad")
    for n in names(parts, "head", "eyes"):
        if kind == "blob":
            tr.keys(n, "sy", (0, 0.05, 0.2, d), (1, 0.2, 0.2, 1))
    return state(d, tr, nxt="idle")


def die(parts, s, boss, kind, hover):
    tr = Tracks(parts)
    d = 1.3 if boss else 0.8
    fade0, fade1 = d * 0.45, d
    if boss:
        shake = 2.5 * s
        tr.keys("root", "x", (0, 0.08, 0.16, 0.24, 0.32, 0.4), (0, shake, -shake, shake, -shake, 0))
    else:
        tr.keys("root", "x", (0, d * 0.5), (0, 16 * s), "easeOutQuad")
    if hover:
        tr.keys("root", "y", (0, d * 0.6), (0, -tr.base["body"]["y"] * 0.6), "easeInQuad")
    for n in names(parts, "body"):
        if kind == "blob":
            tr.keys(n, "sx", (0, d * 0.5), (1, 1.6), "easeInQuad")
            tr.keys(n, "sy", (0, d * 0.5), (1, 0.1), "easeInQuad")
        else:
            tr.keys(n, "rot", (0, d * 0.5, d * 0.6), (0, -28, -24), "easeInQuad")
    for n in names(parts, "head", "head2"):
        tr.keys(n, "rot", (0, d * 0.5), (0, -24), "easeInQuad")
    for n in names(parts, "wing", "tail", "seg", "armF", "armB", "arm", "weapon", "tentacle"):
        tr.keys(n, "rot", (0, d * 0.5), (0, 20), "easeInQuad")
    for n in visible(parts):
        tr.key(n, fade0, alpha=1)
        tr.key(n, fade1, alpha=0)
    return state(d, tr)


def build_states(parts, s, boss, kind, hover):
    return {
        "appear": appear(parts, s, boss),
        "idle": idle(parts, s, boss, kind, hover),
        "run": run(parts, s, boss, kind),
        "attack": attack(parts, s, boss, kind),
        "attacked": attacked(parts, s, boss, kind),
        "die": die(parts, s, boss, kind, hover),
    }

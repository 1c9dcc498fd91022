# Writes the 15 horizontally tileable stage backgrounds bg1..bg15 (1280 x 1316) into the given folder:
# python3 backgrounds.py assets/sprites
import math, random, sys
W, H = 1280, 1316
GROUND = 800  # where the fighters stand (svg y)

def shade(hexcolor, f):
    c = [int(hexcolor[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(v * f))) for v in c)

def castle_wall(y, s, c, window):
    out = '<rect x="0" y="%.1f" width="%d" height="%.1f" fill="%s"/>' % (y - 90 * s, W, 90 * s, c)
    out += "".join('<rect x="%d" y="%.1f" width="22" height="%.1f" fill="%s"/>' % (x, y - 108 * s, 18 * s, c) for x in range(0, W, 44))
    out += "".join('<rect x="%d" y="%.1f" width="8" height="14" rx="4" fill="%s" opacity="0.8"/>' % (x, y - 60 * s, window) for x in range(70, W, 180))
    return out

def volcano(x, y, s, c, glow):
    return ('<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="%s"/>' % (x - 260 * s, y, x - 50 * s, y - 230 * s, x + 50 * s, y - 230 * s, x + 260 * s, y, c) +
            '<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Z" fill="%s" opacity="0.85"/>' % (x - 50 * s, y - 230 * s, x - 20 * s, y - 150 * s, x - 40 * s, y - 60 * s, x + 50 * s, y - 230 * s, glow) +
            '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" opacity="0.35"/>' % (x, y - 250 * s, 90 * s, 40 * s, glow))

def arch(x, y, s, c):
    return ('<path d="M%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Z" fill="%s"/>' % (
        x - 90 * s, y, x - 90 * s, y - 140 * s, x, y - 230 * s, x + 90 * s, y - 140 * s, x + 90 * s, y, x + 55 * s, y, x + 55 * s, y - 120 * s, x, y - 180 * s, x - 55 * s, y - 120 * s, x - 55 * s, y, c))

def ridge(base, waves, step=16, sharp=0.0, bottom=H):
    pts = []
    for i in range(0, W // step + 1):
        x = i * step
        y = base
        for k, a, ph in waves:
            s = math.sin(2 * math.pi * k * x / W + ph)
            if sharp:
                s = (1 - sharp) * s + sharp * (1 - 2 * abs(math.sin(math.pi * k * x / W + ph / 2)))
            y -= a * s
        pts.append((x, y))
    d = "M0 %d " % bottom + " ".join("L%.1f %.1f" % p for p in pts) + " L%d %d Z" % (W, bottom)
    return d

def wrap(xs, width=120):
    out = []
    for x in xs:
        out.append(x)
        if x < width: out.append(x + W)
        if x > W - width: out.append(x - W)
    return out

def grad(id_, stops):
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (o, c) for o, c in stops)
    return '<linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%">%s</linearGradient>' % (id_, s)

def round_tree(x, y, s, trunk, crown, light):
    return ('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="3" fill="%s"/>' % (x - 5 * s, y - 40 * s, 10 * s, 42 * s, trunk) +
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x, y - 62 * s, 34 * s, crown) +
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x - 22 * s, y - 44 * s, 22 * s, crown) +
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x + 22 * s, y - 46 * s, 24 * s, crown) +
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="0.5"/>' % (x - 10 * s, y - 74 * s, 14 * s, light))

def pine(x, y, s, c, trunk):
    return ('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (x - 4 * s, y - 20 * s, 8 * s, 22 * s, trunk) +
            "".join('<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="%s"/>' % (
                x - (34 - i * 8) * s, y - (16 + i * 34) * s, x, y - (70 + i * 34) * s, x + (34 - i * 8) * s, y - (16 + i * 34) * s, c)
                for i in range(3)))

def willow(x, y, s, trunk, leaf):
    out = '<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z" fill="%s"/>' % (
        x - 7 * s, y, x - 2 * s, y - 60 * s, x - 10 * s, y - 110 * s, x + 4 * s, y - 112 * s, x + 6 * s, y - 60 * s, x + 8 * s, y, trunk)
    out += '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>' % (x, y - 110 * s, 58 * s, 30 * s, leaf)
    for i in range(-4, 5):
        out += '<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f" stroke="%s" stroke-width="%.1f" fill="none" stroke-linecap="round"/>' % (
            x + i * 12 * s, y - 108 * s, x + i * 15 * s, y - 70 * s, x + i * 13 * s, y - (30 + abs(i) * 8) * s, leaf, 7 * s)
    return out

def column(x, y, s, c, dark, broken):
    h = (90 if broken else 150) * s
    out = '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (x - 14 * s, y - h, 28 * s, h, c)
    out += '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" opacity="0.35"/>' % (x + 4 * s, y - h, 10 * s, h, dark)
    out += '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (x - 20 * s, y - 10 * s, 40 * s, 10 * s, c)
    if broken:
        out += '<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="%s"/>' % (x - 14 * s, y - h, x - 4 * s, y - h - 14 * s, x + 6 * s, y - h - 4 * s, x + 14 * s, y - h, c)
    else:
        out += '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (x - 22 * s, y - h - 12 * s, 44 * s, 12 * s, c)
    return out

def crystal(x, y, s, c, light):
    return ('<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="%s"/>' % (x - 16 * s, y, x - 10 * s, y - 60 * s, x, y - 90 * s, x + 14 * s, y, c) +
            '<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="%s" opacity="0.6"/>' % (x - 10 * s, y - 60 * s, x, y - 90 * s, x - 2 * s, y, light) +
            '<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="%s"/>' % (x + 8 * s, y, x + 24 * s, y - 44 * s, x + 32 * s, y, c))

def coral(x, y, s, c):
    out = ""
    for dx, h, w in ((-16, 60, 9), (0, 90, 11), (18, 70, 9)):
        out += '<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f" stroke="%s" stroke-width="%.1f" fill="none" stroke-linecap="round"/>' % (
            x, y, x + dx * 0.5 * s, y - h * 0.5 * s, x + dx * s, y - h * s, c, w * s)
        out += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x + dx * s, y - h * s, w * 0.9 * s, c)
    return out

def tower(x, y, s, c, window):
    out = '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (x - 26 * s, y - 220 * s, 52 * s, 220 * s, c)
    out += '<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="%s"/>' % (x - 34 * s, y - 220 * s, x, y - 300 * s, x + 34 * s, y - 220 * s, c)
    for i in range(3):
        out += '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"/>' % (x - 6 * s, y - (190 - i * 55) * s, 12 * s, 22 * s, 6 * s, window)
    for i in range(4):
        out += '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (x - 30 * s + i * 17 * s, y - 232 * s, 10 * s, 14 * s, c)
    return out

def rock(x, y, s, c, light):
    return ('<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" fill="%s"/>' % (x - 30 * s, y, x - 24 * s, y - 38 * s, x, y - 40 * s, x + 30 * s, y - 36 * s, x + 34 * s, y, c) +
            '<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f" stroke="%s" stroke-width="%.1f" fill="none" stroke-linecap="round" opacity="0.6"/>' % (x - 18 * s, y - 26 * s, x - 8 * s, y - 36 * s, x + 6 * s, y - 34 * s, light, 4 * s))

def tufts(xs, y, c, s=1.0):
    out = ""
    for x in xs:
        out += '<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="%s"/>' % (
            x - 12 * s, y, x - 6 * s, y - 16 * s, x, y - 6 * s, x + 6 * s, y - 20 * s, x + 12 * s, y, c)
    return out

def stars(rng, n, top, bottom):
    return "".join('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFFFFF" opacity="%.2f"/>' % (
        rng.uniform(8, W - 8), rng.uniform(top, bottom), rng.uniform(1.2, 2.6), rng.uniform(0.4, 0.9)) for _ in range(n))

def clouds(rng, n, top, bottom, c, op):
    out = ""
    for x in [W * (i + rng.uniform(0.1, 0.6)) / n for i in range(n)]:
        y = rng.uniform(top, bottom); s = rng.uniform(0.8, 1.4)
        for xx in wrap([x], 160):
            out += '<g fill="%s" opacity="%.2f"><ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f"/><ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f"/><ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f"/></g>' % (
                c, op, xx, y, 70 * s, 20 * s, xx - 40 * s, y + 4 * s, 40 * s, 16 * s, xx + 44 * s, y + 2 * s, 46 * s, 15 * s)
    return out

def orb(x, y, r, c, glow):
    return ('<radialGradient id="orb" cx="50%%" cy="50%%" r="50%%"><stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s" stop-opacity="0.5"/><stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (glow, glow, glow),
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#orb)" opacity="0.6"/><circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x, y, r * 2.3, x, y, r, c))

THEMES = {
 1: dict(sky=["#7FC8F0", "#B8E4F4", "#E8F6E0"], far="#8CC7A0", mid="#5EA873", ground=["#5C9B4A", "#3F7636"], path="#C9B27A", feat="round", fc=("#6B4A2E", "#3E8F4A", "#9BD67A"), sun=("#FFF7D0", "#FFE89A"), cloud="#FFFFFF", tuft="#2F6A2E", rockc=("#7D8A8C", "#C5D0CF")),
 2: dict(sky=["#6FA9D8", "#A9D2EA", "#E4F1F4"], far="#86A9C4", mid="#6C9CB0", ground=["#7FAF6E", "#4E7F52"], path="#D8CDA0", feat="willow", fc=("#5E4A36", "#6FA86A", None), lake="#5C9CC8", sun=("#FFF8DC", "#FFF0B0"), cloud="#FFFFFF", tuft="#3D6E48", rockc=("#8E979A", "#D0D8D8")),
 3: dict(sky=["#F4B86A", "#F9D596", "#FCEBC4"], far="#E8A866", mid="#D98C4A", ground=["#E4B070", "#C08048"], path="#F0CD90", feat="rock", fc=None, sun=("#FFF4D6", "#FFD88A"), cloud="#FFF2D8", tuft="#A86A36", rockc=("#B2703E", "#E8B47C"), dunes=True),
 4: dict(sky=["#3E6A6A", "#6C9A8A", "#A9C6A6"], far="#3F6658", mid="#2E5246", ground=["#3A5E3A", "#243E28"], path="#7E6A4C", feat="pine", fc=("#1F3F30", "#4A3424"), sun=None, cloud="#D8E8DA", tuft="#1E3A24", rockc=("#5A6660", "#8C9C94")),
 5: dict(sky=["#F3A950", "#F8CB7A", "#FCE6B0"], far="#D99A5C", mid="#C27C48", ground=["#C9A067", "#9A7446"], path="#E6CB94", feat="column", fc=("#E8D4A8", "#8A6A44"), sun=("#FFF8E0", "#FFD070"), cloud="#FFF0D0", tuft="#7E6034", rockc=("#A88A5E", "#E0C898")),
 6: dict(sky=["#7DB8D0", "#B4DCE4", "#E8F4F0"], far="#8EB4B8", mid="#6A9498", ground=["#8FAE82", "#5E7E5C"], path="#CFC6A4", feat="cliff", fc=("#7E8A8C", "#A9B6B6"), sun=("#FFFFFF", "#F4FBFF"), cloud="#FFFFFF", tuft="#4C6A4A", rockc=("#7A8686", "#B8C4C2")),
 7: dict(sky=["#0E4A78", "#1B79A4", "#3AAFC4"], far="#1E6A90", mid="#17587C", ground=["#D8C08C", "#A88A5C"], path="#EAD8A8", feat="coral", fc=("#F07A8A", "#F6A65A", "#B07AE0"), sun=None, cloud=None, tuft="#2E8A6A", rockc=("#6A7E8E", "#A8C0CC"), bubbles=True),
 8: dict(sky=["#2A1A1E", "#5A2A22", "#A24A2A"], far="#4A2A26", mid="#3A201E", ground=["#4A3430", "#2A1C1A"], path="#7A4A30", feat="forge", fc=("#2A1E1E", "#FF9A3A"), sun=None, cloud="#7A4A3A", tuft="#1E1414", rockc=("#3A2E2C", "#7A5A4E"), embers=True),
 9: dict(sky=["#3A2E5A", "#6A4A7A", "#B07A8E"], far="#4E3E62", mid="#3A3050", ground=["#4A5A44", "#2E3A2E"], path="#6A6A4E", feat="bog", fc=("#2E2A3A", "#6A8A5A"), sun=("#F4E6C8", "#E8C8A0"), cloud="#8A6A8E", tuft="#26302A", rockc=("#4A4A50", "#7A7A86"), fireflies=True),
 10: dict(sky=["#6AB0E8", "#A4D4F2", "#F0F6D8"], far="#B4C88A", mid="#9AB866", ground=["#C4C464", "#8E9A44"], path="#E4D49A", feat="round", fc=("#6A5030", "#7FA04A", "#C4E07A"), sun=("#FFFBE0", "#FFF2A0"), cloud="#FFFFFF", tuft="#6E7A30", rockc=("#8E8E7A", "#D0CEB4")),
 11: dict(sky=["#3C78C8", "#7AAEE4", "#D6EAF8"], far="#9CB4D4", mid="#6C84A8", ground=["#8A9AA8", "#5C6A78"], path="#C8D0D8", feat="pine", fc=("#2E4A4A", "#4A3A2E"), sun=("#FFFFFF", "#E8F4FF"), cloud="#FFFFFF", tuft="#3E4E5A", rockc=("#6A7480", "#C4CCD6"), snowcaps=True),
 12: dict(sky=["#6EC4E4", "#B0E2F2", "#EEFAFF"], far="#BEE4F2", mid="#8CCBE4", ground=["#D4EEF8", "#A0CCE0"], path="#F4FCFF", feat="crystal", fc=("#7CCAE8", "#E8FAFF"), sun=("#FFFFFF", "#E0F6FF"), cloud="#FFFFFF", tuft="#8CB8D0", rockc=("#9CC4D8", "#E8F6FC"), snowcaps=True),
 13: dict(sky=["#1E0E14", "#4E1616", "#A42E14"], far="#3A1614", mid="#2A1010", ground=["#3A2420", "#1E1210"], path="#5A2E1E", feat="lava", fc=("#FF7A1E", "#FFD04A"), sun=None, cloud="#5A2A22", tuft="#140A0A", rockc=("#2E2020", "#6A3E30"), embers=True),
 14: dict(sky=["#0E0A24", "#2A1E4A", "#5A3A7A"], far="#2A2048", mid="#1E1636", ground=["#2E2A40", "#18142A"], path="#4A4260", feat="tower", fc=("#151028", "#FFD27A"), sun=("#F4ECFF", "#C8B8F0"), cloud="#3A2E5A", tuft="#120E20", rockc=("#2E2A44", "#5E5880"), starsky=True),
 15: dict(sky=["#F6A6B2", "#FCCFA8", "#FFF0D0"], far="#E8A8B8", mid="#D88EA4", ground=["#E8C8A8", "#C49A84"], path="#FFF0D8", feat="temple", fc=("#FFF4E4", "#E0B070"), sun=("#FFFDF0", "#FFE2A0"), cloud="#FFF4F0", tuft="#B07A70", rockc=("#C8A494", "#F4DCCC")),
}

def build(n):
    t = THEMES[n]; rng = random.Random(n * 7919)
    defs = [grad("sky", [("0", t["sky"][0]), ("0.55", t["sky"][1]), ("1", t["sky"][2])]),
            grad("ground", [("0", t["ground"][0]), ("1", t["ground"][1])])]
    body = ['<rect width="%d" height="%d" fill="url(#sky)"/>' % (W, H)]
    if t.get("starsky") or t["feat"] in ("tower",):
        body.append(stars(rng, 70, 20, 620))
    if t.get("sun"):
        d, b = orb(rng.uniform(300, 980), rng.uniform(250, 380), 54, t["sun"][0], t["sun"][1])
        defs.append(d); body.append(b)
    if t.get("cloud"):
        body.append(clouds(rng, 4, 180, 520, t["cloud"], 0.55))
    def waves(count, amp):
        return [(k, amp * rng.uniform(0.4, 1.0) / (1 + i * 0.6), rng.uniform(0, 6.28)) for i, k in enumerate(rng.sample(range(1, 9), count))]
    sharp = 0.0 if t.get("dunes") or t["feat"] in ("coral",) else 0.7
    far = ridge(600, waves(3, 70), sharp=sharp)
    body.append('<path d="%s" fill="%s"/>' % (far, t["far"]))
    if t.get("snowcaps"):
        body.append('<path d="%s" fill="#FFFFFF" opacity="0.55" transform="translate(0,-6)"/>' % ridge(600, waves(3, 70), sharp=sharp, bottom=560))
    mid = ridge(700, waves(3, 45), sharp=sharp * 0.5)
    body.append('<path d="%s" fill="%s"/>' % (mid, t["mid"]))
    f, fc = t["feat"], t["fc"]
    far_c = shade(t["mid"], 0.86)
    if f == "column":
        body.append(arch(W * 0.3, 712, 1.3, far_c) + arch(W * 0.8, 716, 1.0, far_c))
    elif f in ("forge", "lava"):
        body.append(volcano(W * 0.28, 700, 1.1, far_c, "#FF7A2A"))
    elif f == "tower":
        body.append(castle_wall(760, 1.0, shade(t["mid"], 0.8), fc[1]))
    elif f in ("round", "pine", "willow"):
        for x in wrap([W * (i + 0.5) / 9 for i in range(9)], 60):
            body.append(round_tree(x, 724, 0.55, far_c, far_c, far_c) if f != "pine" else pine(x, 724, 0.8, far_c, far_c))
    # mid-distance features standing on the mid ridge
    xs = wrap([W * (i + rng.uniform(0.15, 0.85)) / 6 for i in range(6)], 140)
    for x in xs:
        y = GROUND + 6
        s = rng.uniform(0.8, 1.15)
        if f == "round": body.append(round_tree(x, y, s * 1.3, fc[0], fc[1], fc[2]))
        elif f == "pine": body.append(pine(x, y, s * 1.6, fc[0], fc[1]) + pine(x + 46, y, s * 1.1, fc[0], fc[1]))
        elif f == "willow": body.append(willow(x, y, s * 1.2, fc[0], fc[1]))
        elif f == "column": body.append(column(x, y, s * 1.7, fc[0], fc[1], rng.random() < 0.5))
        elif f == "crystal": body.append(crystal(x, y, s * 1.4, fc[0], fc[1]))
        elif f == "coral": body.append(coral(x, y, s * 1.5, fc[rng.randrange(3)]))
        elif f == "tower": body.append(tower(x, y, s * 1.25, fc[0], fc[1]))
        elif f == "temple": body.append(column(x - 30, y, s, fc[0], fc[1], False) + column(x + 30, y, s, fc[0], fc[1], False))
        elif f == "forge": body.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/><rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="4" fill="%s" opacity="0.85"/><rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (x - 40 * s * 1.6, y - 90 * s * 1.6, 80 * s * 1.6, 90 * s * 1.6, fc[0], x - 16 * s * 1.6, y - 50 * s * 1.6, 32 * s * 1.6, 30 * s * 1.6, fc[1], x + 14 * s * 1.6, y - 150 * s * 1.6, 18 * s * 1.6, 70 * s * 1.6, fc[0]) + '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#7A5A52" opacity="0.45"/>' % (x + 28 * s * 1.6, y - 170 * s * 1.6, 26 * s, 16 * s))
        elif f == "bog": body.append('<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f" stroke="%s" stroke-width="%.1f" fill="none" stroke-linecap="round"/>' % (x, y, x - 8, y - 70 * s, x + 10, y - 120 * s, x + 40, y - 140 * s, x + 60, y - 110 * s, fc[0], 10 * s) + rock(x + 40, y, s, fc[0], fc[1]))
        elif f == "cliff": body.append('<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="%s"/>' % (x - 70 * s, y, x - 50 * s, y - 150 * s, x + 10 * s, y - 190 * s, x + 60 * s, y - 120 * s, x + 80 * s, y, fc[0]) + '<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="%s" opacity="0.6"/>' % (x - 50 * s, y - 150 * s, x + 10 * s, y - 190 * s, x - 20 * s, y, fc[1]))
        elif f == "lava": body.append(rock(x, y, s * 2.4, t["rockc"][0], t["rockc"][1]) + '<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f" stroke="#FF8A2A" stroke-width="4" fill="none" stroke-linecap="round"/>' % (x - 20 * s, y - 8, x - 6 * s, y - 40 * s, x + 10 * s, y - 60 * s))
        elif f == "rock": body.append(rock(x, y, s * 1.6, t["rockc"][0], t["rockc"][1]))
    if t.get("lake"):
        body.append('<rect x="0" y="%d" width="%d" height="40" fill="%s" opacity="0.85"/>' % (GROUND - 24, W, t["lake"]))
        body.append("".join('<rect x="%.1f" y="%d" width="60" height="3" rx="1.5" fill="#FFFFFF" opacity="0.5"/>' % (x, GROUND - 12) for x in range(40, W, 160)))
    # the ground the fighters stand on
    body.append('<path d="%s" fill="url(#ground)"/>' % ridge(GROUND, [(2, 6, 0.3), (5, 3, 1.1)]))
    body.append('<path d="%s" fill="%s" opacity="0.9"/>' % (ridge(GROUND + 70, [(3, 5, 0.8), (7, 2, 2.0)], bottom=GROUND + 120), t["path"]))
    body.append('<rect x="0" y="%d" width="%d" height="%d" fill="%s" opacity="0.35"/>' % (GROUND + 200, W, H - GROUND - 200, t["ground"][1]))
    if f == "lava":
        body.append('<path d="%s" fill="%s" opacity="0.9"/>' % (ridge(GROUND + 150, [(4, 6, 0.2)], bottom=GROUND + 175), fc[0]))
        body.append('<path d="%s" fill="%s" opacity="0.6"/>' % (ridge(GROUND + 155, [(4, 4, 0.2)], bottom=GROUND + 165), fc[1]))
    body.append(tufts(wrap([rng.uniform(0, W) for _ in range(26)], 20), GROUND + 40 + 0, t["tuft"]))
    body.append(tufts(wrap([rng.uniform(0, W) for _ in range(18)], 20), GROUND + 260, t["tuft"], 1.4))
    for x in wrap([rng.uniform(0, W) for _ in range(5)], 60):
        body.append(rock(x, GROUND + rng.choice([180, 320, 420]), rng.uniform(0.7, 1.2), t["rockc"][0], t["rockc"][1]))
    if t.get("bubbles"):
        body.append("".join('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.45"/>' % (rng.uniform(10, W - 10), rng.uniform(100, 760), rng.uniform(4, 12)) for _ in range(40)))
        body.append("".join('<path d="M%.1f 0 L%.1f 700 L%.1f 700 L%.1f 0 Z" fill="#FFFFFF" opacity="0.06"/>' % (x, x + 120, x + 190, x + 60) for x in range(60, W - 200, 260)))
    if t.get("embers"):
        body.append("".join('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFB04A" opacity="%.2f"/>' % (rng.uniform(10, W - 10), rng.uniform(200, 900), rng.uniform(1.5, 3.5), rng.uniform(0.4, 0.9)) for _ in range(50)))
    if t.get("fireflies"):
        body.append("".join('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#E8FF9A" opacity="%.2f"/>' % (rng.uniform(10, W - 10), rng.uniform(500, 900), rng.uniform(2, 3.5), rng.uniform(0.5, 0.9)) for _ in range(36)))
    return '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n<defs>%s</defs>\n%s\n</svg>\n' % (W, H, W, H, "".join(defs), "\n".join(body))

if __name__ == "__main__":
    for n in THEMES:
        open(sys.argv[1] + "/bg%d.svg" % n, "w").write(build(n))

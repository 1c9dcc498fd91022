"""Round pet portraits: the creature's parts at rest, composed into one SVG over a disc in the colours of
the pet's element. The figure is scaled to stay inside the disc (our rasteriser has no clipping)."""
import math

from shapes import PALETTES
from svg import OUTLINE, fmt

SIZE = 160
RING_BOSS = "#F2C94C"
# Long or tall figures show their head; compact ones show whole.
HEAD_PORTRAITS = ("quadruped", "bird", "critter", "serpent", "humanoid")


def mul(m, n):
    a, b, c, d, e, f = m
    a2, b2, c2, d2, e2, f2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2, a * e2 + c * f2 + e,
            b * e2 + d * f2 + f)


def local(p):
    r = math.radians(p["rot"])
    co, si = math.cos(r), math.sin(r)
    return (co, si, -si, co, p["x"], p["y"])


def world_matrices(parts):
    by_name = {p["name"]: p for p in parts}
    cache = {}

    def world(name):
        if name not in cache:
            p = by_name[name]
            parent = world(p["parent"]) if p["parent"] else (1, 0, 0, 1, 0, 0)
            cache[name] = mul(parent, local(p))
        return cache[name]

    return {p["name"]: world(p["name"]) for p in parts}


def sprite_map(p, box):
    """From the sprite's SVG box (y down) to the part's local space (y up, pivot at the origin)."""
    w, h = p["w"], p["h"]
    return (w / box.W, 0, 0, -h / box.H, -p["px"] * w, h * (1 - p["py"]))


def apply(m, x, y):
    a, b, c, d, e, f = m
    return a * x + c * y + e, b * x + d * y + f


def placed_sprites(parts):
    """(depth, list order, sprite-to-model matrix, box, part name) of every drawn part but the shadow and the
    aura."""
    boxes = {}
    for p in parts:
        if p["box"] is not None:
            boxes[p["sprite"] or p["name"]] = p["box"]
    world = world_matrices(parts)
    drawn = []
    for order, p in enumerate(parts):
        key = p["sprite"] or p["name"]
        if p["role"] in ("shadow", "aura") or key not in boxes or (p["box"] is None and not p["sprite"]):
            continue
        box = boxes[key]
        drawn.append((p["depth"], order, mul(world[p["name"]], sprite_map(p, box)), box, p["name"]))
    return drawn


def corners_of(drawn):
    return [apply(m, x, y) for _, _, m, box, _ in drawn
            for x, y in ((0, 0), (box.W, 0), (0, box.H), (box.W, box.H))]


def extent(parts):
    """The box (x0, y0, x1, y1) the figure covers at rest, in model units."""
    corners = corners_of(placed_sprites(parts))
    xs, ys = [c[0] for c in corners], [c[1] for c in corners]
    return min(xs), min(ys), max(xs), max(ys)


def head_parts(parts):
    """The heads of a figure and what hangs from them."""
    by_name = {p["name"]: p for p in parts}

    def on_head(p):
        while p:
            if p["role"] in ("head", "head2"):
                return True
            p = by_name.get(p["parent"])
        return False

    return [p for p in parts if on_head(p)]


def face(parts, element, boss, kind, features=()):
    P = PALETTES[element]
    drawn = placed_sprites(parts)
    # a hydra's three heads need their necks, a naga's face needs her coil to be told apart
    head_only = kind in HEAD_PORTRAITS and not {"hydra", "naga"} & set(features)
    if head_only:
        heads = {p["name"] for p in head_parts(parts)}
        drawn = [d for d in drawn if d[4] in heads]
    corners = corners_of(drawn)
    xs, ys = [c[0] for c in corners], [c[1] for c in corners]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    reach = max(math.hypot(x - cx, y - cy) for x, y in corners)
    R = SIZE / 2
    k = R * 0.98 / reach
    k = min(k * 1.25, R * 1.5 / max(max(xs) - min(xs), max(ys) - min(ys)))
    view = (k, 0, 0, -k, R - k * cx, R + k * cy)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">',
           "  <defs>",
           '    <radialGradient id="disc" cx="40%" cy="35%" r="70%">',
           f'      <stop offset="0" stop-color="{P["belly"]}"/>',
           f'      <stop offset="1" stop-color="{P["light"]}"/>',
           "    </radialGradient>",
           "  </defs>",
           f'  <circle cx="{R}" cy="{R}" r="{R - 3}" fill="url(#disc)" stroke="{OUTLINE}" stroke-width="4"/>',
           f'  <circle cx="{R}" cy="{R}" r="{R - 9}" fill="none" stroke="{RING_BOSS if boss else "#FFFFFF"}" '
           f'stroke-width="{5 if boss else 3}" opacity="{0.9 if boss else 0.5}"/>',
           ]
    if not head_only:
        out.append(f'  <ellipse cx="{R}" cy="{fmt(SIZE * 0.86)}" rx="{fmt(R * 0.6)}" ry="{fmt(R * 0.1)}" '
                   'fill="#000000" opacity="0.15"/>')
    for _, _, m, box, _ in sorted(drawn, key=lambda d: (d[0], d[1])):
        mm = mul(view, m)
        out.append(f'  <g transform="matrix({" ".join(f"{v:.4f}" for v in mm)})">')
        out.append(box.inner().replace("\n  ", "\n    ").replace("  <", "    <", 1))
        out.append("  </g>")
    out.append("</svg>")
    return "\n".join(out) + "\n"

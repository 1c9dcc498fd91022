"""Small SVG drawing helpers for the creature parts.

Every part is drawn in a box whose coordinates run 0..1 across and 0..1 down (y down, as in SVG);
the helpers scale them to the part's pixel box so the same shape works at every size, while line
widths stay constant so monsters and bosses share one line weight.
"""
import re

OUTLINE = "#241B33"
STROKE = 3


def fmt(v):
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


class Box:
    """A part's drawing box: W x H pixels, twice the size the part is shown at."""

    def __init__(self, w, h):
        self.W = round(w * 2)
        self.H = round(h * 2)
        self.items = []

    def X(self, v):
        return fmt(v * self.W)

    def Y(self, v):
        return fmt(v * self.H)

    def d(self, path):
        """Scales a path of M/L/Q/C/Z commands whose numbers alternate x, y."""
        out, axis = [], 0
        for tok in re.findall(r"[MLQCZ]|-?\d*\.?\d+", path):
            if tok.isalpha():
                out.append(tok)
                axis = 0
            else:
                out.append(self.X(float(tok)) if axis == 0 else self.Y(float(tok)))
                axis ^= 1
        return " ".join(out)

    @staticmethod
    def style(fill, stroke=True, opacity=None, extra=""):
        s = f'fill="{fill}"'
        if stroke:
            s += f' stroke="{OUTLINE}" stroke-width="{STROKE}" stroke-linejoin="round"'
        if opacity is not None:
            s += f' opacity="{opacity}"'
        return s + extra

    def path(self, path, fill, stroke=True, opacity=None):
        self.items.append(f'<path d="{self.d(path)}" {self.style(fill, stroke, opacity)}/>')

    def line(self, path, color, width, opacity=None, cap="round"):
        op = f' opacity="{opacity}"' if opacity is not None else ""
        self.items.append(f'<path d="{self.d(path)}" fill="none" stroke="{color}" stroke-width="{width}" '
                          f'stroke-linecap="{cap}" stroke-linejoin="round"{op}/>')

    def ellipse(self, cx, cy, rx, ry, fill, stroke=True, opacity=None):
        self.items.append(f'<ellipse cx="{self.X(cx)}" cy="{self.Y(cy)}" rx="{self.X(rx)}" ry="{self.Y(ry)}" '
                          f'{self.style(fill, stroke, opacity)}/>')

    def ring(self, cx, cy, rx, ry, color, width):
        """An unfilled ellipse drawn with a coloured line."""
        self.items.append(f'<ellipse cx="{self.X(cx)}" cy="{self.Y(cy)}" rx="{self.X(rx)}" ry="{self.Y(ry)}" '
                          f'fill="none" stroke="{color}" stroke-width="{width}"/>')

    def circle(self, cx, cy, r, fill, stroke=True, opacity=None):
        """A circle of radius r measured across the box (stays round in a non-square box)."""
        rr = r * self.W
        self.items.append(f'<ellipse cx="{self.X(cx)}" cy="{self.Y(cy)}" rx="{fmt(rr)}" ry="{fmt(rr)}" '
                          f'{self.style(fill, stroke, opacity)}/>')

    def eye(self, cx, cy, r, iris="#241B33", shine="#FFFFFF"):
        self.circle(cx, cy, r, iris, stroke=False)
        rr = r * self.W
        self.items.append(f'<ellipse cx="{fmt(cx * self.W + rr * 0.3)}" cy="{fmt(cy * self.H - rr * 0.35)}" '
                          f'rx="{fmt(rr * 0.38)}" ry="{fmt(rr * 0.38)}" fill="{shine}"/>')

    def inner(self):
        return "\n".join("  " + i for i in self.items)

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.W}" height="{self.H}" '
                f'viewBox="0 0 {self.W} {self.H}">\n{self.inner()}\n</svg>\n')

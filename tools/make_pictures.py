#!/usr/bin/env python3
"""Writes the form's two pictures as XPM sources (two characters a pixel).

    tools/make_pictures.py            # rewrites app/pictures/*.xpm

legend.xpm: 559 x 32, three colour bands 9 rows high under and between
separator rows, white columns at both ends and white gaps near a quarter, a
half and three quarters. The second band is the curve's colour ramp.

panel.xpm: 200 x 96, the program's name over a small drawing of a curve in
its ramp colours with the Frenet base and the osculating circle at a point.
"""

import math
import os
import string

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, os.pardir, "app", "pictures")

WHITE = (255, 255, 255)
SEPARATOR = (200, 200, 210)


# --- legend -----------------------------------------------------------------

def legend():
    width, height = 559, 32
    gaps = [(123, 145), (268, 290), (412, 434)]
    bands = {  # first row of each band, and its colour from c
        1: lambda c: (c, 128, c),
        12: lambda c: (c, c, 128),
        23: lambda c: (128, c, c),
    }
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            if x == 0 or x == width - 1:
                row.append(WHITE)
            elif y in (0, 10, 11, 21, 22):
                row.append(SEPARATOR)
            elif any(lo <= x <= hi for lo, hi in gaps):
                row.append(WHITE)
            else:
                first = max(f for f in bands if f <= y)
                c = int(math.floor(5 + (x - 1) * 246.0 / 556.0))
                row.append(bands[first](c))
        rows.append(row)
    return rows


# --- panel picture ----------------------------------------------------------

SCALE = 4  # supersampling factor


class Canvas:
    def __init__(self, width, height, background):
        self.w, self.h = width * SCALE, height * SCALE
        self.px = [[list(background) for _ in range(self.w)] for _ in range(self.h)]

    def blend(self, x, y, colour, cover=1.0):
        if 0 <= x < self.w and 0 <= y < self.h:
            p = self.px[y][x]
            for i in range(3):
                p[i] = p[i] * (1 - cover) + colour[i] * cover

    def segment(self, a, b, width, colour):
        (ax, ay), (bx, by) = [(p[0] * SCALE, p[1] * SCALE) for p in (a, b)]
        r = width * SCALE / 2.0
        x0, x1 = int(min(ax, bx) - r - 1), int(max(ax, bx) + r + 2)
        y0, y1 = int(min(ay, by) - r - 1), int(max(ay, by) + r + 2)
        dx, dy = bx - ax, by - ay
        ll = dx * dx + dy * dy or 1e-12
        for y in range(max(y0, 0), min(y1, self.h)):
            for x in range(max(x0, 0), min(x1, self.w)):
                u = ((x + 0.5 - ax) * dx + (y + 0.5 - ay) * dy) / ll
                u = min(max(u, 0.0), 1.0)
                qx, qy = ax + u * dx, ay + u * dy
                if (x + 0.5 - qx) ** 2 + (y + 0.5 - qy) ** 2 <= r * r:
                    self.blend(x, y, colour)

    def triangle(self, a, b, c, colour):
        pts = [(p[0] * SCALE, p[1] * SCALE) for p in (a, b, c)]
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]

        def side(p, q, x, y):
            return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

        for y in range(max(int(min(ys)), 0), min(int(max(ys)) + 1, self.h)):
            for x in range(max(int(min(xs)), 0), min(int(max(xs)) + 1, self.w)):
                s = [side(pts[i], pts[(i + 1) % 3], x + 0.5, y + 0.5) for i in range(3)]
                if all(v >= 0 for v in s) or all(v <= 0 for v in s):
                    self.blend(x, y, colour)

    def rect(self, x, y, w, h, colour):
        for yy in range(int(y * SCALE), int((y + h) * SCALE)):
            for xx in range(int(x * SCALE), int((x + w) * SCALE)):
                self.blend(xx, yy, colour)

    def downsample(self):
        out = []
        for y in range(self.h // SCALE):
            row = []
            for x in range(self.w // SCALE):
                acc = [0.0, 0.0, 0.0]
                for sy in range(SCALE):
                    for sx in range(SCALE):
                        p = self.px[y * SCALE + sy][x * SCALE + sx]
                        for i in range(3):
                            acc[i] += p[i]
                n = SCALE * SCALE
                # Quantised a little, so the antialiased edges share colours.
                row.append(tuple(min(255, int(round(v / n / 8.0)) * 8) for v in acc))
            out.append(row)
        return out


GLYPHS = {  # 5 x 7
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "u": ["00000", "00000", "10001", "10001", "10001", "10011", "01101"],
    "i": ["00100", "00000", "01100", "00100", "00100", "00100", "01110"],
    "l": ["01100", "00100", "00100", "00100", "00100", "00100", "01110"],
    "m": ["00000", "00000", "11010", "10101", "10101", "10101", "10101"],
    "a": ["00000", "00000", "01110", "00001", "01111", "10001", "01111"],
    "r": ["00000", "00000", "10110", "11001", "10000", "10000", "10000"],
    "k": ["10000", "10000", "10010", "10100", "11000", "10100", "10010"],
}


def text(canvas, x, y, word, cell, colour):
    for ch in word:
        glyph = GLYPHS[ch]
        for gy, line in enumerate(glyph):
            for gx, bit in enumerate(line):
                if bit == "1":
                    canvas.rect(x + gx * cell, y + gy * cell, cell, cell, colour)
        x += 6 * cell


def ramp(t):
    if 0.23 < t < 0.27 or 0.48 < t < 0.52 or 0.73 < t < 0.77:
        return (255, 255, 255)
    return (255 * t, 255 * t, 127.5)


def arrow(canvas, origin, direction, length, colour):
    ox, oy = origin
    dx, dy = direction
    n = math.hypot(dx, dy)
    dx, dy = dx / n, dy / n
    tip = (ox + dx * length, oy + dy * length)
    base = (tip[0] - dx * 6, tip[1] - dy * 6)
    canvas.segment(origin, base, 2.0, colour)
    px, py = -dy, dx
    canvas.triangle(tip, (base[0] + px * 3.5, base[1] + py * 3.5),
                    (base[0] - px * 3.5, base[1] - py * 3.5), colour)


def panel():
    width, height = 200, 96
    c = Canvas(width, height, (232, 232, 236))
    text(c, 8, 5, "Quillmark", 2, (60, 60, 90))

    # A wave across the lower part of the picture, in the ramp colours.
    def curve(t):
        return (12 + 176 * t, 66 - 18 * math.sin(2 * math.pi * t * 1.25))

    steps = 160
    for i in range(steps):
        t0, t1 = i / steps, (i + 1) / steps
        c.segment(curve(t0), curve(t1), 3.0, ramp(0.5 * (t0 + t1)))

    # The Frenet base and osculating circle at one point of it.
    t = 0.62
    h = 1e-3
    p = curve(t)
    pa, pb = curve(t + h), curve(t - h)
    tx, ty = pa[0] - pb[0], pa[1] - pb[1]
    n = math.hypot(tx, ty)
    tx, ty = tx / n, ty / n
    # Second difference for the normal side and the curvature.
    ax = (pa[0] - 2 * p[0] + pb[0]) / (h * h)
    ay = (pa[1] - 2 * p[1] + pb[1]) / (h * h)
    speed = math.hypot(pa[0] - pb[0], pa[1] - pb[1]) / (2 * h)
    cross = tx * ay - ty * ax
    nx, ny = (-ty, tx) if cross > 0 else (ty, -tx)
    kappa = abs(cross) / (speed * speed)
    radius = 1.0 / kappa
    centre = (p[0] + nx * radius, p[1] + ny * radius)
    circle = (204, 51, 51)
    for i in range(120):
        a0, a1 = 2 * math.pi * i / 120, 2 * math.pi * (i + 1) / 120
        c.segment((centre[0] + radius * math.cos(a0), centre[1] + radius * math.sin(a0)),
                  (centre[0] + radius * math.cos(a1), centre[1] + radius * math.sin(a1)),
                  1.2, circle)
    arrow(c, p, (tx, ty), 26, (255, 51, 51))
    arrow(c, p, (nx, ny), 22, (51, 200, 51))
    arrow(c, p, (-0.55, 0.45), 18, (51, 51, 255))  # binormal, out of the page
    c.rect(p[0] - 2, p[1] - 2, 4, 4, (40, 40, 40))
    return c.downsample()


# --- XPM --------------------------------------------------------------------

CHARS = "".join(ch for ch in string.printable[:94] if ch not in "\"\\")


def xpm(name, rows):
    colours = sorted({p for row in rows for p in row})
    if len(colours) > len(CHARS) ** 2:
        raise SystemExit("too many colours for two characters a pixel")
    code = {col: CHARS[i // len(CHARS)] + CHARS[i % len(CHARS)] for i, col in enumerate(colours)}
    lines = ["/* XPM */", "static const char* const %s[] = {" % name,
             '"%d %d %d 2",' % (len(rows[0]), len(rows), len(colours))]
    for col in colours:
        lines.append('"%s c #%02x%02x%02x",' % ((code[col],) + col))
    for i, row in enumerate(rows):
        sep = "," if i + 1 < len(rows) else ""
        lines.append('"%s"%s' % ("".join(code[p] for p in row), sep))
    lines.append("};")
    return "\n".join(lines) + "\n"


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, rows in (("legend_xpm", legend()), ("panel_xpm", panel())):
        path = os.path.join(OUT, name.replace("_xpm", ".xpm"))
        with open(path, "w") as f:
            f.write(xpm(name, rows))
        print(path, len({p for row in rows for p in row}), "colours")


if __name__ == "__main__":
    main()

"""The brushes every picture is painted with: the palette, gradients, the one soft glow, ribbons and smooth blobs.

A picture builds an `Svg`, paints into it with these brushes and returns its text. Everything random comes from
the picture's own seeded generator, so the same source always gives the same bytes.
"""

import math
import random

# Dawn, the first world: indigo through violet to peach under a low sun.
DAWN_SKY = [(0, "#0d1245"), (0.25, "#292c7c"), (0.48, "#7a4ba6"), (0.64, "#e67da6"), (0.76, "#ffbf9e"),
            (1, "#ffd9b0")]
PALETTE = {
    "ink": "#120f3a", "indigo": "#292c7c", "violet": "#7a4ba6", "rose": "#e67da6", "peach": "#ffbf9e",
    "cream": "#fff3dc", "sun": "#fffdf0", "mint": "#38e0a8", "teal": "#0f6078", "plum": "#43307c",
    "haze": "#f5a5b4", "lilac": "#b9a0ff", "cyan": "#7fe6ff", "gold": "#ffc36a", "white": "#ffffff",
}


def mix(a, b, t):
    """Blends two #rrggbb colours; t = 0 gives a, 1 gives b. Mixing toward the sky is how things recede."""
    t = max(0.0, min(1.0, t))
    return "#" + "".join("%02x" % round(int(a[i:i + 2], 16) * (1 - t) + int(b[i:i + 2], 16) * t) for i in (1, 3, 5))


def num(x):
    """A coordinate as short, stable text."""
    text = f"{x:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def points(p):
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in p)


def smooth(p):
    """A closed blob through the midpoints of a polygon, its corners as control points."""
    def mid(a, b):
        return f"{num((a[0] + b[0]) / 2)} {num((a[1] + b[1]) / 2)}"
    return ("M" + mid(p[-1], p[0]) + "".join(f"Q{num(p[i][0])} {num(p[i][1])} " + mid(p[i], p[(i + 1) % len(p)])
                                           for i in range(len(p))) + "Z")


def ribbon(p, width):
    """A tapered band along a polyline; width(t) is the half-width at fraction t of the way. Stems, roots, tails."""
    left, right = [], []
    for i, (x, y) in enumerate(p):
        q, r = p[min(i + 1, len(p) - 1)], p[max(i - 1, 0)]
        dx, dy = q[0] - r[0], q[1] - r[1]
        k = width(i / (len(p) - 1)) / (math.hypot(dx, dy) or 1)
        left.append((x - dy * k, y + dx * k))
        right.append((x + dy * k, y - dx * k))
    return points(left + right[::-1]) + "Z"


class Svg:
    """One SVG document: definitions, painted layers and a seeded random source."""

    def __init__(self, width, height, seed, pixels=None):
        """width and height are design units; pixels, when given, is the (width, height) the document asks to be
        rendered at, for art drawn at screen size and baked at texture size."""
        self.width, self.height, self.pixels = width, height, pixels or (width, height)
        self.random = random.Random(seed)
        self._defs, self._body, self._ids, self._glows = [], [], 0, {}

    def uniform(self, a, b):
        return self.random.uniform(a, b)

    def new_id(self):
        self._ids += 1
        return f"d{self._ids}"

    def define(self, text):
        self._defs.append(text)

    def add(self, *parts):
        self._body.extend(parts)

    @staticmethod
    def stops(ramp):
        return "".join(f'<stop offset="{num(s[0])}" stop-color="{s[1]}" '
                       f'stop-opacity="{num(s[2] if len(s) > 2 else 1)}"/>' for s in ramp)

    def linear(self, x1, y1, x2, y2, ramp):
        i = self.new_id()
        self.define(f'<linearGradient id="{i}" gradientUnits="userSpaceOnUse" x1="{num(x1)}" y1="{num(y1)}" '
                    f'x2="{num(x2)}" y2="{num(y2)}">{self.stops(ramp)}</linearGradient>')
        return f"url(#{i})"

    def radial(self, ramp, attributes=""):
        i = self.new_id()
        self.define(f'<radialGradient id="{i}" {attributes}>{self.stops(ramp)}</radialGradient>')
        return f"url(#{i})"

    def filter(self, body, box='x="-20%" y="-40%" width="140%" height="180%"'):
        i = self.new_id()
        self.define(f'<filter id="{i}" {box} color-interpolation-filters="sRGB">{body}</filter>')
        return f'filter="url(#{i})"'

    def blur(self, deviation, box='x="-50%" y="-50%" width="200%" height="200%"'):
        return self.filter(f'<feGaussianBlur stdDeviation="{num(deviation)}"/>', box)

    def full_box(self, margin=30):
        return (f'filterUnits="userSpaceOnUse" x="{-margin}" y="{-margin}" width="{self.width + 2 * margin}" '
                f'height="{self.height + 2 * margin}"')

    def glow(self, x, y, r, colour, opacity=1.0, ry=None):
        """The one soft light of the game: a bright core with a steep fall-off, reused everywhere."""
        if colour not in self._glows:
            self._glows[colour] = self.radial([(0, colour, 1), (0.18, colour, 0.55), (0.42, colour, 0.2),
                                               (0.65, colour, 0.06), (0.85, colour, 0.012), (1, colour, 0)])
        return (f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(r)}" ry="{num(ry or r)}" fill="{self._glows[colour]}" '
                f'opacity="{num(opacity)}"/>')

    @staticmethod
    def dot(x, y, r, colour, opacity=1.0):
        return f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="{colour}" opacity="{num(opacity)}"/>'

    @staticmethod
    def path(d, fill, opacity=1.0, extra=""):
        return f'<path d="{d}" fill="{fill}" opacity="{num(opacity)}" {extra}/>'.replace(" />", "/>")

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.pixels[0])}" height="{num(self.pixels[1])}" '
                f'viewBox="0 0 {num(self.width)} {num(self.height)}">\n<defs>\n' + "\n".join(self._defs) + "\n</defs>\n"
                + "\n".join(self._body) + "\n</svg>\n")


# Scenery: the recurring motifs of the floating world, painted from the brushes above.

def haze(svg, top, bottom, colour, opacity):
    """A band of air that thickens toward the bottom: distance is colour mixed toward the sky."""
    fill = svg.linear(0, top, 0, bottom, [(0, colour, 0), (1, colour, opacity)])
    return (f'<rect x="-10" y="{num(top)}" width="{num(svg.width + 20)}" height="{num(svg.height - top + 10)}" '
            f'fill="{fill}"/>')


def cloud_bank(svg, profile, x0, x1, size, lit, mid, dark, light_x, rows=3, softness=1.0, seed=1):
    """A bank of cumulus: rows of lit ellipses with bumps, lit from light_x, roughened by turbulence and softened.

    profile(x) is the top of the bank; lower rows sit deeper and darker."""
    parts = []
    for row in range(rows):
        x = x0
        while x < x1:
            r = size * svg.uniform(0.55, 1.25) * (1 + row * 0.15)
            y = profile(x) + row * size * 0.8 + svg.uniform(-0.3, 0.3) * size + r
            near = math.exp(-((x - light_x) / 380) ** 2)
            depth = row / rows
            top = mix(mix(mid, lit, 0.3 + 0.7 * near), dark, depth * 0.5)
            base = mix(mix(mid, dark, 0.7 - 0.4 * near), dark, depth)
            fill = svg.linear(x, y - r, x, y + r * 0.4, [(0, top), (0.35, mix(top, base, 0.5)), (1, base)])
            bumps = "".join(
                f'<circle cx="{num(x + math.cos(a) * r * 1.1)}" cy="{num(y + math.sin(a) * r * 0.7)}" '
                f'r="{num(r * svg.uniform(0.25, 0.45))}"/>'
                for a in (svg.uniform(-math.pi, 0) for _ in range(5)))
            parts.append(f'<g fill="{fill}"><ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(r * 1.35)}" '
                         f'ry="{num(r)}"/>{bumps}</g>')
            x += r * svg.uniform(1.0, 1.6)
    rough = svg.filter(
        f'<feTurbulence type="fractalNoise" baseFrequency=".04" numOctaves="3" seed="{seed}"/>'
        f'<feDisplacementMap in="SourceGraphic" scale="{num(size * 0.4)}" xChannelSelector="R" yChannelSelector="G"/>'
        f'<feGaussianBlur stdDeviation="{num(softness)}" result="c"/>'
        f'<feGaussianBlur stdDeviation="{num(size * 0.2)}" result="b"/>'
        f'<feComposite in="c" in2="b" operator="arithmetic" k2=".75" k3=".25"/>', svg.full_box())
    return f'<g {rough}>' + "".join(parts) + "</g>"


def plant(svg, x, y, height, lean, bulb, stem):
    """A thin stem that curls over at the top and hangs a glowing bulb."""
    p, angle = [], -math.pi / 2 + lean * 0.1
    for i in range(25):
        p.append((x, y))
        t = i / 24
        angle += lean * (t ** 3 * 0.42 - 0.012)
        step = height / 24 * (1.35 - 0.75 * t)
        x, y = x + math.cos(angle) * step, y + math.sin(angle) * step
    tip_x, tip_y = p[-1]
    r = height * 0.05 + 1.2
    drop = (f"M{num(tip_x)} {num(tip_y - 1)}c{num(r * 1.9)} {num(r * 1.5)} {num(r * 0.8)} {num(r * 2.7)} 0 "
            f"{num(r * 2.8)}c{num(-r * 0.8)} {num(-r * 0.1)} {num(-r * 1.9)} {num(-r * 1.3)} 0 {num(-r * 2.8)}")
    return (svg.path(ribbon(p, lambda t: (height * 0.02 + 0.4) * (1 - t * 0.75)), stem)
            + svg.glow(tip_x, tip_y + r, r * 7, bulb, 0.75) + svg.path(drop, mix(bulb, "#ffffff", 0.4))
            + svg.dot(tip_x, tip_y + r * 1.6, r * 0.5, "#ffffff", 0.9))


def island(svg, cx, cy, w, h, fog, sky, light_x, plants=()):
    """A floating island: a plum underside of shaded pebbles, hanging roots with glowing tips, a mint fringe of
    three grass rows (dark behind, bright in front) and a rim of warm light on the side that faces the sun.

    fog (0..1) mixes every colour toward the sky colour; distant islands get fog and lose their detail."""
    def f(colour):
        return mix(colour, sky, fog)
    scale = (w / 300) ** 0.6
    phase = svg.uniform(0, 6)

    def top(t):
        return cy - math.sin(math.pi * t) ** 0.6 * w * 0.05 + math.sin(t * 7 + phase) * w * 0.012

    def x_at(t):
        return cx + (t - 0.5) * w

    def depth(t):
        return h * max(0.0, 1 - abs(2 * t - 1) ** 1.3)
    rim_top = [(x_at(i / 24), top(i / 24)) for i in range(25)]
    under = [(x_at(1 - i / 16) + svg.uniform(-3, 3) * scale,
              cy + 8 * scale + depth(1 - i / 16) * (svg.uniform(0.85, 1.05) if i % 2 else svg.uniform(0.55, 0.75)))
             for i in range(17)]
    outline = smooth(rim_top + under)
    out = []
    for _ in range(int(w / 16)):  # roots first, behind the rock
        t = svg.uniform(0.08, 0.92)
        x, length, q = x_at(t), depth(t) * 0.6 + svg.uniform(25, 80) * scale, svg.uniform(0, 6)
        p = [(x + math.sin(i * 0.4 + q) * i * 0.22 * scale, cy + 8 + length * i / 19) for i in range(20)]
        out.append(svg.path(ribbon(p, lambda u: scale * (1.6 - 1.35 * u)), f("#1d1a4e")))
        if fog < 0.4 and svg.uniform(0, 1) < 0.5:
            out.append(svg.glow(*p[-1], 10 * scale, "#6dffd8", 0.8) + svg.dot(*p[-1], 1.4 * scale, "#e4fff4"))
    clip = svg.new_id()
    svg.define(f'<clipPath id="{clip}"><path d="{outline}"/></clipPath>')
    out.append(svg.path(outline, svg.linear(0, cy, 0, cy + h, [(0, f("#12123c")), (0.5, f("#282060")),
                                                                (1, f("#6d3a86"))])))
    if fog < 0.6:  # pebbles, lit from below by the glow of the sky
        pebbles = [f'<g clip-path="url(#{clip})">']
        y = cy + h
        while y > cy - 10:
            x = cx - w / 2
            while x < cx + w / 2:
                r, yy = svg.uniform(10, 22) * scale, y + svg.uniform(-8, 8) * scale
                t = (yy - cy) / h
                corners = [(x + math.cos(a * math.pi / 3 + 0.3) * r * svg.uniform(0.85, 1.15),
                            yy + math.sin(a * math.pi / 3 + 0.3) * r * svg.uniform(1, 1.45)) for a in range(6)]
                lit = mix("#3a3582", "#b85c9c", t * 0.8 + (x - cx) / w * 0.5 * (1 if light_x > cx else -1))
                pebbles.append(svg.path(smooth(corners), svg.linear(
                    x - r * 0.6, yy - r, x + r * 0.7, yy + r * 1.2,
                    [(0, f("#11103a")), (0.6, f(mix("#1e1c55", "#43307c", t))), (1, f(lit))]), 0.92))
                x += r * 1.45
            y -= 20 * scale
        underglow = svg.linear(0, cy - 10, 0, cy + 60 * scale, [(0, "#1fd6b0", 0.5 * (1 - fog)), (1, "#1fd6b0", 0)])
        pebbles.append(f'<rect x="{num(cx - w / 2 - 5)}" y="{num(cy - 40)}" width="{num(w + 10)}" height="{num(h)}" '
                       f'fill="{underglow}"/>')
        out.append("".join(pebbles) + "</g>")
    side = 1 if cx < light_x else -1
    rim = svg.filter(
        f'<feOffset in="SourceAlpha" dx="{num(-3 * side * scale)}" dy="{num(-1.2 * scale)}"/>'
        f'<feGaussianBlur stdDeviation="{num(3 * scale)}" result="o"/><feFlood flood-color="#ff9ca8"/>'
        f'<feComposite in2="SourceAlpha" operator="in"/><feComposite in2="o" operator="out"/>')
    out.append(f'<path d="{outline}" {rim} opacity="{num(0.75 * (1 - fog) ** 2)}"/>')
    for t, height, lean, bulb in plants:
        out.append(plant(svg, x_at(t), top(t) + 2, height, lean, bulb, f("#15305a")))
    if fog < 0.6:
        out.append(svg.glow(cx, cy - w * 0.05, w * 0.65, "#4dffc8", 0.45 * (1 - fog), w * 0.16))
    moss = [(x_at(1 - i / 40), top(1 - i / 40) + (svg.uniform(9, 20) if i % 2 else svg.uniform(4, 8)) * scale)
            for i in range(41)]
    out.append(svg.path(smooth([(x_at(0) - 3, cy + 2)] + rim_top + [(x_at(1) + 3, cy + 2)] + moss),
                        svg.linear(0, cy - w * 0.06, 0, cy + 16 * scale, [(0, f("#38e0a8")), (1, f("#0f6078"))])))
    for row, (dark, bright, tall) in enumerate([("#0d4f6e", "#25c0b0", 18), ("#12907f", "#7dffc4", 12),
                                                ("#27c79a", "#eaffb4", 7)]):
        blades = [""] * 5
        for _ in range(int(w * (0.5 if fog > 0.4 else 0.7))):
            t = svg.uniform(0, 1)
            x, y = x_at(t), top(t) + (1 + row * 2) * scale
            length = tall * scale * svg.uniform(0.4, 1.1) * (1 + 0.4 * math.sin(t * 23 + phase))
            bend, k = ((t - 0.5) * 0.9 + svg.uniform(-0.4, 0.55)) * length, scale * 1.1
            blades[svg.random.randrange(5)] += (f"M{num(x - k)} {num(y)}q0 {num(-length * 0.6)} {num(bend)} "
                                                f"{num(-length)}q{num(-bend + k)} {num(length * 0.45)} "
                                                f"{num(-bend + 2 * k)} {num(length)}z")
        out.extend(svg.path(d, f(mix(dark, bright, 0.3 + j * 0.17))) for j, d in enumerate(blades) if d)
    if fog < 0.4:  # motes over the grass
        for _ in range(int(w / 10)):
            t = svg.uniform(0, 1)
            x, y = x_at(t), top(t) - svg.uniform(4, 40) * scale
            out.append(svg.glow(x, y, svg.uniform(3, 7), "#d8ffa0", 0.7) + svg.dot(x, y, svg.uniform(0.4, 1), "#fff"))
    soft = svg.blur(fog * 0.8) if fog > 0.5 else ""
    return f"<g {soft}>" + "".join(out) + "</g>"


NEUTRAL = "#808080"  # what a multiplied picture leaves unchanged: the scene is drawn as 2 x picture x scene


def multiplied_cloud(svg, lit, shade, lumps=9):
    """A cloud for pictures that multiply the scene: opaque, on the neutral grey, brighter than it in its heart and
    darker at its rim, fading into the grey well inside the edges (transparency would draw black). The game turns
    each cloud any way, so it is a round billow of lumps around a middle one, each lit from within, and no way up."""
    w, h = svg.width, svg.height
    c = w / 2
    svg.add(f'<rect width="{w}" height="{h}" fill="{NEUTRAL}"/>')
    rim = svg.radial([(0, mix(shade, NEUTRAL, 0.45)), (0.6, mix(shade, NEUTRAL, 0.8)), (1, NEUTRAL)])
    parts = [f'<circle cx="{num(c)}" cy="{num(c)}" r="{num(w * 0.4)}" fill="{rim}"/>']
    ring = [(c + math.cos(a) * w * 0.18 * svg.uniform(0.7, 1.15), c + math.sin(a) * w * 0.18 * svg.uniform(0.7, 1.15),
             w * svg.uniform(0.08, 0.14)) for a in (k * 2 * math.pi / (lumps - 1) + svg.uniform(-0.3, 0.3)
                                                   for k in range(lumps - 1))]
    # Lumps that fade toward their edges merge into one billow; the rim's shade does the darkening.
    fill = svg.radial([(0, lit), (0.6, mix(lit, NEUTRAL, 0.35)), (1, mix(lit, NEUTRAL, 0.75), 0.6)])
    for x, y, r in ring + [(c, c, w * 0.17)]:  # the middle lump last, in front
        parts.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="{fill}"/>')
    box = f'x="0" y="0" width="{w}" height="{h}" filterUnits="userSpaceOnUse"'
    soft = svg.filter(f'<feTurbulence type="fractalNoise" baseFrequency="{num(6 / w)}" numOctaves="3" '
                      f'seed="{svg.random.randrange(99)}"/>'
                      f'<feDisplacementMap in="SourceGraphic" scale="{num(w * 0.06)}" xChannelSelector="R" '
                      f'yChannelSelector="G"/>'
                      f'<feGaussianBlur stdDeviation="{num(w * 0.005)}" result="c"/>'
                      f'<feGaussianBlur stdDeviation="{num(w * 0.04)}" result="b"/>'
                      f'<feComposite in="c" in2="b" operator="arithmetic" k2=".45" k3=".55"/>', box)
    svg.add(f'<g {soft}>' + "".join(parts) + "</g>")
    return svg


def wrapped(size, x, y, reach):
    """The places at which something at (x, y) that reaches `reach` pixels out shows on a tile of size (width,
    height) that repeats both ways: drawing it at each keeps the tile seamless."""
    w, h = size
    for dx in (-w, 0, w):
        for dy in (-h, 0, h):
            if -reach < x + dx < w + reach and -reach < y + dy < h + reach:
                yield x + dx, y + dy


def pebble_tile(svg, stones, dark, mid, lit, rim):
    """Ground that tiles both ways: scale-like pebbles hanging over one another, each shaded dark at its top and
    lit from below by the sky's glow, a few catching a rim of fringe colour. stones is the pebble count across."""
    w, h = svg.width, svg.height
    svg.add(f'<rect width="{w}" height="{h}" fill="{dark}"/>')
    shades = [svg.radial([(0, mix(mid, lit, 0.1 + 0.12 * k)), (0.55, mix(dark, mid, 0.55 + 0.1 * k)), (1, dark)],
                         'cx=".6" cy=".78" r=".85" fx=".62" fy=".9"') for k in range(5)]
    glint = svg.radial([(0, rim, 0.3), (1, rim, 0)], 'cx=".55" cy="1" r=".55"')
    step = w / stones
    rows = round(h / (step * 0.62))
    pebbles = []
    for row in range(rows):
        for column in range(stones):
            x = (column + (0.5 if row % 2 else 0)) * step + svg.uniform(-0.18, 0.18) * step
            y = row * h / rows + svg.uniform(-0.12, 0.12) * step
            r = step * svg.uniform(0.55, 0.72)
            corners = [(math.cos(a * math.pi / 3 + 0.3) * r * svg.uniform(0.85, 1.15),
                        math.sin(a * math.pi / 3 + 0.3) * r * svg.uniform(0.8, 1.2)) for a in range(6)]
            pebbles.append((y, x, r, smooth(corners), svg.random.randrange(5), svg.uniform(0, 1) < 0.12))
    # Upper pebbles hang over lower ones. Sorting the repeats by where they are drawn, not by the pebble they
    # repeat, paints the tile exactly as a window onto the endless plane, so that its edges meet.
    placed = sorted(((py, px, outline, shade, glints) for y, x, r, outline, shade, glints in pebbles
                     for px, py in wrapped((w, h), x, y, r * 1.3)), reverse=True)
    for py, px, outline, shade, glints in placed:
        svg.add(f'<path transform="translate({num(px)} {num(py)})" d="{outline}" fill="{shades[shade]}"/>')
        if glints:
            svg.add(f'<path transform="translate({num(px)} {num(py)})" d="{outline}" fill="{glint}"/>')
    return svg


def _inside(x, margin, width, reach):
    """Moves a blade drawn between margin and width - margin so that it reaches neither edge: only the blades
    shared by every variant may cross an edge, or a variant would join its neighbour with half a blade."""
    lo = max(margin, reach)
    return lo + (x - margin) / (width - 2 * margin) * (width - 2 * lo)


def lip(svg, base, shared_seed, colours, tall, count, facet=False):
    """The lip of an island's edge: a row of cushions (moss, coral crust, crystal when facet) sitting on the outline
    at base and standing up to tall pixels out of it, lit on their outer side. The strip runs along every edge of an
    island, tops, sides and undersides alike, so the lip is what an edge shows whichever way it faces, and the tufts
    above it stay short enough to read as grass on a top and as moss hanging from an underside. colours are (dark,
    mid, lit); cushions near the left and right edges come from shared_seed, as the tufts do."""
    w = svg.width
    dark, mid, lit = colours
    edge_random = random.Random(shared_seed * 7 + 3)
    margin = w * 0.08
    for row in range(2):
        fills = [svg.radial([(0, mix(mid, lit, 0.55 + 0.2 * k - 0.3 * (1 - row))), (0.5, mix(dark, mid, 0.75 - 0.3 * (1 - row))),
                             (1, dark)], 'cx=".5" cy=".22" r=".8" fx=".5" fy=".1"') for k in range(3)]
        shapes = []
        for i in range(count):
            shared = i < count * 0.2
            source = edge_random if shared else svg.random
            rx = tall * source.uniform(0.55, 0.95) * (0.85 if row else 1.0)
            ry = rx * source.uniform(0.6, 0.8)
            x = source.uniform(-margin, margin) % w if shared else source.uniform(margin, w - margin)
            if not shared:
                x = _inside(x, margin, w, rx + 2)
            y = base + ry * 0.25 - (tall - ry) * 0.5 + row * tall * 0.15 + source.uniform(-1.5, 1.5)
            shade = source.randrange(3)
            if facet:
                corners = [(math.cos(a * math.pi / 3 + 0.5) * rx * source.uniform(0.8, 1.1),
                            math.sin(a * math.pi / 3 + 0.5) * ry * source.uniform(0.8, 1.1)) for a in range(6)]
            for px, _ in wrapped((w, svg.height * 10), x, y, rx + 2):
                if facet:
                    d = points([(px + cx, y + cy) for cx, cy in corners]) + "Z"
                    shapes.append((px, svg.path(d, fills[shade])))
                else:
                    shapes.append((px, f'<ellipse cx="{num(px)}" cy="{num(y)}" rx="{num(rx)}" ry="{num(ry)}" '
                                       f'fill="{fills[shade]}"/>'))
        svg.add("".join(shape for _, shape in shapes))
    return svg


def grass_strip(svg, ground_share, shared_seed, rows, edge=None):
    """The fringe along an island's outline: blades standing out of a moss band that reaches ground_share of the
    strip's height into the ground, tips at the top. rows are (dark, bright, height in pixels, blades) from back to
    front. The picture tiles sideways; blades near its left and right edges come from shared_seed, the same in
    every variant, so variants join one another in any order. The top and bottom rows stay transparent. edge, when
    given, is a lip (colours, height, count) drawn over the first row, and the rows after it grow out of its top."""
    w, h = svg.width, svg.height
    base = h * (1 - ground_share)  # where the outline runs
    edge_random = __import__("random").Random(shared_seed)
    band = svg.linear(0, base - 6, 0, h - 1,
                      [(0, "#38e0a8"), (0.35, "#17907f"), (0.8, "#0f6078", 0.6), (1, "#0f6078", 0)])
    svg.add(f'<rect x="0" y="{num(base - 6)}" width="{w}" height="{num(h - base + 5)}" fill="{band}"/>')
    margin = w * 0.08
    for row, (dark, bright, tall, count) in enumerate(rows):
        if row == 1 and edge:
            lip(svg, base, shared_seed, *edge)
        rise = edge[1] * 0.45 if edge and row >= 1 else 0
        blades = [""] * 4
        for i in range(count):
            source = edge_random if i < count * 0.2 else svg.random
            x = source.uniform(-margin, margin) % w if i < count * 0.2 else source.uniform(margin, w - margin)
            length = tall * source.uniform(0.45, 1.0)
            bend = source.uniform(-0.45, 0.45) * length
            foot = base + 2 + row * 2 - rise + source.uniform(-1.5, 1.5)
            k = 1.2 + tall * 0.03
            shade = source.randrange(4)
            if i >= count * 0.2:
                x = _inside(x, margin, w, abs(bend) + k * 2)
            for px, _ in wrapped((w, h * 10), x, foot, abs(bend) + k * 2):
                blades[shade] += (f"M{num(px - k)} {num(foot)}q0 {num(-length * 0.6)} {num(bend)} {num(-length)}"
                                  f"q{num(-bend + k)} {num(length * 0.45)} {num(-bend + 2 * k)} {num(length)}z")
        for j, d in enumerate(blades):
            if d:
                svg.add(svg.path(d, mix(dark, bright, 0.25 + j * 0.22)))
    return svg


# Three rows of dawn grass, dark behind and bright in front: (dark, bright, height, blades) in strip pixels.
DAWN_GRASS = [("#0d4f6e", "#25c0b0", 66, 70), ("#12907f", "#7dffc4", 46, 64), ("#27c79a", "#eaffb4", 30, 54)]
# The dawn lip: mint moss cushions (dark, mid, lit), standing 46 strip pixels out of the outline, 30 to a strip.
DAWN_EDGE = (("#0c3f5c", "#18a088", "#b4ffd4"), 46, 30)


def jelly(svg, x, y, size, angle=0.0, tint="#7fe6ff", core="#ff8fd4"):
    """A drifting jelly with big eyes: a clear bell with a bright rim, a warm core and one highlight, over a fan
    of tapered tentacles. size is the bell's half-width; angle tilts it (degrees) toward where it swims."""
    s = size / 50
    out = [svg.glow(0, 10, 150, tint, 0.45)]
    tentacle = svg.linear(0, 10, 0, 220, [(0, mix(tint, "#ffffff", 0.7), 0.95), (0.5, tint, 0.6), (1, "#c6a8ff", 0.1)])
    for i in range(9):
        root = -40 + i * 10
        length, sway, phase = svg.uniform(130, 210), svg.uniform(8, 18), i * 0.6
        p = [(root * (1 - 0.3 * math.sin(math.pi * min(1, t * 1.4))) + math.sin(t * 6 + phase) * sway * t,
              14 + t * length) for t in (k / 40 for k in range(41))]
        out.append(svg.path(ribbon(p, lambda t: 2.4 * (1 - 0.85 * t)), tentacle))
        tip = p[svg.random.randrange(20, 40)]
        out.append(svg.glow(*tip, 7, "#9ff4ff", 0.8) + svg.dot(*tip, 1, "#ffffff"))
    scallops = "".join(f"Q{num(50 - 12.5 * i - 6.25)} {num(24 + 5 * math.sin(math.pi * (i + 0.5) / 8))} "
                       f"{num(50 - 12.5 * (i + 1))} {num(14 + 4 * math.sin(math.pi * (i + 1) / 8))}" for i in range(8))
    bell = "M-50 14C-58-26-32-52 0-52S58-26 50 14" + scallops + "Z"
    out.append(f'<path d="{bell}" fill="none" stroke="{tint}" stroke-width="6" opacity=".7" {svg.blur(4)}/>')
    body = svg.radial([(0, core, 0.45), (0.55, "#8fa8ff", 0.22), (0.82, tint, 0.5), (1, "#e6ffff", 0.92)],
                      'cy=".62" r=".64"')
    out.append(svg.path(bell, body, 1, 'stroke="#e6ffff" stroke-opacity=".85" stroke-width="1.2"'))
    out.append(svg.glow(0, -12, 44, core, 0.8))
    for ex in (-17, 17):  # the eyes: white, a big pupil looking ahead, two catchlights
        out.append(f'<ellipse cx="{ex}" cy="-6" rx="10.5" ry="12.5" fill="#ffffff"/>'
                   f'<ellipse cx="{ex + 2.5}" cy="-3.5" rx="6.8" ry="8.4" fill="#1a1046"/>'
                   f'<circle cx="{ex + 5}" cy="-7.5" r="2.8" fill="#ffffff"/>'
                   f'<circle cx="{ex}" cy="0" r="1.3" fill="#ffffff" opacity=".8"/>')
    out.append('<path d="M-7 12Q0 17 7 12" fill="none" stroke="#1a1046" stroke-width="2" stroke-linecap="round"/>')
    out.append(svg.dot(-27, 7, 4.5, "#ff8fb8", 0.45) + svg.dot(27, 7, 4.5, "#ff8fb8", 0.45))
    out.append(svg.path("M-40-14C-38-33-23-45-6-46C-21-40-32-29-40-14", "#ffffff", 0.7))  # the highlight
    return (f'<g transform="translate({num(x)} {num(y)}) rotate({num(angle)}) scale({num(s)})">' + "".join(out)
            + "</g>")


def dawn_sky(svg, star_band, stars=260, moon=None):
    """The dawn sky over the whole picture: the many-stop gradient, a teal nebula and stars fading out below
    star_band, and optionally a pale moon (x, y, radius) lit on its sunward edge."""
    w, h = svg.width, svg.height
    svg.add(f'<rect width="{num(w)}" height="{num(h)}" fill="{svg.linear(0, 0, 0, h, DAWN_SKY)}"/>')
    nebula = svg.filter('<feTurbulence type="fractalNoise" baseFrequency=".004 .011" numOctaves="4" seed="9"/>'
                        '<feColorMatrix values="0 0 0 0 .32 0 0 0 0 .78 0 0 0 0 .92 2.1 0 0 0 -1"/>', svg.full_box())
    fade = svg.new_id()
    svg.define(f'<mask id="{fade}"><rect width="{num(w)}" height="{num(h)}" '
               f'fill="{svg.linear(0, 0, 0, star_band * 1.1, [(0, "#fff"), (1, "#000")])}"/></mask>')
    dots = "".join(svg.dot(svg.uniform(0, w), svg.uniform(0, star_band), svg.uniform(0.3, 1) ** 2 * 1.1 + 0.2,
                           "#ffffff", svg.uniform(0.35, 1)) for _ in range(stars))
    svg.add(f'<g mask="url(#{fade})"><rect width="{num(w)}" height="{num(h)}" {nebula} opacity=".5"/>{dots}</g>')
    if moon:
        x, y, r = moon
        lit_edge = svg.radial([(0, "#2b2c7a", 0.7), (0.75, "#5a4ca8", 0.75), (0.92, "#e0a6dc", 0.9), (1, "#ffeede")],
                              'cx=".68" cy=".3" r=".8"')
        svg.add(svg.glow(x, y, r * 3, "#b9a0ff", 0.35),
                f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="{lit_edge}"/>')


def low_sun(svg, x, y, rays=14):
    """The low sun's wide rose glow and warm core, with a fan of soft rays above the horizon."""
    svg.add(svg.glow(x, y, 560, "#ff9d9a", 0.8, 320), svg.glow(x, y, 260, "#ffe2a8", 1),
            svg.glow(x, y, 100, "#fffdf0", 1))
    ray = svg.radial([(0, "#ffd9c0", 0.28), (0.55, "#ff9ad8", 0.07), (1, "#c88cff", 0)],
                     f'gradientUnits="userSpaceOnUse" cx="{num(x)}" cy="{num(y)}" r="520"')
    fan = []
    for _ in range(rays):
        a, w = svg.uniform(-math.pi, 0), svg.uniform(0.03, 0.09)
        fan.append(svg.path(points([(x, y), (x + math.cos(a) * 700, y + math.sin(a) * 700),
                                    (x + math.cos(a + w) * 700, y + math.sin(a + w) * 700)]) + "Z", ray))
    svg.add(f'<g {svg.blur(5, svg.full_box())}>' + "".join(fan) + "</g>")


def sun_disc(svg, x, y):
    """The sun itself, drawn over the clouds it rises behind."""
    svg.add(svg.glow(x, y + 40, 320, "#ffdca8", 0.6, 80), svg.glow(x, y, 140, "#fff3c8", 0.85),
            svg.glow(x, y, 60, "#ffffff", 1),
            f'<circle cx="{num(x)}" cy="{num(y)}" r="18" fill="#fffef4" {svg.blur(2)}/>')


def sky(svg, ramp, height=None):
    """A many-stop sky over the whole picture (or its top `height` pixels)."""
    h = height or svg.height
    svg.add(f'<rect x="-10" y="-10" width="{num(svg.width + 20)}" height="{num(h + 20)}" '
            f'fill="{svg.linear(0, 0, 0, h, ramp)}"/>')


def star_field(svg, count, band, colour="#ffffff", top=0):
    """Stars scattered over the top `band` pixels, thinning toward its foot."""
    svg.add("".join(svg.dot(svg.uniform(0, svg.width), top + band * svg.uniform(0, 1) ** 1.6,
                            svg.uniform(0.3, 1) ** 2 * 1.2 + 0.2, colour, svg.uniform(0.3, 1)) for _ in range(count)))


def shafts(svg, x, y, spread, length, colour, count=9, opacity=0.3):
    """Soft beams of light falling from (x, y) within `spread` radians either side of straight down."""
    beam = svg.radial([(0, colour, opacity), (0.6, colour, opacity * 0.3), (1, colour, 0)],
                      f'gradientUnits="userSpaceOnUse" cx="{num(x)}" cy="{num(y)}" r="{num(length)}"')
    fan = []
    for _ in range(count):
        a, w = math.pi / 2 + svg.uniform(-spread, spread), svg.uniform(0.02, 0.07)
        fan.append(svg.path(points([(x, y), (x + math.cos(a) * length, y + math.sin(a) * length),
                                    (x + math.cos(a + w) * length, y + math.sin(a + w) * length)]) + "Z", beam))
    return f'<g {svg.blur(6, svg.full_box())}>' + "".join(fan) + "</g>"


def fringe_strip(svg, ground_share, shared_seed, band, rows, edge=None):
    """The fringe along an island's outline, generalising grass_strip: a band (a colour ramp from the outline down
    into the ground, fading out) and rows of tufts from back to front. rows are (dark, bright, height, count, tuft);
    tuft(source, x, foot, length) returns path data for one tuft standing at (x, foot), drawing whatever random
    numbers it needs from source. Tufts near the edges come from shared_seed, so any variant joins any other, and
    each is drawn again across the edge it crosses. The top and bottom rows of the strip stay clear. edge, when
    given, is a lip (colours, height, count, facet) drawn over the first row; the rows after it grow out of its top."""
    w, h = svg.width, svg.height
    base = h * (1 - ground_share)
    edge_random = random.Random(shared_seed)
    fill = svg.linear(0, base - 6, 0, h - 1, band)
    svg.add(f'<rect x="0" y="{num(base - 6)}" width="{w}" height="{num(h - base + 5)}" fill="{fill}"/>')
    margin = w * 0.08
    for row, (dark, bright, tall, count, tuft) in enumerate(rows):
        if row == 1 and edge:
            lip(svg, base, shared_seed, *edge)
        rise = edge[1] * 0.45 if edge and row >= 1 else 0
        shades = [""] * 4
        for i in range(count):
            shared = i < count * 0.2
            source = edge_random if shared else svg.random
            x = source.uniform(-margin, margin) % w if shared else source.uniform(margin, w - margin)
            length = tall * source.uniform(0.45, 1.0)
            foot = base + 2 + row * 2 - rise + source.uniform(-1.5, 1.5)
            shade = source.randrange(4)
            reach = length * 0.6 + 6
            if not shared:
                x = _inside(x, margin, w, reach)
            state = source.getstate()
            for px, _ in wrapped((w, h * 10), x, foot, reach):
                source.setstate(state)  # every copy is the same tuft
                shades[shade] += tuft(source, px, foot, length)
        for j, d in enumerate(shades):
            if d:
                svg.add(svg.path(d, mix(dark, bright, 0.25 + j * 0.22)))
    return svg


def facets(svg, cells, jitter, shade):
    """Ground of facets that tiles both ways: a jittered grid of corners, each square split into two triangles,
    each triangle filled by shade(x, y, tilt) where tilt in -1..1 is how far it faces the light."""
    w, h = svg.width, svg.height
    sx, sy = w / cells, h / cells
    offsets = [[(svg.uniform(-jitter, jitter) * sx, svg.uniform(-jitter, jitter) * sy) for _ in range(cells)]
               for _ in range(cells)]

    def corner(i, j):
        dx, dy = offsets[i % cells][j % cells]
        return i * sx + dx, j * sy + dy
    # A backing in the mean shade, so that the seams between facets, which the renderer antialiases, stay opaque.
    out = [f'<rect x="0" y="0" width="{num(w)}" height="{num(h)}" fill="{shade(w / 2, h / 2, 0.0)}"/>']
    for i in range(-1, cells + 1):
        for j in range(-1, cells + 1):
            a, b, c, d = corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)
            ii, jj = i % cells, j % cells  # the same facet gets the same tilt wherever it repeats
            tilts = (math.sin(ii * 12.9898 + jj * 78.233) * 0.5 + math.sin(ii * 3.1 + jj * 1.7) * 0.5,
                     math.sin(ii * 39.346 + jj * 11.135) * 0.5 + math.cos(ii * 2.3 + jj * 4.1) * 0.5)
            for tri, tilt in (((a, b, c), tilts[0]), ((a, c, d), tilts[1])):
                cx, cy = sum(p[0] for p in tri) / 3, sum(p[1] for p in tri) / 3
                out.append(svg.path(points(list(tri)) + "Z", shade(cx, cy, tilt), 1,
                                    f'stroke="{shade(cx, cy, tilt)}" stroke-width="0.8"'))
    svg.add("".join(out))
    return svg


# Tufts for fringe_strip: each returns path data for one tuft standing at (x, foot), `length` tall.

def blade_tuft(width=1.6, lean=0.45):
    def tuft(source, x, foot, length):
        bend, k = source.uniform(-lean, lean) * length, width
        return (f"M{num(x - k)} {num(foot)}q0 {num(-length * 0.6)} {num(bend)} {num(-length)}"
                f"q{num(-bend + k)} {num(length * 0.45)} {num(-bend + 2 * k)} {num(length)}z")
    return tuft


def finger_tuft(width=3.0, lean=0.25):
    """A rounded finger, as of coral or moss: a stalk with a round tip."""
    def tuft(source, x, foot, length):
        k, tip = width * source.uniform(0.8, 1.3), x + source.uniform(-lean, lean) * length
        return (f"M{num(x - k)} {num(foot)}L{num(tip - k)} {num(foot - length + k)}"
                f"A{num(k)} {num(k)} 0 0 1 {num(tip + k)} {num(foot - length + k)}L{num(x + k)} {num(foot)}Z")
    return tuft


def bulb_tuft(radius=3.0, stalk=0.8):
    """A thin stalk carrying a round bulb: polyps, spores, glowing buds."""
    def tuft(source, x, foot, length):
        r, tip = radius * source.uniform(0.7, 1.3), x + source.uniform(-0.2, 0.2) * length
        return (f"M{num(x - stalk)} {num(foot)}L{num(tip - stalk)} {num(foot - length)}"
                f"L{num(tip + stalk)} {num(foot - length)}L{num(x + stalk)} {num(foot)}Z"
                f"M{num(tip - r)} {num(foot - length)}a{num(r)} {num(r)} 0 1 0 {num(2 * r)} 0"
                f"a{num(r)} {num(r)} 0 1 0 {num(-2 * r)} 0Z")
    return tuft


def shard_tuft(width=5.0, lean=0.3):
    """A crystal shard: a narrow faceted spike."""
    def tuft(source, x, foot, length):
        k, tip = width * source.uniform(0.6, 1.4), x + source.uniform(-lean, lean) * length
        return (f"M{num(x - k)} {num(foot)}L{num(tip - k * 0.3)} {num(foot - length * 0.8)}L{num(tip)} "
                f"{num(foot - length)}L{num(tip + k * 0.3)} {num(foot - length * 0.8)}L{num(x + k)} {num(foot)}Z")
    return tuft

"""World 3, the storm: a rust sky burning to amber at the horizon under a ceiling of heavy cloud, lightning far
off, roots hanging from the dark above, and near ridges of bark furred with acid-lime moss.

Layer painters fill the Svg they are given (see scenes.layer), `repeat` pixels per repeat, starting `top` pixels
down, so the parallax atlas and the flat picture share them."""

import math

from .brushes import (blade_tuft, bulb_tuft, cloud_bank, finger_tuft, haze, mix, num, points, ribbon, sky, smooth,
                      wrapped)

SKY = [(0, "#1e0a08"), (0.22, "#4a160c"), (0.45, "#8a3212"), (0.66, "#c4622a"), (0.84, "#e08e42"),
       (1, "#f0b478")]  # a hazy amber horizon: the brightest things on screen must be the creatures
FOG = "#e0884a"  # the air at the horizon, toward which far things fade
MOSS = "#c8ff3a"


def lightning(svg, x, y, length, seed_turn=0.0):
    """A fork of far lightning from (x, y) downward: a white core in a warm glow, one branch."""
    p, a = [(x, y)], math.pi / 2 + seed_turn
    for _ in range(14):
        a = math.pi / 2 + seed_turn + svg.uniform(-0.9, 0.9)
        x, y = x + math.cos(a) * length / 14, y + math.sin(a) * length / 14
        p.append((x, y))
    branch = [p[6]]
    for k in range(4):
        branch.append((branch[-1][0] + svg.uniform(8, 18) * (1 if seed_turn > 0 else -1), branch[-1][1] + length / 14))
    line = "".join(f'<path d="{points(q)}" fill="none" stroke="{colour}" stroke-width="{w}" stroke-linejoin="round" '
                   f'opacity="{o}"/>' for q in (p, branch) for colour, w, o in (("#ffe8b0", 5, ".35"),
                                                                                 ("#ffffff", 1.6, ".95")))
    return svg.glow(p[0][0], p[0][1] + length * 0.4, length * 0.8, "#ffd890", 0.45) + f'<g {svg.blur(0.6)}>{line}</g>'


def sky_layer(svg, repeat, top=0):
    h = svg.height - top
    sky(svg, SKY, svg.height)
    svg.add(svg.glow(repeat * 0.5, top + h * 0.95, h * 0.9, "#ffe0a0", 0.4, h * 0.35))
    for x in (0.18, 0.72):
        svg.add(lightning(svg, repeat * x, top + h * 0.3, h * 0.35, 0.3 if x < 0.5 else -0.3))
    # the ceiling: heavy cloud hanging over the top of the sky, lit from below by the glow of the horizon
    svg.add(cloud_bank(svg, lambda x: top - 30 + 30 * math.sin(x / 110) + 14 * math.sin(x / 41), -40, svg.width + 40,
                       40, "#c8602a", "#5a2210", "#1e0a08", repeat / 2, rows=3, softness=1.2, seed=31))


def storm_layer(svg, repeat, top=0):
    """Storm cloud far off: towering banks with dark bellies and a flash inside one."""
    h = svg.height - top
    svg.add(svg.glow(repeat * 0.38, top + h * 0.45, h * 0.5, "#fff0c0", 0.5, h * 0.3))
    svg.add(cloud_bank(svg, lambda x: top + h * (0.3 + 0.12 * math.sin(x / 150)) + 18 * math.sin(x / 47), -40,
                       svg.width + 40, 30, "#ffc070", "#b0502a", "#4a1a10", repeat * 0.38, rows=4, softness=1,
                       seed=32))
    svg.add(haze(svg, top + h * 0.55, svg.height, FOG, 0.45))


def roots_layer(svg, repeat, top=0):
    """Roots hanging from the dark above, curling, with drops of acid light at their tips."""
    h = min(svg.height - top, 308)  # the roots keep to the top of the view, whatever the picture's height
    canopy = svg.linear(0, top, 0, top + h * 0.25, [(0, "#140604"), (1, "#2a0e06", 0)])
    svg.add(f'<rect x="-10" y="{num(top - 10)}" width="{num(svg.width + 20)}" height="{num(h * 0.25 + 10)}" '
            f'fill="{canopy}"/>')
    for k in range(int(repeat / 40)):
        x, length = svg.uniform(0, repeat), h * svg.uniform(0.2, 0.75) ** 1.3
        phase, fog = svg.uniform(0, 6), svg.uniform(0.25, 0.6)
        p = [(x + math.sin(t * 4 + phase) * 14 * t + t * t * 20 * math.sin(phase), top - 5 + t * length)
             for t in (i / 20 for i in range(21))]
        colour = mix("#2a1208", FOG, fog)
        for shift in (0, repeat):
            if x + shift < svg.width + 30:
                q = [(px + shift, py) for px, py in p]
                svg.add(svg.path(ribbon(q, lambda t: 5 * (1 - 0.85 * t)), colour))
                if svg.uniform(0, 1) < 0.6:
                    svg.add(svg.glow(*q[-1], 12, MOSS, 0.7 * (1 - fog)), svg.dot(*q[-1], 2, "#f0ffc0"))


def ridge_layer(svg, repeat, top=0):
    """Near ridges of dark bark with gnarled stumps, acid moss glowing along their tops; solid below. Everything
    repeats with the layer, so that the part drawn past the repeat and folded over its start matches it: a solid
    ridge that did not would show through itself where the fold fades."""
    h = svg.height - top
    turn = 2 * math.pi / repeat

    def ridge(x):
        return top + h * (0.55 + 0.1 * math.sin(x * turn * 2 + 1) + 0.05 * math.sin(x * turn * 5))
    profile = [(x, ridge(x)) for x in [-20 + i * repeat / 84 for i in range(round((svg.width + 60) * 84 / repeat))]]
    bark = svg.linear(0, top + h * 0.45, 0, svg.height, [(0, "#3a1a0c"), (1, "#120604")])
    for k in range(int(repeat / 200)):  # dead trees standing out of the ridge, bare and twisted
        x0 = svg.uniform(0, repeat)
        height, lean = h * svg.uniform(0.25, 0.45), svg.uniform(-0.3, 0.3)
        for x in (x0 - repeat, x0, x0 + repeat):
            if not -height < x < svg.width + height:
                continue
            base = ridge(x) + h * 0.07
            trunk = [(x + math.sin(t * 3) * 8 * lean + lean * t * height * 0.4, base - t * height)
                     for t in (i / 12 for i in range(13))]
            svg.add(svg.path(ribbon(trunk, lambda t: 9 * (1 - 0.75 * t)), "#2a1008"))
            for i, side in ((6, -1), (8, 1), (10, -1)):
                fx, fy = trunk[i]
                limb = [(fx + side * t * height * 0.35, fy - t * height * 0.2 - t * t * height * 0.1 * side)
                        for t in (j / 8 for j in range(9))]
                svg.add(svg.path(ribbon(limb, lambda t: 3.5 * (1 - 0.8 * t)), "#2a1008"),
                        svg.glow(fx, fy, 10, MOSS, 0.5))
    svg.add(svg.path(points(profile) + f"L{num(svg.width + 40)} {num(svg.height + 10)}L-20 {num(svg.height + 10)}Z",
                     bark))
    for x, y in profile[1::2]:  # the grain of the bark, running down from the ridge
        grain = [(x + math.sin(t * 5 + x * turn * 7) * 6, y + 8 + t * h * 0.5) for t in (i / 10 for i in range(11))]
        svg.add(svg.path(ribbon(grain, lambda t: 1.8 * (1 - t)), "#0e0402", 0.6))
    moss = [(x, y - 3) for x, y in profile] + [(x, y + 7 + 3 * math.sin(x * turn * 150)) for x, y in profile[::-1]]
    svg.add(svg.path(points(moss) + "Z", MOSS, 0.75),
            svg.path(points(moss) + "Z", "none", 0.35, f'stroke="{MOSS}" stroke-width="5" {svg.blur(3)}'))
    for x, y in profile[::3]:
        svg.add(svg.glow(x, y - 4, 10, MOSS, 0.5))
    svg.add(haze(svg, top + h * 0.3, top + h * 0.7, FOG, 0.25))


# The storm's islands.

def bark_tile(svg):
    """Ground that tiles both ways: dark bark in long wavering ridges, split by cracks, with knots."""
    w, h = svg.width, svg.height
    svg.add(f'<rect width="{w}" height="{h}" fill="#140704"/>')
    columns = 22
    for i in range(columns):
        x0, phase, amp = i * w / columns, svg.uniform(0, 2 * math.pi), svg.uniform(6, 14)
        lit = mix("#2e1609", "#4e2811", svg.uniform(0, 1))

        def edge(x, t):
            return x + amp * math.sin(2 * math.pi * 2 * t + phase) + 5 * math.sin(2 * math.pi * 5 * t + phase * 2)
        width = w / columns * svg.uniform(0.7, 0.95)
        for shift in (-w, 0, w):
            left = [(edge(x0 + shift, t), t * h) for t in (k / 32 for k in range(33))]
            right = [(edge(x0 + shift + width, t), t * h) for t in (k / 32 for k in range(33))]
            fill = svg.linear(x0 + shift, 0, x0 + shift + width, 0, [(0, "#140804"), (0.35, lit), (1, "#100602")])
            svg.add(svg.path(points(left + right[::-1]) + "Z", fill))
    knots = [(svg.uniform(0, w), svg.uniform(0, h), svg.uniform(14, 28)) for _ in range(14)]
    for x, y, r in knots:
        for px, py in wrapped((w, h), x, y, r * 1.6):
            svg.add(f'<ellipse cx="{num(px)}" cy="{num(py)}" rx="{num(r)}" ry="{num(r * 1.5)}" fill="#0e0502" '
                    f'stroke="#4a2410" stroke-width="3"/>'
                    f'<ellipse cx="{num(px)}" cy="{num(py)}" rx="{num(r * 0.5)}" ry="{num(r * 0.8)}" fill="none" '
                    f'stroke="#3a1a0a" stroke-width="2"/>')
    return svg


FRINGE_BAND = [(0, MOSS), (0.2, "#5a8a10"), (0.7, "#2a1a06", 0.6), (1, "#2a1a06", 0)]
# Back to front: dark rootlets, acid moss, glowing spore buds, as (dark, bright, height, count, tuft).
FRINGE_ROWS = [("#2a1a08", "#6a4a1a", 66, 30, blade_tuft(2.2, 0.6)), ("#5a9a10", "#d8ff5a", 44, 44, finger_tuft(4.5, 0.35)),
               ("#a0e020", "#f4ffb0", 34, 30, bulb_tuft(3.6, 0.9))]
# The lip of moss cushions that every edge shows, as (dark, mid, lit), height, count and whether faceted.
FRINGE_EDGE = (("#2e3a06", "#5e8a10", "#d8ff50"), 42, 28, False)

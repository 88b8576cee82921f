"""World 2, the lagoon: a sky like the shallows seen from below, teal overhead paling to aqua, crossed by shafts of
light; kelp towers far off, drifting shoals, and a near reef of slate-blue coral with glowing orange polyps.

Layer painters fill the Svg they are given (see scenes.layer), `repeat` pixels per repeat, starting `top` pixels
down, so the parallax atlas and the flat picture share them."""

import math

from .brushes import (blade_tuft, bulb_tuft, finger_tuft, haze, jelly, mix, num, ribbon, shafts, sky, smooth,
                      wrapped)

SKY = [(0, "#03222e"), (0.2, "#074554"), (0.42, "#0f7280"), (0.62, "#3fb2b0"), (0.8, "#9ae8d8"), (1, "#d6fff2")]
FOG = "#8fdcd0"  # the water's colour near the horizon, toward which far things fade
CORAL, POLYP = "#3a5a9a", "#ff9a4a"


def sky_layer(svg, repeat, top=0):
    h = svg.height - top
    sky(svg, SKY, svg.height)
    for k in range(3):  # the bright surface overhead, rippling
        y = top + h * (0.02 + 0.03 * k)
        d = "M-20 " + num(y) + "".join(f"Q{num(x + 20)} {num(y + (6 if (x // 40) % 2 else -6))} {num(x + 40)} {num(y)}"
                                       for x in range(-20, round(svg.width) + 40, 40))
        svg.add(f'<path d="{d}" fill="none" stroke="#bffff0" stroke-width="{3 - k}" opacity="{num(0.25 - 0.06 * k)}"/>')
    for x in (0.2, 0.5, 0.8):
        svg.add(shafts(svg, repeat * x, top - 40, 0.35, h * 1.2, "#e8fff4", 7, 0.22))
    svg.add(svg.glow(repeat / 2, top + h * 0.1, h * 0.7, "#d8fff0", 0.35, h * 0.3))
    motes = "".join(svg.glow(x, y, r * 4, "#e0fff8", 0.5) + svg.dot(x, y, r, "#ffffff", 0.8)
                    for x, y, r in ((svg.uniform(0, svg.width), top + svg.uniform(0.1, 0.95) * h,
                                     svg.uniform(0.5, 1.6)) for _ in range(int(90 * repeat / 1232))))
    svg.add(motes)


def _kelp(svg, x, foot, height, fog, sway, seed_phase):
    """A kelp tower: a stout stalk swaying as it rises, hung with broad blades and their floats."""
    colour, blade, float_ = (mix(c, FOG, fog) for c in ("#145a4e", "#2a8a6a", "#8affc8"))
    p = [(x + math.sin(t * 3 + seed_phase) * sway * t, foot - t * height) for t in (i / 30 for i in range(31))]
    out = [svg.path(ribbon(p, lambda t: 9 - 5 * t), colour)]
    for i in range(2, 30, 2):
        px, py = p[i]
        side = 1 if i % 4 else -1
        size = 1.3 - i / 40
        leaf = [(px, py), (px + side * 18 * size, py - 16 * size), (px + side * 46 * size, py - 14 * size),
                (px + side * 28 * size, py + 3)]
        out.append(svg.path(smooth(leaf), blade, 0.9))
        out.append(svg.dot(px + side * 7, py - 4, 3.5 * size, float_, 0.85))
    out.append(svg.glow(*p[-1], 18, "#c8fff0", 0.4 * (1 - fog)))
    return "".join(out)


def kelp_layer(svg, repeat, top=0):
    """Kelp towers far off, in two ranks, rising from the haze at the bottom of the strip."""
    h = svg.height - top
    for depth, count in ((0.72, 11), (0.5, 7)):
        for k in range(count):
            x = (k + svg.uniform(0, 0.7)) * repeat / count
            height, sway = h * svg.uniform(0.6, 1.0) * (1.25 - depth * 0.4), svg.uniform(12, 34)
            height = min(height, h - 30)  # the tops stay inside the strip: cut by its edge they would end flat
            for shift in (0, repeat):
                if x + shift < svg.width + 60:
                    svg.add(_kelp(svg, x + shift, top + h + 10, height, depth, sway, k * 1.3))
        svg.add(haze(svg, top + h * 0.3, top + h, FOG, 0.3))


def _fish(x, y, s, colour, facing):
    return (f'<path transform="translate({num(x)} {num(y)}) scale({num(s * facing)} {num(s)})" '
            f'd="M-6 0Q0-4 7 0Q0 4-6 0ZM-5 0L-10-3L-9 0L-10 3Z" fill="{colour}"/>')


def shoal_layer(svg, repeat, top=0):
    """Drifting shoals, a few far jellies among them, pale against the water but deep in its haze: they must not
    glitter like the stars that play in front of them."""
    h = svg.height - top
    for k in range(5):
        cx, cy = (k + 0.5) * repeat / 5 + svg.uniform(-60, 60), top + h * svg.uniform(0.25, 0.7)
        colour = mix("#d8fff4", FOG, svg.uniform(0.45, 0.65))
        shoal = []
        for _ in range(int(svg.uniform(20, 34))):
            a, r = svg.uniform(0, 2 * math.pi), svg.uniform(0, 1) ** 0.7 * 70
            x, y = cx + math.cos(a) * r * 1.6, cy + math.sin(a) * r * 0.5 + math.sin((cx + r) / 30) * 8
            for shift in (0, repeat):
                if x + shift < svg.width + 20:
                    shoal.append(_fish(x + shift, y, svg.uniform(0.9, 1.4), colour, 1 if k % 2 else -1))
        svg.add('<g opacity=".5">' + "".join(shoal) + "</g>")
    for t, v, size in ((0.15, 0.3, 9), (0.62, 0.55, 7), (0.85, 0.25, 11)):
        for shift in (0, repeat):
            if t * repeat + shift < svg.width + 40:
                svg.add(f'<g opacity=".55">{jelly(svg, t * repeat + shift, top + v * h, size, 8, "#bffff0", "#ffb890")}'
                        f'</g>')


def _branch(svg, x, y, angle, length, width, depth, colour, out):
    p = [(x + math.cos(angle + math.sin(t * 2) * 0.2) * length * t, y + math.sin(angle) * length * t)
         for t in (i / 8 for i in range(9))]
    out.append(svg.path(ribbon(p, lambda t: width * (1 - 0.4 * t)), colour))
    tip = p[-1]
    if depth:
        for turn in (-0.45, 0.4):
            _branch(svg, *tip, angle + turn + svg.uniform(-0.15, 0.15), length * 0.7, width * 0.7, depth - 1, colour,
                    out)
    else:
        out.append(svg.glow(*tip, 9, POLYP, 0.9) + svg.dot(*tip, 2.6, "#ffe0b0"))


def reef_layer(svg, repeat, top=0):
    """The near reef: slate-blue coral domes, fans and branching coral with polyps, solid below."""
    h = svg.height - top
    ground = svg.linear(0, top + h * 0.55, 0, svg.height, [(0, "#22406a"), (1, "#0c1a38")])
    profile = [(x, top + h * (0.62 + 0.06 * math.sin(x / 97) + 0.04 * math.sin(x / 31)))
               for x in range(-20, round(svg.width) + 40, 20)]
    out = []
    for k in range(int(svg.width / 60)):  # branching coral behind the domes
        x = svg.uniform(0, svg.width)
        y = top + h * (0.66 + 0.06 * math.sin(x / 97))
        _branch(svg, x, y, -math.pi / 2 + svg.uniform(-0.3, 0.3), h * svg.uniform(0.12, 0.22), 5, 3,
                mix(CORAL, FOG, svg.uniform(0.1, 0.35)), out)
    svg.add("".join(out))
    svg.add(svg.path("M" + "L".join(f"{num(x)} {num(y)}" for x, y in profile) +
                     f"L{num(svg.width + 40)} {num(svg.height + 10)}L-20 {num(svg.height + 10)}Z", ground))
    for k in range(int(svg.width / 45)):  # brain-coral domes along the top of the reef
        x = svg.uniform(-20, svg.width + 20)
        y = top + h * (0.64 + 0.06 * math.sin(x / 97) + 0.04 * math.sin(x / 31))
        r = svg.uniform(14, 30)
        dome = svg.linear(0, y - r, 0, y + r, [(0, "#7a9ad8"), (0.5, CORAL), (1, "#1a2a58")])
        svg.add(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(r * 1.3)}" ry="{num(r)}" fill="{dome}"/>')
        for ring in (0.7, 0.45):
            svg.add(f'<ellipse cx="{num(x)}" cy="{num(y + r * (1 - ring) * 0.3)}" rx="{num(r * 1.3 * ring)}" '
                    f'ry="{num(r * ring)}" fill="none" stroke="#9ab8f0" stroke-width="1.2" opacity=".4"/>')
        for _ in range(3):
            px, py = x + svg.uniform(-r, r), y - svg.uniform(0.3, 0.9) * r
            svg.add(svg.glow(px, py, 6, POLYP, 0.8), svg.dot(px, py, 1.6, "#ffe6c0"))
    svg.add(haze(svg, top + h * 0.7, svg.height, "#0e2a50", 0.5))


# The lagoon's islands.

def coral_tile(svg):
    """Ground that tiles both ways: slate-blue brain coral, domes packed tight, each with its winding grooves and a
    few pores, lit from below by the water's glow."""
    w, h = svg.width, svg.height
    svg.add(f'<rect width="{w}" height="{h}" fill="#0c1834"/>')
    domes = [(svg.uniform(0, w), svg.uniform(0, h), svg.uniform(55, 95), svg.uniform(0, 6)) for _ in range(130)]
    lit = svg.radial([(0, "#3a5290"), (0.6, "#1c2e5a"), (1, "#0c1636")], 'cx=".55" cy=".7" r=".75"')
    placed = sorted(((py, px, r, phase) for x, y, r, phase in domes for px, py in wrapped((w, h), x, y, r * 1.1)))
    for py, px, r, phase in placed:
        svg.add(f'<ellipse cx="{num(px)}" cy="{num(py)}" rx="{num(r)}" ry="{num(r * 0.85)}" fill="{lit}" '
                f'stroke="#08102a" stroke-width="3"/>')
        grooves = "".join(
            f'<ellipse cx="{num(px)}" cy="{num(py + r * 0.08 * k)}" rx="{num(r * (1 - 0.22 * k))}" '
            f'ry="{num(r * 0.85 * (1 - 0.22 * k))}" fill="none" stroke="#7a98d8" stroke-width="2.2" '
            f'stroke-dasharray="{num(r * 0.5)} {num(r * 0.12)}" stroke-dashoffset="{num(phase * r)}" opacity=".28"/>'
            for k in range(1, 4))
        pores = "".join(svg.dot(px + svg.uniform(-0.6, 0.6) * r, py + svg.uniform(-0.5, 0.5) * r, svg.uniform(2, 4),
                                "#060c20", 0.7) for _ in range(3))
        svg.add(grooves, pores)
    return svg


FRINGE_BAND = [(0, "#ff9a4a"), (0.2, "#3a5a9a"), (0.8, "#1a2a58", 0.6), (1, "#1a2a58", 0)]
# Back to front: kelp blades, slate coral fingers, orange polyps, as (dark, bright, height, count, tuft) in strip
# pixels.
FRINGE_ROWS = [("#0f5a5a", "#3fc0a0", 72, 34, blade_tuft(3.4, 0.3)), ("#2a4276", "#8aa8e8", 50, 36, finger_tuft(5)),
               ("#c0502a", "#ffd0a0", 34, 44, bulb_tuft(4.6, 1.3))]
# The lip of coral crust that every edge shows, as (dark, mid, lit), height, count and whether faceted.
FRINGE_EDGE = (("#1c2a5a", "#3e5c9c", "#b0c8ff"), 40, 26, False)

"""World 4, the night: a near-black sky with a slow aurora and thick stars, a ringed planet rising, far spires of
obsidian, and near shelves of obsidian studded with ice-cyan crystal.

Layer painters fill the Svg they are given (see scenes.layer), `repeat` pixels per repeat, starting `top` pixels
down, so the parallax atlas and the flat picture share them."""

import math

from .brushes import facets, haze, mix, num, points, ribbon, shard_tuft, sky, star_field, wrapped

SKY = [(0, "#020208"), (0.3, "#070a1e"), (0.6, "#10163a"), (0.82, "#1e2a5a"), (1, "#34407a")]
FOG = "#2a3468"  # the haze low in the night sky, toward which far things fade
ICE = "#7ff4ff"


def aurora(svg, x0, x1, y, height, colours, seed_phase):
    """Curtains of aurora: tall soft bands that waver along x, bright at their foot and fading upward."""
    out = []
    for k, colour in enumerate(colours):
        base = [(x, y + 26 * math.sin(x / 160 + seed_phase + k) + 12 * math.sin(x / 57 + k * 2))
                for x in range(round(x0), round(x1) + 20, 20)]
        top = [(x, by - height * (0.7 + 0.3 * math.sin(x / 90 + k))) for x, by in base[::-1]]
        fill = svg.linear(0, y - height, 0, y + 30, [(0, colour, 0), (0.6, colour, 0.25), (0.92, colour, 0.55),
                                                    (1, colour, 0)])
        out.append(svg.path(points(base + top) + "Z", fill))
    return f'<g {svg.blur(7, svg.full_box())}>' + "".join(out) + "</g>"


def sky_layer(svg, repeat, top=0):
    h = svg.height - top
    sky(svg, SKY, svg.height)
    star_field(svg, int(420 * repeat / 1232), h * 0.9, top=top)
    svg.add(aurora(svg, -40, svg.width + 40, top + h * 0.42, h * 0.35, ("#3affb0", "#5ac8ff", "#c07aff"), 1.0))
    for _ in range(int(14 * repeat / 1232)):  # a few bright stars with a glint
        x, y = svg.uniform(0, svg.width), top + svg.uniform(0.03, 0.6) * h
        svg.add(svg.glow(x, y, 14, "#c8e8ff", 0.6), svg.dot(x, y, 1.4, "#ffffff"))
    svg.add(haze(svg, top + h * 0.6, svg.height, FOG, 0.5))


def planet_layer(svg, repeat, top=0):
    """A ringed planet rising, lit on its sunward side, with its rings in front of and behind it."""
    h = svg.height - top
    x, y, r = repeat * 0.68, top + h * 0.38, h * 0.2
    body = svg.radial([(0, "#b8a0ff"), (0.55, "#5a4aa8"), (0.85, "#24205a"), (1, "#141030")],
                      'cx=".3" cy=".3" r=".85"')
    ring = (f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(r * 2.1)}" ry="{num(r * 0.45)}" fill="none" '
            f'stroke="#d8c8ff" stroke-width="{num(r * 0.1)}" opacity=".45" transform="rotate(-14 {num(x)} {num(y)})"/>'
            f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(r * 1.75)}" ry="{num(r * 0.36)}" fill="none" '
            f'stroke="#a8b8ff" stroke-width="{num(r * 0.05)}" opacity=".5" transform="rotate(-14 {num(x)} {num(y)})"/>')
    clip = svg.new_id()
    svg.define(f'<clipPath id="{clip}"><rect x="-10" y="-10" width="{num(svg.width + 20)}" '
               f'height="{num(y + 10)}" transform="rotate(-14 {num(x)} {num(y)})"/></clipPath>')
    shadow = svg.radial([(0, "#0a0820", 0.75), (0.45, "#0a0820", 0.4), (1, "#0a0820", 0)],
                        'cx=".8" cy=".8" r=".95"')
    disc = svg.new_id()
    svg.define(f'<clipPath id="{disc}"><circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}"/></clipPath>')
    bands = (f'<g clip-path="url(#{disc})">' + "".join(
        f'<ellipse cx="{num(x)}" cy="{num(y + r * k * 0.3)}" rx="{num(r * 1.1)}" ry="{num(r * 0.07)}" '
        f'fill="#d8c8ff" opacity=".12"/>' for k in (-2, -1, 0, 1, 2))
        + f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="{shadow}"/></g>')
    svg.add(svg.glow(x, y, r * 3, "#8a7aff", 0.35), f'<g clip-path="url(#{clip})">{ring}</g>',
            f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="{body}"/>', bands,
            f'<path d="M{num(x - r)} {num(y)}A{num(r)} {num(r)} 0 0 1 {num(x + r * 0.2)} {num(y - r * 0.98)}" '
            f'fill="none" stroke="#f0e8ff" stroke-width="2" opacity=".7"/>')
    front = svg.new_id()
    svg.define(f'<clipPath id="{front}"><rect x="-10" y="{num(y)}" width="{num(svg.width + 20)}" '
               f'height="{num(svg.height)}" transform="rotate(-14 {num(x)} {num(y)})"/></clipPath>')
    svg.add(f'<g clip-path="url(#{front})">{ring}</g>')
    for t, v, s in ((0.12, 0.3, 5), (0.3, 0.12, 3), (0.9, 0.2, 4)):  # small moons
        svg.add(svg.glow(t * repeat, top + v * h, s * 4, "#b8c8ff", 0.4), svg.dot(t * repeat, top + v * h, s, "#8a90c8"))


def _spire(svg, x, foot, height, width, fog):
    body = mix("#1a1630", FOG, fog)
    lit = mix("#4a4a8a", FOG, fog)
    tip = (x + svg.uniform(-0.1, 0.1) * width, foot - height)
    left, right = (x - width, foot), (x + width, foot)
    shoulder = (x + width * 0.4, foot - height * 0.55)
    notch = (x - width * 0.35, foot - height * 0.35)
    dark = mix("#0c0a1e", FOG, fog)
    rim = f'stroke="{mix(ICE, FOG, fog)}" stroke-width="{num(1 + width * 0.04)}" stroke-opacity="{num(0.8 * (1 - fog))}" ' \
          f'fill="none" stroke-linejoin="round"'
    return (svg.path(points([left, tip, right]) + "Z", body) + svg.path(points([left, tip, notch]) + "Z", dark, 0.6)
            + svg.path(points([tip, shoulder, right]) + "Z", lit, 0.7)
            + f'<path d="{points([tip, shoulder, right])}" {rim}/>'
            + svg.glow(*tip, width * 0.8, ICE, 0.5 * (1 - fog)))


def spires_layer(svg, repeat, top=0):
    """Spires of obsidian far off, in two ranks, tips catching ice light."""
    h = svg.height - top
    for fog, count, scale in ((0.6, 14, 0.8), (0.3, 9, 1.2)):
        for k in range(count):
            x = (k + svg.uniform(0.1, 0.9)) * repeat / count
            height, width = h * svg.uniform(0.4, 0.85) * scale, svg.uniform(18, 40) * scale
            height = min(height, h - width)  # the tip and its glow stay below the top of the strip
            for shift in (0, repeat):
                if x + shift < svg.width + width:
                    svg.add(_spire(svg, x + shift, top + h + 5, height, width, fog))
        svg.add(haze(svg, top + h * 0.5, top + h, FOG, 0.45))


def ice_layer(svg, repeat, top=0):
    """Near shelves of obsidian with clusters of ice crystal; solid below. Shelves and crystals repeat with the
    layer, so that the part folded back over its start matches it instead of showing through."""
    h = svg.height - top
    turn = 2 * math.pi / repeat
    step = repeat / 30  # a whole number of the shelves' three-step rhythm per repeat
    profile = [(x, top + h * (0.6 + 0.08 * math.sin(x * turn * 2) + 0.05 * (i % 3 - 1)))
               for i, x in enumerate(-20 + i * step for i in range(round((svg.width + 68) / step)))]
    shelf = svg.linear(0, top + h * 0.5, 0, svg.height, [(0, "#1a1a3a"), (1, "#05050f")])
    for k in range(int(repeat / 55)):
        x0 = svg.uniform(0, repeat)
        crystals = [(svg.uniform(0.08, 0.25) * h, svg.uniform(5, 11), svg.uniform(-8, 8)) for _ in range(3)]
        for x in (x0 - repeat, x0, x0 + repeat):
            if not -60 < x < svg.width + 60:
                continue
            foot = top + h * (0.64 + 0.08 * math.sin(x * turn * 2))
            for j, (tall, width, lean) in enumerate(crystals):
                tip = (x + (j - 1) * width * 1.4 + lean, foot - tall)
                svg.add(svg.path(points([(x + (j - 1) * width - width, foot), tip, (x + (j - 1) * width + width, foot)])
                                 + "Z", "#a8f4ff", 0.85, 'stroke="#1a4a6a" stroke-width="1.5"'),
                        svg.path(points([(x + (j - 1) * width, foot), tip, (x + (j - 1) * width + width, foot)]) + "Z",
                                 "#3ab0e0", 0.6))
            svg.add(svg.glow(x, foot - 14, 40, ICE, 0.3))
    svg.add(svg.path(points(profile) + f"L{num(svg.width + 40)} {num(svg.height + 10)}L-20 {num(svg.height + 10)}Z",
                     shelf))
    svg.add(svg.path(points(profile), "none", 0.55, f'stroke="{ICE}" stroke-width="2"'))
    svg.add(haze(svg, top + h * 0.75, svg.height, "#05050f", 0.5))


# The night's islands.

def obsidian_tile(svg):
    """Ground that tiles both ways: obsidian facets, black glass catching cold light on the faces that tilt up,
    with a few veins of ice between them."""
    def shade(x, y, tilt):
        # Every face catches a little of the sky, so the facets read as glass rather than holes; the upturned
        # ones catch most.
        lit = (tilt + 1) / 2
        return mix("#080818", "#40468c", lit ** 1.8 * 0.85 + 0.06)
    facets(svg, 12, 0.32, shade)
    w, h = svg.width, svg.height
    for _ in range(6):
        x, y = svg.uniform(0, w), svg.uniform(0, h)
        vein = [(x + k * 18 + svg.uniform(-6, 6), y + math.sin(k) * 14) for k in range(8)]
        for px, py in wrapped((w, h), x, y, 160):
            shifted = [(vx + px - x, vy + py - y) for vx, vy in vein]
            svg.add(svg.path(ribbon(shifted, lambda t: 2.2 * math.sin(math.pi * t) + 0.2), ICE, 0.5))
    return svg


FRINGE_BAND = [(0, ICE), (0.2, "#2a6a9a"), (0.7, "#0a0a20", 0.6), (1, "#0a0a20", 0)]
# Back to front: tall dark obsidian shards, cyan crystal, bright ice splinters, as (dark, bright, height, count, tuft).
FRINGE_ROWS = [("#14142e", "#3a3a6a", 66, 20, shard_tuft(9, 0.25)), ("#2a8ab8", "#a8f4ff", 50, 26, shard_tuft(6, 0.3)),
               ("#7fe0ff", "#f0ffff", 32, 36, shard_tuft(3, 0.35))]
# The lip of crystal crust that every edge shows, as (dark, mid, lit), height, count and whether faceted.
FRINGE_EDGE = (("#10122a", "#2a4a7a", "#a0f0ff"), 38, 28, True)

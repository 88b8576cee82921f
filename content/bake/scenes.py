"""The worlds' backdrops, composed from the brushes: each layer painter fills the Svg it is given, so the parallax
layers of a background atlas and the single flat picture that stands in for them share one drawing.

Layers are drawn in screen pixels at the size the game shows them, wider than their repeat by the overlap that the
bake folds back over their start; the atlas bakes them at texture size."""

import math

from .brushes import Svg, num, cloud_bank, dawn_sky, haze, island, jelly, low_sun, sun_disc

DAWN_FOG = "#c883c4"  # the sky's colour at the horizon, toward which far things fade


def layer(width, height, overlap, pixels_wide, seed):
    """An Svg for a sideways-repeating layer: width x height screen pixels per repeat, overlap more on the right,
    rendered pixels_wide texture pixels per repeat."""
    k = pixels_wide / width
    return Svg(width + overlap, height, seed, pixels=(round((width + overlap) * k), round(height * k)))


def dawn_sky_layer(svg, repeat, sun_y, top=0):
    """The dawn sky with its stars and the low sun in the middle of each repeat."""
    dawn_sky(svg, sun_y * 0.8, stars=int(260 * repeat / 960))
    low_sun(svg, repeat / 2, sun_y + top)
    sun_disc(svg, repeat / 2, sun_y + top)


def dawn_far_layer(svg, repeat, top=0):
    """Small islands far off in the haze, above a distant bank of cloud at the bottom of the strip."""
    h = svg.height if not top else 300
    spots = [(0.1, 0.36, 46, 30, 0.8), (0.27, 0.22, 30, 20, 0.86), (0.4, 0.42, 22, 15, 0.88), (0.62, 0.3, 58, 38, 0.78),
             (0.86, 0.26, 38, 26, 0.84)]
    for t, v, w, d, fog in spots:
        for shift in (0, repeat):
            if t * repeat + shift < svg.width + w:
                svg.add(island(svg, t * repeat + shift, top + v * h, w, d, fog, DAWN_FOG, repeat / 2))
    svg.add(cloud_bank(svg, lambda x: top + h * 0.5 + 10 * math.sin(x / 70), -40, svg.width + 40, 18, "#fff0cc",
                       "#e492bc", "#8a62b4", repeat / 2, rows=3, softness=0.9, seed=2))
    svg.add(haze(svg, top + h * 0.45, top + h, "#f5a5b4", 0.35))


def dawn_isle_layer(svg, repeat, top=0):
    """Islands at middle distance, half in the haze, with their glowing bulbs and root tips, and young jellies
    drifting between them: the layer that carries the dawn's depth between the far islands and the cloud sea."""
    h = svg.height if not top else 308
    bulbs = ("#ff9ad8", "#ffd27a", "#8ff0ff")
    spots = [(0.08, 0.5, 150, 92, 0.42, [(0.3, 34, 1.0, bulbs[0]), (0.62, 22, -0.8, bulbs[1])]),
             (0.38, 0.3, 96, 60, 0.5, [(0.5, 20, 0.9, bulbs[2])]),
             (0.7, 0.56, 128, 80, 0.45, [(0.25, 18, -0.9, bulbs[1]), (0.7, 28, 1.1, bulbs[0])]),
             (0.9, 0.22, 70, 44, 0.55, [])]
    for t, v, w, d, fog, plants in spots:
        for shift in (0, repeat):
            if t * repeat + shift < svg.width + w:
                svg.add(island(svg, t * repeat + shift, top + v * h, w, d, fog, DAWN_FOG, repeat / 2, plants))
    for t, v, size, angle, tint in [(0.24, 0.36, 9, -14, "#8ff0ff"), (0.55, 0.2, 6, 10, "#c8a8ff"),
                                    (0.84, 0.52, 7, -6, "#8ff0ff")]:
        for shift in (0, repeat):
            if t * repeat + shift < svg.width + size * 5:
                svg.add(f'<g opacity=".72">' + jelly(svg, t * repeat + shift, top + v * h, size, angle, tint) + "</g>")


def dawn_cloud_layer(svg, repeat, top=0):
    """The near cloud sea, lit warm where it faces the sun, deepening to violet below."""
    h = svg.height - top
    # Solid below the bank, so that nothing behind shows through the bottom of the strip.
    base = svg.linear(0, top + h * 0.35, 0, svg.height, [(0, "#8a5aa8"), (1, "#3a2a7a")])
    svg.add(f'<rect x="-10" y="{top + h * 0.35:.1f}" width="{svg.width + 20}" height="{h:.1f}" fill="{base}"/>')
    svg.add(cloud_bank(svg, lambda x: top + h * 0.08 + 16 * math.sin(x / 90) + 10 * math.sin(x / 37), -40,
                       svg.width + 40, 28, "#ffe6c0", "#d47cb4", "#6a4aa4", repeat / 2, rows=5, softness=0.7, seed=5))
    svg.add(haze(svg, top + h * 0.4, svg.height, "#9a62b4", 0.55))


OVERLAP = 160  # screen pixels drawn past each repeat and folded back over its start
TEXTURE_WIDTH = 2048  # texture pixels per repeat of every layer


NEAR_BELOW = 0.5  # how much the nearest layer runs on below its picture, as a share of its height
MIDDLE_FADE = 0.22  # the share of a middle layer's height over which it fades out toward its bottom


def parallax_pictures(layers):
    """The regions of a background atlas from (class name, painter, width, height, seed) rows, back to front: each
    layer is drawn width x height screen pixels per repeat and baked at TEXTURE_WIDTH pixels per repeat. The
    nearest layer is solid at its bottom and runs on below it by NEAR_BELOW of its height, in its bottom colour;
    its configured height (textures/Config.xml) covers that too, so that it is drawn 0.7 x height high in all.
    The layers between the sky and the nearest fade out toward their bottoms, where no nearer layer may cover them."""
    for k, (name, painter, width, height, seed) in enumerate(layers):
        svg = layer(width, height, OVERLAP, TEXTURE_WIDTH, seed)
        painter(svg, width)
        near, middle = k == len(layers) - 1, 0 < k < len(layers) - 1
        yield "background/" + name, svg.text(), {"wrap": True, "overlap": round(OVERLAP * TEXTURE_WIDTH / width),
                                                  "below": NEAR_BELOW if near else 0,
                                                  "fade": MIDDLE_FADE if middle else 0}


FLAT_WIDTH, FLAT_HEIGHT = 1434, 717  # the flat picture per repeat on screen: 0.7 x 1024 high


FLAT_EDGE = 40  # screen pixels over which the flat picture settles into one colour at its top


def flat_picture(painters, seed, top_colour):
    """A world's backdrop in one picture, for when the layered background is off: its layers' painters stacked,
    each from its top (in screen pixels). The game runs the picture's top and bottom rows on beyond its edges when
    the camera looks past them, so the top settles into the sky's top colour over FLAT_EDGE pixels; the painters
    already end the picture in one ground colour."""
    svg = layer(FLAT_WIDTH, FLAT_HEIGHT, OVERLAP, TEXTURE_WIDTH, seed)
    for painter, top in painters:
        painter(svg, FLAT_WIDTH, top=top)
    settle_top(svg, top_colour)
    return svg.text()


def settle_top(svg, colour):
    """Brings the top FLAT_EDGE pixels of a flat picture into one colour, so that its top row runs on cleanly."""
    fill = svg.linear(0, 0, 0, FLAT_EDGE, [(0, colour, 1), (0.15, colour, 1), (1, colour, 0)])
    svg.add(f'<rect x="-10" y="-1" width="{num(svg.width + 20)}" height="{FLAT_EDGE + 1}" fill="{fill}"/>')

"""The painted backdrops of the four world maps: each world's sky, a glow where its light comes from, far islands in
the haze, and the islands that carry the path of level pips: four of five levels each, an islet for the start pip
and one for the end pip. Worlds 2 and 4 are drawn mirrored.

The map clips stand their pips on the tops of these islands (ISLANDS), so every pip stands on ground."""

import math

from bake import lagoon, night, storm
from bake.brushes import DAWN_SKY, Svg, cloud_bank, haze, island, jelly, sky, star_field

# Per world: the sky ramp, the fog colour far things fade into, where the light comes from, the shelves' plant
# colours and the sparks that drift over it.
WORLDS = {
    1: dict(ramp=DAWN_SKY, fog="#c883c4", light=(780, 150), glow="#ffe2a8", plants="#ff8fd0", spark="#ffe2a8",
            clouds=("#fff0cc", "#e492bc", "#8a62b4")),
    2: dict(ramp=lagoon.SKY, fog=lagoon.FOG, light=(480, 0), glow="#d6fff2", plants="#7de8ff", spark="#b8fff0",
            clouds=("#d6fff2", "#6ac8c0", "#1f6a7a")),
    3: dict(ramp=night.SKY, fog=night.FOG, light=(170, 110), glow="#a8f4ff", plants="#7ff4ff", spark="#d8f8ff",
            clouds=("#6a78b8", "#34407a", "#161c40")),
    4: dict(ramp=storm.SKY, fog=storm.FOG, light=(820, 420), glow="#ffd27a", plants="#c8ff3a", spark="#ffc36a",
            clouds=("#ffd09a", "#c05a2a", "#4a160c")),
}
# Islands as (centre x, top y, width, depth), in the unmirrored layout: start islet, the four islands in play
# order, end islet.
ISLANDS = [(40, 428, 80, 40), (210, 504, 360, 80), (700, 474, 340, 76), (720, 304, 340, 72), (260, 274, 340, 72),
           (262, 142, 120, 50)]


def mirrored(world):
    return world in (2, 4)


def draw_world(world):
    w = WORLDS[world]
    svg = Svg(960, 540, seed=40 + world)
    sky(svg, w["ramp"])
    if world in (1, 3):
        star_field(svg, 160, 260)
    lx, ly = w["light"]
    svg.add(svg.glow(lx, ly, 420, w["glow"], 0.45, 260), svg.glow(lx, ly, 120, "#ffffff", 0.5))
    for _ in range(7):  # far islands, small and faded
        x, y = svg.uniform(40, 920), svg.uniform(60, 250)
        size = svg.uniform(26, 60)
        svg.add(island(svg, x, y, size, size * 0.6, 0.75, w["fog"], lx))
    lit, mid, dark = w["clouds"]
    svg.add(cloud_bank(svg, lambda x: 430 + 16 * math.sin(x / 90 + world), -40, 1000, 26, lit, mid, dark, lx,
                       rows=2, softness=0.9, seed=world))
    svg.add(haze(svg, 260, 540, w["fog"], 0.35))
    for cx, cy, width, depth in reversed(ISLANDS):
        if mirrored(world):
            cx = 960 - cx
        plants = [(0.1, 40, 1, w["plants"]), (0.9, 30, -1, w["plants"])] if width > 200 else []
        svg.add(island(svg, cx, cy, width, depth, 0.0, w["fog"], lx, plants=plants))
    svg.add(f'<g opacity=".4">{jelly(svg, 880, 80, 14, -20)}</g>')
    for _ in range(26):
        svg.add(svg.glow(svg.uniform(0, 960), svg.uniform(80, 520), svg.uniform(3, 8), w["spark"],
                         svg.uniform(0.2, 0.6)))
    return svg.text()

"""The lights in the obsidian: ice-cyan and violet glints, diamond-shaped like the facets they catch, waking one
after another. Tiles both ways like the ground, at 1024 pixels for 600 world pixels."""

from bake.lights import ground_lights

draw, times = ground_lights(seed=402, colours=("#7ff4ff", "#b8a0ff", "#e0ffff"), clusters=70, specks=4,
                            spread=(18, 18), radius=(1.6, 3.4), shape="diamond")

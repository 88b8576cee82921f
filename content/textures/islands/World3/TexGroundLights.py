"""The lights in the storm's bark: acid-lime and ember specks in the cracks, waking in short runs. Tiles both ways
like the ground, at 1024 pixels for 600 world pixels."""

from bake.lights import ground_lights

draw, times = ground_lights(seed=302, colours=("#c8ff3a", "#ffb040", "#e8ff8a"), clusters=60, specks=7,
                            spread=(6, 24), radius=(1.4, 3))

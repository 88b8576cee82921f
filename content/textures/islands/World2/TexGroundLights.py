"""The lights in the lagoon's coral: orange and aqua polyps that open one after another, in small clusters.
Tiles both ways like the ground, at 1024 pixels for 600 world pixels."""

from bake.lights import ground_lights

draw, times = ground_lights(seed=202, colours=("#ffa060", "#7fffe0", "#ffd080"), clusters=80, specks=5)

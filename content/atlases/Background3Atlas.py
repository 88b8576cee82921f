"""World 3's parallax background, back to front: the storm's rust sky under its ceiling of cloud, the far storm
with its lightning, roots hanging from above and the near ridges of mossy bark. Sizes follow the layers' heights in
textures/Config.xml."""

from bake import scenes, storm


def pictures():
    return scenes.parallax_pictures([("W3Sky", storm.sky_layer, 1232, 616, 31),
                                     ("W3Storm", storm.storm_layer, 1232, 420, 32),
                                     ("W3Roots", storm.roots_layer, 1232, 308, 33),
                                     ("W3Ridge", storm.ridge_layer, 1344, 336, 34)])

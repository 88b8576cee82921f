"""World 4's parallax background, back to front: the night sky with its aurora, the ringed planet, far spires of
obsidian and the near shelves of ice crystal. Sizes follow the layers' heights in textures/Config.xml."""

from bake import night, scenes


def pictures():
    return scenes.parallax_pictures([("W4Sky", night.sky_layer, 1232, 616, 41),
                                     ("W4Planet", night.planet_layer, 1232, 420, 42),
                                     ("W4Spires", night.spires_layer, 1232, 420, 43),
                                     ("W4Ice", night.ice_layer, 1344, 336, 44)])

"""World 2's parallax background, back to front: the lagoon's sky with its shafts of light, far kelp towers,
drifting shoals and the near reef. Sizes follow the layers' heights in textures/Config.xml."""

from bake import lagoon, scenes


def pictures():
    return scenes.parallax_pictures([("W2Sky", lagoon.sky_layer, 1232, 616, 21),
                                     ("W2Kelp", lagoon.kelp_layer, 1232, 420, 22),
                                     ("W2Shoals", lagoon.shoal_layer, 1232, 308, 23),
                                     ("W2Reef", lagoon.reef_layer, 1344, 336, 24)])

"""Tests of the content build: atlas packing, the cache, repeatable output and errors that name their file."""

import os
import random
import subprocess
import sys
import tempfile
import textwrap
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from PIL import Image

from bake import BakeError, atlas, cache, clips, pictures, sounds

CONTENT = Path(__file__).resolve().parents[2] / "content"

PICTURE = """<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">
<rect x="{m}" y="{m}" width="{iw}" height="{ih}" fill="{c}"/></svg>"""


class Scratch(unittest.TestCase):
    """Each test gets a scratch folder and a cache of its own."""

    def setUp(self):
        self._scratch = tempfile.TemporaryDirectory()
        self.dir = Path(self._scratch.name)
        self._cache = os.environ.get("XDG_CACHE_HOME")
        os.environ["XDG_CACHE_HOME"] = str(self.dir / "cache")

    def tearDown(self):
        if self._cache is None:
            os.environ.pop("XDG_CACHE_HOME", None)
        else:
            os.environ["XDG_CACHE_HOME"] = self._cache
        self._scratch.cleanup()

    def write(self, name, text):
        path = self.dir / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text))
        return path

    def atlas_script(self, count=3):
        """An atlas of count rectangles, each with a 6 px transparent margin and a colour of its own."""
        svgs = [PICTURE.format(w=60 + i * 10, h=50, m=6, iw=30, ih=20 + i, c="#%02x8040" % (i * 40))
                for i in range(count)]
        entries = ",\n".join(f'("p/Tex{i}", """{svg}""")' for i, svg in enumerate(svgs))
        return self.write("Atlas.py", f"def pictures():\n    return [{entries}]\n")


class AtlasPacking(unittest.TestCase):
    def test_regions_keep_apart_and_inside_the_square(self):
        generator = random.Random(5)
        cases = [  # (sizes, side, padding)
            ([(generator.randint(1, 300), generator.randint(1, 300)) for _ in range(150)], 2048, 4),
            ([(generator.randint(1, 40), generator.randint(1, 900)) for _ in range(60)], 2048, 2),
            ([(1000, 1000)] * 4, 2048, 4),  # four that just fit: 4 + 1000 + 4 + 1000 + 4 <= 2048
            ([(2040, 10), (10, 2000)], 2048, 4),
            ([(generator.randint(200, 1200), generator.randint(200, 1200)) for _ in range(12)], 4096, 8),
        ]
        for sizes, side, padding in cases:
            places = atlas.pack(sizes, side, padding)
            self.assertIsNotNone(places, (side, len(sizes)))
            boxes = [(x, y, x + w, y + h) for (x, y), (w, h) in zip(places, sizes)]
            for i, (x0, y0, x1, y1) in enumerate(boxes):
                self.assertTrue(padding <= x0 and padding <= y0 and x1 <= side - padding and y1 <= side - padding)
                for a0, b0, a1, b1 in boxes[i + 1:]:
                    apart = x1 + padding <= a0 or a1 + padding <= x0 or y1 + padding <= b0 or b1 + padding <= y0
                    self.assertTrue(apart, f"{(x0, y0, x1, y1)} and {(a0, b0, a1, b1)} in {side}")

    def test_what_does_not_fit_is_refused(self):
        for sizes, side in [([(2048, 10)], 2048), ([(1100, 1100)] * 4, 2048), ([(100, 100)] * 1700, 4096)]:
            self.assertIsNone(atlas.pack(sizes, side, 4))
            with self.assertRaisesRegex(ValueError, "do not fit"):
                atlas.compose([atlas.Region(str(i), Image.new("RGBA", s)) for i, s in enumerate(sizes)], side, 4, "a")

    def test_trimmed_region_keeps_its_frame_and_edges_bleed_into_padding(self):
        image = Image.new("RGBA", (40, 30))
        image.paste((255, 0, 0, 255), (5, 7, 25, 17))
        trimmed, frame = atlas.trim(image)
        self.assertEqual((trimmed.size, frame), ((20, 10), (-5, -7, 40, 30)))
        canvas, description = atlas.compose([atlas.Region("red", trimmed, frame)], 2048, 4, "A.png")
        region = ElementTree.fromstring(description).find("SubTexture").attrib
        self.assertEqual(region, {"name": "red", "x": "4", "y": "4", "width": "20", "height": "10", "frameX": "-5",
                                  "frameY": "-7", "frameWidth": "40", "frameHeight": "30"})
        self.assertEqual(canvas.getpixel((2, 2)), (255, 0, 0, 255))  # corner bleed, half the padding
        self.assertEqual(canvas.getpixel((1, 1)), (0, 0, 0, 0))


class Bleeding(unittest.TestCase):
    def test_sides_stretch_unless_the_picture_tiles_sideways(self):
        red, blue = (255, 0, 0, 255), (0, 0, 255, 255)
        image = Image.new("RGBA", (10, 6), red)
        image.paste(blue, (5, 0, 10, 6))
        for wrap, left, right in [(False, red, blue), (True, blue, red)]:
            canvas, _ = atlas.compose([atlas.Region("layer", image, wrap=wrap)], 2048, 4, "B.png")
            self.assertEqual([canvas.getpixel((x, 6)) for x in (2, 3, 14, 15)], [left, left, right, right], wrap)
            self.assertEqual(canvas.getpixel((3, 2)), left, wrap)  # the corners come along


class Crossfade(unittest.TestCase):
    def test_folded_picture_runs_on_from_its_right_edge_into_its_left(self):
        import numpy as np

        ramp = np.zeros((3, 14, 4), dtype=np.uint8)
        ramp[..., 0] = np.arange(14) * 18  # a red ramp: 10 columns of repeat and 4 of surplus
        ramp[..., 3] = 255
        ramp[:, 12:, 3] = 0  # a clear tail must not darken what it fades into
        folded = np.asarray(pictures.crossfade(Image.fromarray(ramp, "RGBA"), 4))
        self.assertEqual(folded.shape, (3, 10, 4))
        self.assertEqual(tuple(folded[1, 0]), tuple(ramp[1, 10]))  # the start continues the end
        self.assertEqual(tuple(folded[1, 9]), tuple(ramp[1, 9]))
        self.assertEqual(tuple(folded[1, 3]), (ramp[1, 3, 0], 0, 0, round(255 * 0.75)))  # faded from clear, not black


class LayerEdges(unittest.TestCase):
    def test_a_near_layer_runs_on_below_and_a_middle_layer_fades_out_at_its_bottom(self):
        import numpy as np

        stripes = np.zeros((4, 6, 4), dtype=np.uint8)
        stripes[..., 3] = 255
        stripes[-1, ::2, :3] = 200  # a bottom row of stripes, which must not run on as streaks
        longer = np.asarray(atlas.extend_below(Image.fromarray(stripes, "RGBA"), 4)).astype(int)
        self.assertEqual(longer.shape, (8, 6, 4))
        self.assertEqual(longer[:4].tolist(), stripes.tolist())
        self.assertTrue((longer[4:, :, 3] == 255).all())  # as solid as the layer's bottom
        self.assertEqual(len({tuple(pixel) for pixel in longer[6]}), 1)  # settled into one colour...
        self.assertLess(longer[7, 0, 0], 100)  # ... which deepens further down

        faded = np.asarray(atlas.fade_bottom(Image.fromarray(stripes, "RGBA"), 2))
        self.assertEqual(faded[:2].tolist(), stripes[:2].tolist())
        self.assertEqual(faded[-1, :, 3].tolist(), [0] * 6)
        self.assertTrue(0 < faded[2, 0, 3] < 255)


class BakedAtlas(Scratch):
    def test_every_picture_lands_in_its_region(self):
        png, xml = self.dir / "A.png", self.dir / "A.xml"
        atlas.bake(self.atlas_script(), png, xml, 2048)
        image = Image.open(png)
        self.assertEqual(image.size, (2048, 2048))
        root = ElementTree.parse(xml).getroot()
        self.assertEqual(root.get("imagePath"), "A.png")
        for i, region in enumerate(root.findall("SubTexture")):
            x, y, w, h = (int(region.get(k)) for k in ("x", "y", "width", "height"))
            self.assertEqual((region.get("name"), w, h, region.get("frameX")), (f"p/Tex{i}", 30, 20 + i, "-6"))
            self.assertEqual(image.getpixel((x + w // 2, y + h // 2))[:3], (i * 40, 0x80, 0x40))

    def test_timed_picture_turns_earliness_into_alpha_over_a_never_lit_ground(self):
        half = ('<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">'
                '<rect width="10" height="10" fill="#fff"/></svg>')
        script = self.write("Sparks.py", f"def pictures():\n    return [('s', {half!r}, {{'timed': True}})]\n")
        atlas.bake(script, self.dir / "S.png", self.dir / "S.xml", 2048)
        region = ElementTree.parse(self.dir / "S.xml").getroot().find("SubTexture").attrib
        self.assertEqual((region["width"], region["height"], region.get("frameX")), ("20", "10", None))
        image, x, y = Image.open(self.dir / "S.png"), int(region["x"]), int(region["y"])
        self.assertEqual((image.getpixel((x + 2, y + 5)), image.getpixel((x + 15, y + 5))),
                         ((255, 255, 255, 0), (255, 255, 255, 255)))

    def test_a_side_that_is_not_an_atlas_size_is_refused(self):
        with self.assertRaisesRegex(BakeError, "Atlas.py: atlas side 1000"):
            atlas.bake(self.atlas_script(), self.dir / "A.png", self.dir / "A.xml", 1000)


class Cache(Scratch):
    def test_second_bake_reuses_and_a_change_rebakes(self):
        source = self.write("in.txt", "one")
        made = []

        def make(outputs):
            made.append(1)
            outputs[0].write_text(source.read_text().upper())

        first, cold = self.dir / "build1" / "out.txt", self.dir / "build2" / "out.txt"
        self.assertFalse(cache.bake("t", [source], ["x"], [first], make))
        self.assertTrue(cache.bake("t", [source], ["x"], [cold], make))  # a fresh build folder
        self.assertEqual((len(made), cold.read_text()), (1, "ONE"))
        self.assertFalse(cache.bake("t", [source], ["y"], [cold], make))  # other arguments
        source.write_text("two")
        self.assertFalse(cache.bake("t", [source], ["x"], [cold], make))
        self.assertEqual((len(made), cold.read_text()), (3, "TWO"))
        self.assertTrue(str(cache.root()).startswith(str(self.dir / "cache")))

    def test_an_entry_left_incomplete_is_replaced(self):
        source = self.write("in.txt", "one")
        entry = cache.root() / cache.key("t", [source])
        entry.mkdir(parents=True)
        (entry / "other.txt").write_text("stale")
        made = []

        def make(outputs):
            made.append(outputs[0].write_text("fresh"))

        for _ in range(2):
            cache.bake("t", [source], [], [self.dir / "out.txt"], make)
        self.assertEqual((len(made), (entry / "out.txt").read_text()), (1, "fresh"))

    def test_a_failed_bake_stores_nothing(self):
        source = self.write("in.txt", "one")

        def fail(outputs):
            raise BakeError(source, "broken")

        with self.assertRaises(BakeError):
            cache.bake("t", [source], [], [self.dir / "out.txt"], fail)
        self.assertFalse((self.dir / "out.txt").exists())
        self.assertFalse(cache.root().exists() and any(cache.root().iterdir()))


class Repeatable(Scratch):
    def test_same_input_gives_same_bytes(self):
        script = self.write("Picture.py", """
            from bake.brushes import Svg
            def draw():
                svg = Svg(64, 64, seed=4)
                for _ in range(20):
                    svg.add(svg.glow(svg.uniform(0, 64), svg.uniform(0, 64), svg.uniform(4, 20), "#ffc36a"))
                return svg.text()
            """)
        recipes = self.write("effects.py", """
            EFFECTS = {"ping": lambda s: s.shaped(s.tone(880, 440, 0.2) + 0.2 * s.noise(0.2, 500, 4000), 0.01)}
            """)
        bakes = [lambda out: pictures.render(script, out), lambda out: sounds.bake(recipes, "ping", out),
                 lambda out: atlas.bake(self.atlas_script(), out, out.with_suffix(".xml"), 2048)]
        for index, bake in enumerate(bakes):
            first, second = self.dir / f"{index}a.out", self.dir / f"{index}b.out"
            bake(first)
            bake(second)
            self.assertEqual(first.read_bytes(), second.read_bytes(), index)
        self.assertIn(b"LAME", (self.dir / "1a.out").read_bytes()[:400])  # the tag that makes loops gapless


class Loops(Scratch):
    def test_a_loop_is_encoded_between_its_own_ends_and_trimmed_back_to_itself(self):
        recipes = self.write("music.py", """
            EFFECTS = {"pad": lambda s: s.tone(441, 441, 0.5), "hit": lambda s: s.tone(441, 441, 0.5)}
            LOOPS = {"pad"}
            """)

        def tag(out):
            """The encoder delay and the frames the player keeps, as the gapless tag gives them."""
            data = out.read_bytes()
            info, lame = data.index(b"Info"), data.index(b"LAME")
            self.assertEqual(int.from_bytes(data[lame + 34:lame + 36], "big"), sounds._crc16(data[:lame + 34]))
            packed = int.from_bytes(data[lame + 21:lame + 24], "big")
            frames = int.from_bytes(data[info + 8:info + 12], "big")
            return packed >> 12, frames * 1152 - (packed >> 12) - (packed & 0xFFF)

        sounds.bake(recipes, "pad", self.dir / "pad.mp3")
        sounds.bake(recipes, "hit", self.dir / "hit.mp3")
        (loop_delay, loop_kept), (delay, kept) = tag(self.dir / "pad.mp3"), tag(self.dir / "hit.mp3")
        self.assertEqual(loop_delay, delay + sounds.LOOP_CONTEXT)
        self.assertEqual(loop_kept, kept)


class GroundLights(Scratch):
    def test_colour_comes_from_draw_and_alpha_from_times(self):
        script = self.write("Lights.py", """
            HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">'
            def draw():
                return HEAD + '<rect width="8" height="4" fill="#ff8000"/></svg>'
            def times():
                return HEAD + '<rect width="4" height="4" fill="#404040"/></svg>'
            """)
        pictures.render(script, self.dir / "lights.png")
        image = Image.open(self.dir / "lights.png")
        self.assertEqual((image.getpixel((1, 1)), image.getpixel((6, 1))), ((255, 128, 0, 64), (255, 128, 0, 255)))


class BrokenSources(Scratch):
    def test_broken_svg_is_reported_by_its_file(self):
        broken = self.write("textures/Broken.svg", '<svg xmlns="http://www.w3.org/2000/svg"><rect></svg>')
        with self.assertRaisesRegex(BakeError, r"Broken\.svg: line 1, column \d+: not well-formed"):
            pictures.render(broken, self.dir / "out.png")
        result = subprocess.run([sys.executable, "-B", "-m", "bake", "picture", str(broken), str(self.dir / "o.png")],
                                capture_output=True, text=True, env={**os.environ, "PYTHONPATH": str(CONTENT)})
        self.assertEqual(result.returncode, 1)
        self.assertIn(f"{broken}: line 1", result.stderr)
        self.assertFalse((self.dir / "o.png").exists())

    def test_broken_scripts_are_reported_by_their_file(self):
        cases = [("Syntax.py", "def draw(:\n"), ("Raises.py", "def draw():\n    return 1 / 0\n"),
                 ("NoDraw.py", "x = 1\n"), ("NotSvg.py", "def draw():\n    return '<html/>'\n")]
        for name, text in cases:
            with self.assertRaisesRegex(BakeError, rf"^{self.dir / name}: "):
                pictures.render(self.write(name, text), self.dir / "out.png")

    def test_clip_mistakes_are_reported_by_their_file(self):
        open_svg = '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">'
        cases = [
            ('<g data-name="b" data-kind="button"><g data-state="over"/></g>', "with an up state"),
            ('<g data-name="b" data-kind="button"><g data-state="up"/><g data-state="up"/></g>', "each once"),
            ('<g data-name="b" data-kind="button"><g data-state="up"/><g data-state="pressed"/></g>', "among"),
            ('<text data-kind="label" data-name="t">x</text>', "<text t>: a text field needs data-box"),
            ('<rect data-name="r" data-kind="label" data-box="0 0 5 5"/>', "must be a <text>"),
            ('<g data-name="s" data-kind="slider"/>', "unknown data-kind"),
            ('<use href="Missing.svg"/>', "not a clip beside it"),
            ('<image href="images/Missing.png"/>', "has no picture source"),
            ('<g data-frames="10" data-labels="1:intro 11:outro"/>', "outside frames 1..10"),
            ('<g data-frames="10"><g data-keys="2:x=1;12:x=2"/></g>', "'12:x=2' lies outside"),
            ('<g data-frames="10"><g data-keys="2:x"/></g>', "cannot read key"),
            ('<g data-keys="2:x=1"/>', "outside a timeline"),
            ('<g data-labels="1:a"/>', "without data-frames"),
            ('<g data-kind="button"><g data-state="up"/></g>', "needs a data-name"),
            ('<g data-name="my bar"/>', "not a plain identifier"),
            ('<g data-name="box"><g><text data-name="label" data-kind="label" data-box="0 0 9 9"/></g></g>',
             "looks for box/notice, which has no notice"),
        ]
        for body, message in cases:
            clip = self.write("SprBroken.svg", open_svg + body + "</svg>")
            with self.assertRaises(BakeError, msg=body) as caught:
                clips.check(clip, ["box/notice"] if 'data-name="box"' in body else ())
            self.assertTrue(str(caught.exception).startswith(f"{clip}: "), caught.exception)
            self.assertIn(message, str(caught.exception), body)

    def test_members_are_found_through_unnamed_groups(self):
        clip = self.write("SprFine.svg", '<svg xmlns="http://www.w3.org/2000/svg"><g data-name="box"><g><text '
                                         'data-name="notice" data-kind="label" data-box="0 0 9 9"/></g></g></svg>')
        clips.check(clip, ["box/notice", "box"])

    def test_shipped_clips_pass(self):
        for clip in sorted((CONTENT / "clips").glob("*.svg")):
            clips.bake(clip, self.dir / clip.name, CONTENT / "clips" / "members.py")


class ShippedArt(unittest.TestCase):
    """The graphics configuration names pictures by decal kind, island set, layer and file: each must be drawn."""

    @staticmethod
    def regions(script):
        return {entry[0] for entry in pictures.load_module(CONTENT / "atlases" / script).pictures()}

    def test_every_picture_that_the_configuration_names_has_a_source(self):
        config = ElementTree.parse(CONTENT / "textures" / "Config.xml").getroot()
        textures = CONTENT / "textures"

        def has_source(path):
            return any(path.with_suffix(suffix).exists() for suffix in (".py", ".svg"))
        main = self.regions("MainAtlas.py")
        for decal in config.iter("decal"):
            self.assertIn("decals/Tex" + decal.get("name"), main)
        for island in config.iter("islandTexture"):
            for name in ["TexGround", "TexGroundLights"] + [f"TexGrass{k}" for k in ("", 2, 3, 4, 5)]:
                self.assertTrue(has_source(textures / "islands" / island.get("name") / name), (island.get("name"), name))
        for world in config.iter("world"):
            self.assertTrue(has_source(textures / "backgrounds" / "noParalax" / ("Tex" + world.get("noParallax"))))
            for clouds in world.iter("clouds"):
                self.assertTrue(has_source(textures / "noAtlas" / clouds.get("texture")), clouds.get("texture"))
            layers = self.regions(f"Background{world.get('id')}Atlas.py")
            for layer in world.iter("layer"):
                self.assertIn("background/" + layer.get("className"), layers)

    def test_sky_and_nearest_layer_leave_no_gap_wherever_the_camera_looks(self):
        # A layer's top is at heightOffset - 270 (1 - paralaxAmount) + paralaxAmount x the camera's vertical offset,
        # and it is 0.7 x height high. The camera is held inside the arena (top -700, bottom 1300) and the view is
        # 540 high, so its offset runs from 270 + 700 down to 270 - 1030. The sky must fill the view; the nearest
        # layer, solid below, must reach under it.
        config = ElementTree.parse(CONTENT / "textures" / "Config.xml").getroot()

        def extent(layer, camera):
            amount, offset, height = (float(layer.get(key)) for key in ("paralaxAmount", "heightOffset", "height"))
            top = offset - 270 * (1 - amount) + amount * camera
            return top, top + 0.7 * height
        for world in config.iter("world"):
            layers = list(world.iter("layer"))
            for camera in (970, -760):
                top, bottom = extent(layers[0], camera)
                self.assertTrue(top <= 0 and bottom >= 540, (world.get("id"), "sky", camera))
                self.assertGreaterEqual(extent(layers[-1], camera)[1], 540, (world.get("id"), "nearest", camera))

    def test_each_trail_picture_is_followed_by_its_four_state_frames(self):
        # The game takes a trail's state frames from the pictures whose names follow the trail picture's, in name
        # order; a picture that sorted in between would show in place of a state.
        names = sorted(self.regions("ParticleAtlas.py"))
        for trail in ("TexFireballTrail", "TexFireballTrailMobile", "TexFireballStarTrail"):
            at = names.index("particles/" + trail)
            self.assertEqual(names[at + 1:at + 5], [f"particles/{trail}{k}" for k in range(1, 5)])

    def test_every_burst_shows_particles_with_full_particles_on_and_off(self):
        # A system gives birth at once, then every particleLifeSpan / maxParticles seconds while its emission
        # lasts; with full particles off it keeps a fifth of its maximum (at least 4). A short burst with a small
        # maximum shows a particle or two: a ring may, a spray may not.
        table = pictures.load_module(CONTENT / "particles" / "emitters.py")
        for name in table.EMITTERS:
            settings = table.settings(name)
            if settings["duration"] < 0:
                continue
            for maximum in (settings["maxParticles"], max(4, int(settings["maxParticles"] * 0.2))):
                born = 1 + int(settings["duration"] * maximum / settings["particleLifeSpan"])
                self.assertGreaterEqual(born, 1 if settings["speed"] == 0 else 4, (name, maximum))


if __name__ == "__main__":
    unittest.main()

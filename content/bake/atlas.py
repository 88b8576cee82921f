"""Atlases: many small pictures packed into one square image with an XML description of where each lies.

The description is what the game's atlas reader takes:
    <TextureAtlas imagePath="Name.png">
      <SubTexture name="shell/TexShellFront" x=".." y=".." width=".." height=".."
                  frameX=".." frameY=".." frameWidth=".." frameHeight=".."/>
A picture trimmed of its transparent margins carries its untrimmed frame: frameX and frameY are minus the trimmed
margins on the left and top, frameWidth and frameHeight the size before trimming.

An atlas script's pictures() yields (region name, SVG text) pairs, or triples whose third member holds options:
`trim` (default true) cuts transparent margins; `wrap` marks a picture that tiles sideways (a background layer): it
is never trimmed, and its left gap is filled from its right edge and the right gap from its left, so that filtering
across the seam blends the picture with itself; `overlap` (pixels at full scale) says the picture was drawn that
much wider than its repeat, and the surplus on the right is faded in over its start, which makes anything seamless;
`below` (a share of the picture's height) extends a layer that is solid at its bottom downward by that much,
repeating its bottom row and settling into the row's mean colour, so that a camera low in the world never sees
the sky under it; `fade` (a share of the height) fades a middle layer out toward its bottom, so that whatever
rises from its bottom edge dissolves into the haze instead of ending in a line where no nearer layer covers it;
`timed` marks a picture whose alpha is the time at which a texel lights (sparks): it is drawn with opacity as
earliness on a clear ground and baked with alpha inverted, so that the clear ground becomes 255, which never
lights, and its colour is the picture's pale tint.

Regions are kept `padding` pixels apart, and each region's edge pixels are repeated into half of that gap, so that
filtered sampling at a region's border (and sideways tiling of background layers) never picks up a neighbour.
"""

import math
import tempfile
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from pathlib import Path

from PIL import Image

from . import BakeError, pictures

SIDES = (2048, 4096)
PADDING = 4  # two edge pixels each side of a gap: enough for bilinear filtering and a first mip level


@dataclass
class Region:
    name: str
    image: Image.Image
    frame: tuple = None  # (frameX, frameY, frameWidth, frameHeight) when trimmed
    wrap: bool = False
    x: int = 0
    y: int = 0


def pack(sizes, side, padding):
    """Places rectangles of the given (width, height) in a side x side square, tallest first on shelves.

    Returns the (x, y) of each rectangle in the order given, or None when they do not fit. Every rectangle is kept
    `padding` pixels from its neighbours and from the square's edges."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    places = [None] * len(sizes)
    x, y, shelf = padding, padding, 0
    for i in order:
        width, height = sizes[i]
        if width + 2 * padding > side or height + 2 * padding > side:
            return None
        if x + width + padding > side:
            x, y, shelf = padding, y + shelf + padding, 0
        if y + height + padding > side:
            return None
        places[i] = (x, y)
        x += width + padding
        shelf = max(shelf, height)
    return places


def trim(image):
    """Cuts away fully transparent margins; returns the image and its frame, or the image alone if nothing to cut."""
    box = image.getchannel("A").getbbox()
    if box is None:
        box = (0, 0, 1, 1)  # An empty picture still needs a region.
    if box == (0, 0) + image.size:
        return image, None
    return image.crop(box), (-box[0], -box[1], image.width, image.height)


def _bleed(canvas, image, x, y, amount, wrap):
    """Pastes the image and repeats its edges into the gap around it: top and bottom rows are stretched out,
    and the sides either stretched or, for a picture that tiles sideways, wrapped around from the other side."""
    canvas.paste(image, (x, y))
    w, h = image.size
    for step in range(1, amount + 1):
        canvas.paste(image.crop((0, 0, w, 1)), (x, y - step))
        canvas.paste(image.crop((0, h - 1, w, h)), (x, y + h - 1 + step))
    column = canvas.crop((x, y - amount, x + w, y + h + amount))
    for step in range(1, min(amount, w) + 1):
        left = (w - step, w - step + 1) if wrap else (0, 1)
        right = (step - 1, step) if wrap else (w - 1, w)
        canvas.paste(column.crop((left[0], 0, left[1], column.height)), (x - step, y - amount))
        canvas.paste(column.crop((right[0], 0, right[1], column.height)), (x + w - 1 + step, y - amount))


def compose(regions, side, padding, image_name):
    """Packs the regions into a side x side image and writes their description; returns (image, xml text)."""
    places = pack([r.image.size for r in regions], side, padding)
    if places is None:
        area = sum((r.image.width + padding) * (r.image.height + padding) for r in regions)
        raise ValueError(f"{len(regions)} pictures ({math.sqrt(area):.0f} px square with padding) do not fit "
                         f"in {side} x {side}")
    canvas = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    root = ElementTree.Element("TextureAtlas", imagePath=image_name)
    for region, (x, y) in zip(regions, places):
        region.x, region.y = x, y
        _bleed(canvas, region.image, x, y, padding // 2, region.wrap)
        attributes = {"name": region.name, "x": str(x), "y": str(y), "width": str(region.image.width),
                      "height": str(region.image.height)}
        if region.frame:
            attributes.update(zip(("frameX", "frameY", "frameWidth", "frameHeight"), map(str, region.frame)))
        ElementTree.SubElement(root, "SubTexture", attributes)
    ElementTree.indent(root)
    return canvas, ElementTree.tostring(root, encoding="unicode") + "\n"


def timed(image):
    """Turns a drawing of earliness (opaque = lights first) into alpha-as-time over an opaque tint."""
    alpha = image.getchannel("A")
    box = alpha.getbbox()
    tint = image.crop(box).convert("RGB").resize((1, 1), Image.Resampling.BOX).getpixel((0, 0)) if box else (255,) * 3
    baked = Image.new("RGBA", image.size, tint + (255,))
    baked.putalpha(alpha.point(lambda a: 255 - a))
    return baked


def _document_size(path, name, text, scale):
    root = pictures.parse_svg(f"{path} ({name})", text)
    try:
        width, height = (float(root.get(a, "").removesuffix("px")) for a in ("width", "height"))
    except ValueError:
        raise BakeError(path, f"picture {name} needs a width and height in pixels") from None
    return max(1, round(width * scale)), max(1, round(height * scale))


def extend_below(image, rows):
    """The picture with rows more below it: its bottom row repeated, easing into the row's mean colour over the
    first half of the new rows, so that details cut by the bottom edge do not run on as streaks, and deepening
    by a quarter toward the end, as ground or cloud does further down."""
    import numpy as np

    pixels = np.asarray(image.convert("RGBA"), dtype=np.float64)
    last = pixels[-1:]
    mean = last.mean(axis=1, keepdims=True).repeat(pixels.shape[1], axis=1)
    depth = np.arange(1, rows + 1)[:, None, None] / max(rows, 1)
    t = np.clip(depth * 2, 0, 1)
    extension = last * (1 - t) + mean * t
    extension[..., :3] *= 1 - 0.25 * depth
    return Image.fromarray(np.round(np.concatenate([pixels, extension])).astype(np.uint8), "RGBA")


def fade_bottom(image, rows):
    """The picture with its alpha eased out over its bottom rows, smoothly, to nothing at the bottom edge."""
    import numpy as np

    pixels = np.asarray(image.convert("RGBA"), dtype=np.float64)
    t = np.clip((pixels.shape[0] - 1 - np.arange(pixels.shape[0])) / max(rows, 1), 0, 1)
    pixels[..., 3] *= (t * t * (3 - 2 * t))[:, None]
    return Image.fromarray(np.round(pixels).astype(np.uint8), "RGBA")


def bake(source, png_out, xml_out, side, scale=1.0, padding=PADDING):
    """Bakes an atlas script (see above) into an image of side x side pixels and its description."""
    if side not in SIDES:
        raise BakeError(source, f"atlas side {side} is not one of {SIDES}")
    module = pictures.load_module(source)
    try:
        entries = list(module.pictures())
    except Exception as error:  # noqa: BLE001
        raise BakeError(source, f"pictures() failed: {type(error).__name__}: {error}") from error
    names = [entry[0] for entry in entries]
    repeated = sorted({n for n in names if names.count(n) > 1})
    if repeated:
        raise BakeError(source, "region names repeat: " + ", ".join(repeated))
    regions = []
    with tempfile.TemporaryDirectory(prefix="marrowick-atlas-") as scratch:
        for index, (name, text, *rest) in enumerate(entries):
            options = {"trim": True, "timed": False, "wrap": False, "overlap": 0, "below": 0, "fade": 0,
                       **(rest[0] if rest else {})}
            width, height = _document_size(source, name, text, scale)
            png = Path(scratch) / f"{index}.png"
            pictures.render_text(f"{source} ({name})", text, png, width, height)
            with Image.open(png) as image:
                image = image.convert("RGBA")
            frame = None
            if options["overlap"]:
                image = pictures.crossfade(image, round(options["overlap"] * scale))
            if options["below"]:
                image = extend_below(image, round(image.height * options["below"]))
            if options["fade"]:
                image = fade_bottom(image, round(image.height * options["fade"]))
            if options["timed"]:
                image = timed(image)
            elif options["trim"] and not options["wrap"]:
                image, frame = trim(image)
            regions.append(Region(name, image, frame, options["wrap"]))
    try:
        canvas, description = compose(regions, side, padding, Path(png_out).name)
    except ValueError as error:
        raise BakeError(source, str(error)) from None
    canvas.save(png_out, format="PNG", optimize=True)
    Path(xml_out).write_text(description, encoding="utf-8")

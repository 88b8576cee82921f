"""Pictures: SVG sources, written by hand or drawn by a seeded Python script, rendered to PNG with rsvg-convert.

A `.svg` source is rendered as it is. A `.py` source defines `draw()`, which returns the SVG text; it may import
`bake.brushes`, and may set
- `SCALE`, to bake more pixels than design units (a backdrop that the letterbox enlarges on a large screen);
- `OVERLAP`, when it draws a sideways-repeating picture that many pixels wider than its repeat: the surplus is
  faded in over the start (`crossfade`), which makes any picture seamless;
- `times()`, for ground lights: an SVG that paints each light in the grey of the time at which it lights (black
  first, white never) over a clear ground, which counts as white. The baked picture takes its colour from draw()
  and its alpha from that grey, so 255 (the white ground) never lights.
Every SVG is checked for well-formed XML first, so a broken source is reported by its file name and line rather
than by whatever the renderer makes of it.
"""

import importlib.util
import subprocess
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from . import BakeError

SVG_NAMESPACE = "{http://www.w3.org/2000/svg}"


def load_module(path):
    """Imports a Python source under a private name; its errors are reported against its file."""
    path = Path(path)
    spec = importlib.util.spec_from_file_location(f"content_{path.stem}_{abs(hash(str(path)))}", path)
    module = importlib.util.module_from_spec(spec)
    try:
        spec.loader.exec_module(module)
    except Exception as error:  # noqa: BLE001 - any failure of a source is that source's fault
        raise BakeError(path, f"{type(error).__name__}: {error}") from error
    return module


def svg_text(path):
    """The SVG of a picture source, checked to be a well-formed SVG document; its script, if it has one; and the
    pixel size to bake it at when the script scales it (else None, None)."""
    path = Path(path)
    scale, module = 1, None
    if path.suffix == ".py":
        module = load_module(path)
        if not hasattr(module, "draw"):
            raise BakeError(path, "a picture script must define draw()")
        scale = getattr(module, "SCALE", 1)
        try:
            text = module.draw()
        except Exception as error:  # noqa: BLE001
            raise BakeError(path, f"draw() failed: {type(error).__name__}: {error}") from error
    else:
        try:
            text = path.read_text(encoding="utf-8")
        except (OSError, UnicodeDecodeError) as error:
            raise BakeError(path, str(error)) from error
    root = parse_svg(path, text)
    if scale == 1:
        return text, module, None, None
    try:
        return text, module, round(float(root.get("width")) * scale), round(float(root.get("height")) * scale)
    except (TypeError, ValueError):
        raise BakeError(path, "a scaled picture needs a width and height in pixels") from None


def parse_svg(path, text):
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        line, column = error.position
        raise BakeError(path, f"line {line}, column {column}: not well-formed SVG ({error})") from None
    if root.tag != SVG_NAMESPACE + "svg":
        raise BakeError(path, f"the root element is {root.tag}, not an SVG <svg>")
    return root


def render_text(path, text, out, width=None, height=None):
    """Renders SVG text to a PNG at out; the size defaults to the document's own."""
    # Pictures are self-contained (no external references), so the text can be rendered from anywhere.
    with tempfile.NamedTemporaryFile("w", suffix=".svg", encoding="utf-8", delete=False) as handle:
        handle.write(text)
        temporary = Path(handle.name)
    try:
        command = ["rsvg-convert", "--format=png", f"--output={out}"]
        if width:
            command.append(f"--width={width}")
        if height:
            command.append(f"--height={height}")
        result = subprocess.run(command + [str(temporary)], capture_output=True, text=True)
        if result.returncode != 0:
            raise BakeError(path, "rsvg-convert: " + (result.stderr.strip() or f"exit status {result.returncode}"))
    finally:
        temporary.unlink(missing_ok=True)


def render(path, out, width=None, height=None):
    text, module, scaled_width, scaled_height = svg_text(path)
    width, height = width or scaled_width, height or scaled_height
    render_text(path, text, out, width, height)
    if hasattr(module, "OVERLAP"):
        from PIL import Image

        with Image.open(out) as image:
            folded = crossfade(image, module.OVERLAP)
        folded.save(out, format="PNG", optimize=True)
    if hasattr(module, "times"):
        _time_alpha(path, module, out, width, height)


def crossfade(image, overlap):
    """Folds the rightmost overlap columns over the first ones, fading from the surplus into the start, so that the
    picture's right edge runs on into its left. Blends in premultiplied alpha, so clear pixels add no dark fringe."""
    import numpy as np
    from PIL import Image

    pixels = np.asarray(image.convert("RGBA"), dtype=np.float64) / 255
    width = pixels.shape[1] - overlap
    colour = pixels[..., :3] * pixels[..., 3:]
    start, surplus = slice(0, overlap), slice(width, width + overlap)
    t = (np.arange(overlap) / overlap)[None, :, None]
    colour[:, start] = colour[:, surplus] * (1 - t) + colour[:, start] * t
    alpha = pixels[..., 3:]
    alpha[:, start] = alpha[:, surplus] * (1 - t) + alpha[:, start] * t
    straight = np.where(alpha > 0, colour / np.maximum(alpha, 1e-9), 0)
    out = np.concatenate([straight, alpha], axis=2)[:, :width]
    return Image.fromarray(np.round(out * 255).astype(np.uint8), "RGBA")


def _time_alpha(path, module, out, width, height):
    from PIL import Image

    try:
        text = module.times()
    except Exception as error:  # noqa: BLE001
        raise BakeError(path, f"times() failed: {type(error).__name__}: {error}") from error
    parse_svg(path, text)
    with tempfile.TemporaryDirectory(prefix="marrowick-times-") as scratch:
        grey = Path(scratch) / "times.png"
        render_text(path, text, grey, width, height)
        with Image.open(grey) as image:
            times = image.convert("RGBA")
    with Image.open(out) as image:
        colours = image.convert("RGBA")
    if times.size != colours.size:
        raise BakeError(path, f"times() is {times.size[0]} x {times.size[1]} pixels, "
                              f"draw() {colours.size[0]} x {colours.size[1]}")
    white = Image.new("RGBA", times.size, (255, 255, 255, 255))
    alpha = Image.alpha_composite(white, times).getchannel("R")
    baked = Image.new("RGB", colours.size, (0, 0, 0))
    baked.paste(colours.convert("RGB"), mask=colours.getchannel("A"))
    baked.putalpha(alpha)
    baked.save(out, format="PNG", optimize=True)

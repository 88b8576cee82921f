"""A store of baked files keyed by a hash of everything that went into them.

The key covers the kind of bake, its arguments, the bytes of every input and the bake scripts themselves, so a
changed brush re-bakes everything and a fresh build folder reuses what an earlier one baked. It lives outside the
build folder, in $XDG_CACHE_HOME/marrowick/content (~/.cache when unset).
"""

import hashlib
import os
import shutil
import tempfile
from pathlib import Path

from . import BakeError

SCRIPTS = Path(__file__).resolve().parent


def root():
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return Path(base) / "marrowick" / "content"


def _scripts_digest():
    digest = hashlib.sha256()
    for script in sorted(SCRIPTS.glob("*.py")):
        digest.update(script.name.encode() + b"\0" + script.read_bytes() + b"\0")
    return digest.hexdigest()


def key(kind, inputs, arguments=()):
    """The cache key of one bake: its kind, its arguments, its input files (in order) and the scripts."""
    digest = hashlib.sha256()
    digest.update(kind.encode() + b"\0" + _scripts_digest().encode())
    for argument in arguments:
        digest.update(b"a" + str(argument).encode() + b"\0")
    for path in inputs:
        try:
            data = Path(path).read_bytes()
        except OSError as error:
            raise BakeError(path, error.strerror or str(error)) from None
        digest.update(b"i" + str(len(data)).encode() + b"\0" + data)
    return digest.hexdigest()


def bake(kind, inputs, arguments, outputs, make):
    """Fills the output files from the cache, or runs make(temporary paths) and stores what it wrote.

    make receives one path per output inside a scratch folder and must write every one of them. Returns True
    when the cache served the outputs."""
    entry = root() / key(kind, inputs, arguments)
    names = [Path(out).name for out in outputs]
    if all((entry / name).is_file() for name in names):
        for name, out in zip(names, outputs):
            _place(entry / name, Path(out))
        return True
    with tempfile.TemporaryDirectory(prefix="marrowick-bake-") as scratch:
        made = [Path(scratch) / name for name in names]
        make(made)
        _store(entry, made)
        for path, out in zip(made, outputs):
            _place(path, Path(out))
    return False


def _store(entry, files):
    # Written beside the entry and renamed into place, so that parallel bakes never see half an entry.
    entry.parent.mkdir(parents=True, exist_ok=True)
    staging = Path(tempfile.mkdtemp(prefix=entry.name + ".", dir=entry.parent))
    for path in files:
        shutil.copyfile(path, staging / path.name)
    try:
        staging.rename(entry)
    except OSError:
        if not all((entry / path.name).is_file() for path in files):
            # Left incomplete by a bake that was cut off: replace it.
            shutil.rmtree(entry, ignore_errors=True)
            try:
                staging.rename(entry)
                return
            except OSError:
                pass
        shutil.rmtree(staging, ignore_errors=True)  # Another bake of the same key got there first.


def _place(source, out):
    out.parent.mkdir(parents=True, exist_ok=True)
    temporary = out.with_name(out.name + ".part")
    shutil.copyfile(source, temporary)
    os.replace(temporary, out)

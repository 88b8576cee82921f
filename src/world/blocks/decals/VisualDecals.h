#pragma once

#include "world/blocks/decals/Decal.h"

/// Decals that exist for a skin of their own and have neither body nor behaviour.

/// A stump of the world's art with pieces stacked below it to the bottom of the arena.
class Syphon : public Decal {
public:
    using Decal::Decal;
    std::string_view skinClass() const override { return "SyphonSkin"; }
};

/// An eye whose pupil follows the shell.
class EyeBall : public Decal {
public:
    using Decal::Decal;
    std::string_view skinClass() const override { return "EyeBallSkin"; }
};

/// A large pulsing jelly with four waving tentacles.
class BigJelly : public Decal {
public:
    using Decal::Decal;
    std::string_view skinClass() const override { return "BigJellySkin"; }
};

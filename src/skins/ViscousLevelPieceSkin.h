#pragma once

#include "platform/scene/Mesh.h"
#include "skins/LevelPieceSkins.h"

#include <memory>

class ViscousBlock;

/// A liquid piece as two textured meshes whose top edge follows the piece's moving surface points: the back layer
/// on the skin, the front layer on the sub canvas. The back layer's surface leads the front's by one point, so the
/// two waves never quite line up and the water looks deep. In an editor the piece is a plain stretched picture.
///
/// The meshes are made once and only their positions are rewritten, every frame: the skin always counts as changed
/// and its clearing keeps them.
class ViscousLevelPieceSkin : public LevelPieceSkin {
public:
    explicit ViscousLevelPieceSkin(std::shared_ptr<ViscousBlock> water);

    bool isChanged() override { return true; }
    void dispose() override;

    const std::shared_ptr<platform::Mesh>& backWater() const { return _backWater; }
    const std::shared_ptr<platform::Mesh>& foreWater() const { return _foreWater; }

protected:
    void setUp() override;
    void clear() override {}
    void draw() override;

    std::shared_ptr<ViscousBlock> _water;
    std::shared_ptr<platform::Mesh> _backWater;
    std::shared_ptr<platform::Mesh> _foreWater;

private:
    void writeVertices();
};

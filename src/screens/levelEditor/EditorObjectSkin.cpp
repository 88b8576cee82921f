/*
 * Chooses a texture for an edited object and draws it beneath whatever the base skin adds. A decal
 * is first looked up by its decal name; if that gives nothing, and for the other kinds, the
 * texture comes from a named member of one shared clip. The texture manager is asked first, under
 * a prefixed name, so the clip is touched only for a picture it does not know yet.
 */
#include "screens/levelEditor/EditorObjectSkin.h"

#include "core/Character.h"
#include "graphics/TextureManager.h"
#include "gui/skins/SkinFactory.h"
#include "platform/base/Singletons.h"
#include "platform/scene/Image.h"
#include "screens/ScreenClips.h"
#include "screens/levelEditor/EditorObject.h"
#include "skins/SkinPictures.h"
#include "world/blocks/decals/DecalFactory.h"

#include <string>

namespace {

std::shared_ptr<platform::Texture> pictureTexture(std::string_view name) {
    const std::string textureName = "EditorPiece_" + std::string(name);
    auto& textures = TextureManager::i();
    if (auto known = textures.getTexture(textureName))
        return known;
    // Read once a run, and let go of with the other singletons when the run ends.
    static std::shared_ptr<platform::clips::Clip> pieces;
    // A failed load leaves the pointer null, so the next unknown picture tries the clip again.
    if (!pieces) {
        pieces = ScreenClips::create("SprEditorPieces");
        if (pieces)
            platform::Singletons::adopt(pieces, [] { pieces.reset(); });
    }
    auto art = pieces ? pieces->member(name) : nullptr;
    // Null when the clip or its member is absent; draw() then adds no image.
    return art ? textures.textureFromSprite(textureName, *art) : nullptr;
}

/// A decal shows its kind's own picture, so that one kind is told from another; a kind without one shows the
/// editor's decal picture.
std::shared_ptr<platform::Texture> decalTexture(const EditorObject& object) {
    const DecalInfo* kind = DecalFactory::info(object.decalName);
    if (!kind)
        return nullptr;
    auto texture = SkinPictures::decal(kind->texture.name);
    // A name listed as missing counts as no picture even if a texture came back, so draw() falls
    // back to the general decal picture.
    return SkinPictures::missing().contains(kind->texture.name) ? nullptr : texture;
}

} // namespace

// The base is initialised before the member, so it takes a copy and only then is the pointer
// moved.
EditorObjectSkin::EditorObjectSkin(std::shared_ptr<EditorObject> object)
    : EditableSkin(object), _object(std::move(object)) {}

std::string_view EditorObjectSkin::pictureName(const EditorObject& object) {
    switch (object.kind()) {
    case EditorKind::StaticBox: return object.round() ? "terrainCircle" : "terrainSquare";
    case EditorKind::DynamicPiece: return object.round() ? "rockCircle" : "rockSquare";
    case EditorKind::Water: return "water";
    case EditorKind::MovingBarrier: return "lava";
    case EditorKind::TriggeredDoor: return "door";
    case EditorKind::TentacleBlocker: return "blocker";
    case EditorKind::Cherry: return "cherry";
    case EditorKind::Apple: return "apple";
    // A target without a character shows the fireball picture, which matches the character written
    // for it in the level document.
    case EditorKind::Target: return object.character == &Character::DART ? "targetDart" : "targetFireball";
    case EditorKind::Decal: return "decal";
    case EditorKind::Cannon: return "cannon";
    }
    return "decal";
}

void EditorObjectSkin::registerSkin() {
    if (!SkinFactory::isRegistered(TAG))
        SkinFactory::registerSkin<EditorObjectSkin, EditorObject>(TAG);
}

void EditorObjectSkin::draw() {
    auto texture = _object->kind() == EditorKind::Decal ? decalTexture(*_object) : nullptr;
    if (!texture)
        texture = pictureTexture(pictureName(*_object));
    // The object's width and height are half extents here: a width of 50 gives an image 100 wide.
    if (texture)
        addChild(TextureManager::newImage(texture, 2 * _object->width(), 2 * _object->height()));
    EditableSkin::draw();
}

/*
 * Ties level block skins to their typed blocks and draws a picture for the tentacle blocker alone.
 */
#include "skins/LevelPieceSkins.h"

#include "skins/SkinPictures.h"
#include "world/WorldServices.h"
#include "world/blocks/levelBlocks/LevelPiece.h"

LevelBlockSkin::LevelBlockSkin(std::shared_ptr<LevelBlock> block)
    : EditableSkin(block), _levelBlock(std::move(block)) {}

LevelPieceSkin::LevelPieceSkin(const std::shared_ptr<LevelPiece>& piece) : LevelBlockSkin(piece), _levelPiece(piece) {}

void TentacleBlockerSkin::draw() {
    // Leaving here also skips the base draw, so no editor look appears either.
    if (!WorldServices::isEditingLevel())
        return;
    addChild(SkinPictures::centred(TextureList::i().tentacleBlocker, "tentacleBlocker", 2 * _skinnable->width(),
                                   double(int(2 * _skinnable->height()))));
    LevelPieceSkin::draw();
}

#include "game/field/map/FieldMapBuilder.h"

#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/FieldSpriteEffectManager.h"

namespace game {

void FieldMapBuilder::LoadResources(std::shared_ptr<FieldSpriteEffectManager> spriteEffects) {
    spriteEffects_ = std::move(spriteEffects);
}

void FieldMapBuilder::TakeCurrentMap(FieldMapBuilder& other) {
    if (&other == this)
        return;
    currentLinkedName_ = std::move(other.currentLinkedName_);
    other.currentLinkedName_.clear();
}

void FieldMapBuilder::Dispose() {
    if (disposed_)
        return;
    disposed_ = true;
    spriteEffects_ = nullptr;
    holder_ = nullptr;
    poolParent = nullptr;
    currentLinkedName_.clear();
    if (FieldMapLoader::Instance().PeekBuilder().get() == this)
        FieldMapLoader::DropBuilder();
}

}  // namespace game

/*
 * Fills a simple actor's record from its map settings, giving unset optional flags a default.
 */
#include "game/field/render/SimpleActorData.h"

namespace game {

std::int32_t SimpleActorData::ModeOf(const MapObjectDef& settings) {
    const bool active = settings.activeFlag.value_or(true);
    // Mode -1 becomes 2 when the active flag is true or unset and stays -1 when it is false.
    return active && settings.modeValue < 0 ? 2 : settings.modeValue;
}

void SimpleActorData::Setup(const MapObjectDef& settings) {
    NamedObjectData::Setup(settings);
    talkFlag = settings.talkFlag;
    appearanceName = RequireAppearanceName(settings.kindMasterId, id);
    spriteFolder = kSpriteFolder;
    isActive = settings.activeFlag.value_or(true);
    canTurn = settings.turnFlag.value_or(true);
    mode = ModeOf(settings);
    value = settings.valueA;
    isVisible = settings.visibleFlag.value_or(false);
    // Runs after canTurn is read, so a lock overrides a turn flag that is set.
    if (settings.lockFlag) {
        isLocked = true;
        canTurn = false;
        flagA = false;
    }
    variant = settings.variantFlag ? 8 : 4;
    flagD = settings.markFlag;
}

}  // namespace game

/*
 * Sets up a character on top of the moving actor's data.
 */
#include "game/field/render/NpcData.h"

#include "game/field/render/SimpleActorData.h"

namespace game {

void NpcData::Setup(const MapObjectDef& settings) {
    MovingActorData::Setup(settings);
    talkFlag = settings.talkFlag;
    // The base looks the name up only for ids from 1; here an id of 0 needs a record too.
    appearanceName = RequireAppearanceName(appearanceId, id);
    appearanceKey = LowerAscii(appearanceName);
    isActive = settings.activeFlag.value_or(true);
    mode = SimpleActorData::ModeOf(settings);
    canTurn = settings.turnFlag.value_or(false);
    // Comes last so that it overrides canTurn.
    if (settings.lockFlag) {
        isLocked = true;
        canTurn = false;
        flagA = false;
    }
}

}  // namespace game

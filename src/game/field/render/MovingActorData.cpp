#include "game/field/render/MovingActorData.h"

namespace game {

void MovingActorData::Setup(const MapObjectDef& settings) {
    ActorObjectData::Setup(settings);
    appearanceId = settings.kindMasterId;
    isEnabled = settings.initialSwitch.value_or(false);
    drawFlag = settings.drawFlag;
    isFixed = settings.fixedFlag.value_or(false);
    slice1 = settings.slice1;
    slice2 = settings.slice2;
    slice3 = settings.slice3;
    slice4 = settings.slice4;
    slice5 = settings.slice5;
    slice6 = settings.slice6;
    tiledWidth = settings.limitA;
    tiledHeight = settings.limitB;
    if (appearanceId >= 1) {
        // A sprite id without its record is broken data: named, never an actor drawn with no sprite.
        appearanceName = RequireAppearanceName(appearanceId, id);
        spriteFolder = kSpriteFolder;
    }
}

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

#include "game/field/render/ActorObjectData.h"

namespace game {

// An actor with a sprite of its own when its appearance id is 1 or more (then its appearance name, whose
// record must exist, and its sprite folder), two render-queue flags and the eight values of a still object:
// six slicing values and its tiled width and height (no limit unless the settings give one).
class MovingActorData : public ActorObjectData {
public:
    static constexpr const char* kSpriteFolder = "characters";

    void Setup(const MapObjectDef& settings) override;

    std::int32_t appearanceId = 0;
    bool drawFlag = false;
    bool isFixed = false;
    std::int32_t slice1 = 0;
    std::int32_t slice2 = 0;
    std::int32_t slice3 = 0;
    std::int32_t slice4 = 0;
    std::int32_t slice5 = 0;
    std::int32_t slice6 = 0;
    std::int32_t tiledWidth = MapObjectDef::kNoLimit;
    std::int32_t tiledHeight = MapObjectDef::kNoLimit;
    std::string appearanceName;
    std::string spriteFolder;
};

}  // namespace game

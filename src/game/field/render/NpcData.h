#pragma once

#include <cstdint>
#include <string>

#include "game/field/render/MovingActorData.h"

namespace game {

// An animated character: its appearance (the record must exist, whatever the id) and lower-cased key,
// whether it is active, its mode (depth level), whether it turns (the band flag) and its lock. A locked
// character does not turn and clears the root's flagA.
class NpcData : public MovingActorData {
public:
    void Setup(const MapObjectDef& settings) override;

    bool talkFlag = false;
    std::string appearanceKey;
    bool isActive = true;
    std::int32_t mode = 0;
    bool canTurn = false;
    bool isLocked = false;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

#include "game/field/render/NamedObjectData.h"

namespace game {

// A simple actor placed on a map: its appearance (the record must exist), its sprite folder, whether it is
// active, may turn and shows, its mode, a value, its lock and its variant (8 with the settings' variant flag,
// else 4). A locked actor neither turns nor keeps the root's flagA.
class SimpleActorData : public NamedObjectData {
public:
    static constexpr const char* kSpriteFolder = "characters";

    void Setup(const MapObjectDef& settings) override;

    // The settings' mode, or 2 for an object not set inactive whose settings mode is below 0.
    static std::int32_t ModeOf(const MapObjectDef& settings);

    bool talkFlag = false;
    std::string appearanceName;
    std::string spriteFolder;
    bool isActive = true;
    bool canTurn = true;
    std::int32_t mode = 0;
    std::int32_t value = 0;
    bool isVisible = false;
    bool isLocked = false;
    std::int32_t variant = 4;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

#include "game/field/render/ActorObjectData.h"

namespace game {

// A character that walks about: its appearance (name and lower-cased key; the appearance record must
// exist), how it moves (from its direction mask), its speed, steps per walk (at least 1), a solid flag
// (present and true); its enabled flag (the root's) holds unless the settings say false.
class WalkerData : public ActorObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    // Speed kind of the settings to tiles a second: 0 → 0, 2 → 1.575, 3 → 6.3, 4 → 9.45, 5 → 0.1, 6 → 0.2,
    // others → 3.15.
    static float SpeedOfKind(std::int32_t speedKind);
    // Direction mask to move kind: 2 → 1, 4 → 3, 8 → 5, 15 → 7, 26 → 8, others → 0.
    static std::int32_t MoveKindOfMask(std::int32_t mask);

    std::int32_t appearanceId = 0;
    std::string appearanceName;
    std::string appearanceKey;
    std::int32_t walkValue = 0;
    std::int32_t moveKind = 0;
    float speed = 0.0f;
    std::int32_t stepCount = 1;
    bool isSolid = false;

    // How the field's movement drives the character: the movement kind (0 stands, 1 marks time, 2 wanders
    // an area, 3 walks a route, 100 follows the player's trail, 101 flies past; 102 while a routine plays),
    // the area or route id, the speed level of its steps, the seconds between moves, the steps per move and
    // the movement flags, from the map's settings (a walker without them stands).
    std::int32_t movementKind = 0;
    std::int32_t areaOrRouteId = 0;
    std::int32_t speedLevel = 0;
    float interval = 0.0f;
    std::int32_t stepsPerMove = 1;
    bool turnBack = false;
    bool steppingFlag = false;
    bool fixedFacing = false;
    bool alwaysActive = false;
    bool givesWay = false;
    bool randomStart = false;
};

}  // namespace game

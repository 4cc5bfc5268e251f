#pragma once

#include <cstdint>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class BattleUnit;

// What a number popup over a unit or an object shows (BattleUtility's popup requests): the value (a healing
// one at most -9999 below), whether it is healing or the alternate picture (the miss label), its offset, and
// over which unit or object it stands (the transform it goes under, for an object's number).
struct NumberPopupRequest {
    const BattleUnit* unit = nullptr;
    const eng::GameObject* object = nullptr;
    const eng::Transform* parent = nullptr;
    std::int32_t shownValue = 0;
    bool healing = false;
    bool alternate = false;
    float x = 0.0f;
    float y = 0.0f;
    // The popup object the battle's popup spawner made for the request (none while no spawner shows them).
    eng::GameObject* shown = nullptr;
};

}  // namespace game

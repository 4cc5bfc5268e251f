#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

class BattleUnit;

// A marker the record list window shows over a battle unit: its place in the window's pool, the unit it
// marks (cleared when the markers are hidden) and the click that reports its index.
class UnitMarker : public eng::MonoBehaviour {
public:
    std::int32_t index = 0;
    std::function<void(std::int32_t)> onClick;
    BattleUnit* target = nullptr;

    // The click handler the marker's press source calls.
    void Click();

    std::string TypeName() const override { return "UnitMarker"; }
};

}  // namespace game

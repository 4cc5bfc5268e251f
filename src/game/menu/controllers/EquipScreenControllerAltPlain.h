#pragma once

#include <cstdint>
#include <string>

#include "game/menu/controllers/EquipScreenControllerAlt.h"

namespace game {

// The second equipment controller that its screen drives: it reads no keys.
class EquipScreenControllerAltPlain : public EquipScreenControllerAlt {
public:
    // The screen's item setter with the two values the other way round.
    void SetItemSwapped(std::int32_t a, std::int32_t b) { SetItem(b, a); }

    std::string TypeName() const override { return "EquipScreenControllerAltPlain"; }
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

#include "game/menu/controllers/MemberGridController.h"

namespace game {

// The member grid that its screen drives: it reads no keys and hands the screen every cell at once.
class MemberGridControllerPlain : public MemberGridController {
public:
    // Every cell below `count` gets the value and the id of the grid record there (0 past the records).
    void SetAllCells(std::int32_t value, std::int32_t count) { FillCells(value, count); }

    std::string TypeName() const override { return "MemberGridControllerPlain"; }
};

}  // namespace game

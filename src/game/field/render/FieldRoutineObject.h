#pragma once

#include <cstdint>
#include <string>

#include "game/system/input/GroupMember.h"

namespace game {

// A map object that plays an object routine: the field event host's object routine of an id runs with the
// first registered routine object whose number is that id, beside the acting actor. It belongs to every
// object group (category bit 1) and does nothing of its own.
class FieldRoutineObject : public GroupMember {
public:
    std::int32_t GetCategoryMask() const override { return 1; }
    std::string TypeName() const override { return "FieldRoutineObject"; }

    std::int32_t number = 0;
};

}  // namespace game

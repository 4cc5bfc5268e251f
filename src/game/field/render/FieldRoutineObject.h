#pragma once

#include <cstdint>
#include <string>

#include "game/system/input/GroupMember.h"

namespace game {

// A map object that plays the parts of an object swap: the field event host's swap of an id plays the parts
// of the first registered routine object whose number is that id, then hides the actor that stood for it.
// It belongs to every object group (category bit 1). Its parts play for partSeconds of scaled time (none:
// they have played at once); the object is busy meanwhile.
class FieldRoutineObject : public GroupMember {
public:
    std::int32_t GetCategoryMask() const override { return 1; }
    std::string TypeName() const override { return "FieldRoutineObject"; }

    // The parts from the first, the count of them (0: every part) start; the object is busy until they
    // have played.
    void PlayParts(std::int32_t first, std::int32_t count);
    bool IsBusy() const { return busy_; }
    void Update() override;

    std::int32_t number = 0;
    float partSeconds = 0.0f;

private:
    float remaining_ = 0.0f;
    bool busy_ = false;
};

}  // namespace game

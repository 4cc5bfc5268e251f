#pragma once

#include <cstdint>
#include <string>

namespace game {

// The battle actors' animation names by motion id (0 to 64): "animation N" of a unit's frame animations is
// the animation of this name. The names are the presentation's motion texts, so one table serves both.
class MotionNameTable {
public:
    MotionNameTable() = delete;

    // The name of the id; empty outside 0 to 64.
    static const std::string& Get(std::int32_t id);
};

}  // namespace game

#pragma once

#include <string>

#include "game/core/MonoSingleton.h"

namespace eng {
class Transform;
}

namespace game {

// A lasting object (kept across scene loads) with one fixed named child, the place where the title
// sequence's end fade lives while it waits to close the run. Made on first use. Main thread only.
class TimedGate : public MonoSingleton<TimedGate> {
public:
    static constexpr const char* kObjectName = "TimedGate";
    static constexpr const char* kSlotName = "EndFadeSlot";

    // The gate, made (with its child) when none is known.
    static TimedGate* Ensure();
    // The named child; null when it is gone.
    eng::Transform* Slot() const;

    std::string TypeName() const override { return "TimedGate"; }
};

}  // namespace game

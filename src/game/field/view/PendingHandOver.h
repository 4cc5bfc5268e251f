#pragma once

#include <any>
#include <cstdint>
#include <optional>

#include "game/field/view/PendingHandOverEntry.h"

namespace game {

// One entry waiting to be handed over to a service when the field is ready: an object, an int and a float.
// Applying it hands the object to the target and puts the target's state machine in state 0, then hands it
// the int and the float and puts it in state 1. One instance per engine.
class PendingHandOver {
public:
    using Entry = PendingHandOverEntry;
    // The service that receives an entry.
    class Target {
    public:
        virtual ~Target() = default;
        virtual void TakeObject(const std::any& object) = 0;
        virtual void TakeValues(std::int32_t number, float value) = 0;
        virtual void ChangeState(std::int32_t state) = 0;
    };

    static PendingHandOver& Instance();

    void Set(Entry entry, Target* target) {
        entry_ = std::move(entry);
        target_ = target;
    }
    // Nothing without an entry (or without a target); the entry stays until Clear.
    void Apply();
    void Clear() {
        entry_.reset();
        target_ = nullptr;
    }
    bool HasEntry() const { return entry_.has_value(); }

private:
    std::optional<Entry> entry_;
    Target* target_ = nullptr;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class ChartPointer;

// The chart's input switch: while enabled it answers the input manager's pressed, held and released queries
// of an action (by id) and steps its pointers each update; while disabled every query is false and the
// pointers stand. Disabling an enabled gate while the cancel action (id 1) is held or released first tells
// every pointer, so that no hold outlives the gate. Starts disabled. Main thread only.
class PointerInputGate : public eng::Component {
public:
    static constexpr std::int32_t kCancelAction = 1;

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    // Steps every live pointer (nothing while disabled); its owner calls it once a frame.
    void Update();

    void AddPointer(ChartPointer* pointer);
    const std::vector<eng::Ref<ChartPointer>>& GetPointers() const { return pointers_; }

    bool IsPressed(std::int32_t action) const;
    bool IsHeld(std::int32_t action) const;
    bool IsReleased(std::int32_t action) const;

    std::string TypeName() const override { return "PointerInputGate"; }

private:
    bool enabled_ = false;
    std::vector<eng::Ref<ChartPointer>> pointers_;
};

}  // namespace game

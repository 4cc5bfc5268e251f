#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"
#include "game/system/input/TouchArea.h"

namespace game {

// An on-screen touch widget: its transform is where it stands, its touch area says which pointer presses
// it, and it raises pressed when a press on its area begins, dragged every later frame the press lasts and
// released when it ends. Main thread only.
class PointerRelay : public eng::MonoBehaviour {
public:
    // Scene setting.
    eng::Ref<TouchArea> touchArea;

    eng::UiEvent<> pressed;
    eng::UiEvent<> dragged;
    eng::UiEvent<> released;

    // Raises the events from its area's press; runs after the area's own update.
    void LateUpdate() override;
    // The pointer index the area holds; a relay without an area is a null-reference error.
    std::int32_t GetPointerIndex() const;

    std::string TypeName() const override { return "PointerRelay"; }

private:
    bool wasPressing_ = false;
};

}  // namespace game

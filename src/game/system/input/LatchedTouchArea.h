#pragma once

#include <string>

#include "game/system/input/TouchArea.h"

namespace game {

// A touch area whose hit is a latch set and cleared by notices from outside (its object's pointer events);
// the latch also drops once no contact is left.
class LatchedTouchArea : public TouchArea {
public:
    // The two notices that set the latch, and the two that clear it.
    void OnPointerEnter() { latched_ = true; }
    void OnPointerDown() { latched_ = true; }
    void OnPointerExit() { latched_ = false; }
    void OnPointerUp() { latched_ = false; }

    // There is no point test: the latch is the hit.
    bool HitTestAt(eng::Vector2 /*position*/) override { return latched_; }
    // Clears the latch when the pointer manager reports no contact; answers the latch.
    bool HitTest() override;

    bool latched() const { return latched_; }
    std::string TypeName() const override { return "LatchedTouchArea"; }

private:
    bool latched_ = false;
};

}  // namespace game

#pragma once

#include <functional>
#include <utility>

#include "game/field/view/IFieldInputListener.h"

namespace game {

// The field HUD's listener on the field's input relay, made by the field scene when it binds the display:
// it takes input while its test answers yes (the display shows) and counts the input frames it saw; the
// display's windows act on input when they come.
class MapGraphicsInputListener : public IFieldInputListener {
public:
    explicit MapGraphicsInputListener(std::function<bool()> accepting) : accepting_(std::move(accepting)) {}

    void OnInputFrame() override { ++frames_; }
    bool IsAcceptingInput() const override { return accepting_ && accepting_(); }
    int GetFrameCount() const { return frames_; }

private:
    std::function<bool()> accepting_;
    int frames_ = 0;
};

}  // namespace game

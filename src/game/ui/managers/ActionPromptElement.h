#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

// What the action prompt overlay shows its action with: the key configuration's prompt derives from it and
// draws the action in a form (17 on the pad, 18 on the keyboard and mouse); this base draws nothing. Main
// thread only.
class ActionPromptElement : public eng::MonoBehaviour {
public:
    virtual void ResetPrompt() {}
    virtual void ShowPrompt(std::int32_t /*form*/, std::int32_t /*actionValue*/) {}
    // Each frame of waiting without an input.
    virtual void TickPrompt() {}

    std::string TypeName() const override { return "ActionPromptElement"; }
};

}  // namespace game

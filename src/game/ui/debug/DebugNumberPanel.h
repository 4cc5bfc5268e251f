#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// A developer number entry: the confirm button runs the callback, then reads the number text (0 when it is
// not a number), turns a negative number into 1, caps it at the game constant kMaxKey and hides the panel.
// Main thread only.
class DebugNumberPanel : public eng::MonoBehaviour {
public:
    // The constant that caps the entered number.
    static constexpr const char* kMaxKey = "DebugNumberMax";

    // Once, by the owner: binds the confirm button.
    void Setup();
    void Show(std::function<void()> confirmed);
    void Hide();
    void Confirm();
    std::int32_t GetValue() const { return value_; }

    // The number a text stands for, as the confirm reads it.
    static std::int32_t ParseValue(const std::string& text, std::int32_t max);

    std::string TypeName() const override { return "DebugNumberPanel"; }

    // Scene settings.
    eng::Ref<eng::Button> confirmButton;
    eng::Ref<eng::Text> numberText;
    std::function<void()> onConfirmed;

private:
    std::int32_t value_ = 0;
};

}  // namespace game

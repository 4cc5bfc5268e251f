#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace eng {
class Text;
}

namespace game {

// One of the prompt label's looks: whether its background shows, how high it sits (a factor of half the
// reference rectangle's height), its font size and text, its colour (alpha 0: the blinking sets the alpha),
// which of its two shadow effects are on and how far the second is drawn. `apply` sets the label's text;
// it is called with the style, the label and a time.
struct PromptStyle {
    std::int32_t backgroundShown = 0;
    float heightFactor = 0.0f;
    std::int32_t fontSize = 0;
    std::optional<std::string> textKey;
    eng::Color colour{0.0f, 0.0f, 0.0f, 0.0f};
    bool firstEffectOn = false;
    bool secondEffectOn = false;
    std::int32_t effectDistance = 0;
    std::function<void(const PromptStyle& style, eng::Text& label, float time)> apply;
};

}  // namespace game

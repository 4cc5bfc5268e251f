#pragma once

#include <cstdint>
#include <string>

namespace game {

// The settings record of a screen effect, handed whole, with its tweens, to the service that plays it (which
// reads it field by field by key).
struct EffectSettings {
    std::string text1;
    std::string text2;
    float number1 = 0.0f;
    bool flag1 = false;
    bool flag4 = false;
    float number2 = 1.0f;
    float number3 = 1.0f;
    float number4 = 0.0f;
    float number5 = 0.0f;
    float number6 = 0.0f;
    float number7 = 0.0f;
    bool enabled = false;
    std::int32_t valueA = 0;
    std::int32_t valueB = 0;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace eng {
class Text;
}

namespace game {

class IconLabelView;

// The quantity field of the menu dialogs that ask how many: a number from 1 up to a maximum, moved by one
// per step, with a title, two captions and two numbers beside it. The dialog sets count and maximum before
// use; the dialogs derive from it. Main thread only.
class QuantityCounter : public eng::MonoBehaviour {
public:
    std::int32_t step = 1;
    std::int32_t count = 0;
    std::int32_t maximum = 0;

    // The title without its icon tag (its icon shown), the texts of the two message keys and the two numbers.
    void Setup(const std::string& title, const std::string& keyA, const std::string& keyB,
               std::int32_t numberA, std::int32_t numberB, IconLabelView* titleLabel, eng::Text* labelA,
               eng::Text* labelB, eng::Text* numberLabelA, eng::Text* numberLabelB);
    // One more, at most the maximum (a count already above it drops to it); the label shows the count.
    void Increment(eng::Text* label);
    // One fewer, at least 1 (a count of 0 rises to 1); the label shows the count.
    void Decrement(eng::Text* label);

    std::string TypeName() const override { return "QuantityCounter"; }
};

}  // namespace game

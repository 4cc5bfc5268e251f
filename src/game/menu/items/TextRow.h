#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game::items {

// One line of fixed text: hidden and empty after Reset, shown with its text after SetText. Main thread
// only.
class TextRow : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> text;

    // Emptied, in the normal colour, hidden.
    void Reset();
    // The text, shown.
    void SetText(const std::string& value);

    std::string TypeName() const override { return "TextRow"; }
};

}  // namespace game::items

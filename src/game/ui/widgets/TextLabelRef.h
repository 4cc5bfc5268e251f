#pragma once

#include <string>

#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

// The holder of a widget's label text.
class TextLabelRef {
public:
    eng::Ref<eng::Text> text;

    // Hidden, empty and in the normal text colour.
    void Clear();
    // The same, then shown.
    void ClearAndShow();
};

}  // namespace game

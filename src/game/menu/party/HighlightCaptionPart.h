#pragma once

#include "engine/core/Object.h"

namespace eng {
class Graphic;
class Text;
}  // namespace eng

namespace game {

// A caption whose text is highlighted (the highlight colour) or normal; it keeps the flag it last showed.
// A missing part is skipped. Main thread only.
struct HighlightCaptionPart {
    eng::Ref<eng::Graphic> graphic;
    eng::Ref<eng::Text> text;
    bool highlighted = false;

    // The text hidden and cleared in the normal colour.
    void Reset() const;
    void SetHighlighted(bool on) const;
    // SetHighlighted only when `on` differs from the flag kept; then keeps it.
    void SetHighlightedIfChanged(bool on);
};

}  // namespace game

#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/MessageKeys.h"

namespace eng {
class Text;
}

namespace game {

// A panel's caption: one label showing the text of a message-key place.
class CaptionLabel : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> label;
    // The message-key place of the caption (the items page's by default).
    std::int32_t place = MessageKeys::ResultItemsCaption;

    // Hidden, emptied, in the normal colour.
    void Reset();
    // Shown with the place's text.
    void ShowCaption();
    void ResetAndShowCaption() {
        Reset();
        ShowCaption();
    }

    std::string TypeName() const override { return "CaptionLabel"; }
};

}  // namespace game

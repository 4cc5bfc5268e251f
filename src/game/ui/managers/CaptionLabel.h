#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/TextAnchor.h"
#include "game/core/MessageKeys.h"

namespace eng {
class Text;
}

namespace game {

// A caption label beside a panel: one label, with the text of a message-key place when its panel shows it.
class CaptionLabel : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> label;
    // The message-key place of the caption (the items page's by default).
    std::int32_t place = MessageKeys::ResultItemsCaption;

    // Hidden, emptied, in the normal colour.
    void Clear();
    // Clear, then shown again.
    void ClearAndShow();
    void SetText(const std::string& text);
    void Show();
    void SetAlignment(eng::TextAnchor anchor);
    // Shown with the place's text.
    void ShowCaption();
    void ResetAndShowCaption() {
        Clear();
        ShowCaption();
    }

    std::string TypeName() const override { return "CaptionLabel"; }
};

}  // namespace game

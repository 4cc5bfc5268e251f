#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

class RecyclingListView;

// The title text panel's parts: its caption, the scrolling list its lines show in, and a sub label.
class TitleTextPanelParts : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> caption;
    eng::Ref<RecyclingListView> listView;
    eng::Ref<eng::Text> subLabel;

    // Both labels emptied in the usual text colour and hidden, then the caption shown.
    void ResetAndShow();
    // The same, the caption left hidden.
    void Reset();
    // The caption's text.
    void SetText(const std::string& text);

    std::string TypeName() const override { return "TitleTextPanelParts"; }
};

}  // namespace game

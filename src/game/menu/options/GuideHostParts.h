#pragma once

#include <array>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/options/SlotSaveConfirmPanel.h"
#include "game/menu/options/StatusSummaryPanel.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

// The frame parts of the field menu: where the command column, the pages, the status panel and the key guide
// sit, the object hidden while the menu is open, and three texts: the two headers and the location caption
// (parts 0, 1 and 2; the caption's text is also reachable as locationCaption).
class GuideHostLayout : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> commandListParent;
    eng::Ref<eng::GameObject> pageParent;
    eng::Ref<eng::GameObject> infoPanelParent;
    eng::Ref<eng::GameObject> guideSlot;
    eng::Ref<eng::GameObject> openHidden;
    std::array<eng::Ref<eng::Component>, 3> parts;
    eng::Ref<eng::Text> locationCaption;

    // ResetTexts, then ShowTexts.
    void Init();
    // The three texts hidden; the caption in the normal colour, the headers in the dimmed header colour.
    void ResetTexts();
    // The three texts shown; the headers take message places 12 and 13.
    void ShowTexts();
    void SetTextsVisible(bool visible);
    void SetCaption(const std::string& text);

    std::string TypeName() const override { return "GuideHostLayout"; }
};

}  // namespace game

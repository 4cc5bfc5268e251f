#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class RectTransform;
class Text;
}  // namespace eng

namespace game::title {

// The visual parts of the shop's command panel: the shop caption, the money and its caption, the
// description of the selected goods with the placeholder shown while there is none, the root the shop's
// popups open under, the full-screen backdrop and a marker moved between two anchors. Main thread only.
class CommandPanelView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> popupRoot;
    eng::Ref<eng::Text> captionLabel;
    eng::Ref<eng::Text> moneyCaptionLabel;
    eng::Ref<eng::Text> moneyLabel;
    eng::Ref<eng::Text> descriptionLabel;
    eng::Ref<eng::RectTransform> backdrop;
    eng::Ref<eng::GameObject> anchorA;
    eng::Ref<eng::GameObject> anchorB;
    eng::Ref<eng::GameObject> marker;
    eng::Ref<eng::GameObject> placeholder;

    // Every label hidden and emptied in the normal colour (the money caption in the caption colour), the
    // placeholder hidden.
    void Reset();
    // Reset, then the labels and the placeholder shown, the money caption's text set.
    void ResetAndShow();
    void ShowMoneyCaption();
    // The description label and the object that holds it.
    void SetDescriptionVisible(bool visible);
    void SetPlaceholderVisible(bool visible);
    // The marker takes the anchor's frame; a missing anchor leaves it where it is.
    void MoveMarkerTo(eng::GameObject* anchor);

    std::string TypeName() const override { return "title::CommandPanelView"; }
};

}  // namespace game::title

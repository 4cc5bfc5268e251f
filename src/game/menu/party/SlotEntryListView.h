#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class RecyclingListView;

// The parts of a slot entry list panel (SlotEntryListPanel): the rows' root, the header (its button and
// caption), the description, the value line (caption and value), the text of an empty list, the scroll view
// and the parent of the cursors. Any part may be missing; an operation skips it. Main thread only.
class SlotEntryListView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Button> headerButton;
    eng::Ref<eng::Text> headerCaption;
    eng::Ref<eng::Text> description;
    eng::Ref<eng::Text> valueCaption;
    eng::Ref<eng::Text> valueText;
    eng::Ref<eng::Text> emptyText;
    eng::Ref<RecyclingListView> scroll;
    eng::Ref<eng::GameObject> cursorParent;

    // The root and description hidden, every label hidden and emptied (the value caption in the caption
    // colour, the others in the normal one).
    void Reset();
    // Reset; the root and description shown, the empty-list text and the value caption set, the value line
    // shown.
    void ShowEmpty();
    // The header button interactable or not, its caption in the normal or the not-selectable colour.
    void SetHeaderEnabled(bool on);
    // The caption's colour alone.
    void SetHeaderColor(bool on);
    // The rows' root and the scroll view together.
    void ShowList(bool on);
    // The value caption and the value together.
    void ShowValueLine(bool on);
    // The value caption's text set, the value line shown.
    void ShowValueCaption();
    void SetEmptyText();
    void ShowEmptyText(bool on);
    void SetDescription(const std::string& text);
    void SetValueText(const std::string& text);

    std::string TypeName() const override { return "SlotEntryListView"; }
};

}  // namespace game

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

// The parts the two entry list panels share (EntryListView and SlotEntryListView build on them): the rows'
// root, the header's button and caption, the description, the value line (caption and value), the text of an
// empty list, the scroll view and the parent of the cursors. Any part may be missing; an operation skips it.
// Main thread only.
class EntryListViewBase : public eng::MonoBehaviour {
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

    // Every label hidden and emptied (the value caption in the caption colour, the others in the normal
    // one), the rows' root hidden.
    virtual void Reset();
    // Reset, then the root and the description shown and the empty-list text set.
    virtual void ShowEmpty();
    // The value caption's text set, the value line shown.
    void ShowValueCaption();
    void SetEmptyText();
    // The header caption in the normal colour (on) or the not-selectable one (off).
    void SetHeaderColor(bool on);
    // The header button interactable or not, its caption in the normal or the not-selectable colour.
    void SetHeaderEnabled(bool on);
    // The header caption's colour as SetHeaderColor, and the header button switched on or off as a whole.
    void SetHeaderActive(bool on);

    void SetDescription(const std::string& text);
    void SetValueText(const std::string& text);
    // The rows' root and the scroll view together.
    void ShowList(bool on);
    void ShowEmptyText(bool on);
    // The value caption and the value together.
    void ShowValueLine(bool on);
    void ShowDescription();
    void ShowRoot();

    std::string TypeName() const override { return "EntryListViewBase"; }
};

}  // namespace game

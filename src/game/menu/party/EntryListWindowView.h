#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/menu/party/SlotEntryListView.h"

namespace eng {
class GameObject;
}

namespace game {

// The window frame of the member command screen's entry list: the slot entry list's parts read as the
// window's (the rows' root is the row container, the value caption the title, the value the cost number, the
// empty-list text the caption of an empty command), with the window's own second part, its two scroll
// arrows and the placeholder shown while the current entry has no description. Main thread only.
class EntryListWindowView final : public SlotEntryListView {
public:
    // Prefab settings beyond the shared parts.
    eng::Ref<eng::GameObject> partB;
    eng::Ref<eng::GameObject> upArrow;
    eng::Ref<eng::GameObject> downArrow;
    eng::Ref<eng::GameObject> placeholder;

    // Row container and part B hidden; description and caption hidden, emptied, in the normal colour; the
    // title hidden and emptied in the caption colour, the number likewise in the normal colour; both arrows
    // hidden.
    void Clear();
    // Clear, then the row container, part B and the description shown, the caption's text set and the title
    // shown with its text.
    void Init();
    // The panel's set-up shows the window as Init does.
    void ShowEmpty() override { Init(); }
    void ShowTitle();
    void ShowCaption();
    void SetRowContainerVisible(bool visible);
    void SetPartBVisible(bool visible);
    void ShowPartB();
    void SetDescriptionVisible(bool visible);
    void ShowDescription();
    void SetNumberText(const std::string& text);
    // The title and the number together.
    void SetNumberPartsVisible(bool visible);
    // The caption shown and the scroll view hidden (set), or the reverse.
    void SetCaptionMode(bool on);
    void SetPlaceholderVisible(bool visible);

    std::string TypeName() const override { return "EntryListWindowView"; }
};

}  // namespace game

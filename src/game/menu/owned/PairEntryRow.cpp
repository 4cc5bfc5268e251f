/*
 * Fills and blanks one panel entry. SetData and Reset both go through Blank, so no text or colour
 * from an earlier use stays on the labels.
 */
#include "game/menu/owned/PairEntryRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game::owned {

eng::GameObject* PairEntryRow::entryObject() const {
    return object ? object.get() : gameObject();
}

// Leaves the caption's active state and the highlight flag as they are, so a caller that needs
// them changed must do it.
void PairEntryRow::Blank() {
    UiExtensions::SetObjectActive(entryObject(), false);
    if (label)
        UiExtensions::SetObjectActive(label->gameObject(), false);
    UiExtensions::SetTextSafe(label.get(), "");
    UiExtensions::SetColorSafe(label.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    UiExtensions::SetTextSafe(caption.get(), "");
    UiExtensions::SetColorSafe(caption.get(), UiColorTable::GetColor(UiColorTable::kCaption));
}

void PairEntryRow::SetData(const PairEntryData& data) {
    // Blank puts the colour back but not the flag; left true, it would make the next
    // SetHighlighted(true) return before colouring the label.
    highlighted_ = false;
    data_ = data;
    Blank();
    // Blank has switched both the label and the entry off, so they are switched on again here.
    ShowLabel(true);
    UiExtensions::SetObjectActive(entryObject(), true);
    UiExtensions::SetTextSafe(label.get(), data_.text);
}

void PairEntryRow::Reset() {
    Blank();
}

void PairEntryRow::SetHighlighted(bool highlighted) {
    // The test is against the flag, so a colour written through SetLabelColor alone does not count
    // as a change.
    if (highlighted == highlighted_)
        return;
    SetLabelColor(highlighted);
    highlighted_ = highlighted;
}

void PairEntryRow::SetLabelColor(bool highlighted) {
    UiExtensions::SetColorSafe(label.get(), UiColorTable::GetColor(highlighted ? UiColorTable::kHighlight
                                                                               : UiColorTable::kNormalText));
}

void PairEntryRow::SetLabelText(const std::string& text) {
    UiExtensions::SetTextSafe(label.get(), text);
}

void PairEntryRow::SetCaptionText(const std::string& text) {
    UiExtensions::SetTextSafe(caption.get(), text);
}

void PairEntryRow::ShowLabel(bool shown) {
    if (label)
        UiExtensions::SetObjectActive(label->gameObject(), shown);
}

void PairEntryRow::ShowCaption(bool shown) {
    if (caption)
        UiExtensions::SetObjectActive(caption->gameObject(), shown);
}

void PairEntryRow::SetShown(bool shown) {
    UiExtensions::SetObjectActive(entryObject(), shown);
}

}  // namespace game::owned

/*
 * Keeps a row's caption and anchors in step with its entry, its enabled setting and its current
 * flag. Colour changes go through SetLabelColour, and a missing label or anchor is skipped.
 */
#include "game/ui/managers/OptionRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"

namespace game {

void OptionRow::SetLabelColour(std::int32_t colour) const {
    if (label)
        label->set_color(UiColorTable::GetColor(colour));
}

void OptionRow::ShowAnchors(bool shown) const {
    if (anchorNormal)
        anchorNormal->SetActive(shown);
    if (anchorDimmed)
        anchorDimmed->SetActive(shown);
}

void OptionRow::Set(const OptionEntry& option) {
    selected_ = false;
    ShowAnchors(false);
    // The caption is hidden first and only SetLabel shows it again, so an entry with an empty text
    // does not leave the previous caption on screen.
    if (label)
        label->gameObject()->SetActive(false);
    SetLabelColour(UiColorTable::kNormalText);
    entry = option;
    SetLabel(option.text);
    ShowAnchors(true);
}

void OptionRow::SetEnabled(bool on) {
    enabled = on;
    SetLabelColour(on ? UiColorTable::kNormalText : UiColorTable::kDimmed);
}

void OptionRow::SetSelected(bool on) {
    if (selected_ == on)
        return;
    // A disabled row skips the colour but still records the flag, so IsSelected holds for it too.
    if (enabled)
        SetLabelColour(on ? UiColorTable::kHighlight : UiColorTable::kNormalText);
    selected_ = on;
}

void OptionRow::SetHighlight(bool on) {
    if (enabled)
        SetLabelColour(on ? UiColorTable::kHighlight : UiColorTable::kNormalText);
}

// The entry, the enabled setting and the click action stay as they were.
void OptionRow::Clear() {
    ShowAnchors(false);
    if (label)
        label->gameObject()->SetActive(false);
    SetLabelColour(UiColorTable::kNormalText);
    SetSelected(false);
}

void OptionRow::ShowAnchors() {
    ShowAnchors(true);
}

void OptionRow::SetLabel(const std::string& text) {
    if (text.empty() || !label)
        return;
    label->gameObject()->SetActive(true);
    label->set_text(text);
}

void OptionRow::Click() {
    if (hasClickTarget && clickTarget.onClick)
        clickTarget.onClick();
}

}  // namespace game

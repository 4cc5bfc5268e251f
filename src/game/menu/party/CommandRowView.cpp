/*
 * Drives the look of one command row through null-tolerant UI helpers and forwards its click. Init
 * brings a row to its starting state, while the later setters recolour the same label, so the last
 * call decides the colour.
 */
#include "game/menu/party/CommandRowView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game {

namespace {
void Colour(eng::Text* label, std::int32_t entry) {
    UiExtensions::SetColorSafe(label, UiColorTable::GetColor(entry));
}
}  // namespace

void CommandRowView::Clear() {
    UiExtensions::SetObjectActive(anchor.get(), false);
    UiExtensions::SetObjectActive(dimmedAnchor.get(), false);
    UiExtensions::SetComponentActive(label.get(), false);
    SetText("");
    Colour(label.get(), UiColorTable::kNormalText);
}

void CommandRowView::Init() {
    selected_ = false;
    // Clear hides the label and both anchors, so the two show calls have to follow it.
    Clear();
    ShowLabel();
    ShowAnchors();
}

void CommandRowView::ShowLabel() {
    UiExtensions::SetComponentActive(label.get(), true);
}

void CommandRowView::ShowAnchors() {
    UiExtensions::SetObjectActive(anchor.get(), true);
    UiExtensions::SetObjectActive(dimmedAnchor.get(), true);
}

void CommandRowView::SetText(const std::string& text) {
    UiExtensions::SetTextSafe(label.get(), text);
}

void CommandRowView::SetSelected(bool selected) {
    SetHighlighted(selected);
    selected_ = selected;
}

// Paints only: selected_ stays as it was, so a row can be lit without being selected.
void CommandRowView::SetHighlighted(bool highlighted) {
    Colour(label.get(), highlighted ? UiColorTable::kHighlight : UiColorTable::kNormalText);
}

void CommandRowView::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Colour(label.get(), enabled ? UiColorTable::kNormalText : UiColorTable::kDimmed);
}

void CommandRowView::Click() {
    // An unbound action makes the click do nothing.
    if (onClick)
        onClick(clickIndex);
}

}  // namespace game

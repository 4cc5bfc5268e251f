/*
 * Draws one command row and switches the containers around the rows. A row keeps two flags,
 * selected and enabled, and its label colour is worked out from them on each change, with disabled
 * winning over selected. SetData starts a row afresh and is the one place an entry is stored; the
 * layout methods only show or hide objects.
 */
#include "game/menu/owned/CommandRowView.h"

#include <stdexcept>

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game::owned {

namespace {
void Colour(eng::Text* label, std::int32_t entry) {
    UiExtensions::SetColorSafe(label, UiColorTable::GetColor(entry));
}
}  // namespace

// The null check comes before any change, so a throw leaves the row as it was. The flags are
// cleared to match the normal colour Reset applies, and the caption is set last because Reset
// blanks the label.
void CommandRowView::SetData(std::shared_ptr<const CommandEntry> entry) {
    if (entry == nullptr)
        throw std::invalid_argument("CommandRowView::SetData: no command entry");
    selected_ = false;
    enabled_ = true;
    entry_ = std::move(entry);
    Reset();
    ShowLabel();
    ShowAnchors();
    SetText(entry_->caption);
}

void CommandRowView::SetText(const std::string& text) {
    UiExtensions::SetTextSafe(label.get(), text);
}

void CommandRowView::SetSelected(bool selected) {
    if (selected == selected_)
        return;
    if (enabled_)
        ApplyColor(selected);
    // Recorded even when disabled: SetSelected(true) on a disabled row keeps kDimmed, and a later
    // SetEnabled(true) reads the flag and colours the label kHighlight.
    selected_ = selected;
}

void CommandRowView::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled)
        ApplyColor(selected_);
    else
        Colour(label.get(), UiColorTable::kDimmed);
}

void CommandRowView::ApplyColor(bool selected) {
    Colour(label.get(), selected ? UiColorTable::kHighlight : UiColorTable::kNormalText);
}

void CommandRowView::ShowLabel() {
    UiExtensions::SetComponentActive(label.get(), true);
}

void CommandRowView::ShowAnchors() {
    UiExtensions::SetObjectActive(anchorA.get(), true);
    UiExtensions::SetObjectActive(anchorB.get(), true);
}

void CommandRowView::Reset() {
    UiExtensions::SetObjectActive(anchorA.get(), false);
    UiExtensions::SetObjectActive(anchorB.get(), false);
    UiExtensions::SetComponentActive(label.get(), false);
    UiExtensions::SetTextSafe(label.get(), "");
    Colour(label.get(), UiColorTable::kNormalText);
}

void CommandListLayout::HideAll() {
    UiExtensions::SetObjectActive(mainGroup.get(), false);
    UiExtensions::SetObjectActive(command2Group.get(), false);
    SetWindowVisible(false);
    UiExtensions::SetObjectActive(subListGroup.get(), false);
    SetFrameVisible(false);
}

// Hiding comes first because HideAll also covers the three groups shown afterwards.
void CommandListLayout::Reset() {
    HideAll();
    ShowMainGroup();
    ShowCommand2Group();
    ShowSubListGroup();
}

void CommandListLayout::SetWindowVisible(bool visible) {
    UiExtensions::SetComponentActive(subListWindow.get(), visible);
}

void CommandListLayout::SetFrameVisible(bool visible) {
    UiExtensions::SetObjectActive(subListFrame.get(), visible);
}

void CommandListLayout::ShowMainGroup() {
    UiExtensions::SetObjectActive(mainGroup.get(), true);
}

void CommandListLayout::ShowCommand2Group() {
    UiExtensions::SetObjectActive(command2Group.get(), true);
}

void CommandListLayout::ShowSubListGroup() {
    UiExtensions::SetObjectActive(subListGroup.get(), true);
}

}  // namespace game::owned

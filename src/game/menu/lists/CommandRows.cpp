/*
 * Drives the text, colour and visibility of the command window's rows and of single option lines.
 * A record given to a row is kept as a plain pointer, turned into text through the message table,
 * stripped of markup and passed to the label. Both kinds of line take their selection colour from
 * one shared rule fed by their enabled flag, so that flag has to be set before the selection is
 * applied.
 */
#include "game/menu/lists/CommandRows.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterRecord.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"

namespace game::lists {

namespace {

void Colour(eng::Text* text, std::uint32_t packed) {
    UiExtensions::SetColorSafe(text, UiColorTable::Unpack(packed));
}

}  // namespace

void CommandRowLabel::Hide() {
    UiExtensions::SetObjectActive(firstAnchor.get(), false);
    UiExtensions::SetObjectActive(secondAnchor.get(), false);
    UiExtensions::SetComponentActive(text.get(), false);
    UiExtensions::SetTextSafe(text.get(), "");
    Colour(text.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

void CommandRowLabel::Reset() {
    // Hiding comes first so that the old text and colour are gone before the parts turn visible
    // again.
    Hide();
    ShowAnchors();
    ShowText();
}

void CommandRowLabel::Clear() {
    Hide();
}

void CommandRowLabel::SetText(const std::string& value) {
    UiExtensions::SetTextSafe(text.get(), value);
}

void CommandRowLabel::SetColor(std::uint32_t packed) {
    Colour(text.get(), packed);
}

void CommandRowLabel::ShowAnchors() {
    UiExtensions::SetObjectActive(firstAnchor.get(), true);
    UiExtensions::SetObjectActive(secondAnchor.get(), true);
}

void CommandRowLabel::ShowText() {
    UiExtensions::SetComponentActive(text.get(), true);
}

void RowContainer::Refresh() {
    if (!root)
        return;
    root->SetActive(false);
    root->SetActive(true);
}

void RowContainer::Hide() {
    UiExtensions::SetObjectActive(root.get(), false);
}

void RowContainer::Show() {
    UiExtensions::SetObjectActive(root.get(), true);
}

std::uint32_t SelectableLineColour(bool enabled, bool selected) {
    // Disabled is tested first and wins over selection: (false, true) gives the dimmed colour, not
    // the highlight.
    if (!enabled)
        return UiColorTable::Get(UiColorTable::kDimmed);
    return UiColorTable::Get(selected ? UiColorTable::kHighlight : UiColorTable::kNormalText);
}

void CommandListRow::Init() {
    if (label)
        label->Reset();
}

void CommandListRow::SetData(const MasterRecord* record) {
    command = record;
    SetDataText(record);
}

void CommandListRow::SetDataText(const MasterRecord* record) {
    // The label is written even when this stays empty, so a row reused for a null record loses its
    // former name.
    std::string text;
    if (record != nullptr && MessageTable::HasInstance())
        text = MessageTable::Instance()->Get(record->GetString1(), true);
    text = TextMarkup::StripTags(text);
    if (label)
        label->SetText(text);
}

void CommandListRow::SetSelected(bool selected) {
    SetColor(SelectableLineColour(isEnabled, selected));
}

void CommandListRow::SetEnabled(bool value) {
    isEnabled = value;
    // Selection is not consulted here: a highlighted row given true turns to the normal colour
    // until SetSelected(true) runs again.
    SetColor(UiColorTable::Get(value ? UiColorTable::kNormalText : UiColorTable::kDimmed));
}

void CommandListRow::SetColor(std::uint32_t packed) {
    if (label)
        label->SetColor(packed);
}

eng::GameObject* CommandListRow::FirstAnchor() const {
    return label ? label->firstAnchor.get() : nullptr;
}

eng::GameObject* CommandListRow::SecondAnchor() const {
    return label ? label->secondAnchor.get() : nullptr;
}

void OptionLabel::SetHighlighted(bool selected) {
    Colour(label.get(), SelectableLineColour(isEnabled, selected));
}

}  // namespace game::lists

/*
 * Sets text, colour and visibility of a parameter row's labels as separate steps: writing a label
 * does not show it. Reset blanks the texts, and SetEmpty builds the placeholder look on top of it.
 */
#include "game/menu/owned/ParameterRowView.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::owned {

namespace {
void ResetParameterLabel(eng::Text* label, std::int32_t colour) {
    UiExtensions::SetColorSafe(label, UiColorTable::GetColor(colour));
    UiExtensions::SetTextSafe(label, "");
}

void ShowParameterLabel(eng::Text* label, bool shown) {
    UiExtensions::SetComponentActive(label, shown);
}
}  // namespace

void ParameterRowView::Reset() {
    ResetParameterLabel(nameLabel.get(), UiColorTable::kCaption);
    ResetParameterLabel(secondCaption.get(), UiColorTable::kNormalText);
    // Only the caption is hidden; the other four labels keep the visibility they had, which is why
    // SetEmpty shows them one by one.
    ShowParameterLabel(secondCaption.get(), false);
    ResetParameterLabel(secondValue.get(), UiColorTable::kNormalText);
    ResetParameterLabel(firstValue.get(), UiColorTable::kNormalText);
    ResetParameterLabel(mark.get(), UiColorTable::kNormalText);
}

void ParameterRowView::SetEmpty() {
    // Reset comes first because it would wipe the mark and the caption text written below.
    Reset();
    ShowParameterLabel(nameLabel.get(), true);
    ShowParameterLabel(firstValue.get(), true);
    ShowPlaceholderMark();
    // The caption gets its text but stays hidden by Reset, ready for SetSecondVisible(true), which
    // shows caption and value together.
    SetSecondCaptionEmptyText();
    // Shown with empty text and without its caption, which undoes an earlier
    // SetSecondVisible(false) for the value alone.
    ShowParameterLabel(secondValue.get(), true);
}

void ParameterRowView::SetSecondCaptionEmptyText() {
    SetSecondCaption(FixedText::Get(kEmptyCaptionPlace));
}

void ParameterRowView::ShowPlaceholderMark() {
    SetMark(kPlaceholderMark);
    ShowParameterLabel(mark.get(), true);
}

void ParameterRowView::SetName(const std::string& text) {
    UiExtensions::SetTextSafe(nameLabel.get(), text);
}

void ParameterRowView::SetFirstValue(const std::string& text) {
    UiExtensions::SetTextSafe(firstValue.get(), text);
}

void ParameterRowView::SetSecondValue(const std::string& text) {
    UiExtensions::SetTextSafe(secondValue.get(), text);
}

void ParameterRowView::SetSecondCaption(const std::string& text) {
    UiExtensions::SetTextSafe(secondCaption.get(), text);
}

void ParameterRowView::SetMark(const std::string& text) {
    UiExtensions::SetTextSafe(mark.get(), text);
}

void ParameterRowView::SetSecondVisible(bool visible) {
    ShowParameterLabel(secondCaption.get(), visible);
    ShowParameterLabel(secondValue.get(), visible);
}

void ParameterRowView::SetMarkVisible(bool visible) {
    ShowParameterLabel(mark.get(), visible);
}

}  // namespace game::owned

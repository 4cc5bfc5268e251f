/*
 * Clears, reveals, colours and writes the labels of the status header, mostly by handing them to
 * shared helpers in groups. ShowDefault starts from Reset and turns the standard groups back on,
 * while the class text and the extra parts need their own calls. The setters work on single parts
 * or small groups and keep no state beyond the labels themselves.
 */
#include "game/menu/party/CharacterStatusView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/SharedUiBody.h"
#include "game/core/UiColorTable.h"
#include "game/menu/party/StatusBlockText.h"

namespace game {

void CharacterStatusView::Reset() {
    StatusBlockText::Clear({classText.get(), hpCaption.get(), mpCaption.get()}, UiColorTable::kCaption);
    StatusBlockText::Clear(
        {subText.get(), nameText.get(), hpSeparator.get(), hpCurrent.get(), hpMax.get(), levelValue.get(),
         mpSeparator.get(), mpCurrent.get(), mpMax.get(), kindText.get()},
        UiColorTable::kNormalText);
    ResetValueLabels();
}

// Reset must come first: it hides and empties the parts, so running it after the Show calls would
// undo them.
void CharacterStatusView::ShowDefault() {
    Reset();
    ShowName();
    ShowHpGauge();
    ShowMpGauge();
    ShowSubText();
    ShowValueLabels();
    ShowLevel();
    // The test is needed because gameObject() is called on the label itself, before the helper
    // gets a pointer.
    if (kindText)
        SharedUiBody::ShowObjectField(kindText->gameObject());
}

void CharacterStatusView::ShowHpGauge() {
    StatusBlockText::ShowPairGroup(hpCaption.get(), StatusBlockText::kHpPlace, hpSeparator.get(),
                                   hpCurrent.get(), hpMax.get());
}

void CharacterStatusView::ShowMpGauge() {
    StatusBlockText::ShowPairGroup(mpCaption.get(), StatusBlockText::kMpPlace, mpSeparator.get(),
                                   mpCurrent.get(), mpMax.get());
}

// The level has one value and no maximum, so it uses the single value group instead of the pair
// group.
void CharacterStatusView::ShowLevel() {
    StatusBlockText::ShowValueGroup(levelCaption.get(), StatusBlockText::kFirstValuePlace, levelValue.get());
}

void CharacterStatusView::ShowValueLabels() {
    StatusBlockText::ShowSeparatorLists(valueLabels, separatorLabels);
}

// Both lists go back to the normal text colour, which also replaces a colour set by
// SetValueLabelsColor.
void CharacterStatusView::ResetValueLabels() {
    StatusBlockText::ClearList(valueLabels, UiColorTable::kNormalText);
    StatusBlockText::ClearList(separatorLabels, UiColorTable::kNormalText);
}

void CharacterStatusView::SetValueLabelsColor(std::uint32_t packed) {
    // Loops over pointers to the two lists, since an initializer list of the vectors themselves
    // would copy them.
    for (const auto* list : {&valueLabels, &separatorLabels})
        for (const eng::Ref<eng::Text>& label : *list)
            SharedUiBody::SetColorOfField(label.get(), packed);
}

// All four parts switch together, so no stray caption or separator is left when the panel hides
// the gauge for a character.
void CharacterStatusView::SetMpGaugeVisible(bool visible) {
    for (eng::Text* part : {mpCaption.get(), mpCurrent.get(), mpSeparator.get(), mpMax.get()})
        SharedUiBody::SetActiveThirdField(part, visible);
}

void CharacterStatusView::SetMpTexts(const std::string& current, const std::string& maximum) {
    SharedUiBody::SetTextOfField(mpCurrent.get(), current);
    SharedUiBody::SetTextOfField(mpMax.get(), maximum);
}

void CharacterStatusView::ShowExtras() {
    SharedUiBody::ShowObjectField(extraA.get());
    SharedUiBody::ShowObjectField(extraB.get());
}

void CharacterStatusView::ShowClassText() {
    SharedUiBody::ShowField(classText.get());
}

void CharacterStatusView::SetNameText(const std::string& text) {
    SharedUiBody::SetTextOfField(nameText.get(), text);
}

void CharacterStatusView::SetLevelText(const std::string& text) {
    SharedUiBody::SetTextOfField(levelValue.get(), text);
}

void CharacterStatusView::SetHpTexts(const std::string& current, const std::string& maximum) {
    SharedUiBody::SetTextOfField(hpCurrent.get(), current);
    SharedUiBody::SetTextOfField(hpMax.get(), maximum);
}

void CharacterStatusView::SetSubText(const std::string& text) {
    SharedUiBody::SetTextOfField(subText.get(), text);
}

void CharacterStatusView::SetSubTextVisible(bool visible) {
    SharedUiBody::SetActiveThirdField(subText.get(), visible);
}

// Kept apart from the separator and maximum so the current value can take a colour of its own.
void CharacterStatusView::SetHpCurrentColor(std::uint32_t packed) {
    SharedUiBody::SetColorOfField(hpCurrent.get(), packed);
}

void CharacterStatusView::SetHpSeparatorAndMaxColor(std::uint32_t packed) {
    SharedUiBody::SetColorOfField(hpSeparator.get(), packed);
    SharedUiBody::SetColorOfField(hpMax.get(), packed);
}

void CharacterStatusView::ShowName() {
    SharedUiBody::ShowField(nameText.get());
}

void CharacterStatusView::ShowSubText() {
    SharedUiBody::ShowField(subText.get());
}

}  // namespace game

/*
 * Holds the labels and parts of a status block and offers small setters for their text, colour and
 * visibility. Text, colour and visibility are set separately, so writing a value does not by
 * itself reveal its label. Clear resets the block, and ShowCaptions builds on it by resetting
 * first and then showing the groups one by one. The actual work on the labels is left to shared
 * helpers, which are handed raw pointers from the prefab references.
 */
#include "game/menu/party/MemberStatusView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/SharedUiBody.h"
#include "game/core/UiColorTable.h"
#include "game/menu/party/StatusBlockText.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

// The lists come from the prefab and may be of any length, so they are reset here rather than in
// the fixed sets that Clear passes.
void MemberStatusView::ClearLabelLists() {
    StatusBlockText::ClearList(labelList1, UiColorTable::kNormalText);
    StatusBlockText::ClearList(labelList2, UiColorTable::kNormalText);
}

void MemberStatusView::Clear() {
    // Names, separators and values go back to the normal text colour, while the captions in the
    // next call get the caption colour. A new label belongs in the set whose colour it should
    // return to.
    StatusBlockText::Clear(
        {recordNameLabel.get(), nameLabel.get(), hpSeparator.get(), currentHp.get(), maxHp.get(),
         mpSeparator.get(), currentMp.get(), maxMp.get(), firstValue.get(), cappedValue.get()},
        UiColorTable::kNormalText);
    StatusBlockText::Clear(
        {hpCaption.get(), mpCaption.get(), firstValueCaption.get(), cappedValueCaption.get()},
        UiColorTable::kCaption);
    ClearLabelLists();
    // The optional parts are switched off as well, so whoever wants the record name's extra part,
    // the frame or the switch part must show it again after a Clear.
    SharedUiBody::SetObjectActiveOfField(recordNameExtra.get(), false);
    SharedUiBody::SetActiveThirdField(frame.get(), false);
    SharedUiBody::SetObjectActiveOfField(switchPart.get(), false);
    UiViewUtil::ResetLabel(linkedItemLabel.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

void MemberStatusView::ShowCaptions() {
    // Has to come first, because it switches off parts that the calls below turn on, the switch
    // part among them. The frame and the record name's extra part are not shown again here and
    // stay hidden.
    Clear();
    ShowName();
    ShowFirstValueGroup();
    ShowHpGroup();
    ShowMpGroup();
    ShowSeparators();
    ShowCappedValueGroup();
    SetRecordNameVisible(true);
    ShowSwitchPart();
    // Tested here because gameObject() is called on the label directly; the other parts are passed
    // on as pointers.
    if (linkedItemLabel)
        SharedUiBody::ShowObjectField(linkedItemLabel->gameObject());
}

// HP and MP go through the same helper and differ only in their labels and message place, so a
// change to the helper affects both groups.
void MemberStatusView::ShowHpGroup() {
    StatusBlockText::ShowPairGroup(hpCaption.get(), StatusBlockText::kHpPlace, hpSeparator.get(),
                                   currentHp.get(), maxHp.get());
}

void MemberStatusView::ShowMpGroup() {
    StatusBlockText::ShowPairGroup(mpCaption.get(), StatusBlockText::kMpPlace, mpSeparator.get(),
                                   currentMp.get(), maxMp.get());
}

void MemberStatusView::ShowFirstValueGroup() {
    StatusBlockText::ShowValueGroup(firstValueCaption.get(), StatusBlockText::kFirstValuePlace,
                                    firstValue.get());
}

void MemberStatusView::ShowCappedValueGroup() {
    StatusBlockText::ShowValueGroup(cappedValueCaption.get(), StatusBlockText::kCappedValuePlace,
                                    cappedValue.get());
}

// Works on the two label lists, not on the HP and MP separators, which belong to their pair
// groups.
void MemberStatusView::ShowSeparators() {
    StatusBlockText::ShowSeparatorLists(labelList1, labelList2);
}

// Caption, both values and the separator switch together, so no stray separator or caption is left
// when MP is hidden. The texts are untouched and reappear when the group is shown again.
void MemberStatusView::SetMpGroupVisible(bool visible) {
    for (eng::Text* part : {mpCaption.get(), currentMp.get(), mpSeparator.get(), maxMp.get()})
        SharedUiBody::SetActiveThirdField(part, visible);
}

void MemberStatusView::SetNameText(const std::string& text) {
    SharedUiBody::SetTextOfField(nameLabel.get(), text);
}

void MemberStatusView::SetRecordNameText(const std::string& text) {
    SharedUiBody::SetTextOfField(recordNameLabel.get(), text);
}

void MemberStatusView::SetFirstValueText(const std::string& text) {
    SharedUiBody::SetTextOfField(firstValue.get(), text);
}

void MemberStatusView::SetCappedValueText(const std::string& text) {
    SharedUiBody::SetTextOfField(cappedValue.get(), text);
}

// Takes finished texts, not numbers, so a caller can blank the pair with two empty strings, as the
// status panel does when it has no character.
void MemberStatusView::SetHpPair(const std::string& current, const std::string& maximum) {
    SharedUiBody::SetTextOfField(currentHp.get(), current);
    SharedUiBody::SetTextOfField(maxHp.get(), maximum);
}

void MemberStatusView::SetMpPair(const std::string& current, const std::string& maximum) {
    SharedUiBody::SetTextOfField(currentMp.get(), current);
    SharedUiBody::SetTextOfField(maxMp.get(), maximum);
}

// Colours the current value alone, so it can stand out while the separator and maximum keep their
// own colour.
void MemberStatusView::SetCurrentHpColor(std::uint32_t packed) {
    SharedUiBody::SetColorOfField(currentHp.get(), packed);
}

void MemberStatusView::SetCurrentMpColor(std::uint32_t packed) {
    SharedUiBody::SetColorOfField(currentMp.get(), packed);
}

void MemberStatusView::SetHpSeparatorAndMaxHpColor(std::uint32_t packed) {
    SharedUiBody::SetColorOfField(hpSeparator.get(), packed);
    SharedUiBody::SetColorOfField(maxHp.get(), packed);
}

void MemberStatusView::SetHpSeparatorAndMaxMpColor(std::uint32_t packed) {
    SharedUiBody::SetColorOfField(hpSeparator.get(), packed);
    SharedUiBody::SetColorOfField(maxMp.get(), packed);
}

void MemberStatusView::SetListsColor(std::uint32_t packed) {
    // The loop runs over pointers to the two lists, which avoids copying the vectors of
    // references.
    for (const auto* list : {&labelList1, &labelList2})
        for (const eng::Ref<eng::Text>& label : *list)
            SharedUiBody::SetColorOfField(label.get(), packed);
}

void MemberStatusView::SetRecordNameVisible(bool visible) {
    SharedUiBody::SetActiveThirdField(recordNameLabel.get(), visible);
}

// Unlike SetRecordNameVisible, this also brings up the extra part beside the record name.
void MemberStatusView::ShowRecordName() {
    SharedUiBody::ShowField(recordNameLabel.get());
    SharedUiBody::ShowObjectField(recordNameExtra.get());
}

void MemberStatusView::SetRecordNameExtraVisible(bool visible) {
    SharedUiBody::SetObjectActiveOfField(recordNameExtra.get(), visible);
}

void MemberStatusView::SetFrameVisible(bool visible) {
    SharedUiBody::SetActiveThirdField(frame.get(), visible);
}

// Only the part's visibility changes here. The opening animation is started by the status panel,
// which calls this before firing its triggers.
void MemberStatusView::SetSwitchPartVisible(bool visible) {
    SharedUiBody::SetObjectActiveOfField(switchPart.get(), visible);
}

void MemberStatusView::ShowSwitchPart() {
    SharedUiBody::ShowObjectField(switchPart.get());
}

void MemberStatusView::ShowName() {
    SharedUiBody::ShowField(nameLabel.get());
}

}  // namespace game

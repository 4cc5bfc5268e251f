#include "game/menu/party/MemberStatusView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/SharedUiBody.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
// The message places of the block's fixed texts.
constexpr std::int32_t kSeparatorPlace = 14;
constexpr std::int32_t kFirstValuePlace = 15;
constexpr std::int32_t kHpPlace = 20;
constexpr std::int32_t kMpPlace = 21;
constexpr std::int32_t kCappedValuePlace = 22;

void ClearStatusText(eng::Text* label, std::int32_t colourEntry) {
    UiViewUtil::ResetLabel(label, UiColorTable::Get(colourEntry));
}

void ShowStatusCaption(eng::Text* label, std::int32_t place) {
    SharedUiBody::SetTextOfField(label, FixedText::Get(place));
    SharedUiBody::ShowField(label);
}
}  // namespace

void MemberStatusView::ClearLabelLists() {
    for (const auto* list : {&labelList1, &labelList2})
        for (const eng::Ref<eng::Text>& label : *list)
            ClearStatusText(label.get(), UiColorTable::kNormalText);
}

void MemberStatusView::Clear() {
    for (eng::Text* label :
         {recordNameLabel.get(), nameLabel.get(), hpSeparator.get(), currentHp.get(), maxHp.get(),
          mpSeparator.get(), currentMp.get(), maxMp.get(), firstValue.get(), cappedValue.get()})
        ClearStatusText(label, UiColorTable::kNormalText);
    for (eng::Text* caption :
         {hpCaption.get(), mpCaption.get(), firstValueCaption.get(), cappedValueCaption.get()})
        ClearStatusText(caption, UiColorTable::kCaption);
    ClearLabelLists();
    SharedUiBody::SetObjectActiveOfField(recordNameExtra.get(), false);
    SharedUiBody::SetActiveThirdField(frame.get(), false);
    SharedUiBody::SetObjectActiveOfField(switchPart.get(), false);
    UiViewUtil::ResetLabel(linkedItemLabel.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

void MemberStatusView::ShowCaptions() {
    Clear();
    ShowName();
    ShowFirstValueGroup();
    ShowHpGroup();
    ShowMpGroup();
    ShowSeparators();
    ShowCappedValueGroup();
    SetRecordNameVisible(true);
    ShowSwitchPart();
    if (linkedItemLabel)
        SharedUiBody::ShowObjectField(linkedItemLabel->gameObject());
}

void MemberStatusView::ShowHpGroup() {
    ShowStatusCaption(hpCaption.get(), kHpPlace);
    ShowStatusCaption(hpSeparator.get(), kSeparatorPlace);
    SharedUiBody::ShowField(currentHp.get());
    SharedUiBody::ShowField(maxHp.get());
}

void MemberStatusView::ShowMpGroup() {
    ShowStatusCaption(mpCaption.get(), kMpPlace);
    ShowStatusCaption(mpSeparator.get(), kSeparatorPlace);
    SharedUiBody::ShowField(currentMp.get());
    SharedUiBody::ShowField(maxMp.get());
}

void MemberStatusView::ShowFirstValueGroup() {
    ShowStatusCaption(firstValueCaption.get(), kFirstValuePlace);
    SharedUiBody::ShowField(firstValue.get());
}

void MemberStatusView::ShowCappedValueGroup() {
    ShowStatusCaption(cappedValueCaption.get(), kCappedValuePlace);
    SharedUiBody::ShowField(cappedValue.get());
}

void MemberStatusView::ShowSeparators() {
    for (const eng::Ref<eng::Text>& label : labelList1)
        SharedUiBody::ShowField(label.get());
    for (const eng::Ref<eng::Text>& label : labelList2)
        ShowStatusCaption(label.get(), kSeparatorPlace);
}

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

void MemberStatusView::SetHpPair(const std::string& current, const std::string& maximum) {
    SharedUiBody::SetTextOfField(currentHp.get(), current);
    SharedUiBody::SetTextOfField(maxHp.get(), maximum);
}

void MemberStatusView::SetMpPair(const std::string& current, const std::string& maximum) {
    SharedUiBody::SetTextOfField(currentMp.get(), current);
    SharedUiBody::SetTextOfField(maxMp.get(), maximum);
}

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
    for (const auto* list : {&labelList1, &labelList2})
        for (const eng::Ref<eng::Text>& label : *list)
            SharedUiBody::SetColorOfField(label.get(), packed);
}

void MemberStatusView::SetRecordNameVisible(bool visible) {
    SharedUiBody::SetActiveThirdField(recordNameLabel.get(), visible);
}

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

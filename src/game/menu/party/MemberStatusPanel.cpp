/*
 * Fills a member's status block by passing an owned character's data to a view, a condition
 * display and an icon list. SetCharacter is the main path: it stores the character, writes the
 * texts and then runs the linked item, detail and name colour steps, which can also be called
 * alone. Each prefab part is checked before use, so a block lacking some of them still fills the
 * rest. Clear and the visibility calls work on the display and leave the stored character as it
 * is.
 */
#include "game/menu/party/MemberStatusPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/menu/lists/MemberPanelParts.h"
#include "game/menu/party/MemberStatusView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/CharacterIconList.h"

namespace game {

void MemberStatusPanel::SetCharacter(std::shared_ptr<OwnedCharacter> character, bool detail) {
    // The parameter is empty after the move, so everything below reads character_. The panel
    // shares ownership, which keeps the character alive while it is on display.
    character_ = std::move(character);
    MemberStatusView* shown = view.get();
    if (character_ == nullptr) {
        if (shown != nullptr) {
            shown->SetNameText("");
            shown->SetHpPair("", "");
            shown->SetMpPair("", "");
        }
        // The screen asks for its current member, which an empty party does not have: the block stays
        // empty rather than the menu failing.
        if (owned::ConditionDisplay* display = conditionDisplay.get())
            display->Hide();
        return;
    }
    // The label pointers go in a fixed order: name, current HP, maximum HP, current MP, maximum
    // MP.
    if (shown != nullptr)
        owned::MemberValueText::Fill(*character_,
                                     {shown->nameLabel.get(), shown->currentHp.get(), shown->maxHp.get(),
                                      shown->currentMp.get(), shown->maxMp.get()});
    if (shown != nullptr)
        shown->SetRecordNameText(owned::MemberValueText::RecordName(*character_));
    SetLinkedItemName(character_->GetKindId());
    RefreshDetails(*character_, detail);
    const bool inFormation = UserDataManager::Instance().IsInFormation(character_->GetId());
    // Worked out anew for each character, so a colour set earlier through SetNameColor is replaced
    // here.
    SetNameColor(
        UiColorTable::Get(inFormation ? UiColorTable::kNormalText : UiColorTable::kOutsideFormation));
    const MemberFilterHook* rule = ServiceHub::Instance().Hook<MemberFilterHook>();
    // Without an installed hook the MP group is shown; it is hidden only when a hook exists and
    // refuses this member.
    if (shown != nullptr)
        shown->SetMpGroupVisible(rule == nullptr || rule->ShowsMember(character_.get()));
}

void MemberStatusPanel::RefreshDetails(const OwnedCharacter& character, bool detail) {
    if (owned::ConditionDisplay* display = conditionDisplay.get())
        display->Show(character, detail, false);
    if (CharacterIconList* icons = iconList.get())
        icons->Build(owned::ConditionIconRecords(character));
}

// character() still returns the last member after this. Only SetCharacter changes it.
void MemberStatusPanel::Clear() {
    if (MemberStatusView* shown = view.get())
        shown->ShowCaptions();
    if (owned::ConditionDisplay* display = conditionDisplay.get())
        display->Hide();
}

// The packed value is unpacked once and given to both labels, so the two names keep the same
// colour.
void MemberStatusPanel::SetNameColor(std::uint32_t packed) {
    const eng::Color colour = UiColorTable::Unpack(packed);
    if (MemberStatusView* shown = view.get()) {
        UiExtensions::SetColorSafe(shown->nameLabel.get(), colour);
        UiExtensions::SetColorSafe(shown->recordNameLabel.get(), colour);
    }
}

void MemberStatusPanel::SetFrameVisible(bool visible) {
    if (MemberStatusView* shown = view.get())
        shown->SetFrameVisible(visible);
}

void MemberStatusPanel::SetSwitchHintVisible(bool visible) {
    if (MemberStatusView* shown = view.get())
        shown->SetSwitchPartVisible(visible);
    // Hiding fires nothing. Each call with true fires the triggers again, even if the hint is
    // already up, so call it on a change rather than repeatedly.
    if (visible) {
        PlayOpenTriggerA();
        PlayOpenTriggerB();
    }
}

void MemberStatusPanel::PlayOpenTriggerA() {
    if (animatorA)
        animatorA->SetTrigger(kOpenTriggerA);
}

void MemberStatusPanel::PlayOpenTriggerB() {
    if (animatorB)
        animatorB->SetTrigger(kOpenTriggerB);
}

void MemberStatusPanel::SetLinkedItemName(std::int32_t itemId) {
    // A missing master data instance and an unknown id both leave item null, and the label is then
    // emptied so that no earlier member's item name stays behind.
    const ContentRecord* item =
        MasterData::HasInstance() ? MasterData::Instance()->Get<ContentRecord>(itemId) : nullptr;
    if (MemberStatusView* shown = view.get())
        UiExtensions::SetTextSafe(shown->linkedItemLabel.get(),
                                  item != nullptr ? FixedText::OfKey(item->GetNameKey()) : "");
}

}  // namespace game

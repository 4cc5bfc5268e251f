#include "game/menu/party/MemberStatusPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/menu/owned/MemberPanel.h"
#include "game/menu/owned/MemberStatusBlock.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/FixedText.h"

namespace game {

void MemberStatusPanel::SetCharacter(std::shared_ptr<OwnedCharacter> character, bool /*detail*/) {
    character_ = std::move(character);
    owned::MemberPanel* shown = panel.get();
    if (shown != nullptr)
        shown->SetCharacter(character_);
    if (character_ == nullptr)
        return;
    const bool inFormation = UserDataManager::Instance().IsInFormation(character_->GetId());
    if (shown != nullptr && shown->statusBlock)
        UiExtensions::SetColorSafe(shown->statusBlock->nameLabel.get(),
                                   UiColorTable::GetColor(inFormation ? UiColorTable::kNormalText
                                                                      : UiColorTable::kOutsideFormation));
}

void MemberStatusPanel::Clear() {
    if (owned::MemberPanel* shown = panel.get())
        shown->Clear();
}

void MemberStatusPanel::SetFrameVisible(bool visible) {
    UiExtensions::SetObjectActive(frame.get(), visible);
}

void MemberStatusPanel::SetSwitchHintVisible(bool visible) {
    UiExtensions::SetObjectActive(switchPart.get(), visible);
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
    const ContentRecord* item =
        MasterData::HasInstance() ? MasterData::Instance()->Get<ContentRecord>(itemId) : nullptr;
    UiExtensions::SetTextSafe(linkedItemLabel.get(),
                              item != nullptr ? FixedText::OfKey(item->GetNameKey()) : "");
}

}  // namespace game

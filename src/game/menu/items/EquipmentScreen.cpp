/*
 * Drives the member page, the candidate list and the item detail from one shared pair,
 * memberIndex_ and slot_. Opening works out the slot, refreshes the three parts and installs the
 * callbacks; from then on a choice made on a page comes back here, changes the pair or the
 * equipment, and refreshes what shows it. State changes go straight to the machine or through
 * requested_, which Update applies, so code that changes the state directly also sets requested_,
 * or the next Update would undo it.
 */
#include "game/menu/items/EquipmentScreen.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/MessageKeys.h"
#include "game/menu/items/EquipmentCandidateList.h"
#include "game/menu/items/EquipmentItemDetail.h"
#include "game/menu/items/EquipmentMemberPage.h"
#include "game/menu/items/EquipmentMembers.h"
#include "game/menu/items/EquipmentRules.h"
#include "game/menu/items/MenuFrame.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/EquipmentOptimiser.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"

namespace game::items {

std::shared_ptr<EquipmentScreenResult> EquipmentScreen::Create(std::shared_ptr<OwnedCharacter> character,
                                                               std::int32_t memberIndex, std::int32_t flag) {
    auto result = std::make_shared<EquipmentScreenResult>();
    result->character = std::move(character);
    result->memberIndex = memberIndex;
    result->flag = flag;
    return result;
}

void EquipmentScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void EquipmentScreen::Setup(MenuFrame* frame) {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(kClosed, nullptr, nullptr, [this] { RefreshForSlot(); });
    states_->AddState(kOpen, [this] { RefreshOnOpen(); });
    frame_ = frame;
    slot_ = 1;
    if (memberPage)
        memberPage->Init();
    if (candidateList)
        candidateList->Init();
    if (itemDetail)
        itemDetail->Init();
    states_->ChangeState(kClosed);
    requested_ = kClosed;
}

std::int32_t EquipmentScreen::CurrentState() const {
    return states_ && states_->HasCurrentState() ? states_->CurrentKey() : -1;
}

void EquipmentScreen::SetOpen(bool open) {
    if (!states_)
        Setup(frame_);
    if (open) {
        if (frame_ != nullptr)
            frame_->SetSidePartVisible(false);
        // The picker modes 11 and 12 hide the arrows and dots. mode_ is read at this moment, so
        // SetMode has to run before opening for them to follow it.
        const bool picker = mode_ == kFirstPicker || mode_ == kSecondPicker;
        if (memberPage) {
            memberPage->SetArrowsVisible(!picker);
            memberPage->SetPageDotsVisible(!picker);
        }
        if (canvasGroup)
            canvasGroup->set_alpha(1.0f);
        transform()->set_localPosition({});
        states_->ChangeState(kOpen);
        requested_ = kOpen;
    } else {
        if (canvasGroup)
            canvasGroup->set_alpha(0.0f);
        transform()->set_localPosition({kOffScreen, kOffScreen, 0.0f});
        states_->ChangeState(kClosed);
        requested_ = kClosed;
    }
}

void EquipmentScreen::Update() {
    if (!states_)
        return;
    states_->Update();
    // Compared after the state's own update, so a request made during that update is applied in
    // the same call.
    if (!states_->HasCurrentState() || states_->CurrentKey() != requested_)
        states_->ChangeState(requested_);
}

// Keeps mode_, slotMemory_ and the view's position and alpha; hiding the view is the work of
// SetOpen(false).
void EquipmentScreen::Reset() {
    memberIndex_ = 0;
    if (states_)
        states_->ChangeState(kClosed);
    requested_ = kClosed;
}

void EquipmentScreen::SetArgument(const Argument& argument) {
    // Only the index is taken, since characters are looked up afresh through GetCharacter; null or
    // another argument type leaves the member as it was.
    if (const auto* result = dynamic_cast<const EquipmentScreenResult*>(argument.get()))
        memberIndex_ = result->memberIndex;
}

// The index is a copy, so a step taken by Find doesn't reach the caller: with formation slot 2
// empty and 3 occupied, asking for 2 gives the character of 3 while memberIndex_ stays 2.
std::shared_ptr<OwnedCharacter> EquipmentScreen::GetCharacter(std::int32_t memberIndex) {
    return EquipmentMembers::Find(memberIndex);
}

std::shared_ptr<OwnedCharacter> EquipmentScreen::AdvanceMember() {
    memberIndex_ = EquipmentMembers::Next(memberIndex_);
    return GetCharacter(memberIndex_);
}

void EquipmentScreen::ShowDetailFor(const ItemRowRecord* entry) {
    if (!itemDetail)
        return;
    if (entry == nullptr && candidateList && candidateList->currentEntry())
        entry = &*candidateList->currentEntry();
    if (entry != nullptr)
        itemDetail->Show(memberIndex_, entry->kind, entry->masterId, slot_);
    else
        itemDetail->Show(memberIndex_, 0, 0, slot_);
}

void EquipmentScreen::RefreshPages() {
    if (memberPage)
        memberPage->Refresh(memberIndex_, slot_);
    if (candidateList)
        candidateList->Refresh(memberIndex_, true, slot_);
    ShowDetailFor(nullptr);
}

// Both pages are required because InstallCallbacks uses them unchecked. The slot is computed
// first, as the refreshes take it, and the detail comes after the list's selection because it
// falls back on the list's current entry.
void EquipmentScreen::RefreshOnOpen() {
    if (!memberPage || !candidateList)
        return;
    ComputeSlot(memberIndex_);
    memberPage->Refresh(memberIndex_, slot_);
    candidateList->Refresh(memberIndex_, true, slot_);
    candidateList->SelectCurrent();
    ShowDetailFor(nullptr);
    InstallCallbacks();
    ApplyCommandRules();
}

void EquipmentScreen::RefreshForSlot() {
    if (candidateList)
        candidateList->Refresh(memberIndex_, true, slot_);
    slot_ = 1;
}

// The callbacks hold a bare this, so they must not be called after the screen is gone. Installing
// them again on a later opening replaces the previous ones.
void EquipmentScreen::InstallCallbacks() {
    memberPage->onMemberChanged = [this](std::int32_t index) { OnMemberChanged(index); };
    memberPage->onSlotSelected = [this](std::int32_t slot) { OnSlotSelected(slot); };
    memberPage->onFirstCommand = [this] { OnUnequipAll(); };
    memberPage->onSecondCommand = [this] { OnAutoEquip(); };
    candidateList->onDecided = [this](const ItemRowRecord* entry, bool confirmed) {
        OnCandidateDecided(entry, confirmed);
    };
}

void EquipmentScreen::ApplyCommandRules() {
    if (!memberPage)
        return;
    const std::shared_ptr<OwnedCharacter> character = GetCharacter(memberIndex_);
    // Without a character the rules are still asked, with key 0. Both buttons need the filter's
    // consent and no lock, so a member the filter allows but the lock holds gets two disabled
    // buttons.
    const std::int32_t key = character != nullptr ? character->GetIntB() : 0;
    const bool enabled = EquipmentRules::ChangeAllowed(key) && !EquipmentRules::ChangesLocked(key);
    memberPage->SetAutoEquipEnabled(enabled);
    memberPage->SetUnequipAllEnabled(enabled);
}

void EquipmentScreen::ComputeSlot(std::int32_t memberIndex) {
    const std::shared_ptr<OwnedCharacter> character = GetCharacter(memberIndex);
    // With the option on, a character that last chose slot 3 starts on 3 and one without an entry
    // on 1, and the lock isn't consulted. With it off, a locked member starts on slot 5 and the
    // others on 1.
    if (ConfigManager::Instance().IsCursorMemoryOn()) {
        const auto found = character != nullptr ? slotMemory_.find(character->GetId()) : slotMemory_.end();
        slot_ = found != slotMemory_.end() ? found->second : 1;
        return;
    }
    const bool locked = character != nullptr && EquipmentRules::ChangesLocked(character->GetIntB());
    slot_ = locked ? kLockedSlot : 1;
}

// The slot is recomputed before the refreshes because it depends on the new member, and so do the
// command buttons' rules.
void EquipmentScreen::OnMemberChanged(std::int32_t memberIndex) {
    memberIndex_ = memberIndex;
    ComputeSlot(memberIndex);
    if (candidateList)
        candidateList->Refresh(memberIndex, true, slot_);
    if (memberPage)
        memberPage->Refresh(memberIndex, slot_);
    if (candidateList)
        candidateList->SelectCurrent();
    ShowDetailFor(nullptr);
    ApplyCommandRules();
}

void EquipmentScreen::OnSlotSelected(std::int32_t slot) {
    slot_ = slot;
    if (candidateList) {
        candidateList->Refresh(memberIndex_, true, slot);
        candidateList->SelectCurrent();
    }
    ShowDetailFor(nullptr);
    const std::shared_ptr<OwnedCharacter> character = GetCharacter(memberIndex_);
    // Recorded even with the cursor-memory option off, so switching it on later finds the slots
    // chosen before. Without a character the entry goes under key 0.
    slotMemory_[character != nullptr ? character->GetId() : 0] = slot;
}

void EquipmentScreen::RefreshAfterChange() {
    if (memberPage)
        memberPage->Refresh(memberIndex_, slot_);
    if (candidateList)
        candidateList->Refresh(memberIndex_, false, slot_);
    ShowDetailFor(nullptr);
}

void EquipmentScreen::OnUnequipAll() {
    PlaySe(kCommandSe);
    if (const std::shared_ptr<OwnedCharacter> character = GetCharacter(memberIndex_))
        CharacterEquipment::UnequipAll(character->GetId());
    RefreshAfterChange();
}

void EquipmentScreen::OnAutoEquip() {
    PlaySe(kCommandSe);
    if (const std::shared_ptr<OwnedCharacter> character = GetCharacter(memberIndex_)) {
        if (EquipmentRules::FirstAutoEquip())
            EquipmentOptimiser::OptimizeEquipmentById(character->GetId());
        else
            EquipmentOptimiser::OptimizeEquipmentAlt(character->GetId());
    }
    RefreshAfterChange();
}

// Only a confirmed entry changes equipment; otherwise the call just moves the detail, for null to
// the list's current entry. The outgoing item's id is read before Equip, which replaces that item.
void EquipmentScreen::OnCandidateDecided(const ItemRowRecord* entry, bool confirmed) {
    if (confirmed && entry != nullptr) {
        const std::shared_ptr<OwnedCharacter> character = GetCharacter(memberIndex_);
        if (character != nullptr && !EquipmentRules::ChangesLocked(character->GetIntB())) {
            // An empty slot counts as id 0. With nothing in the slot and item 12 coming in, the
            // notice is asked about 0 and, if that says no, about 12.
            const auto found = character->Equipment().find(slot_);
            const std::int32_t oldId = found != character->Equipment().end() && found->second != nullptr
                                           ? found->second->GetId()
                                           : 0;
            if (EquipmentRules::ShowsNotice(oldId) || EquipmentRules::ShowsNotice(entry->masterId))
                ShowNotice();
        }
        // Equipping happens whether or not the notice shows.
        Equip(*entry);
    }
    if (memberPage)
        memberPage->Refresh(memberIndex_, slot_);
    ShowDetailFor(entry);
}

void EquipmentScreen::Equip(const ItemRowRecord& entry) {
    const std::shared_ptr<OwnedCharacter> character = GetCharacter(memberIndex_);
    if (character == nullptr)
        return;
    // Kind and id both have to match. The first match is equipped and ends the search; no match
    // leaves the equipment as it is.
    for (const auto& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr && item->GetKind() == entry.kind && item->GetId() == entry.masterId) {
            // A member whose changes are locked (only its accessory slots get here) keeps the rest of its
            // equipment: no re-optimisation after the change.
            CharacterEquipment::EquipById(character->GetId(), slot_, item, false,
                                          EquipmentRules::ChangesLocked(character->GetIntB()));
            return;
        }
}

void EquipmentScreen::ShowNotice() {
    if (!notice_ && PrefabFactory::HasInstance())
        notice_ = PrefabFactory::Instance()->Create<ButtonPopup>();
    ButtonPopup* popup = notice_.get();
    if (popup == nullptr)
        return;
    popup->SetMessage("");
    // Settings 0 and 1 pick the caption; another value leaves the popup's caption untouched.
    const std::int32_t setting = ConfigManager::Instance().GetSavedSettingValue();
    if (setting == 0)
        popup->SetCaption(FixedText::Get(MessageKeys::EquipNoticeFirst));
    else if (setting == 1)
        popup->SetCaption(FixedText::Get(MessageKeys::EquipNoticeSecond));
    popup->SetFirstButton(FixedText::Get(MessageKeys::ResultOk), [this] { CloseNotice(); });
    popup->SetExtraActive(false);
    popup->ShowAndLock();
}

void EquipmentScreen::CloseNotice() {
    if (notice_)
        notice_->HideAndDestroy();
    // Dropping the reference makes IsNoticeOpen false at once and lets the next notice start from
    // a new popup.
    notice_ = nullptr;
}

bool EquipmentScreen::IsNoticeOpen() const {
    return notice_ && notice_->shown();
}

void EquipmentScreen::Close() {
    memberIndex_ = 0;
    if (states_)
        states_->ChangeState(kClosed);
    requested_ = kClosed;
}

bool EquipmentScreen::Cancel() {
    if (mode_ == kFirstPicker || mode_ == kSecondPicker) {
        if (EquipmentRules::ReturnThroughFrame() && frame_ != nullptr) {
            frame_->RestoreCommandRules();
            frame_->ReturnToPage(mode_);
        } else if (back_) {
            // The result has to be built before Close, which sets memberIndex_ to 0: with member 2
            // shown, the receiver gets index 2.
            back_(Create(GetCharacter(memberIndex_), memberIndex_, 0));
        }
        Close();
    } else {
        Close();
        if (back_)
            back_(nullptr);
    }
    return true;
}

}  // namespace game::items

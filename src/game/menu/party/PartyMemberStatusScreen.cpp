#include "game/menu/party/PartyMemberStatusScreen.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/party/MemberStatusPanel.h"
#include "game/menu/party/RecordTextParts.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/LabelValueRow.h"

namespace game {

namespace {

constexpr int kCancelSlot = 2;
constexpr int kPreviousSlot = 9;
constexpr int kNextSlot = 10;
constexpr std::int32_t kStepSe = 2;
constexpr std::int32_t kCloseSe = 902;

}  // namespace

void PartyMemberStatusScreen::SetFixedCharacter(std::shared_ptr<OwnedCharacter> character) {
    given_ = std::move(character);
}

std::shared_ptr<OwnedCharacter> PartyMemberStatusScreen::Resolve() const {
    if (given_)
        return given_;
    return UserDataManager::Instance().GetPartyCharacterAt(memberValue());
}

void PartyMemberStatusScreen::EnterShown() {
    onMemberChanged = nullptr;
    if (!Resolve() && !fixed())
        SetMember(UserDataManager::Instance().NextOccupiedSlot(memberValue()));
    if (!Redraw()) {
        // Only an empty formation gets here; close rather than draw nobody.
        eng::Debug::LogWarning("PartyMemberStatusScreen: no party member to show, closing");
        requestedState = 0;
        return;
    }
    // Redraws in place: the callback must not replace itself while it runs.
    onMemberChanged = [this](std::int32_t) { Redraw(); };
}

bool PartyMemberStatusScreen::Redraw() {
    const std::shared_ptr<OwnedCharacter> character = Resolve();
    if (!character)
        return false;
    for (const eng::Ref<MemberStatusPanel>& panel : {summaryA, summaryB})
        if (MemberStatusPanel* shown = panel.get())
            shown->SetCharacter(character, true);
    FillRows(character.get());
    for (const eng::Ref<LabelValueRow>& row : rows)
        if (LabelValueRow* shown = row.get()) {
            shown->SetMarkVisible(false);
            shown->SetVisible(false);
        }
    ShowRecordNames(*character);
    UiExtensions::SetTextSafe(cappedText.get(), std::to_string(character->GetCappedValue()));
    UiExtensions::SetTextSafe(refreshedText.get(), std::to_string(character->RefreshCappedValue()));
    UiExtensions::SetTextSafe(jobText.get(), RecordTextParts::JobName(character->GetKindId()));
    UiExtensions::SetObjectActive(steppingPart.get(), !fixed());
    return true;
}

void PartyMemberStatusScreen::ShowRecordNames(const OwnedCharacter& character) const {
    std::vector<const MasterRecord*> listed;
    for (const MasterRecord* record : character.LinkedRecords())
        if (record != nullptr && record->GetInt(3) == 1)
            listed.push_back(record);
    const bool texts = MessageTable::HasInstance();
    for (std::size_t i = 0; i < recordNames.size(); ++i) {
        const std::string name = i < listed.size() && texts
                                     ? MessageTable::Instance()->Get(listed[i]->GetString(1))
                                     : std::string();
        UiExtensions::SetTextSafe(recordNames[i].get(), name);
    }
}

void PartyMemberStatusScreen::UpdateShown() {
    if (Pressed(kPreviousSlot) && !fixed()) {
        PreviousMember();
        PlaySe(kStepSe);
    } else if (Pressed(kNextSlot) && !fixed()) {
        NextMember();
        PlaySe(kStepSe);
    } else if (Pressed(kCancelSlot)) {
        Back();
        requestedState = 0;
        PlaySe(kCloseSe);
    }
}

bool PartyMemberStatusScreen::Pressed(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromSlot(slot));
}

void PartyMemberStatusScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game

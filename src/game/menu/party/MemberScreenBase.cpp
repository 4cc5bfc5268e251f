#include "game/menu/party/MemberScreenBase.h"

#include "game/menu/lists/SortKindPopup.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

void MemberScreenBase::NextMember() {
    memberPosition = UserDataManager::Instance().NextOccupiedSlot(memberPosition);
    ReportMemberChanged();
}

void MemberScreenBase::PreviousMember() {
    memberPosition = UserDataManager::Instance().PreviousOccupiedSlot(memberPosition);
    ReportMemberChanged();
}

std::shared_ptr<OwnedCharacter> MemberScreenBase::GetPartyCharacter(std::int32_t position) {
    return UserDataManager::Instance().GetPartyCharacterAt(position);
}

void MemberScreenBase::ResetSortMenu() {
    if (SortKindPopup* popup = sortMenu.get())
        popup->ResetCursor();
}

void MemberScreenBase::SetSortMenuVisible(bool shown) {
    if (SortKindPopup* popup = sortMenu.get())
        popup->SetVisible(shown);
}

void MemberScreenBase::UpdateSortMenu() {
    if (SortKindPopup* popup = sortMenu.get())
        popup->Tick();
}

}  // namespace game

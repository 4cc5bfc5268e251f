#include "game/menu/party/MemberScreenBase.h"

#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/lists/SortKindPopup.h"
#include "game/state/owned/OwnedCharacter.h"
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

namespace {
bool UsesFormationRoster() {
    const PlayModeHook* mode = ServiceHub::Instance().Hook<PlayModeHook>();
    return mode != nullptr && mode->UsesFormationRoster();
}
}  // namespace

std::shared_ptr<OwnedCharacter> MemberScreenBase::MemberAt(std::int32_t position) {
    const UserDataManager& store = UserDataManager::Instance();
    if (UsesFormationRoster()) {
        std::shared_ptr<OwnedCharacter> found = store.GetMemberAt(position);
        return found != nullptr ? found : store.GetMemberAt(store.NextMemberIndex(position));
    }
    std::shared_ptr<OwnedCharacter> found = store.GetPartyCharacterAt(position);
    return found != nullptr ? found : store.GetPartyCharacterAt(store.NextOccupiedSlot(position));
}

bool MemberScreenBase::AllowsMember(std::int32_t ruleKind, const OwnedCharacter* character) {
    const MemberFilterHook* hook = ServiceHub::Instance().Hook<MemberFilterHook>();
    return hook == nullptr ||
           hook->AllowsAction(ruleKind, character != nullptr ? character->GetCharacterId() : 0);
}

std::optional<std::int32_t> MemberScreenBase::FindAllowedMember(bool forward, std::int32_t ruleKind) const {
    const UserDataManager& store = UserDataManager::Instance();
    const bool roster = UsesFormationRoster();
    const auto step = [&](std::int32_t position) {
        if (roster)
            return forward ? store.NextMemberIndex(position) : store.PreviousMemberIndex(position);
        return forward ? store.NextOccupiedSlot(position) : store.PreviousOccupiedSlot(position);
    };
    // At most one full pass: with every other member refused, the walk ends back at the current member.
    const std::int32_t start = memberPosition;
    for (std::int32_t position = step(start); position != start; position = step(position))
        if (AllowsMember(ruleKind, MemberAt(position).get()))
            return position;
    return std::nullopt;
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

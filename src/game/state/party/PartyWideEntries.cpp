/*
 * Edits the held-ability id list of the user data through UserDataRules, passing the same kind and
 * list name for both operations, and announces an add that took effect to the party-wide hook,
 * while a removal is not announced.
 */
#include "game/state/party/PartyWideEntries.h"

#include "game/data/hooks/PartyWideHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/state/party/UserDataRules.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {
constexpr std::int32_t kPartyWideEntriesPartyWideKind = 4;
constexpr const char* kList = "party-wide";
}  // namespace

void PartyWideEntries::Add(std::int32_t catalogueId) {
    // The hook runs only after the list has accepted the id, so a refused or repeated id never
    // reaches it.
    if (UserDataRules::AddValidated(UserDataManager::Instance().HeldAbilityItemIds(), catalogueId,
                                    kPartyWideEntriesPartyWideKind, kList))
        ServiceHub::Instance().GetSideHook<PartyWideHook>().OnEntryAdded(catalogueId);
}

bool PartyWideEntries::Remove(std::int32_t catalogueId) {
    return UserDataRules::RemoveValidated(UserDataManager::Instance().HeldAbilityItemIds(), catalogueId,
                                          kPartyWideEntriesPartyWideKind, kList);
}

}  // namespace game

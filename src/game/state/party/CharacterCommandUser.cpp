/*
 * Answers the menu command rules' questions about one character by forwarding each to its owner:
 * the character, its status, the user data or the configuration. The static functions run the
 * other way: they wrap a character in a short-lived view and hand it to MenuCommandRules, which
 * can call back through the overrides. The view stores only a reference, so each answer reflects
 * the state at the time of the call.
 */
#include "game/state/party/CharacterCommandUser.h"

#include "game/data/master/IdPairRecord.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/MenuCommandRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/DataQuery.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/VariantImplSelector.h"

namespace game {

bool CharacterCommandUser::IsDisabled() const {
    const PartyMemberStatus* status = character_.GetParameters();
    return status != nullptr && ConditionRules::IsDisabled(*status);
}

// A character without a status passes here and counts as not disabled, yet it has 0 points and no
// charges, so a missing status alone does not refuse a command at this step.
bool CharacterCommandUser::CanExecute(const MasterRecord* command, const MasterRecord* commandSet) const {
    PartyMemberStatus* status = character_.GetParameters();
    return status == nullptr || BattleUtility::CanExecuteCommand(*status, command, commandSet);
}

std::vector<std::int32_t> CharacterCommandUser::BlockedIds() const {
    return UserDataManager::Instance().ReservedIds();
}

// The list can name a command twice, because character creation appends granted commands without
// looking for ones already held.
std::vector<const MasterRecord*> CharacterCommandUser::CommandSets() const {
    return character_.LinkedRecords();
}

std::int32_t CharacterCommandUser::CurrentPoints() const {
    const PartyMemberStatus* status = character_.GetParameters();
    return status != nullptr ? status->GetCurrentMp() : 0;
}

std::int32_t CharacterCommandUser::CostFor(std::int32_t baseCost) const {
    return VariantImplSelector::GetDisplayValue(&character_, baseCost);
}

// The count is written only when the answer is true; on false the caller's variable keeps its old
// value. A kind stored with 0 charges still answers true with count 0, so true means the kind is
// present, not that a charge is left.
bool CharacterCommandUser::ChargesOf(std::int32_t kind, std::int32_t& count) const {
    const PartyMemberStatus* status = character_.GetParameters();
    if (status == nullptr)
        return false;
    const auto found = status->CurrentCharges().find(static_cast<ChargeKind>(kind));
    if (found == status->CurrentCharges().end())
        return false;
    count = found->second;
    return true;
}

bool CharacterCommandUser::CanUseEntry(const OwnedCharacter* character, const MasterRecord* command,
                                       std::int32_t secondId) {
    // The view holds a reference, so null has to be turned away before the dereference below.
    if (character == nullptr)
        return false;
    const CharacterCommandUser user(*character);
    return MenuCommandRules::CanUseWithCommandSet(&user, command, secondId);
}

bool CharacterCommandUser::CanUseOwnedEntry(const OwnedCharacter* character, const MasterRecord* commandSet,
                                            const IdPairRecord* entry) {
    if (character == nullptr)
        return false;
    const CharacterCommandUser user(*character);
    return MenuCommandRules::CanUseOwnedEntry(&user, commandSet, entry);
}

bool CharacterCommandUser::CanSelectEntry(const OwnedCharacter* character, const MasterRecord* commandSet,
                                          const IdPairRecord* entry, bool ignoreCost) {
    if (character == nullptr)
        return false;
    const CharacterCommandUser user(*character);
    return MenuCommandRules::CanSelectEntry(&user, commandSet, entry, ignoreCost);
}

void CharacterCommandUser::MergeQueryResults(OwnedCharacter& character) {
    // The same object goes in twice, once to be changed and once behind a read-only view, so what
    // the view reads can shift as the merge writes. The temporary view lasts until the call
    // returns.
    MenuCommandRules::MergeQueryResults(character, CharacterCommandUser(character));
}

// The returned vector is the caller's own, but its pointers share the character's entries: adding
// or removing places leaves the character alone, while changing an entry changes it there too.
std::vector<std::shared_ptr<IdPairRecord>> CharacterCommandUser::OwnedEntries() const {
    return character_.Pairs();
}

std::vector<std::shared_ptr<IdPairRecord>> CharacterCommandUser::QueryEntries(
    const MasterRecord* commandSet, const std::vector<std::shared_ptr<IdPairRecord>>& candidates) const {
    return DataQuery::Query(commandSet, candidates, true);
}

std::int32_t CharacterCommandUser::CharacterId() const {
    return character_.GetCharacterId();
}

bool CharacterCommandUser::UsesEquipmentLinks() const {
    return ConfigManager::GetRuleFlag21();
}

}  // namespace game

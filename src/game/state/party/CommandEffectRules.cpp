/*
 * Decides whether an ability can be used on a character, applies it to its targets and takes its
 * cost. The check follows the ability to its effect set and up to two effect kinds, refuses uses
 * that would restore nothing, and mostly leaves the rest to a preview of the first effect. A menu
 * use runs in a fixed order: find the user and the targets, settle the learn entry, test the cost,
 * run the effects on each target, then pay once. The formula context is set up before the first
 * effect is prepared, and the target is looked up again after each effect.
 */
#include "game/state/party/CommandEffectRules.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ChargeKind.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/ItemEffectHandler.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/VariantImplSelector.h"

namespace game {

namespace {

// The records an ability acts through: the ability, its effect set and the kinds of the set's first two
// effects. Usable when the ability and the set exist and at least one of the two kinds does.
struct AbilityRecords {
    const AbilityRecord* ability = nullptr;
    const EffectSetRecord* set = nullptr;
    const EffectKindRecord* first = nullptr;
    const EffectKindRecord* second = nullptr;

    // True still allows one of the two kinds to be null, so callers test each before reading its
    // effect code. The ability and the set can then be dereferenced freely.
    bool Usable() const {
        return ability != nullptr && set != nullptr && (first != nullptr || second != nullptr);
    }
};

// Follows the chain link by link and stops at the first missing one, so the fields after it stay
// null. Id 0 means no ability and is not looked up.
AbilityRecords RecordsOf(std::int32_t abilityId) {
    AbilityRecords records;
    if (abilityId == 0)
        return records;
    records.ability = RecordLookup::Find<AbilityRecord>(abilityId);
    if (records.ability == nullptr)
        return records;
    records.set =
        RecordLookup::Find<EffectSetRecord>(records.ability->GetInt(CommandEffectRules::kEffectColumn));
    if (records.set == nullptr)
        return records;
    records.first = RecordLookup::Find<EffectKindRecord>(records.set->GetEffectKindId(0));
    records.second = RecordLookup::Find<EffectKindRecord>(records.set->GetEffectKindId(1));
    return records;
}

// The available (standing) stored character with the id; null when none.
OwnedCharacter* Available(std::int32_t id) {
    // The active test is part of the search, so an inactive character does not hide a later active
    // one with the same id.
    for (const auto& character : UserDataManager::Instance().Characters())
        if (character != nullptr && character->IsActive() && character->GetId() == id)
            return character.get();
    return nullptr;
}

// Gives the first matching entry, passing over entries without an ability. The result is a bare
// pointer and is good only while something still holds the record.
const IdPairRecord* LearnEntryOf(const OwnedCharacter& user, std::int32_t abilityId) {
    for (const auto& entry : user.Pairs())
        if (entry != nullptr && entry->GetFirst() != nullptr && entry->GetFirst()->GetId() == abilityId)
            return entry.get();
    return nullptr;
}

bool HpFull(const PartyMemberStatus& status) {
    return status.GetCurrentHp() == status.GetMaxHp();
}
bool MpFull(const PartyMemberStatus& status) {
    return status.GetCurrentMp() == status.GetMaxMp();
}
bool ChargesFull(const PartyMemberStatus& status) {
    // A single kind that differs from its maximum makes the answer false, as there is then
    // something left to restore.
    return std::all_of(kChargeKinds.begin(), kChargeKinds.end(), [&status](ChargeKind kind) {
        return status.GetCurrentCharges(kind) == status.GetChargeMaximum(kind);
    });
}

// Whether a restoring effect of the value would find nothing to restore.
bool NothingToRestore(const PartyMemberStatus& status, std::int32_t restores) {
    switch (restores) {
        case CommandEffectRules::kRestoresHp:
            return HpFull(status);
        case CommandEffectRules::kRestoresMp:
            return MpFull(status);
        case CommandEffectRules::kRestoresCharges:
            return ChargesFull(status);
        default:
            // An unlisted value counts as having something to restore, which leaves the decision
            // to the checks that follow.
            return false;
    }
}

// The effect set's second parameter of an effect: what a restoring effect restores.
std::int32_t RestoredBy(const EffectSetRecord& set, int effect) {
    // The effect index counts from 0, so 0 goes with the first kind and 1 with the second.
    return set.GetEffectParameter(effect, 1);
}

// Dereferences the ability, so it may be called only once Usable() has answered true.
bool GeneralCheck(const AbilityRecords& records, OwnedCharacter& user, OwnedCharacter& target,
                  bool enhanced) {
    return CommandEffectRules::PreviewAbilityEffect(*records.ability, user, target, enhanced);
}

// A cost paid from the charges of a pool: the pool's charges less the cost, never below 0. A pool that is
// no charge kind pays nothing.
void PayFromCharges(PartyMemberStatus& status, std::int32_t pool, std::int32_t cost) {
    // The range is tested before the cast, so no number outside the charge kinds reaches the
    // status.
    if (pool < static_cast<std::int32_t>(ChargeKind::Charge1) ||
        pool > static_cast<std::int32_t>(ChargeKind::Charge8))
        return;
    const auto kind = static_cast<ChargeKind>(pool);
    // With 2 charges and a cost of 5 the difference is -3, and 0 is stored.
    status.SetCurrentCharges(kind, std::max(status.GetCurrentCharges(kind) - cost, 0));
}

// Missing parameters and a pool that is no charge kind both read as 0 charges, so an ability that
// costs something is then out of reach.
std::int32_t ChargesOf(const OwnedCharacter& user, std::int32_t pool) {
    const PartyMemberStatus* status = user.GetParameters();
    if (status == nullptr || pool < static_cast<std::int32_t>(ChargeKind::Charge1) ||
        pool > static_cast<std::int32_t>(ChargeKind::Charge8))
        return 0;
    return status->GetCurrentCharges(static_cast<ChargeKind>(pool));
}

// The shared steps of the menu uses once the entry is known: the targets must exist, the cost check must
// pass; the ability is used on every target and the cost paid once when any use did something.
bool UseWithEntry(OwnedCharacter& user, const IdPairRecord& entry, const std::vector<std::int32_t>& targetIds,
                  bool enhanced, bool (*canAfford)(const OwnedCharacter&, std::int32_t)) {
    // An entry without an ability gets id 0, which RecordsOf turns down; such a use ends without
    // effect and without payment.
    const std::int32_t abilityId = entry.GetFirst() != nullptr ? entry.GetFirst()->GetId() : 0;
    // Tested once for the whole use, not per target: an ability costing 8 on three targets needs
    // 8, not 24.
    if (!canAfford(user, abilityId)) {
        eng::Debug::LogError(fmt::format("Character {} cannot pay the cost of ability {}; it is not used",
                                         user.GetId(), abilityId));
        return false;
    }
    // The targets' ids were checked by the caller; the count leaves out those the ability formula excludes.
    std::vector<const OwnedCharacter*> targets;
    for (std::int32_t targetId : targetIds)
        targets.push_back(CharacterLookup::Find(targetId));
    // Counted before the first effect runs, so every target is worked out with the same count even
    // if an effect changes who is active.
    const std::int32_t count = BattleUtility::CountActiveTargets(targets);
    bool any = false;
    // The call has to stand to the left of the "or". With any first, the evaluation would stop
    // after the first success and the remaining targets would be skipped.
    for (std::int32_t targetId : targetIds)
        any = CommandEffectRules::UseAbilityOnCharacter(abilityId, user.GetId(), targetId, count, enhanced) ||
              any;
    // An empty target list also ends here, with nothing paid.
    if (!any)
        return false;
    CommandEffectRules::SpendAbilityCost(user, entry);
    return true;
}

// The user and every target of a menu use, each with an error line naming a missing one.
OwnedCharacter* FindUseParties(std::int32_t userId, std::int32_t abilityId,
                               const std::vector<std::int32_t>& targetIds) {
    OwnedCharacter* user =
        CharacterLookup::FindOrReport(userId, fmt::format("ability {} is not used", abilityId));
    if (user == nullptr)
        return nullptr;
    // All targets are looked up before anything is used, so one missing id stops the whole use
    // instead of breaking it off halfway.
    for (std::int32_t targetId : targetIds)
        if (CharacterLookup::FindOrReport(targetId, fmt::format("ability {} is not used", abilityId)) ==
            nullptr)
            return nullptr;
    return user;
}

const IdPairRecord* FindOrReportEntry(const OwnedCharacter& user, std::int32_t abilityId) {
    const IdPairRecord* entry = LearnEntryOf(user, abilityId);
    if (entry == nullptr)
        eng::Debug::LogError(fmt::format("Character {} has no learn entry of ability {}; it is not used",
                                         user.GetId(), abilityId));
    return entry;
}

}  // namespace

// Previews and uses both build their effects here, so the enhanced flag turns into the same 2 or 1
// for both. The id is that of an effect set, taken from the ability's effect column or from the
// set found through it.
CommandEffectRules::EffectList CommandEffectRules::BuildEffects(std::int32_t effectId, bool enhanced) {
    return PartyRules::GetEffectHandlers(effectId, enhanced ? 2 : 1);
}

// Prepares the first effect and reads its outcome without calling Finish, the step that
// UseAbilityOnCharacter goes on to. Later effects are not looked at, which is why CanUseAbilityOn
// examines the second one itself.
bool CommandEffectRules::PreviewAbilityEffect(const AbilityRecord& ability, OwnedCharacter& user,
                                              OwnedCharacter& target, bool enhanced) {
    EffectList effects = BuildEffects(ability.GetInt(kEffectColumn), enhanced);
    if (effects.empty())
        return false;
    BattleUtility::PrepareFormulaContext(user, target, enhanced ? 2 : 1, ability);
    effects.front()->PrepareForAbility(user, target, ability);
    return effects.front()->GetOutcome() != ItemEffectHandler::kNoChange;
}

bool CommandEffectRules::CanUseAbilityOn(std::int32_t abilityId, std::int32_t userId, std::int32_t targetId,
                                         bool enhanced) {
    const AbilityRecords records = RecordsOf(abilityId);
    if (!records.Usable())
        return false;
    OwnedCharacter* target = Available(targetId);
    OwnedCharacter* user = Available(userId);
    // Both sides must be active, so an inactive target is refused before its effects are
    // considered.
    if (target == nullptr || user == nullptr || target->GetParameters() == nullptr)
        return false;
    const PartyMemberStatus& status = *target->GetParameters();
    const EffectSetRecord& set = *records.set;
    // With one kind, the cases below can refuse early, and what they let through goes on to the
    // general check. If only the second kind exists, neither branch runs and the general check
    // decides alone.
    if (records.first != nullptr && records.second == nullptr) {
        switch (records.first->GetEffectCode()) {
            case kRestoringKind:
                if (RestoredBy(set, 0) == kRestoresCharges) {
                    const auto& charges = status.CurrentCharges();
                    if (std::all_of(charges.begin(), charges.end(),
                                    [](const auto& entry) { return entry.second == 9; }))
                        return false;
                } else if (NothingToRestore(status, RestoredBy(set, 0))) {
                    return false;
                }
                break;
            case kHpOnlyKind:
                if (HpFull(status))
                    return false;
                break;
            case kSingleTargetKind: {
                // This kind is settled completely within its case; the general check at the end is
                // not reached.
                if (PreviewAbilityEffect(*records.ability, *user, *target, enhanced))
                    return true;
                std::vector<OwnedCharacter*> acted;
                for (const auto& member : UserDataManager::Instance().Characters())
                    if (member != nullptr && member->IsActive() &&
                        PreviewAbilityEffect(*records.ability, *user, *member, false))
                        acted.push_back(member.get());
                // The target passes only as the sole active character the plain, not enhanced,
                // effect would change. If the list holds just the target the answer is true; with
                // the target and another it is false, and an empty list fails the search.
                return acted.size() <= 1 && std::find(acted.begin(), acted.end(), target) != acted.end();
            }
            default:
                break;
        }
    } else if (records.first != nullptr && records.second != nullptr) {
        // Each flag says whether its effect may have something to do, and the use is refused when
        // both are false. If an ability restores HP, then MP, and only HP is full, first is false
        // but second stays true, so the general check is still asked.
        bool first = true;
        switch (records.first->GetEffectCode()) {
            case kRestoringKind:
                if (RestoredBy(set, 0) == kRestoresCharges) {
                    // Full charges refuse the use outright, whatever the second effect would do,
                    // whereas full HP or MP in this case only clears the flag.
                    if (ChargesFull(status))
                        return false;
                } else if (NothingToRestore(status, RestoredBy(set, 0))) {
                    first = false;
                }
                break;
            case kHpOnlyKind:
                if (HpFull(status))
                    return false;
                break;
            default:
                break;
        }
        bool second = true;
        switch (records.second->GetEffectCode()) {
            case kRestoringKind:
                second = !NothingToRestore(status, RestoredBy(set, 1));
                break;
            case kHpOnlyKind:
                if (HpFull(status))
                    return false;
                break;
            default: {
                EffectList effects = BuildEffects(set.GetId(), enhanced);
                // The last effect of the list stands for the second kind. An empty list leaves the
                // flag true, and the general check then turns the use down because it finds no
                // effects either.
                if (!effects.empty()) {
                    effects.back()->PrepareForAbility(*user, *target, *records.ability);
                    second = effects.back()->GetOutcome() != ItemEffectHandler::kNoChange;
                }
                break;
            }
        }
        if (!first && !second)
            return false;
    }
    return GeneralCheck(records, *user, *target, enhanced);
}

// Runs the effects without asking CanUseAbilityOn or testing the cost; both are up to the caller.
// True means that the effects were run, not that they changed anything.
bool CommandEffectRules::UseAbilityOnCharacter(std::int32_t abilityId, std::int32_t userId,
                                               std::int32_t targetId, std::int32_t targetCount,
                                               bool enhanced) {
    const AbilityRecords records = RecordsOf(abilityId);
    if (!records.Usable())
        return false;
    OwnedCharacter* target = CharacterLookup::Find(targetId);
    OwnedCharacter* user = CharacterLookup::Find(userId);
    if (target == nullptr || user == nullptr)
        return false;
    EffectList effects = BuildEffects(records.set->GetId(), enhanced);
    if (effects.empty())
        return false;
    BattleUtility::PrepareFormulaContext(*user, *target, targetCount, *records.ability);
    for (const auto& effect : effects) {
        // Each effect is prepared and finished before the next one is prepared, so a second effect
        // starts from the state the first one left behind.
        effect->PrepareForAbility(*user, *target, *records.ability);
        effect->Finish();
        // Looked up again because the stored character may have been replaced by a copy, as
        // StoreCharacter does, and the old pointer would then miss the list. If the target is gone
        // the remaining effects are dropped, but the use still counts.
        target = CharacterLookup::Find(targetId);
        if (target == nullptr)
            break;
    }
    return true;
}

void CommandEffectRules::SpendAbilityCost(OwnedCharacter& user, const IdPairRecord& entry) {
    const MasterRecord* ability = entry.GetFirst();
    PartyMemberStatus* status = user.GetParameters();
    if (ability == nullptr || status == nullptr)
        return;
    // The adjusted cost is taken, not the bare one in the ability record.
    const std::int32_t cost = CostOf(user, ability->GetId());
    switch (ConfigManager::GetAbilityCostMode()) {
        case 0:
            // There is no floor here, unlike for charges, so the caller has to make sure
            // beforehand that the MP suffices.
            status->SetCurrentMp(status->GetCurrentMp() - cost);
            break;
        case 1:
            PayFromCharges(*status, ability->GetInt(2), cost);
            break;
        // In any other mode the use is free.
        default:
            break;
    }
}

bool CommandEffectRules::UseAbilityFromMenu(std::int32_t userId, std::int32_t abilityId,
                                            const std::vector<std::int32_t>& targetIds, bool enhanced) {
    OwnedCharacter* user = FindUseParties(userId, abilityId, targetIds);
    if (user == nullptr)
        return false;
    const IdPairRecord* entry = FindOrReportEntry(*user, abilityId);
    // The entry is tested first, so it is dereferenced only when one was found; its error line has
    // been written by then.
    return entry != nullptr && UseWithEntry(*user, *entry, targetIds, enhanced, &CanPay);
}

bool CommandEffectRules::UseAbilityWithCharges(std::int32_t userId, std::int32_t abilityId,
                                               const std::vector<std::int32_t>& targetIds) {
    OwnedCharacter* user = FindUseParties(userId, abilityId, targetIds);
    if (user == nullptr)
        return false;
    const IdPairRecord* entry = FindOrReportEntry(*user, abilityId);
    const auto baseCostCovered = [](const OwnedCharacter& who, std::int32_t id) {
        // Compares the cost as the record states it, without the adjustment CostOf makes. A cost
        // of 3 passes with 3 charges and fails with 2, and an id without a record is refused.
        const AbilityRecord* ability = RecordLookup::Find<AbilityRecord>(id);
        return ability != nullptr && ability->GetCost() <= ChargesOf(who, ability->GetCostPool());
    };
    // The plus sign turns the lambda into the plain function pointer UseWithEntry takes. This
    // works only while the lambda captures nothing.
    return entry != nullptr && UseWithEntry(*user, *entry, targetIds, false, +baseCostCovered);
}

// The entry comes from the caller and is not searched for among the user's own, so this also works
// for an entry the user does not hold.
bool CommandEffectRules::UseLearnEntryFromMenu(std::int32_t userId, const IdPairRecord& entry,
                                               const std::vector<std::int32_t>& targetIds, bool enhanced) {
    const std::int32_t abilityId = entry.GetFirst() != nullptr ? entry.GetFirst()->GetId() : 0;
    OwnedCharacter* user = FindUseParties(userId, abilityId, targetIds);
    return user != nullptr && UseWithEntry(*user, entry, targetIds, enhanced, &CanPay);
}

// Pays without using the ability and without testing whether the user can afford it. The callback
// runs before the method returns and tells whether a learn entry was found, not how much was
// taken; an empty callback is allowed.
void CommandEffectRules::PayAbilityCost(std::int32_t userId, std::int32_t abilityId,
                                        const std::function<void(bool)>& callback) {
    OwnedCharacter* user = CharacterLookup::Find(userId);
    const IdPairRecord* entry = user != nullptr ? LearnEntryOf(*user, abilityId) : nullptr;
    if (entry != nullptr)
        SpendAbilityCost(*user, *entry);
    if (callback)
        callback(entry != nullptr);
}

std::int32_t CommandEffectRules::CostOf(const OwnedCharacter& user, std::int32_t abilityId) {
    const AbilityRecord* ability = RecordLookup::Find<AbilityRecord>(abilityId);
    // An unknown ability starts from 0 but still goes through the adjustment, so callers get a
    // number in either case.
    return VariantImplSelector::AdjustAbilityCost(&user, ability != nullptr ? ability->GetCost() : 0);
}

bool CommandEffectRules::CanPay(const OwnedCharacter& user, std::int32_t abilityId) {
    const PartyMemberStatus* status = user.GetParameters();
    // MP equal to the cost is enough: 8 MP pays for a cost of 8. A user without parameters cannot
    // pay, even when the cost is 0.
    return status != nullptr && status->GetCurrentMp() >= CostOf(user, abilityId);
}

}  // namespace game

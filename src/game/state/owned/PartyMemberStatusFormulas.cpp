// The parameter formulas of the party member status: natural and effective values per kind, the combined
// lists and tables, and the flags.

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "game/core/CollectionUtil.h"
#include "game/data/hooks/CharacterBuildHook.h"
#include "game/data/hooks/RecordValueHook.h"
#include "game/data/hooks/RulesProviderA.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParamRules.h"
#include "game/state/owned/ParameterMath.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

using K = ParameterKind;
using M = ParameterMath;

constexpr std::int32_t kHandRuleVariant = 6;
// Carrying this condition sets flag A.
constexpr std::int32_t kFlagACondition = 34;
// The value the rules provider is given for kind 21.
constexpr std::int32_t kKind21Argument = 10;

std::int32_t Cap(K kind) {
    return ParamRules::GetCap(kind);
}

std::int32_t Constant(const char* key) {
    return GameConstants::GetInt(key);
}

// min(cap, sum) when the optional cap is set (not 0); the sum itself otherwise.
std::int32_t OptionalCap(std::int64_t sum, const char* capKey) {
    // A constant of 0 means no limit. With a cap of 500 a sum of 620 gives 500; with 0 it stays
    // 620.
    const std::int32_t cap = Constant(capKey);
    return cap != 0 ? M::Cap(sum, cap) : M::Saturate(sum);
}

}  // namespace

// The provider is required, unlike the hooks in this file, which may be absent. Callers use the
// reference without a check and must expect the exception when the slot is empty.
RulesProviderA& PartyMemberStatus::Rules() {
    auto* provider = ServiceHub::Instance().GetProviderAs<RulesProviderA>(HubSlot::RulesProviderA);
    if (provider == nullptr)
        throw eng::NullReferenceException(
            "PartyMemberStatus: the service hub's RulesProviderA slot holds no rules provider");
    return *provider;
}

std::int64_t PartyMemberStatus::BaseAndPermanent(ParameterKind kind) const {
    // One operand is widened before the addition, so two large 32-bit values cannot overflow.
    // Callers narrow the sum themselves.
    return static_cast<std::int64_t>(GetPermanentBonus(kind)) + GetBaseValue(kind);
}

std::int32_t PartyMemberStatus::HookBonus(ParameterKind kind) const {
    const RecordValueHook* hook = ServiceHub::Instance().Hook<RecordValueHook>();
    // Without a hook the bonus is 0, which leaves the caller's sum unchanged.
    if (hook == nullptr)
        return 0;
    return hook->ValueFor(owner_, ToInt(kind));
}

// Without an owner, or when the equipment rule does not hold, the sum passes through unchanged.
// Without a hook the factor is 1. With a factor of 2 a sum of 120 becomes 240. Callers limit the
// result afterwards, so the multiplier acts on the sum before its final bound.
std::int64_t PartyMemberStatus::ApplyHandMultiplier(std::int64_t sum) const {
    if (owner_ == nullptr || !owner_->CheckHandEquipmentRule())
        return sum;
    const CharacterBuildHook* hook = ServiceHub::Instance().Hook<CharacterBuildHook>();
    return sum * (hook != nullptr ? hook->GrowthFactor() : 1);
}

// Works out the value before battle modifiers and refresh bonuses, from the stored parts or from
// the rules provider. asValue matters only for MagicEvasion, HitRate, Evasion and Kind18: true
// gives the plain number, false the one scaled by M::Percent. A kind without a case gives 0.
std::int32_t PartyMemberStatus::GetNaturalValue(ParameterKind kind, bool asValue) const {
    switch (kind) {
        case K::Level:
            // The level is held entirely in the permanent bonus; the base value is not added.
            return M::Clamp(GetPermanentBonus(kind), Cap(kind));
        case K::MaxHp:
        case K::MaxMp:
        case K::Kind8:
        case K::Kind9:
        case K::Kind15:
            return M::Clamp(BaseAndPermanent(kind), Cap(kind));
        case K::Strength:
        case K::Kind5:
        case K::Kind6:
        case K::Magic:
            // These four kinds also take a term from the natural bonus set, added before the cap
            // so that it cannot lift the result past it.
            return M::Clamp(BaseAndPermanent(kind) + GetNaturalBonusSet().GetTerm(kind), Cap(kind));
        case K::Kind7:
            // No parameter cap applies to this kind; the sum is only narrowed to 32 bits.
            return M::Saturate(BaseAndPermanent(kind));
        case K::Attack:
            return M::Clamp(Rules().GetBase10(owner_), Cap(kind));
        case K::Defense:
            return M::Clamp(Rules().GetBase11(owner_), Cap(kind));
        case K::MagicDefense:
            return M::Clamp(Rules().GetBase12(owner_), Cap(kind));
        case K::MagicEvasion: {
            const std::int32_t v = M::Clamp(Rules().GetBase13(owner_), Cap(kind));
            return asValue ? v : M::Percent(v, Cap(kind), Constant(kCeiling13Key));
        }
        case K::HitRate: {
            const std::int32_t v = M::Clamp(Rules().GetBase16(owner_), Cap(kind));
            return asValue ? v : M::Percent(v, Cap(kind), Constant(kCeiling16Key));
        }
        case K::Evasion: {
            const std::int32_t v = M::Cap(Rules().GetBase17(owner_), Cap(kind));
            return asValue ? v : M::Percent(v, Cap(kind), Constant(kCeiling17Key));
        }
        case K::Kind18: {
            const std::int32_t v = M::Clamp(BaseAndPermanent(kind), Cap(kind));
            return asValue ? v : M::Percent(v, Cap(kind), Constant(kCeiling18aKey));
        }
        case K::CriticalRate:
            // This kind is always scaled, so asValue has no effect on it.
            return M::Percent(M::Clamp(Rules().GetBase19(owner_), Cap(kind)), Cap(kind),
                              Constant(kCeiling19Key));
        case K::StrikePower:
            return Rules().GetValue21(owner_, kKind21Argument);
        case K::Kind23:
            return Rules().GetValue23(owner_);
        case K::Kind24:
            return Rules().GetValue24(owner_);
        case K::Kind203: {
            // The division and multiplication cancel out apart from rounding, so in effect the sum
            // is held to at most 100: 250 gives 100, and -50 stays -50. The lower bound keeps the
            // float within what a 32-bit integer can hold, as converting a value outside that
            // range is undefined.
            const float percent = static_cast<float>(BaseAndPermanent(kind)) / 100.0f * 100.0f;
            return static_cast<std::int32_t>(std::trunc(std::clamp(percent, -2.0e9f, 100.0f)));
        }
        case K::Kind204:
            return Rules().GetValue204(owner_);
        default:
            return 0;
    }
}

// Adds the battle modifier m and the refresh bonus r to the natural value or to its parts, with a
// formula per kind. Both are held in 64 bits so that the sums cannot wrap before they are limited.
// Not every kind uses r, and kinds without a case go to the base class.
std::int32_t PartyMemberStatus::GetEffectiveValue(ParameterKind kind, bool asValue) const {
    const std::int64_t m = GetBattleModifier(kind);
    const std::int64_t r = GetRefreshBonus(kind);
    switch (kind) {
        case K::Level:
            // Starts from the permanent bonus rather than the natural level, and leaves the
            // refresh bonus out.
            return M::Cap(GetPermanentBonus(kind) + m, Cap(kind));
        case K::MaxHp:
        case K::MaxMp:
            // The cast makes the whole addition 64-bit. The cap comes last, so the hook's bonus
            // cannot raise the maximum beyond it.
            return M::Cap(GetNaturalValue(kind) + static_cast<std::int64_t>(HookBonus(kind)) + r + m,
                          Cap(kind));
        case K::Strength: {
            // The hook takes a 32-bit sum, so the total is saturated first. The clamp follows the
            // hook, which keeps an adjusted value within the cap too.
            const std::int32_t sum = M::Saturate(m + r + GetNaturalValue(kind));
            const RecordValueHook* hook = ServiceHub::Instance().Hook<RecordValueHook>();
            return M::Clamp(hook != nullptr ? hook->AdjustValue(owner_, sum) : sum, Cap(kind));
        }
        case K::Kind5:
        case K::Kind6:
        case K::Kind8:
        case K::Kind9:
        case K::MagicDefense:
        case K::Kind15:
            return M::Clamp(m + r + GetNaturalValue(kind), Cap(kind));
        case K::Kind7:
            return M::Saturate(static_cast<std::int64_t>(GetPermanentBonus(kind)) + r + GetBaseValue(kind) +
                               m);
        case K::Attack:
            // The provider works out the bonus from the bonus sets, so r is not added as well.
            // Defense below follows the same rule.
            return EffectiveKind10(Rules().GetBonus10(GetBonusSets(), owner_));
        case K::Defense:
            return M::Clamp(m + Rules().GetBonus11(GetBonusSets(), owner_) + GetNaturalValue(kind),
                            Cap(kind));
        case K::MagicEvasion: {
            const std::int64_t n = GetNaturalValue(kind, asValue);
            const std::int32_t v = M::Clamp(r + HookBonus(kind) + m + n, Cap(kind));
            return asValue ? v : M::Percent(v, Cap(kind), Constant(kCeiling13Key));
        }
        case K::Magic:
            // M::Cap limits only from above, so the floor of 0 is applied by hand: a modifier of
            // -50, a bonus of 10 and a natural 30 make -10, which becomes 0. The upper limit is a
            // constant of its own, not the kind's cap used for the natural value.
            return M::Cap(std::max<std::int64_t>(0, m + r + GetNaturalValue(kind)), Constant(kCap14bKey));
        case K::HitRate:
            return EffectiveKind16(r, asValue);
        case K::Evasion: {
            // The natural part is requested as a plain number, so modifiers and bonus are added in
            // the same unit and the scaling happens once, on the clamped sum.
            const std::int32_t v = M::Clamp(m + r + GetNaturalValue(kind, true), Cap(kind));
            return asValue ? v : M::Percent(v, Cap(kind), Constant(kCeiling17Key));
        }
        case K::Kind18: {
            std::int32_t n = M::Clamp(BaseAndPermanent(kind), Cap(kind));
            // When scaling is wanted, the natural part is scaled with the first ceiling before the
            // modifiers join it; the total is then scaled with a second ceiling. The two constants
            // are not interchangeable.
            if (!asValue)
                n = M::Percent(n, Cap(kind), Constant(kCeiling18aKey));
            const std::int32_t v = M::Clamp(m + r + n, Cap(kind));
            return asValue ? v : M::Percent(v, Cap(kind), Constant(kCeiling18bKey));
        }
        case K::CriticalRate:
            return EffectiveKind19(r);
        case K::StrikePower:
            return M::Saturate(static_cast<std::int64_t>(Rules().GetValue21(owner_, kKind21Argument)) + m +
                               r);
        case K::Kind22:
            // Only the base value and the battle modifier count here; permanent and refresh
            // bonuses do not.
            return M::Clamp(static_cast<std::int64_t>(GetBaseValue(kind)) + m, Constant(kCap22Key));
        case K::Kind23:
            // The natural value for this kind is the provider's number alone; the permanent bonus
            // enters only here, and the refresh bonus is left out.
            return M::Saturate(static_cast<std::int64_t>(Rules().GetValue23(owner_)) +
                               GetPermanentBonus(kind) + m);
        case K::Kind24:
            return OptionalCap(
                static_cast<std::int64_t>(GetPermanentBonus(kind)) + m + Rules().GetValue24(owner_),
                kCap24Key);
        case K::Kind202:
            return OptionalCap(BaseAndPermanent(kind) + m, kCap202Key);
        case K::Kind203:
            // The limit of 100 covers only the natural part. A natural 100 with a refresh bonus of
            // 20 gives 120.
            return M::Saturate(r + GetNaturalValue(kind) + m);
        case K::Kind204:
            return OptionalCap(static_cast<std::int64_t>(Rules().GetValue204(owner_)) + m + r, kCap204Key);
        default:
            return BattleUnitStatus::GetEffectiveValue(kind, asValue);
    }
}

// The caller supplies the bonus, and the variant decides where the cap falls. With a cap of 999,
// modifier and natural value totalling 1200, a bonus of 50 and no multiplier, kHandRuleVariant
// gives 999 + 50 = 1049, while other variants clamp 1250 to 999.
std::int32_t PartyMemberStatus::EffectiveKind10(std::int64_t bonus) const {
    const std::int32_t cap = Cap(K::Attack);
    const std::int64_t modifierAndNatural =
        static_cast<std::int64_t>(GetBattleModifier(K::Attack)) + GetNaturalValue(K::Attack);
    if (ConfigManager::GetVariantId() == kHandRuleVariant) {
        // This variant caps before the provider's bonus and has no upper bound after it.
        const std::int64_t s = ApplyHandMultiplier(std::min<std::int64_t>(cap, modifierAndNatural) + bonus);
        return M::Saturate(std::max<std::int64_t>(0, s));
    }
    return M::Clamp(ApplyHandMultiplier(modifierAndNatural + bonus), cap);
}

// Shared by the plain and the context lookups, which differ only in the bonus they pass. The
// natural rate is taken unscaled, so scaling waits until everything is summed.
std::int32_t PartyMemberStatus::EffectiveKind16(std::int64_t bonus, bool asValue) const {
    const std::int32_t cap = Cap(K::HitRate);
    const std::int32_t v =
        M::Clamp(GetBattleModifier(K::HitRate) + bonus + GetNaturalValue(K::HitRate, true), cap);
    return asValue ? v : M::Percent(v, cap, Constant(kCeiling16Key));
}

std::int32_t PartyMemberStatus::EffectiveKind19(std::int64_t bonus) const {
    const std::int32_t cap = Cap(K::CriticalRate);
    const std::int32_t v =
        M::Clamp(GetBattleModifier(K::CriticalRate) + bonus + GetNaturalValue(K::CriticalRate), cap);
    return M::Percent(v, cap, Constant(kCeiling19Key));
}

// Only Attack, HitRate and CriticalRate depend on the context, through bonuses the provider
// computes for it. Other kinds ignore it and give the same result as GetEffectiveValue.
std::int32_t PartyMemberStatus::GetEffectiveValueFor(ParameterKind kind, std::int32_t context,
                                                     bool asValue) const {
    switch (kind) {
        case K::Attack: {
            const std::int64_t s = static_cast<std::int64_t>(GetBattleModifier(kind)) +
                                   GetNaturalValue(kind) +
                                   Rules().GetBonus10For(GetBonusSets(), owner_, context);
            // The cap is applied last in every variant here, unlike in EffectiveKind10, so the two
            // can differ for the same bonus.
            return M::Clamp(ApplyHandMultiplier(s), Cap(kind));
        }
        case K::HitRate:
            return EffectiveKind16(Rules().GetBonus16For(GetBonusSets(), owner_, context), asValue);
        case K::CriticalRate:
            return EffectiveKind19(Rules().GetBonus19For(GetBonusSets(), owner_, context));
        default:
            return GetEffectiveValue(kind, asValue);
    }
}

namespace {
// Keeps the order of the parts and any duplicates: {1, 2}, {2} and {3} give {1, 2, 2, 3}.
CharacterParameter::IdList Join(const CharacterParameter::IdList& first,
                                const CharacterParameter::IdList& middle,
                                const CharacterParameter::IdList& last) {
    CharacterParameter::IdList result(first);
    result.insert(result.end(), middle.begin(), middle.end());
    result.insert(result.end(), last.begin(), last.end());
    return result;
}
}  // namespace

CharacterParameter::IdList PartyMemberStatus::GetCombinedListA() const {
    return Join(BaseListA(), GetRefreshBonusSet().ListAPart(), ModifierListA());
}

CharacterParameter::IdList PartyMemberStatus::GetCombinedListAFor(std::int32_t context) const {
    // Only the middle part differs from GetCombinedListA: the provider's list for the context
    // replaces the refresh set's.
    return Join(BaseListA(), Rules().GetListAFor(GetBonusSets(), owner_, context), ModifierListA());
}

CharacterParameter::IdList PartyMemberStatus::GetCombinedListB() const {
    return Join(BaseListB(), GetRefreshBonusSet().ListBPart(), ModifierListB());
}

CharacterParameter::IdList PartyMemberStatus::GetCombinedListC() const {
    return Join(BaseListC(), GetRefreshBonusSet().ListCPart(), ModifierListC());
}

CharacterParameter::IdList PartyMemberStatus::GetCombinedListCFor(std::int32_t context) const {
    return Join(BaseListC(), Rules().GetListCFor(GetBonusSets(), owner_, context), ModifierListC());
}

CharacterParameter::IdTable PartyMemberStatus::GetCombinedTableA() const {
    // Merged in the order base, refresh, modifier. Table A has its own merge helper, while table B
    // uses the general dictionary merge, so keep each with its table.
    return ParamRules::MergeIdTables(
        ParamRules::MergeIdTables(BaseTableA(), GetRefreshBonusSet().TableAPart()), ModifierTableA());
}

CharacterParameter::IdTable PartyMemberStatus::GetCombinedTableB() const {
    return CollectionUtil::MergeDictionaries(
        CollectionUtil::MergeDictionaries(BaseTableB(), GetRefreshBonusSet().TableBPart()), ModifierTableB());
}

CharacterParameter::IdTable PartyMemberStatus::GetGroupTable() const {
    // The refresh set's part is left out. Each own condition instead merges in its group's table,
    // on top of what has been gathered so far.
    IdTable table = CollectionUtil::MergeDictionaries(BaseTableB(), ModifierTableB());
    for (const ConditionRecord* record : Conditions())
        table = CollectionUtil::MergeDictionaries(table, GameRules::GetGroupListC(record->GetInt15()));
    return table;
}

bool PartyMemberStatus::IsFlagA() const {
    // The checks stop at the first that holds. The provider comes last, so a missing one throws
    // only when none of the earlier checks has set the flag.
    return BattleUnitStatus::IsFlagA() || GetOwnFlagA() ||
           BattleUtility::HasCondition(Conditions(), kFlagACondition) || Rules().IsFlagA(owner_);
}

bool PartyMemberStatus::IsFlagB() const {
    return BattleUnitStatus::IsFlagB() || GetOwnFlagB() || Rules().IsFlagB(owner_);
}

}  // namespace game

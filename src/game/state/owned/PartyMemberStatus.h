#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/ChargeKind.h"
#include "game/state/owned/StatusBonusSet.h"
#include "game/state/owned/StatusSaveBlock.h"

namespace game {

class OwnedCharacter;
class RulesProviderA;

// The parameters of one party member, during play and in battle: the unit status with what a party member
// has beyond an enemy. Charge tables (current charges and the pieces of each kind's maximum), the saved
// block (current HP and MP, the permanent bonuses, the saved charges and conditions), three bonus sets
// (key 4 the refresh set the owning character rewrites from its equipment, key 5 the natural set, key 3),
// the cached effect list, and the owning character, which the rules provider is asked about.
//
// Every parameter is computed on demand (GetNaturalValue, GetEffectiveValue) from these pieces, with caps
// read from the game constants on each call; sums are taken wide enough not to wrap before a cap applies.
class PartyMemberStatus : public BattleUnitStatus {
public:
    using ChargeTable = std::map<ChargeKind, std::int32_t>;
    using BonusSetTable = std::map<std::int32_t, std::shared_ptr<StatusBonusSet>>;

    static constexpr std::int32_t kRefreshSetKey = 4;
    static constexpr std::int32_t kThirdSetKey = 3;
    static constexpr std::int32_t kNaturalSetKey = 5;

    // The base values the constructor takes, in this order: kind 1, maximum HP, maximum MP, the field after
    // the maximum MP, kinds 4 to 19, kind 203, the final base field, kind 22.
    static constexpr std::size_t kBaseValueCount = 23;
    using BaseValues = std::array<std::int32_t, kBaseValueCount>;

    // Game constant keys of the caps that are not per-kind maxima of the parameter rules, and of the percent
    // ceilings.
    static constexpr const char* kCap14bKey = "ParameterCap14b";
    static constexpr const char* kCap22Key = "ParameterCap22";
    static constexpr const char* kCap24Key = "ParameterCap24";
    static constexpr const char* kCap202Key = "ParameterCap202";
    static constexpr const char* kCap204Key = "ParameterCap204";
    static constexpr const char* kCeiling13Key = "PercentCeiling13";
    static constexpr const char* kCeiling16Key = "PercentCeiling16";
    static constexpr const char* kCeiling17Key = "PercentCeiling17";
    static constexpr const char* kCeiling18aKey = "PercentCeiling18a";
    static constexpr const char* kCeiling18bKey = "PercentCeiling18b";
    static constexpr const char* kCeiling19Key = "PercentCeiling19";
    // The upper bound of a charge kind's base maximum plus its permanent increase.
    static constexpr const char* kChargeCapKey = "ChargeCap";

    // A new status of the owner (which may be null) with the given base values; every charge table holds
    // every charge kind at 0, the three bonus sets are new, the saved block is fresh.
    PartyMemberStatus(OwnedCharacter* owner, const BaseValues& values);
    // A copy of source for a new owner (a copied character). The charge tables, the conditions, the base
    // values and every permanent bonus are copied; the field after kind 19 starts at 0; current HP and MP
    // are left to the caller; the battle modifiers are not copied; each bonus set is a Clone of the
    // source's (sharing its lists). Current charges above the copy's maximum are lowered to it.
    PartyMemberStatus(const PartyMemberStatus& source, OwnedCharacter* owner);
    ~PartyMemberStatus() override;

    // --- saving ---------------------------------------------------------------------------------------
    // Writes the conditions, the charge tables and the current HP and MP into the saved block and answers
    // the block's JSON.
    std::string ToJson();
    // Restores from a text of ToJson. A text that is empty or does not read as a saved block leaves a
    // warning and a usable member: a fresh block, full HP and MP, conditions and charges as they were
    // (false). An unknown condition id is left out with a warning; an empty or unreadable condition or
    // charge text keeps what the status holds. The HP and MP are clamped to the current maxima.
    bool FromJson(std::string_view text);
    const StatusSaveBlock& GetSaveBlock() const { return block_; }

    // --- charges --------------------------------------------------------------------------------------
    // (base maximum + permanent increase, within 0 and the charge cap) + extra maximum + the refresh set's
    // increase. The last two terms are not capped again.
    std::int32_t GetChargeMaximum(ChargeKind kind) const;
    // The first part of GetChargeMaximum alone.
    std::int32_t GetBaseChargeMaximum(ChargeKind kind) const override;

    // The four charge tables. A kind a table does not hold (a restored table may hold only the saved kinds)
    // reads as 0 through the getters below.
    ChargeTable& CurrentCharges() { return currentCharges_; }
    const ChargeTable& CurrentCharges() const { return currentCharges_; }
    ChargeTable& BaseChargeMaximum() { return baseChargeMaximum_; }
    const ChargeTable& BaseChargeMaximum() const { return baseChargeMaximum_; }
    ChargeTable& PermanentChargeIncrease() { return permanentChargeIncrease_; }
    const ChargeTable& PermanentChargeIncrease() const { return permanentChargeIncrease_; }
    ChargeTable& ExtraChargeMaximum() { return extraChargeMaximum_; }
    const ChargeTable& ExtraChargeMaximum() const { return extraChargeMaximum_; }
    std::int32_t GetCurrentCharges(ChargeKind kind) const { return Read(currentCharges_, kind); }
    void SetCurrentCharges(ChargeKind kind, std::int32_t value) { currentCharges_[kind] = value; }
    // Every current charge set to its maximum.
    void RefillCharges();

    // --- owner, permanent bonuses, bonus sets, own flags ----------------------------------------------
    OwnedCharacter* GetOwner() const { return owner_; }
    void SetOwner(OwnedCharacter* owner) { owner_ = owner; }

    // Kinds 1 to 19, 21, 23, 24, 202, 203 and 204; another kind reads 0 and is not stored.
    std::int32_t GetPermanentBonus(ParameterKind kind) const;
    void SetPermanentBonus(ParameterKind kind, std::int32_t value);

    // Exactly the keys 4, 3 and 5.
    const BonusSetTable& GetBonusSets() const { return bonusSets_; }
    StatusBonusSet& GetBonusSet(std::int32_t key) const;
    StatusBonusSet& GetRefreshBonusSet() const { return GetBonusSet(kRefreshSetKey); }
    StatusBonusSet& GetNaturalBonusSet() const { return GetBonusSet(kNaturalSetKey); }
    // The refresh set's term of a kind (kinds 2 to 19, 21, 203, 204; others read 0 and are ignored).
    std::int32_t GetRefreshBonus(ParameterKind kind) const { return GetRefreshBonusSet().GetTerm(kind); }
    void SetRefreshBonus(ParameterKind kind, std::int32_t value) {
        GetRefreshBonusSet().SetTerm(kind, value);
    }

    bool GetOwnFlagA() const { return flagA_; }
    void SetFlagA(bool flag) { flagA_ = flag; }
    bool GetOwnFlagB() const { return flagB_; }
    void SetFlagB(bool flag) { flagB_ = flag; }

    // --- parameter formulas ---------------------------------------------------------------------------
    // Without battle modifiers and without the refresh set; kinds 13, 16, 17 and 18 have a percent form
    // (asValue false). Kinds 22 and 202 have no natural value (0).
    std::int32_t GetNaturalValue(ParameterKind kind, bool asValue = true) const;
    // With the battle modifiers and the refresh set.
    std::int32_t GetEffectiveValue(ParameterKind kind, bool asValue = true) const override;
    // Kinds 10, 16 and 19 with their bonus term computed by the rules provider for a context the damage
    // formulas pass; the other kinds answer GetEffectiveValue.
    std::int32_t GetEffectiveValueFor(ParameterKind kind, std::int32_t context, bool asValue = true) const;

    // The damage formulas' per-hand forms (hand 1 or 2, the weapon slot of the attack): the hit rate (its
    // value when raw, else its percentage), the critical rate, the attack, the attack elements and the
    // kinds the hand's weapon is strong against, each with the rules provider's term for that hand.
    std::int32_t GetHitRateForSlot(std::int32_t slot, bool raw) const {
        return GetEffectiveValueFor(ParameterKind::HitRate, slot, raw);
    }
    std::int32_t GetCriticalRateForSlot(std::int32_t slot) const {
        return GetEffectiveValueFor(ParameterKind::CriticalRate, slot);
    }
    std::int32_t GetAttackForSlot(std::int32_t slot) const {
        return GetEffectiveValueFor(ParameterKind::Attack, slot);
    }
    IdList GetAttackElementsForSlot(std::int32_t slot) const { return GetCombinedListAFor(slot); }
    IdList GetBonusKindsForSlot(std::int32_t slot) const { return GetCombinedListCFor(slot); }

    IdList GetCombinedListA() const override;
    IdList GetCombinedListAFor(std::int32_t context) const;
    IdList GetCombinedListB() const override;
    IdList GetCombinedListC() const override;
    IdList GetCombinedListCFor(std::int32_t context) const;
    IdTable GetCombinedTableA() const override;
    IdTable GetCombinedTableB() const override;
    // Base table B, the battle table B and the group tables of the conditions carried; the refresh set
    // takes no part.
    IdTable GetGroupTable() const;

    bool IsFlagA() const override;
    bool IsFlagB() const override;

    // --- effect list ----------------------------------------------------------------------------------
    // The conditions in force: the refresh set's granted records and the condition list, less those that
    // another record in force supersedes, each non-stacking record once. The same list object every call,
    // recomputed only when its sources changed.
    const ConditionList& GetEffectList() override;
    // The refresh set's granted records, pruned in place in build variant 6 while a battle runs.
    ConditionList& GetGrantedRecords();

private:
    static std::int32_t Read(const ChargeTable& table, ChargeKind kind) {
        const auto it = table.find(kind);
        return it == table.end() ? 0 : it->second;
    }
    static void FillEveryKind(ChargeTable& table);

    // The installed rules provider; NullReferenceException naming the slot when none is.
    static RulesProviderA& Rules();
    std::int64_t BaseAndPermanent(ParameterKind kind) const;
    std::int32_t HookBonus(ParameterKind kind) const;
    std::int32_t EffectiveKind10(std::int64_t bonus) const;
    std::int32_t EffectiveKind16(std::int64_t bonus, bool asValue) const;
    std::int32_t EffectiveKind19(std::int64_t bonus) const;
    std::int64_t ApplyHandMultiplier(std::int64_t sum) const;

    ChargeTable currentCharges_;
    ChargeTable baseChargeMaximum_;
    ChargeTable permanentChargeIncrease_;
    ChargeTable extraChargeMaximum_;
    StatusSaveBlock block_;
    OwnedCharacter* owner_ = nullptr;
    BonusSetTable bonusSets_;
    ConditionList effectSources_;
    ConditionList effectSnapshot_;
    ConditionList effectResult_;
    bool flagA_ = false;
    bool flagB_ = false;
};

}  // namespace game

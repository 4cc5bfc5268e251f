#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "game/state/owned/ChargeKind.h"
#include "game/state/owned/ParameterKind.h"

namespace game {

class ConditionRecord;

// The parameter holder of every unit, party member or enemy: a base value and a battle modifier per
// parameter kind, current HP and MP, the condition list, the unit's id lists and id tables with their
// battle-time counterparts, and two flags. The getters battle code reads are virtual: the enemy status and
// the party member status each compute them their own way. Not copyable: a status copy is a rule of its own
// (PartyMemberStatus's copy constructor).
class CharacterParameter {
public:
    using IdList = std::vector<std::int32_t>;
    using IdTable = std::map<std::int32_t, std::int32_t>;
    using ConditionList = std::vector<const ConditionRecord*>;
    using PairList = std::vector<std::pair<std::int32_t, std::int32_t>>;

    // Every container empty, every value 0, except kind 22's base value, which starts at 1.
    CharacterParameter();
    virtual ~CharacterParameter();
    CharacterParameter(const CharacterParameter&) = delete;
    CharacterParameter& operator=(const CharacterParameter&) = delete;

    // --- current HP and MP ----------------------------------------------------------------------------
    std::int32_t GetCurrentHp() const { return currentHp_; }
    std::int32_t GetCurrentMp() const { return currentMp_; }
    // Stores max(value, 0), lowered to the current maximum HP (the effective value of kind 2), then brings
    // the low-HP condition in line with the new HP (BattleUtility::UpdateLowHpCondition).
    void SetCurrentHp(std::int32_t value);
    // Stores max(value, 0), lowered to the current maximum MP (the effective value of kind 3).
    void SetCurrentMp(std::int32_t value);

    // --- the capped parameter (kind 22) and plain accessors --------------------------------------------
    // The game-constant key of kind 22's cap.
    static constexpr const char* kCappedParameterCapKey = "StatusCapP20";
    // Kind 22's battle modifier, kept so that base + modifier lies between 0 and the cap:
    // min(cap - base, max(-base, value)). Without the cap constant only the lower bound holds.
    void SetCappedBonus(std::int32_t value);
    // max(0, min(value, max)); a negative max gives 0.
    static std::int32_t ClampValue(std::int32_t value, std::int32_t max);
    // The battle modifiers of kinds 1, 9, 10, 16 and 21, which parameter changes add to.
    void SetParameter1(std::int32_t value) { SetBattleModifier(ParameterKind::Level, value); }
    void SetParameter9(std::int32_t value) { SetBattleModifier(ParameterKind::Kind9, value); }
    void SetParameter10(std::int32_t value) { SetBattleModifier(ParameterKind::Attack, value); }
    std::int32_t GetParameter16() const { return GetBattleModifier(ParameterKind::HitRate); }
    void SetParameter16(std::int32_t value) { SetBattleModifier(ParameterKind::HitRate, value); }
    std::int32_t GetParameter21() const { return GetBattleModifier(ParameterKind::StrikePower); }
    void SetParameter21(std::int32_t value) { SetBattleModifier(ParameterKind::StrikePower, value); }

    // --- base values and battle modifiers -------------------------------------------------------------
    // By kind; None and values that are no kind read 0 and are not stored.
    std::int32_t GetBaseValue(ParameterKind kind) const;
    void SetBaseValue(ParameterKind kind, std::int32_t value);
    std::int32_t GetBattleModifier(ParameterKind kind) const;
    void SetBattleModifier(ParameterKind kind, std::int32_t value);
    // Every battle modifier back to 0 and the battle lists and tables emptied.
    void ClearBattleModifiers();

    // Three base fields that belong to no parameter kind: the one after the maximum MP, the one after kind
    // 19 and the final one. The party member status fills them from its character record.
    std::int32_t GetBaseAfterMaxMp() const { return baseAfterMaxMp_; }
    void SetBaseAfterMaxMp(std::int32_t value) { baseAfterMaxMp_ = value; }
    std::int32_t GetBaseAfterKind19() const { return baseAfterKind19_; }
    void SetBaseAfterKind19(std::int32_t value) { baseAfterKind19_ = value; }
    std::int32_t GetBaseFinal() const { return baseFinal_; }
    void SetBaseFinal(std::int32_t value) { baseFinal_ = value; }

    // --- conditions, lists and tables -----------------------------------------------------------------
    // The conditions the unit carries; one entry per applied copy.
    ConditionList& Conditions() { return conditions_; }
    const ConditionList& Conditions() const { return conditions_; }

    IdList& BaseListA() { return baseListA_; }
    const IdList& BaseListA() const { return baseListA_; }
    IdTable& BaseTableA() { return baseTableA_; }
    const IdTable& BaseTableA() const { return baseTableA_; }
    IdTable& BaseTableB() { return baseTableB_; }
    const IdTable& BaseTableB() const { return baseTableB_; }
    IdList& BaseListB() { return baseListB_; }
    const IdList& BaseListB() const { return baseListB_; }
    IdList& BaseListC() { return baseListC_; }
    const IdList& BaseListC() const { return baseListC_; }

    IdList& ModifierListA() { return modifierListA_; }
    const IdList& ModifierListA() const { return modifierListA_; }
    IdTable& ModifierTableA() { return modifierTableA_; }
    const IdTable& ModifierTableA() const { return modifierTableA_; }
    IdTable& ModifierTableB() { return modifierTableB_; }
    const IdTable& ModifierTableB() const { return modifierTableB_; }
    IdList& ModifierListB() { return modifierListB_; }
    const IdList& ModifierListB() const { return modifierListB_; }
    IdList& ModifierListC() { return modifierListC_; }
    const IdList& ModifierListC() const { return modifierListC_; }

    // The unit's groups by key, each a list of (key, value) pairs: condition 442 reads the pairs under key 4.
    // Nothing of this game fills it, so it starts and stays empty unless code puts groups in.
    std::map<std::int32_t, PairList>& GroupsByKey() { return groupsByKey_; }
    const std::map<std::int32_t, PairList>& GroupsByKey() const { return groupsByKey_; }

    // Two maps and a sum that effect handlers write in battle (key to value; the flag map reads map B).
    IdTable& ValueMapA() { return valueMapA_; }
    const IdTable& ValueMapA() const { return valueMapA_; }
    IdTable& ValueMapB() { return valueMapB_; }
    const IdTable& ValueMapB() const { return valueMapB_; }
    std::int32_t GetAccumulatedValue() const { return accumulatedValue_; }
    void AddToAccumulatedValue(std::int32_t amount) { accumulatedValue_ += amount; }

    // The unit's own two flags (set from its master record); the virtual IsFlagA and IsFlagB may add more.
    bool GetTraitA() const { return traitA_; }
    void SetTraitA(bool value) { traitA_ = value; }
    bool GetTraitB() const { return traitB_; }
    void SetTraitB(bool value) { traitB_ = value; }

    // --- the getters battle code reads ----------------------------------------------------------------
    // The parameter in effect. Here the base value plus the battle modifier, without caps; asValue picks,
    // for the kinds that have a percent form, the value (true) or the percentage (false).
    virtual std::int32_t GetEffectiveValue(ParameterKind kind, bool asValue = true) const;
    // The conditions in force: here the condition list itself.
    virtual const ConditionList& GetEffectList();
    // Each a new list or table: the base part, then the battle part (tables: the merge of the two).
    virtual IdList GetCombinedListA() const;
    virtual IdList GetCombinedListB() const;
    virtual IdList GetCombinedListC() const;
    virtual IdTable GetCombinedTableA() const;
    virtual IdTable GetCombinedTableB() const;
    // The part of a charge kind's maximum that does not change in battle; 0 for a unit without charges.
    virtual std::int32_t GetBaseChargeMaximum(ChargeKind kind) const;
    virtual bool IsFlagA() const { return traitA_; }
    virtual bool IsFlagB() const { return traitB_; }

    // --- the named getters of the battle formulas ------------------------------------------------------
    // Each reads the effective value of the kind ParameterKind names after it; the flag of the three with
    // a percent form picks the value (true) or the percentage (false).
    virtual std::int32_t GetLevel() const { return GetEffectiveValue(ParameterKind::Level); }
    virtual std::int32_t GetMaxHp() const { return GetEffectiveValue(ParameterKind::MaxHp); }
    virtual std::int32_t GetMaxMp() const { return GetEffectiveValue(ParameterKind::MaxMp); }
    virtual std::int32_t GetStrength() const { return GetEffectiveValue(ParameterKind::Strength); }
    virtual std::int32_t GetAttack() const { return GetEffectiveValue(ParameterKind::Attack); }
    virtual std::int32_t GetDefense() const { return GetEffectiveValue(ParameterKind::Defense); }
    virtual std::int32_t GetMagicDefense() const { return GetEffectiveValue(ParameterKind::MagicDefense); }
    virtual std::int32_t GetMagicEvasion(bool asValue) const {
        return GetEffectiveValue(ParameterKind::MagicEvasion, asValue);
    }
    virtual std::int32_t GetMagic() const { return GetEffectiveValue(ParameterKind::Magic); }
    virtual std::int32_t GetHitRate(bool asValue) const {
        return GetEffectiveValue(ParameterKind::HitRate, asValue);
    }
    virtual std::int32_t GetEvasion(bool asValue) const {
        return GetEffectiveValue(ParameterKind::Evasion, asValue);
    }
    virtual std::int32_t GetCriticalRate() const { return GetEffectiveValue(ParameterKind::CriticalRate); }
    virtual std::int32_t GetStrikePower() const { return GetEffectiveValue(ParameterKind::StrikePower); }
    // The conditions in force (GetEffectList).
    const ConditionList& GetConditions() { return GetEffectList(); }
    // The element ids of the unit's own attacks (combined list A).
    virtual IdList GetAttackElements() const { return GetCombinedListA(); }
    // Element id -> affinity code (1 double, 2 half, 3 and 402 none, 4 and 403 absorb): combined table A.
    virtual IdTable GetElementAffinities() const { return GetCombinedTableA(); }
    // Condition record id -> affinity (1 immune): combined table B.
    virtual IdTable GetStatusAffinities() const { return GetCombinedTableB(); }
    // The unit's own kinds (combined list B); the bonus kinds of a party member's weapon are list C.
    virtual IdList GetKinds() const { return GetCombinedListB(); }
    // Group id -> flag; a 1 under a group blocks the level-gated conditions of that group. Here value map B.
    virtual const IdTable& GetFlagMap() const { return valueMapB_; }
    // Whether recovery hurts the unit; no unit here says so.
    virtual bool IsHealingReversed() const { return false; }
    // Whether the unit's effect set takes the condition: here every condition.
    virtual bool AcceptsEffect(const ConditionRecord& /*record*/) const { return true; }

    // Set while the unit takes no part: it neither acts nor may be targeted.
    bool IsInactive() const { return inactive_; }
    void SetInactive(bool inactive) { inactive_ = inactive; }
    // Set when a change of MP left it at 0; the condition manager clears it.
    bool IsMpExhausted() const { return mpExhausted_; }
    void SetMpExhausted(bool exhausted) { mpExhausted_ = exhausted; }
    bool GetMpEmpty() const { return mpExhausted_; }
    void SetMpEmpty(bool empty) { mpExhausted_ = empty; }
    // The flag kept beside the MP-empty flag; nothing sets it yet.
    bool GetFlagAfterMpEmpty() const { return flagAfterMpEmpty_; }

protected:
    // Called after every change of the current HP, once the low-HP condition is in line.
    virtual void OnCurrentHpChanged() {}

private:
    std::int32_t currentHp_ = 0;
    std::int32_t currentMp_ = 0;
    std::array<std::int32_t, kParameterSlotCount> baseValues_{};
    std::int32_t baseAfterMaxMp_ = 0;
    std::int32_t baseAfterKind19_ = 0;
    std::int32_t baseFinal_ = 0;
    ConditionList conditions_;
    IdList baseListA_;
    IdTable baseTableA_;
    IdTable baseTableB_;
    IdList baseListB_;
    IdList baseListC_;
    std::array<std::int32_t, kParameterSlotCount> battleModifiers_{};
    IdList modifierListA_;
    IdTable modifierTableA_;
    IdTable modifierTableB_;
    IdList modifierListB_;
    IdList modifierListC_;
    IdTable valueMapA_;
    IdTable valueMapB_;
    std::map<std::int32_t, PairList> groupsByKey_;
    std::int32_t accumulatedValue_ = 0;
    bool traitA_ = false;
    bool traitB_ = false;
    bool inactive_ = false;
    bool mpExhausted_ = false;
    bool flagAfterMpEmpty_ = false;
};

}  // namespace game

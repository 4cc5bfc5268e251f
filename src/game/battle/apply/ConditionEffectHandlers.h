#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/core/EffectHandler.h"

namespace game {

class BattleUnit;
class ConditionRecord;

// The shared condition rules of the effect handlers. A target's guard table is its status affinities (by
// condition record id; code 1: the condition cannot land). A command whose int 21 condition group holds
// id 4 forces its conditions through guard codes. A target receives a condition it does not hold yet, or one
// that stacks (BattleUtility::CanAddCondition). Adding a condition appends the record to the target's list;
// outside a battle the condition rules settle it at once (ConditionRules::ResolveAddedCondition).
class ConditionHandlerRules {
public:
    ConditionHandlerRules() = delete;
    static std::int32_t GuardCode(const CharacterParameter& target, std::int32_t recordId);
    static bool IsForced(const MasterRecord* command);
    static bool CanReceive(const CharacterParameter& target, const ConditionRecord& record);
    // The receiving test, and the service hub's condition rules do not block the condition
    // (ConditionRuleHook::BlocksCondition).
    static bool CanInflict(const CharacterParameter* actor, const CharacterParameter& target,
                           const ConditionRecord& record);
    static void AddCondition(CharacterParameter& target, const ConditionRecord& record);
    // Whether the target's table holds the id with exactly the value: the element affinities (attribute
    // rates) and the status affinities (condition guards).
    static bool HasAttributeRate(const CharacterParameter& target, std::int32_t id, std::int32_t value);
    static bool HasConditionGuard(const CharacterParameter& target, std::int32_t id, std::int32_t value);
};

// The amount of the fixed-amount handlers, by parameter B, of the actor (A 1) or the target (other A): 1 its
// HP, 2 HP x C / 100, 3 HP / C, 4 C x max / 100, 5 max / C, 6 max - HP, 7 a draw of 0 to max / C (halved for
// target type 2), 8 max x the unit's secondary stat / 16, 9 HP x C / 10^(digits of C) (0 for C <= 0); any
// other B 0. Integer divisions truncate; formulas 3, 5 and 7 with C = 0 have no share to give and answer 0.
class FixedAmountFormula {
public:
    FixedAmountFormula() = delete;
    static std::int32_t Compute(const EffectHandler& handler, const CharacterParameter& actor,
                                const CharacterParameter& target);
};

// Drains HP (MP for parameter A 2): the formula rules' ability damage, at most what the target has; the
// actor gains the whole drained amount, while the secondary result (what is shown for the actor) is B percent
// of it.
class DrainEffectHandler : public EffectHandler {
public:
    void Apply() override;
    void ApplySecondary() override;

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;

private:
    void BuildSecondary();
};

// Inflicts the condition record of id A: B 1 lands without a roll; a guard code 1 misses unless the command
// forces it; a target that may not receive it misses; in battle, a condition the build variant's success
// roll (the service hub's condition chance rule) refuses misses unless the command forces it. A knock-out
// (condition 5) that the rules invert heals the target to its maximum instead.
class ConditionEffectHandler : public EffectHandler {
public:
    void Apply() override;
    void EvaluateInversion(const CharacterParameter* actor, const CharacterParameter* target,
                           const MasterRecord* command, const OwnedItem* extra,
                           const ConditionRecord* record);
    bool IsForcedInfliction() const { return forced_; }

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;

private:
    bool forced_ = false;
};

// As the condition handler while the result's value is 0; otherwise the value is taken off the target's HP.
class ConditionOrDamageEffectHandler : public ConditionEffectHandler {
public:
    void Apply() override;
};

// Inflicts every condition of the condition group A (table45, each row's condition taken as a record id)
// that the target may receive; B 1 lands them without a roll, otherwise the roll keeps those that landed.
class ConditionGroupEffectHandler : public EffectHandler {
public:
    void Apply() override;
    const std::vector<const ConditionRecord*>& GetPending() const { return pending_; }

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
    std::vector<std::int32_t> CandidateIds() const;
    std::vector<const ConditionRecord*> pending_;
};

class ConditionGroupOrDamageEffectHandler : public ConditionGroupEffectHandler {
public:
    void Apply() override;
};

// Effect kind 63: the group's conditions only on a target that already holds a condition of the key of the
// condition record C.
class ConditionGroupIfHeldEffectHandler : public ConditionGroupEffectHandler {
public:
    static constexpr std::int32_t kKind = 63;

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

// Inflicts condition A on a party member drawn among those able to take it; fewer than three candidates miss.
class RandomPartyConditionEffectHandler : public EffectHandler {
public:
    // The conditions that keep a member out of the draw: knocked out (5) and out of the battle (3).
    static constexpr std::int32_t kExcludedA = 5;
    static constexpr std::int32_t kExcludedB = 3;

    void Apply() override;
    BattleUnit* GetDrawnMember() const { return drawn_; }

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;

private:
    BattleUnit* drawn_ = nullptr;
};

// Damage of the fixed-amount formula; a foe guarded against the knock-out, or immune to fixed damage, is
// missed. HP never goes below 0.
class FixedDamageEffectHandler : public EffectHandler {
public:
    void Apply() override;

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

// Recovery of the fixed-amount formula, then the low-HP condition in line.
class FixedRecoveryEffectHandler : public EffectHandler {
public:
    void Apply() override;

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

}  // namespace game

#pragma once

#include <cstdint>

#include "game/battle/apply/EffectHandlers.h"

namespace game {

// The effect handler classes that change HP, MP and parameters. A parameter id is the id of a parameter
// record (table62), whose int 1 names the parameter kind of BattleUtility::AddToParameter.

// An attack computed while the actor's parameter A is B times its value (restored afterwards); its damage
// comes off the target's HP (not below 0) and the result's conditions the target is not guarded against are
// added as they stand.
class BoostedHitEffectHandler : public EffectHandler {
public:
    void Apply() override;

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

// Adds B to the target's parameter A; the standard calculation decides whether it lands.
class AddParameterEffectHandler : public StandardEffectHandler {
public:
    void Apply() override;
};

// Adds a draw of B to C (inclusive) to the target's parameter A; the standard calculation decides whether it
// lands.
class RandomParameterEffectHandler : public StandardEffectHandler {
public:
    void Apply() override;
};

// An attack whose amount is at most what the receiving side misses of its maximum: the actor's MP for A 2;
// otherwise the target's HP when its recovery works in reverse, else the actor's HP. Nothing missing gives
// "no change" (kind 3, 0); an MP hit is MP damage (kind 5). Only the target changes.
class CappedDrainEffectHandler : public EffectHandler {
public:
    void Apply() override;

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

// A hit that changes nothing.
class PlainHitEffectHandler : public EffectHandler {
protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

// A change of parameter B on a target holding the condition record C (others are missed): the level
// formula for A 1, else the keyed formula; B 2 makes it an HP recovery, B 3 or 20 an MP recovery.
class ConditionalParameterEffectHandler : public EffectHandler {
public:
    void Apply() override;

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
    // The recovery kinds of B 2 (HP) and 3 or 20 (MP) on a result that did not miss.
    void MarkRecovery();
};

// A change of parameter B with the calculation's first value set to C, as the conditional change but on any
// target.
class ParameterChangeEffectHandler : public ConditionalParameterEffectHandler {
public:
    // The inverted state: while the battle runs, the service hub's parameter rule (ParameterRuleHook); clear
    // otherwise.
    void ComputeInverted(const CharacterParameter* actor, const CharacterParameter* target,
                         const MasterRecord* command, const OwnedItem* extra);

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

// HP recovery of the fixed-amount formula. With B 4 the amount is not held to the damage cap, except on a
// foe whose recovery works in reverse.
class HpChangeEffectHandler : public EffectHandler {
public:
    void Apply() override;

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

// Sets the target's HP: A 1 to B, A 2 to max(1, B / C x HP), A 3 to a draw of B to C; any other A to 0.
class SetHpEffectHandler : public EffectHandler {
public:
    void Apply() override;
    std::int32_t ComputeNewHp(const CharacterParameter& target) const;

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

// Ends the battle: the outcome judge's re-fight outcome (5), at the calculation and again when applied.
class BattleEndEffectHandler : public EffectHandler {
public:
    void Apply() override;

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

// The parameter calculation whose amount goes to HP (MP for A 2): added for a recovery (kind 4), taken off
// otherwise.
class RecoveryHandler : public ParameterEffectHandler {
public:
    void Apply() override;
};

// An item's restore in battle, as outside it: the effect's first parameter in points of one parameter back,
// through the battle's fixed recovery (a fallen target misses); HP restores bring the low-HP condition in
// line.
class ItemRestoreEffectHandler : public EffectHandler {
public:
    void Apply() override;

protected:
    // The parameter kind of BattleUtility::AddToParameter it restores (2 HP, 3 MP).
    explicit ItemRestoreEffectHandler(std::int32_t parameterKind) : parameterKind_(parameterKind) {}
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;

private:
    std::int32_t parameterKind_;
};

// The items' MP restore (their kind 2): A points of MP (Mana Draught).
class MpRestoreEffectHandler : public ItemRestoreEffectHandler {
public:
    static constexpr std::int32_t kKind = 2;
    MpRestoreEffectHandler();
};

// The items' HP restore: A points of HP, what the items' restoring kind (1) gives outside battle, where the
// battle's kind 1 is the ability formula (Herb Tonic). Battle effect kind 8, which the game's own kinds leave
// free.
class HpRestoreEffectHandler : public ItemRestoreEffectHandler {
public:
    static constexpr std::int32_t kKind = 8;
    HpRestoreEffectHandler();
};

// The recovery handler with its calculation flag 1.
class FlaggedRecoveryHandler : public RecoveryHandler {
protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

// The capped parameter calculation with the recovery handler's apply step.
class CappedRecoveryHandler : public CappedParameterHandler {
public:
    void Apply() override;
};

// Swaps current HP and MP between actor and target, each clamped to its holder's maxima; no result.
class HpMpSwapHandler : public EffectHandler {
public:
    void Apply() override;
};

// The standard calculation; applied, one entry of each condition the condition group A names leaves the
// target, then every parameter is clamped to its limits again.
class ConditionCureHandler : public StandardEffectHandler {
public:
    void Apply() override;
};

// A status-only result carrying a computed value, taken off the target's HP (not below 0).
class FixedValueDamageHandler : public StatusOnlyHandler {
public:
    void Apply() override;
};

// The plain calculation; applied, its value comes off the target's HP (nothing for the kind-4 and kind-16
// commands of an actor holding the fixed item in its hand) and its conditions are added.
class DamageConditionHandler : public PlainEffectHandler {
public:
    void Apply() override;
};

// The plain calculation with a second product; applied, the value comes off the target's HP, the main and
// the second product's conditions are added, and the second product's record ids are noted on the target's
// unit (BattleUnit::AddConditionId).
class SpreadingConditionHandler : public PlainWithSecondaryHandler {
public:
    void Apply() override;
};

}  // namespace game

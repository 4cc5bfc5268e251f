#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/core/EffectHandler.h"

namespace game {

class BattleFormulaRules;

// The calculation steps the effect handler classes share. Each first stores the target and has the running
// variant's formula rules (BattleRulesRegistry) set up with the actor, the target, the first command and
// the first used item; the result is then what the step names.

// The formula rules of the running variant; none selected is a NullReferenceException.
BattleFormulaRules& CurrentFormulaRules();

// The roll of one condition, 0 being a plain hit roll (BattleFormulaRules::TryInflictCondition (0)).
class StandardEffectHandler : public EffectHandler {
protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

// As the standard step; the command and the used item are kept as well.
class StandardWithSourcesHandler : public StandardEffectHandler {
protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

// The plain product of the formula rules; the rules name no such value, so it is a hit of 0. With
// parameter A 1 the result is set again with sub value 0 and without the over-cap switch.
class PlainEffectHandler : public EffectHandler {
protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

// As the plain step, keeping a second product for the apply step (a hit of 0 as well).
class PlainWithSecondaryHandler : public PlainEffectHandler {
public:
    const BasicActionResult* GetSecondProduct() const { return secondProduct_.get(); }

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;

private:
    std::unique_ptr<BasicActionResult> secondProduct_;
};

// A result of kind 0 and value 0 (BattleFormulaRules::MakeResult (0)).
class StatusOnlyHandler : public EffectHandler {
protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

// The ability damage of the prepared case with parameter B as its modifier
// (BattleFormulaRules::CalcAbilityDamageEx (B, 0, flag)); the flag is 0 unless a class sets it.
class ParameterEffectHandler : public EffectHandler {
protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
    // A hit on MP (parameter A 2) becomes an MP result (kind 5).
    void MarkMpResult();
    std::int32_t flag = 0;
};

// The parameter step, then: the amount stays within what the owner misses of its maximum (MP for parameter A
// 2, else HP; the owner is the target when its recovery works in reverse, else the actor); nothing missing
// gives "no change" (kind 3, 0). A hit on MP becomes an MP result.
class CappedParameterHandler : public ParameterEffectHandler {
public:
    // The cap and the MP rule on the result as it stands.
    void ApplyCap(const CharacterParameter& actor, const CharacterParameter& target);

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

// The parameter step with only the MP rule of the capped step.
class UncappedParameterHandler : public ParameterEffectHandler {
protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

// Conditions gated by level: the limit is two thirds of the actor's level (single precision, truncated); a
// target whose base level is below it rolls the conditions `table46` links to parameter A (its int 2 of
// every row whose int 1 is A, in table order); any other target is missed. Applied, the records of those ids
// join the target's conditions, unless the target's flag map holds 1 under A; an id without a condition
// record is a DataNotFoundException naming it, and the target's conditions stay as they were.
class LevelGatedConditionHandler : public EffectHandler {
public:
    void Apply() override;
    static std::int32_t LimitFor(std::int32_t actorLevel);
    const std::vector<std::int32_t>& GetConditionIds() const { return ids_; }

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;

private:
    std::vector<std::int32_t> ids_;
};

// Effect kind 49: the effect set of parameter B (for the target types 2, 4 and 5) or of parameter A gives up
// to two further handlers. The first is set up and gives the result; the second is set up only when the
// first did not miss, and its conditions join the result. No such set: a miss. Its apply step applies both
// in order; it ignores evasion when one of the two would.
class ChainedEffectHandler : public EffectHandler {
public:
    static constexpr std::int32_t kKind = 49;

    void Setup(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
               const OwnedItem* extra) override;
    void Apply() override;
    bool IgnoresEvasion() const override;
    const std::vector<std::unique_ptr<EffectHandler>>& GetSubHandlers() const { return subHandlers_; }

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;

private:
    std::int32_t OwnSetId() const;
    std::vector<std::unique_ptr<EffectHandler>> subHandlers_;
};

// The target is left with 1 to 9 HP: a roll of 1 to 9 is taken off the target's current HP as damage (past
// the damage cap); a target that would be left with nothing is missed. Each roll is written to the battle
// log. Its apply step takes the damage off the target's HP (not below 0).
class RandomRemainingHpHandler : public EffectHandler {
public:
    void Apply() override;

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/time/DefaultBattleRules.h"

namespace game {

class BattleAction;
class BattleSystemBase;
class BattleUnit;
class ConditionRecord;
class MasterRecord;
struct ResultCandidate;

// Build variant 6's battle rules, over the neutral ones: what an ability costs, the extra strikes of a
// doubled or quadrupled attack and the chain condition the foes hold while a chain runs, the result overrides
// of two abilities and the variant's fixed ids. Stateless; the battle reaches it through VariantSelectorD
// (GameBattleRuleSetProvider offers it in variant 6).
//
// Chain marks (the action's follow-up mode): 1 the first action of a chain, 2 a middle extra strike, 3 the
// final one. Strike kinds (the action's mode value): 1 a middle strike, 2 the final one, 12 the single
// off-hand strike.
class GameBattleRuleSet : public DefaultBattleRules {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kChainFirst = 1;
    static constexpr std::int32_t kChainMiddle = 2;
    static constexpr std::int32_t kChainFinal = 3;
    static constexpr std::int32_t kStrikeMiddle = 1;
    static constexpr std::int32_t kStrikeFinal = 2;
    static constexpr std::int32_t kStrikeOffHand = 12;
    // The condition every able foe holds while a strike chain runs.
    static constexpr std::int32_t kChainCondition = 74;
    // The condition under which a disabled actor's chain is still ended by a quadrupled waiting action.
    static constexpr std::int32_t kQuadChainCondition = 680;
    // The battle-wide effect id the variant adds.
    static constexpr std::int32_t kExtraEffectId = 3;

    static std::unique_ptr<GameBattleRuleSet> Create();

    std::int32_t GetVariantNumber() const override { return kVariantId; }
    // By the configuration's rule variant flag: 0 the gauge system whose clock runs at 0.75
    // (BattleTimeSystemB), 1 the turn-order system, any other value none. The log names the rule set the
    // battle runs with and its time system.
    std::shared_ptr<BattleSystemBase> CreateTimeSystem() const override;
    // The chain start and end the task factory runs around an action's strikes.
    void AfterAdjust() const override { AddCondition74ToEnemies(); }
    void OnUnadjustedAction() const override { RemoveCondition74FromEnemies(); }
    // The same two operations at a chained strike's or a combo's start and end.
    void OnChainStart() const override { AddCondition74ToEnemies(); }
    void OnChainEnd() const override { RemoveCondition74FromEnemies(); }

    // --- costs and hands ------------------------------------------------------------------------------
    // The ability's int 2 names the currency (0 MP), its record value the cost. A foe pays MP from its own
    // parameters and anything else always; a party member pays MP at the variant's cost and another
    // currency from its count of that charge kind. A party member without a count for the currency cannot
    // pay (logged, naming it). A unit without parameters of its kind always can.
    bool CanPayCost(const BattleUnit& unit, const MasterRecord& ability) const;
    // The id of the item in hand slot 1 (firstHand) or 2 of a party unit; 0 for an empty hand or a foe.
    std::int32_t GetHandItemId(const BattleUnit& unit, bool firstHand) const;
    // Accessory slot 5 or 6 holds item 112 and both hands hold something not of hand kind 2.
    bool CanDualWield(const BattleUnit& unit) const;
    // A party unit whose accessory slot 5 or 6 holds item 114 (120).
    bool HasItem114(const BattleUnit& unit) const;
    bool HasItem120(const BattleUnit& unit) const;

    // --- strike chains --------------------------------------------------------------------------------
    // Every foe able to act that lacks the chain condition gets it; the end takes it from every able foe.
    void AddCondition74ToEnemies() const;
    void RemoveCondition74FromEnemies() const;
    // When the actor's repeats are doubled (DoublesRepeats), the repeat count becomes 2; quadrupled
    // (QuadruplesRepeats): it is multiplied by 4. Each answers whether it applied.
    bool ApplyDoubleRepeat(BattleAction& action) const;
    bool ApplyQuadRepeat(BattleAction& action) const;
    // The extra strikes of an action of kind 0: quad alone 3 more in the striking hand, dual and quad 7 more
    // alternating hands, dual alone one off-hand strike; the action becomes the chain's first. With finish,
    // the chain starts (kind 0 with a flag) or, for a final strike, ends. A missing ability uses ability
    // record 1 and command record 1 (the table records of those ids).
    void ExpandStrikes(BattleAction& action, const MasterRecord* command, const MasterRecord* ability,
                       bool handFlag, bool dual, bool quad, std::int32_t sourceValue, bool finish) const;
    // The action's repeat count made into strikes: repeat count - 1 extra actions queued after it, each of
    // kind 1 with the one ability, marked middle or final; dual alone gives off-hand strikes. Without ability
    // or command the repeat count becomes 1 and nothing is queued.
    void ExpandRepeats(BattleAction& action, const MasterRecord* ability, const MasterRecord* command,
                       bool dual, bool quad) const;
    // Ends the chain when the actor can no longer strike and a waiting action would take over: a disabled
    // actor (chain mark below 2) with a doubled action waiting, or an actor holding condition 680 (chain
    // mark at most 1) with a quadrupled one. The waiting actions are only tested: their repeat counts change
    // when they are expanded, not here.
    void EndChainIfBlocked(const BattleAction& action) const;

    // --- results and records --------------------------------------------------------------------------
    // The result an action task applies: the first, except for abilities 158 (the first with entry flag 1,
    // each target's entry taking the value of its first record's result; the first untouched when none is
    // flagged) and 138 (the first with entry flag 1, even none; each target but the actor recovers 9999).
    // Null for an empty list.
    ResultCandidate* SelectResult(const BattleAction& action, std::vector<ResultCandidate>& results) const;
    // A record whose int 1 is 659 stands for the record of id 5 of its own table; any other record (or one
    // whose table has no record 5) is itself.
    const MasterRecord* SubstituteRecord(const MasterRecord* record) const;
    // The condition a party member receives in place of the inflicted one: the record's substitute, so a
    // condition of condition id 659 arrives as condition record 5.
    const ConditionRecord& MapCondition(const ConditionRecord& record) const override;
    // The battle-wide effects the battle's end removes: the variant's own, 3.
    std::vector<std::int32_t> GetEndOfBattleEffectIds() const override { return GetExtraIds(); }

    // --- fixed ids ------------------------------------------------------------------------------------
    static bool IsSpecialId(std::int32_t id) { return id == 710 || id == 712 || id == 713; }
    static std::vector<std::int32_t> GetExtraIds() { return {kExtraEffectId}; }
    static std::int32_t GetFixedValue() { return 350; }
    static bool GetFixedAnswer() { return true; }
    static bool IsId1455(std::int32_t id) { return id == 1455; }
    // The first ability is 156; is 6.
    static bool IsGroupBAbility(const BattleAction& action);
    static bool IsAbility6(const BattleAction& action);
    // The record's int 4 is 4 or 16.
    static bool IsKindD(const MasterRecord* record);
    // Kind 2 on a unit of master record 12, 14, 15 or 18.
    static bool IsKind2ListedUnit(std::int32_t kind, const BattleUnit* unit);
};

}  // namespace game

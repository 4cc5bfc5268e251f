/*
 * Handles the removal of one condition record in two phases: Calculate decides the outcome, and
 * Apply changes the target. Calculate first stores whether this is the deadly case in the reversal
 * exemption flag, and Apply branches on that flag, so Calculate has to run first. In the deadly
 * case the result's value is what leaves the target's HP, while in the ordinary case the result
 * only reports and the list is changed from parameter A.
 */
#include "game/battle/apply/ConditionRemovalEffectHandler.h"

#include "game/battle/apply/ConditionRemovalRules.h"
#include "game/battle/apply/EffectHandlers.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

constexpr std::int32_t kSpecialCureVariant = 6;
constexpr std::int32_t kRemovalGuarded = 1;

}  // namespace

bool ConditionRemovalEffectHandler::ComputeInverted(const CharacterParameter* target, std::int32_t recordId,
                                                    const OwnedItem* extra) {
    // The foe-with-item test stands apart from the record's kind, so through item 10 the removal
    // of a record of another kind also becomes a blow on a reversed foe.
    return ConditionRemovalRules::IsReversedTarget(target) &&
           (ConditionRemovalRules::IsKnockOutRecord(recordId) ||
            (ConditionRemovalRules::IsEnemyStatus(target) && ConditionRemovalRules::IsStrikingItem(extra)));
}

void ConditionRemovalEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                              const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    const std::int32_t a = GetParameterA();
    SetReversalExempt(ComputeInverted(target, a, extra));
    if (IsReversalExempt()) {
        // Key 100 is looked up first because its code 1 sets the guard for A aside. With {A:1} the
        // blow misses; with {A:1, 100:1} guardA becomes 0 and a target with HP left is struck.
        const bool masterGuard = ConditionRemovalRules::GuardCode(
                                     *target, ConditionRemovalRules::kMasterGuardKey) == kRemovalGuarded;
        const std::int32_t guardA = masterGuard ? 0 : ConditionRemovalRules::GuardCode(*target, a);
        const bool strikesAnyway =
            ConditionRemovalRules::IsEnemyStatus(target) && ConditionRemovalRules::IsStrikingItem(extra);
        if ((target->GetCurrentHp() >= 1 && guardA != kRemovalGuarded) || strikesAnyway)
            ConditionRemovalRules::TakeDeadlyBlow(rules, *target, Result());
        else
            TakeResult(rules.MakeResult(BasicActionResult::Miss));
        // Leaving here keeps the deadly outcome away from the silent-command override at the end.
        return;
    }
    const bool holds = ConditionRemovalRules::Holds(*target, a);
    // This case asks for a target without the record, so item 10 on a holder still falls through
    // to the plain hit.
    if (ConfigManager::GetVariantId() == kSpecialCureVariant &&
        ConditionRemovalRules::IsStrikingItem(extra) && !holds)
        TakeResult(rules.CalcEighthMpRecovery());
    else if (holds)
        TakeResult(rules.MakeResult(BasicActionResult::Hit));
    else
        TakeResult(rules.TryKnockOut(a));
    // This comes last to replace whichever result was chosen above. Apply reads only the flag and
    // parameter A in the ordinary case, so the record still leaves the list.
    if (ColumnOr0(command, 0) == ConditionRemovalRules::kSilentCommandId)
        TakeResult(rules.MakeResult(BasicActionResult::RecordList));
}

void ConditionRemovalEffectHandler::Apply() {
    if (IsReversalExempt())
        ConditionRemovalRules::ApplyDeadlyBlow(*GetTarget(), Result());
    else
        ConditionRemovalRules::RemoveFirst(*GetTarget(), GetParameterA());
}

}  // namespace game

/*
 * Works out an effect through the formula rules with the command's hook informed, then changes the
 * target's conditions, HP and MP to match. Calculate stores the target and the result in the
 * handler, and Apply reads both back, so it must follow a calculation.
 */
#include "game/battle/apply/CommandHookEffectHandler.h"

#include <algorithm>

#include "game/battle/apply/EffectHandlers.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/data/hooks/CommandHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CharacterParameter.h"

namespace game {

namespace {

constexpr std::int32_t kHookHpKind = 2;
constexpr std::int32_t kHookMpKind = 3;

}  // namespace

void CommandHookEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                         const MasterRecord* command, const OwnedItem* extra) {
    // The hook must know the command before the keyed effect is calculated below, and the rules
    // need their Init first as well.
    ServiceHub::Instance().GetSideHook<CommandHook>().SetCommandRecord(command);
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    TakeResult(rules.CalcKeyedEffect());
}

void CommandHookEffectHandler::ApplyStandardChange() {
    CharacterParameter& target = *GetTarget();
    const BasicActionResult& result = Result();
    const std::int32_t kind = result.GetKind();
    const std::int32_t value = result.GetValue(false);
    bool recovery = kind == BasicActionResult::Recovery || kind == BasicActionResult::MpRecovery;
    if (kind == BasicActionResult::Hit) {
        // Entries that are not condition records are ignored. The record pointer itself is
        // appended without a check for one already held, so a condition can stand in the list
        // twice.
        for (const MasterRecord* entry : result.GetList())
            if (const auto* condition = dynamic_cast<const ConditionRecord*>(entry))
                target.Conditions().push_back(condition);
    } else if (kind == BasicActionResult::NeverDisplayed) {
        for (const MasterRecord* entry : result.GetList()) {
            const auto* condition = dynamic_cast<const ConditionRecord*>(entry);
            if (condition == nullptr)
                continue;
            // Removes every occurrence of the record. The recovery flag is set by a condition
            // record being in the result's list, even if the target did not hold it.
            std::erase(target.Conditions(), condition);
            recovery = true;
        }
    }
    const bool onMp = kind == BasicActionResult::MpDamage || kind == BasicActionResult::MpRecovery;
    // An MP damage of 30 adds -30 to MP, and a hit of 30 adds -30 to HP after its conditions. A
    // removal of 30 that listed a condition adds 30 to HP.
    BattleUtility::AddToParameter(&target, onMp ? kHookMpKind : kHookHpKind, recovery ? value : -value);
    // Independent of the first change: 40 HP damage with a second MP recovery of 10 takes 40 HP
    // and gives 10 MP.
    if (result.GetSecondKind() == BasicActionResult::MpRecovery)
        BattleUtility::AddToParameter(&target, kHookMpKind, result.GetSecondValue(true));
}

void CommandHookEffectHandler::Apply() {
    ApplyStandardChange();
}

}  // namespace game

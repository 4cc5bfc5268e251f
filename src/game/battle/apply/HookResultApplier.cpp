/*
 * Runs an action's compute, show, react and wait steps through the command hook, mixed with the
 * steps of the standard applier. Begin gives the hook the command record and the action;
 * ComputeAllResults lets it write into the bound result tables before the standard computation
 * gets its turn; ShowResult and React then work from those tables. The hook comes from the shared
 * hub at each call, so nothing about it is stored here.
 */
#include "game/battle/apply/HookResultApplier.h"

#include "engine/core/Errors.h"
#include "game/battle/core/BattleActionRules.h"
#include "game/battle/core/BattleRules.h"
#include "game/data/hooks/CommandHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/ActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/CalcInfo.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

namespace {

const CommandHook& Hook() {
    return ServiceHub::Instance().GetSideHook<CommandHook>();
}

}  // namespace

// A source entry decides alone: if it has neither a weapon nor an armour record the key is empty,
// and the command's text is not tried.
std::string HookResultApplier::GetKey() const {
    if (const auto& entry = GetSourceEntry()) {
        if (const MasterRecord* weapon = entry->GetKindTwoDetail())
            return weapon->GetString0();
        if (const MasterRecord* armour = entry->GetKindThreeDetail())
            return armour->GetString0();
        return {};
    }
    const BattleAction* action = GetAction();
    const MasterRecord* command = action != nullptr ? action->GetFirstCommand() : nullptr;
    return command != nullptr ? command->GetString0() : std::string();
}

void HookResultApplier::Begin() {
    BattleAction& action = RequireAction("HookResultApplier::Begin");
    Hook().SetCommandRecord(action.GetFirstCommand());
    Hook().Setup(action);
}

void HookResultApplier::Notify() {
    Hook().Prepare(RequireAction("HookResultApplier::Notify"), GetKey());
}

bool HookResultApplier::Query() const {
    return Hook().Query(RequireAction("HookResultApplier::Query"), GetKey());
}

void HookResultApplier::ShowSecond() {
    StandardResultApplier::ShowSecond();
    Notify();
}

void HookResultApplier::React(BattleUnit* actor, BattleUnit* target) {
    static const ResultMap kNone;
    // Without secondary results an empty map is passed on; the main results are dereferenced
    // untested, so they must be bound by now.
    const ResultMap& secondary = GetSecondaryResults() != nullptr ? *GetSecondaryResults() : kNone;
    Hook().Commit(actor, target, *GetResults(), secondary, GetKey());
}

void HookResultApplier::ComputeAllResults() {
    BattleAction& action = RequireAction("HookResultApplier::ComputeAllResults");
    if (GetResults() == nullptr || GetSecondaryResults() == nullptr)
        throw eng::NullReferenceException("HookResultApplier::ComputeAllResults: the applier is not bound");
    const MasterRecord* command = action.GetFirstCommand();
    const std::string key = GetKey();
    // Set again although Begin did so, so that Apply works with this action's command whatever the
    // shared hook was given in between.
    Hook().SetCommandRecord(command);
    Hook().Apply(action, *GetResults(), *GetSecondaryResults(), key);
    const bool variant6 = Hook().GetVariantId() == 6;
    if (GetResults()->empty()) {
        const bool staysEmpty = variant6 && command != nullptr && command->GetId() == kEmptyCommandId &&
                                command->GetInt(kEmptyMarkColumn) == kEmptyMarkValue;
        if (!staysEmpty)
            StandardResultApplier::ComputeAllResults();
    } else if (variant6) {
        // Results the hook made bypass the standard computation, so in variant 6 their handlers
        // are set up here.
        SetupHandlersForResults();
    }
    // Comes last so that it adjusts the final main results, whichever side computed them.
    BattleRules::Current().AdjustHookResults(*GetResults(), action, key);
}

void HookResultApplier::ShowResult(BattleUnit* unit, bool flag) {
    const ActionResult* result = FindResult(unit);
    if (result == nullptr)
        return;
    // Only kind 0 can have its number hidden by the battle rules. The hook's Finish follows either
    // way, but not for a unit without a result.
    const std::int32_t status = result->GetKind();
    if (status != 0 ||
        !BattleRules::Current().HidesDamageNumber(RequireAction("HookResultApplier::ShowResult")))
        ShowNumber(unit, result->GetValue(true), status, flag);
    Hook().Finish(GetKey());
}

bool HookResultApplier::IsDisplayFinished() {
    if (!StandardResultApplier::IsDisplayFinished())
        return false;
    // Asked only once the standard display is over; until then the hook's Update is not called.
    return Hook().Update();
}

CalcInfo HookResultApplier::BuildCalcInfo(BattleUnit* target) {
    CalcInfo info = StandardResultApplier::BuildCalcInfo(target);
    info.usesOwnClass = BattleActionRules::UsesOwnClass(RequireAction("HookResultApplier::BuildCalcInfo"));
    return info;
}

}  // namespace game

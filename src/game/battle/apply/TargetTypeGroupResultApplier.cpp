/*
 * Passes an action's result work on to the appliers of another effect set, picked by the action's
 * target type. Prepare builds that list and binds it to this applier's own tables; the apply, show
 * and poll steps then walk it in order. Until Prepare has run the list is empty, so the walks do
 * nothing and the polls answer true. The two follow-entry methods leave that list alone and hand
 * the caller freshly made appliers instead.
 */
#include "game/battle/apply/TargetTypeGroupResultApplier.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "game/battle/core/ActionTaskProvider.h"
#include "game/battle/core/EffectHandler.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

const EffectSetRecord* TargetTypeGroupResultApplier::GetEffectSet(std::int32_t targetType) const {
    const bool wide = targetType == BattleAction::kWholeParty ||
                      targetType == BattleAction::kWholeEnemySide || targetType == BattleAction::kBothSides;
    return RecordLookup::Find<EffectSetRecord>(wide ? GetParameterB() : GetParameterA());
}

void TargetTypeGroupResultApplier::Prepare() {
    BattleAction& action = RequireAction("TargetTypeGroupResultApplier::Prepare");
    const EffectSetRecord* set = GetEffectSet(action.targetType);
    // A set that was not found asks for the appliers of id 0 instead of failing. The list is
    // replaced whole, so a second Prepare drops the earlier sub-appliers.
    subAppliers_ = ActionTaskProvider::GetResultAppliers(set == nullptr ? 0 : set->GetId());
    // Each is bound as the action's own appliers are: its tables, then its own set-up (a drain decodes its
    // mode and remembers its targets' values there), before the first one computes the results.
    for (auto& applier : subAppliers_) {
        applier->Setup(action, GetResults(), GetSecondaryResults());
        applier->Init();
    }
    // The others do not get their Prepare from here: what they need before Start has to come from
    // their Init or from the shared tables.
    if (!subAppliers_.empty())
        subAppliers_.front()->Prepare();
}

void TargetTypeGroupResultApplier::Start() {
    for (auto& applier : subAppliers_)
        applier->Start();
}

void TargetTypeGroupResultApplier::ShowFirst() {
    for (auto& applier : subAppliers_)
        applier->ShowFirst();
}

void TargetTypeGroupResultApplier::ShowSecond() {
    for (auto& applier : subAppliers_)
        applier->ShowSecond();
}

bool TargetTypeGroupResultApplier::IsHitFrameReached() const {
    return std::all_of(subAppliers_.begin(), subAppliers_.end(),
                       [](const auto& applier) { return applier->IsHitFrameReached(); });
}

bool TargetTypeGroupResultApplier::IsDone() {
    // A sub-applier without a done test counts as done. The walk stops at the first one still
    // busy, so with the second of three unfinished the third is not polled in that call.
    return std::all_of(subAppliers_.begin(), subAppliers_.end(),
                       [](const auto& applier) { return !applier->HasDoneTest() || applier->IsDone(); });
}

bool TargetTypeGroupResultApplier::IsEnded() const {
    return std::all_of(subAppliers_.begin(), subAppliers_.end(),
                       [](const auto& applier) { return !applier->HasEndTest() || applier->IsEnded(); });
}

ActionResultHandler::EntryList TargetTypeGroupResultApplier::GetCommandFollowEntries(BattleAction& action) {
    EntryList list;
    for (auto& applier : ActionTaskProvider::GetResultAppliersForRecord(action.GetFirstCommand())) {
        if (dynamic_cast<const TargetTypeGroupResultApplier*>(applier.get()) != nullptr)
            continue;
        // Asked before the move below, which leaves the pointer empty. A set of A and B where A
        // brings A1 gives A, A1, B.
        EntryList further = applier->GetCommandFollowEntries(action);
        list.push_back(std::move(applier));
        for (auto& extra : further)
            list.push_back(std::move(extra));
    }
    return list;
}

// Changes the action as well as answering a list: whoever reads the action's first command
// afterwards sees the item's command.
ActionResultHandler::EntryList TargetTypeGroupResultApplier::GetItemFollowEntries(BattleAction& action) {
    const OwnedItem* item = action.GetFirstItem();
    if (item == nullptr)
        return {};
    std::int32_t commandId = 0;
    if (item->GetKindTwoDetail() != nullptr)
        commandId = EffectHandler::ColumnOr0(item->GetKindTwoDetail(), kItemPrimaryCommandColumn);
    else if (item->GetKindThreeDetail() != nullptr)
        commandId = EffectHandler::ColumnOr0(item->GetKindThreeDetail(), kItemSecondaryCommandColumn);
    else
        return ActionTaskProvider::GetResultAppliersForItem(item);
    const MasterRecord* command = RecordLookup::Find<AbilityRecord>(commandId);
    // A list of its own: copies of the action share the one they were made with.
    action.commands = std::make_shared<BattleAction::CommandList>();
    // When no command was found the new list stays empty, so the action's earlier commands are
    // gone in that case too.
    if (command != nullptr)
        action.commands->push_back(command);
    return ActionTaskProvider::GetResultAppliersForRecord(command);
}

}  // namespace game

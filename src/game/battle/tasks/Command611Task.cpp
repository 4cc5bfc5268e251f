#include "game/battle/tasks/Command611Task.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/effects/EffectPrefabHolder.h"
#include "game/data/master/BattleGraphicRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/rules/ActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

namespace {

constexpr std::int32_t kMissResult = 2;

}  // namespace

void Command611Task::OnCastEnter() {
    const BattleAction& action = RequireAction("Command611Task::OnCastEnter");
    const BattleUnit* first = action.targets.empty() ? nullptr : action.targets.front();
    if (first != nullptr && !first->IsPartyUnit() && first->GetUnitRecord() != nullptr)
        prefabRecordId = first->GetUnitRecord()->GetInt(kPrefabColumn);
    BattleActionTask::OnCastEnter();
}

void Command611Task::OnBeforeHit() {
    const BattleAction& action = RequireAction("Command611Task::OnBeforeHit");
    const BattleGraphicRecord* record = RecordLookup::Find<BattleGraphicRecord>(prefabRecordId);
    // The follow-up unit's result: a miss shows no object. Without a follow-up unit or its result the
    // object shows.
    std::int32_t resultKind = 0;
    if (!action.hitUnits.empty())
        if (const ResultMap* results = GetEffectResults()) {
            const auto found = results->find(action.hitUnits.front());
            if (found != results->end() && found->second != nullptr)
                resultKind = found->second->GetKind();
        }
    eng::GameObject* effect = effectTable->GetMainEffectAsset();
    EffectPrefabHolder* holder =
        effect == nullptr ? nullptr : effect->GetComponentInChildren<EffectPrefabHolder>(true);
    if (record != nullptr && resultKind != kMissResult && holder != nullptr) {
        const BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
        holder->Hold(spawner == nullptr ? nullptr : spawner->LoadPrefab(*record));
        if (prefabRecordId == kRaisedRecordA || prefabRecordId == kRaisedRecordB) {
            eng::Transform* place = holder->transform();
            eng::Vector3 position = place->localPosition();
            position.y += kRaise;
            place->set_localPosition(position);
        }
    }
    BattleActionTask::OnBeforeHit();
}

}  // namespace game

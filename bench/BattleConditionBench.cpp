// The battle's share of a frame with a condition behaviour on every unit: one BattleController::UpdateBattle
// in the running state, then the condition manager's frame work (every behaviour updated, the units brought
// in line and their behaviours refreshed), four party units and nine foes, each with a timed condition that
// does not run out. Reported as logic frames per second (the frame budget is 16.7 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace {

std::unique_ptr<game::BattleUnitStatus> Standing() {
    auto status = std::make_unique<game::BattleUnitStatus>();
    status->SetBaseValue(game::ParameterKind::MaxHp, 100);
    status->SetCurrentHp(100);
    return status;
}

// A condition record 1 of condition 60 whose timed rule (7) waits 100000 seconds.
std::unique_ptr<game::ConditionRecord> TimedCondition() {
    std::string line;
    bool first = true;
    for (const game::ColumnDeclaration& column : game::ConditionRecord::Columns().columns()) {
        if (!first)
            line += ',';
        first = false;
        if (column.kind != game::ColumnKind::Int)
            continue;
        const int values[] = {1, 60, 0, 0, 0, 0, 0, 7, 100000};
        line += std::to_string(column.index < 9 ? values[column.index] : 0);
    }
    std::unique_ptr<game::MasterRecord> record = game::ConditionRecord().CreateFromLine(line);
    return std::unique_ptr<game::ConditionRecord>(static_cast<game::ConditionRecord*>(record.release()));
}

void BM_BattleFrameWithConditionBehaviours(benchmark::State& state) {
    eng::EngineHost host;
    game::BattleManager& battle = game::BattleManager::Instance();
    eng::GameObject* scene = eng::GameObject::Create("battle scene");
    battle.Setup(eng::Ref<eng::Object>(scene), nullptr);
    battle.StartEncounter(nullptr, false);
    const std::unique_ptr<game::ConditionRecord> condition = TimedCondition();
    std::vector<std::unique_ptr<game::BattleUnit>> units;
    for (int slot = 0; slot < 13; ++slot) {
        units.push_back(std::make_unique<game::EnemyBattleUnit>(nullptr, Standing()));
        game::BattleUnit& unit = *units.back();
        unit.SetSlotIndex(slot < 4 ? slot : slot - 3);
        if (slot < 4)
            battle.GetRoster().PartyUnits().push_back(&unit);
        else
            battle.GetRoster().AddEnemyUnit(&unit);
        unit.GetParameters()->Conditions().push_back(condition.get());
        auto behaviour = std::make_shared<game::IdBehaviourBase>();
        behaviour->Init(&unit, condition.get());
        unit.ConditionBehaviours().push_back(behaviour);
    }
    auto* controller = scene->AddComponent<game::BattleController>();
    controller->BuildStateMachine();
    controller->ChangeState(game::BattleController::kRunning);
    game::BattleConditionManager& conditions = battle.GetConditionManager();
    for (auto _ : state) {
        controller->UpdateBattle();
        conditions.UpdateAllBehaviours();
        conditions.TickAll();
        conditions.RefreshAllBehaviours();
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(controller->CurrentKey());
    battle.GetRoster().Clear();
}
BENCHMARK(BM_BattleFrameWithConditionBehaviours);

}  // namespace

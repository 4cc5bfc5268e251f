// The battle's share of a frame: one BattleController::UpdateBattle in the running state, four party units
// and nine foes, an idle action queue. Reported as logic frames per second (the frame budget is 16.7 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace {

std::unique_ptr<game::BattleUnitStatus> BattleLoopStanding() {
    auto status = std::make_unique<game::BattleUnitStatus>();
    status->SetBaseValue(game::ParameterKind::MaxHp, 100);
    status->SetCurrentHp(100);
    return status;
}

void BM_BattleUpdateRunningIdleQueue(benchmark::State& state) {
    eng::EngineHost host;
    game::BattleManager& battle = game::BattleManager::Instance();
    eng::GameObject* scene = eng::GameObject::Create("battle scene");
    battle.Setup(eng::Ref<eng::Object>(scene), nullptr);
    battle.StartEncounter(nullptr, false);
    // Party stand-ins with parameters of their own (no character data), so the judge sees a standing party.
    std::vector<std::unique_ptr<game::BattleUnit>> units;
    for (int slot = 0; slot < 4; ++slot) {
        units.push_back(std::make_unique<game::EnemyBattleUnit>(nullptr, BattleLoopStanding()));
        units.back()->SetSlotIndex(slot);
        battle.GetRoster().PartyUnits().push_back(units.back().get());
    }
    for (int slot = 1; slot <= 9; ++slot) {
        units.push_back(std::make_unique<game::EnemyBattleUnit>(nullptr, BattleLoopStanding()));
        units.back()->SetSlotIndex(slot);
        battle.GetRoster().AddEnemyUnit(units.back().get());
    }
    auto* controller = scene->AddComponent<game::BattleController>();
    controller->BuildStateMachine();
    controller->ChangeState(game::BattleController::kRunning);
    for (auto _ : state)
        controller->UpdateBattle();
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(controller->CurrentKey());
    battle.GetRoster().Clear();
}
BENCHMARK(BM_BattleUpdateRunningIdleQueue);

}  // namespace

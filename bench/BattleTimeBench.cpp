// One frame of the battle's gauge time: BattleTimeSystem::TickIdle (the first variant, which stands still
// while an action plays) and BattleTimeSystemB::Tick (the second, which keeps filling during actions), with
// four party units and nine foes whose gauges all fill, and a few waiting actions counting down. The sample's
// master data is loaded for the constants. Reported as frames per second.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/time/BattleTimeSystemA.h"
#include "game/battle/time/BattleTimeSystemB.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/config/ConfigManager.h"

namespace {

std::unique_ptr<game::BattleUnitStatus> BattleTimeStanding(int speed) {
    auto status = std::make_unique<game::BattleUnitStatus>();
    status->SetBaseValue(game::ParameterKind::MaxHp, 100);
    status->SetCurrentHp(100);
    status->SetBaseValue(game::ParameterKind::Kind6, speed);
    return status;
}

// The sample data loaded, a battle of four party stand-ins (parameters of their own) and nine foes.
struct TimeBench {
    TimeBench() : host(Config()) {
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::AssetLoader>();
        auto* data = managers->AddComponent<game::MasterData>();
        const std::filesystem::path root = Config().dataRoot;
        std::ifstream registry(root / "registry.json");
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(
            std::string(std::istreambuf_iterator<char>(registry), std::istreambuf_iterator<char>())));
        data->Initialize();
        eng::Coroutine routine = data->StartCoroutine(data->LoadRoutine());
        host.RunUntil([&routine] { return routine.IsFinished(); }, 60);
        host.RunFrames(1);  // a frame's delta time
        game::BattleManager& battle = game::BattleManager::Instance();
        battle.Setup(eng::Ref<eng::Object>(eng::GameObject::Create("battle scene")), nullptr);
        game::ConfigManager::Instance().SetBattleTimeMode(1);
        for (int slot = 0; slot < 13; ++slot) {
            units.push_back(std::make_unique<game::EnemyBattleUnit>(nullptr, BattleTimeStanding(10 + slot)));
            units.back()->SetSlotIndex(slot);
            if (slot < 4)
                battle.GetRoster().PartyUnits().push_back(units.back().get());
            else
                battle.GetRoster().AddEnemyUnit(units.back().get());
        }
    }
    ~TimeBench() { game::BattleManager::Instance().GetRoster().Clear(); }

    static eng::EngineConfig Config() {
        eng::EngineConfig config;
        config.dataRoot = std::filesystem::path(KESTREL_SOURCE_DIR) / "data" / "sample";
        return config;
    }

    // Three foes' actions wait far longer than the run.
    void Schedule(game::BattleTimeSystem& system) {
        command = game::MasterData::Instance()->Get<game::AbilityRecord>(14);
        for (int i = 4; i < 7; ++i) {
            auto action = std::make_shared<game::BattleAction>();
            action->actor = units[static_cast<std::size_t>(i)].get();
            action->commands->push_back(command);
            system.ScheduleAction(action);
        }
    }
    // Gauges that filled start again, so every frame fills every gauge.
    void Refill(game::BattleTimeSystem& system) {
        for (const auto& unit : units)
            if (system.GetGauge(*unit) >= game::BattleTimeSystem::kFullGauge)
                system.SetGauge(*unit, 0.0f);
    }

    eng::EngineHost host;
    std::vector<std::unique_ptr<game::BattleUnit>> units;
    const game::MasterRecord* command = nullptr;
};

template <class System>
void RunTick(benchmark::State& state) {
    TimeBench bench;
    auto system = std::make_shared<System>();
    game::BattleManager::Instance().SetBattleSystem(system);
    system->Init();
    bench.Schedule(*system);
    for (auto _ : state) {
        system->TickIdle();
        bench.Refill(*system);
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BattleTimeSystemTickIdle(benchmark::State& state) {
    RunTick<game::BattleTimeSystemA>(state);
}
BENCHMARK(BM_BattleTimeSystemTickIdle);

void BM_BattleTimeSystemBTick(benchmark::State& state) {
    RunTick<game::BattleTimeSystemB>(state);
}
BENCHMARK(BM_BattleTimeSystemBTick);

}  // namespace

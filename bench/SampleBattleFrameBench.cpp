// One logic frame of a running sample battle: the four heroes of the sample against formation 4's foes, the
// battle controller in its running state and the battle command menu, every window built as the sample's
// battle menu lays it out, open on the first hero. A frame is the
// engine's whole frame, the controller's step and the menu's step. The sample's master data is loaded first.
// Reported as frames per second, to read against the 16.7 ms frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/MasterData.h"
#include "game/menu/lists/BattleCommandMenu.h"
#include "game/menu/lists/BattleMenuLayout.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"

namespace {

namespace fs = std::filesystem;

// The id under which the fixture looks up the formation record that names the foes.
constexpr std::int32_t kFormation = 4;

// Reads the whole file unchanged, in binary mode. A file that can't be opened gives an empty
// string and no error.
std::string SampleBattleFrameRead(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

eng::EngineConfig SampleBattleFrameConfig() {
    eng::EngineConfig config;
    config.dataRoot = fs::path(KESTREL_SOURCE_DIR) / "data" / "sample";
    return config;
}

// Holds a battle ready to be stepped. The constructor goes from master data to heroes, units,
// controller and menu, because each stage uses what the one before it made. The battle manager and
// the user data are singletons that outlive this object, so it clears the user data on the way in
// and the roster on the way out.
struct SampleBattleFrame {
    SampleBattleFrame() : host(SampleBattleFrameConfig()) {
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::AssetLoader>();
        data = managers->AddComponent<game::MasterData>();
        // The registry is in place before the master data is initialised and its load routine
        // starts.
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(
            SampleBattleFrameRead(fs::path(SampleBattleFrameConfig().dataRoot) / "registry.json")));
        data->Initialize();
        eng::Coroutine routine = data->StartCoroutine(data->LoadRoutine());
        // The load is a coroutine, so the host has to run for it to advance. The wait gives up at
        // its limit of 60 without reporting it; if enemy records are missing after that, the foes
        // stay empty and the benchmark's check catches it.
        host.RunUntil([&routine] { return routine.IsFinished(); }, 60);

        // The benchmark function can be called several times in one process. Without this, heroes
        // of an earlier call would remain and a second call would find eight characters where the
        // check expects four.
        game::UserDataManager::Instance().Clear();
        for (int id = 1; id <= 4; ++id)
            game::CharacterCreation::CreateFromMaster(data->Get<game::CharacterRecord>(id), "Hero");

        game::BattleManager& battle = game::BattleManager::Instance();
        scene = eng::GameObject::Create("battle scene");
        battle.Setup(eng::Ref<eng::Object>(scene), nullptr);
        battle.StartEncounter(nullptr, false);
        int slot = 0;
        for (const auto& character : game::UserDataManager::Instance().Characters()) {
            // The unit refers to a character that the user data still owns. The roster gets a
            // plain pointer and the party vector takes the ownership; the pointer stays valid when
            // the vector grows, since only the unique_ptr moves.
            auto unit = std::make_unique<game::PartyBattleUnit>(character.get());
            unit->SetSlotIndex(slot++);
            battle.GetRoster().AddPartyUnit(unit.get());
            party.push_back(std::move(unit));
        }
        // Without the formation record no foe is made, and the benchmark skips itself.
        if (const game::FormationRecord* formation = data->Get<game::FormationRecord>(kFormation))
            for (int place = 1; place <= 9; ++place) {
                const auto* record = data->Get<game::EnemyRecord>(formation->GetSlotEnemy(place));
                // A place without an enemy record is passed over but keeps its number: with only
                // places 2 and 5 filled, two foes are made, with slot indices 2 and 5. Foes count
                // from 1, while the heroes above count from 0.
                if (record == nullptr)
                    continue;
                auto status = std::make_unique<game::BattleUnitStatus>();
                // The status is filled from the record before the unit takes ownership of it.
                status->InitFromMaster(*record);
                auto unit = std::make_unique<game::EnemyBattleUnit>(record, std::move(status));
                unit->SetSlotIndex(place);
                battle.GetRoster().AddEnemyUnit(unit.get());
                foes.push_back(std::move(unit));
            }

        controller = scene->AddComponent<game::BattleController>();
        // The states have to be built before the controller can change to one of them.
        controller->BuildStateMachine();
        controller->ChangeState(game::BattleController::kRunning);

        // The command menu with every window built, as the sample's battle menu prefab lays it out.
        menu = game::lists::BattleMenuLayout::MakeCommandMenu(eng::GameObject::CreateUI("BattleUi"));
        eng::Coroutine load = menu->StartCoroutine(menu->Initialize());
        // The menu's set-up also advances with the host's frames and must be over before Open is
        // called.
        host.RunUntil([&load] { return load.IsFinished(); }, 200);
        std::vector<game::BattleUnit*> targets;
        for (const auto& foe : foes)
            targets.push_back(foe.get());
        // front() on an empty vector is undefined, hence the test. The callback is empty, so a
        // decided command would have no effect here.
        if (!party.empty())
            menu->Open(
                party.front().get(), targets, [](const auto&) {}, 0);
        // One frame runs after opening, outside the timing.
        host.RunFrames(1);
    }
    // This body runs before the members are destroyed, so the roster drops its plain pointers
    // while the units still exist. Otherwise the manager would keep pointers to freed units.
    ~SampleBattleFrame() { game::BattleManager::Instance().GetRoster().Clear(); }

    // Declared first, so the host exists before the constructor's body creates any object and is
    // destroyed last, after the units.
    eng::EngineHost host;
    game::MasterData* data = nullptr;
    eng::GameObject* scene = nullptr;
    game::BattleController* controller = nullptr;
    game::lists::BattleCommandMenu* menu = nullptr;
    std::vector<std::unique_ptr<game::PartyBattleUnit>> party;
    std::vector<std::unique_ptr<game::EnemyBattleUnit>> foes;
};

void BM_SampleBattleFrameWithCommandMenu(benchmark::State& state) {
    SampleBattleFrame bench;
    // After SkipWithError the loop below makes no passes, so no return is needed. The menu is
    // looked at only when the party is complete, since an empty party never opens it.
    if (bench.party.size() != 4 || bench.foes.empty())
        state.SkipWithError("the sample party or formation 4 is missing");
    else if (bench.menu->CurrentState() != game::lists::BattleCommandMenu::kCommand)
        state.SkipWithError("the command menu did not open on the first hero");
    for (auto _ : state) {
        // The host's frame runs first, then the controller and the menu are stepped by hand; the
        // measured time is the sum of the three.
        bench.host.RunFrames(1);
        bench.controller->UpdateBattle();
        bench.menu->Tick();
    }
    // A rate: the passes divided by the measured time, so 60 would just fill the 16.7 ms frame.
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(bench.controller->CurrentKey());
}
BENCHMARK(BM_SampleBattleFrameWithCommandMenu)->Unit(benchmark::kMicrosecond);

}  // namespace

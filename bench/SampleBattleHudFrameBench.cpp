// One logic frame of a running sample battle on the button-driven HUD: the four heroes of the sample against
// formation 5's three Lantern Shades, the battle controller in its running state, the HUD as the sample's
// HUD prefab builds it (its command window with every target window widget made: cursors, unit buttons,
// markers and the fifteen name slots with their views), Ada's Attack chosen so that the target window stands
// open on all the foes (mode 4). A frame is the engine's whole frame, the controller's step and the HUD's
// step, in which the target window keeps its candidates, cursors and name slots in step with the field.
// The sample's master data and message tables are loaded first. Reported as frames per second, to read
// against the 16.7 ms frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/app/SampleBattleHudPrefab.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/BattleHudWindow.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kHudFormation = 5;

fs::path SampleBattleHudDataRoot() {
    return fs::path(KESTREL_SOURCE_DIR) / "data" / "sample";
}

std::string SampleBattleHudRead(const std::string& file) {
    std::ifstream in(SampleBattleHudDataRoot() / file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

eng::EngineConfig SampleBattleHudConfig() {
    eng::EngineConfig config;
    config.dataRoot = SampleBattleHudDataRoot();
    return config;
}

struct SampleBattleHudFrame {
    SampleBattleHudFrame() : host(SampleBattleHudConfig()) {
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        auto* loader = managers->AddComponent<game::AssetLoader>();
        data = managers->AddComponent<game::MasterData>();
        game::ObjectRegistry::Instance().SetStore(
            game::RegistryTable::Parse(SampleBattleHudRead("registry.json")));
        game::NameMapTable::SetInstance(
            game::NameMapTable::FromJson(SampleBattleHudRead("ui/name_map.json")));
        data->Initialize();
        const eng::Coroutine routine = data->StartCoroutine(data->LoadRoutine());
        host.RunUntil([&routine] { return routine.IsFinished(); }, 60);
        auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->Reset();
        const eng::Coroutine texts = messages->StartCoroutine(messages->LoadRoutine());
        host.RunUntil([&texts] { return texts.IsFinished(); }, 30);

        // The HUD's cursors are made from the menu cursor prefab, as the sample's interface builds it.
        if (!eng::PrefabCatalog::Contains("ui/prefabs/ui_system/MenuCursor"))
            eng::PrefabCatalog::Register("ui/prefabs/ui_system/MenuCursor", [](eng::GameObject* root) {
                auto* cursor = root->AddComponent<game::MenuCursor>();
                eng::GameObject* picture = eng::GameObject::CreateUI("Graphic");
                picture->transform()->SetParent(root->transform(), false);
                cursor->graphic = picture->AddComponent<eng::Image>();
                cursor->constraint = root->AddComponent<eng::PositionConstraint>();
                cursor->animator = root->AddComponent<eng::Animator>();
            });
        loader->TryLoadByName<eng::GameObject>("ui_system", "MenuCursor", false);
        host.RunUntil([loader] { return loader->IsLoadedByName("ui_system", "MenuCursor"); }, 10);

        game::UserDataManager::Instance().Clear();
        for (int id = 1; id <= 4; ++id)
            game::CharacterCreation::CreateFromMaster(data->Get<game::CharacterRecord>(id), "Hero");

        game::BattleManager& battle = game::BattleManager::Instance();
        scene = eng::GameObject::Create("battle scene");
        battle.Setup(eng::Ref<eng::Object>(scene), nullptr);
        battle.StartEncounter(nullptr, false);
        int slot = 0;
        for (const auto& character : game::UserDataManager::Instance().Characters()) {
            auto unit = std::make_unique<game::PartyBattleUnit>(character.get());
            unit->SetSlotIndex(slot++);
            battle.GetRoster().AddPartyUnit(unit.get());
            partyUnits.push_back(unit.get());
            party.push_back(std::move(unit));
        }
        if (const game::FormationRecord* formation = data->Get<game::FormationRecord>(kHudFormation))
            for (int place = 1; place <= 9; ++place) {
                const auto* record = data->Get<game::EnemyRecord>(formation->GetSlotEnemy(place));
                if (record == nullptr)
                    continue;
                auto status = std::make_unique<game::BattleUnitStatus>();
                status->InitFromMaster(*record);
                auto unit = std::make_unique<game::EnemyBattleUnit>(record, std::move(status));
                unit->SetSlotIndex(place);
                battle.GetRoster().AddEnemyUnit(unit.get());
                foeUnits.push_back(unit.get());
                foes.push_back(std::move(unit));
            }

        controller = scene->AddComponent<game::BattleController>();
        controller->BuildStateMachine();
        controller->ChangeState(game::BattleController::kRunning);

        // The HUD as the sample's prefab builds it, set up over a few frames.
        eng::GameObject* root = eng::GameObject::CreateUI("BattleHud");
        game::SampleBattleHudPrefab::Build(root);
        hud = root->GetComponent<game::BattleHudController>()->hud.get();
        for (int frame = 0; frame < 120 && !hud->IsSetUp(); ++frame)
            host.RunFrames(1);
        if (!hud->IsSetUp() || !hud->commandWindow)
            return;
        window = hud->commandWindow.get();
        window->RefreshPanels(partyUnits, foeUnits, foeUnits);
        hud->BeginCommandInput(partyUnits.front(), {}, -1);
        Step(2);
        window->confirmButton->Click();  // Attack, the first row: the target window opens on the foes
        Step(2);
    }
    ~SampleBattleHudFrame() {
        game::BattleManager::Instance().GetRoster().Clear();
        game::UserDataManager::Instance().Clear();
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            hud->UpdateFrame();
            host.RunFrames(1);
        }
    }

    eng::EngineHost host;
    game::MasterData* data = nullptr;
    eng::GameObject* scene = nullptr;
    game::BattleController* controller = nullptr;
    game::BattleHudWindow* hud = nullptr;
    game::BattleCommandWindow* window = nullptr;
    std::vector<std::unique_ptr<game::PartyBattleUnit>> party;
    std::vector<std::unique_ptr<game::EnemyBattleUnit>> foes;
    std::vector<game::BattleUnit*> partyUnits;
    std::vector<game::BattleUnit*> foeUnits;
};

void BM_SampleBattleFrameWithHudTargetWindow(benchmark::State& state) {
    SampleBattleHudFrame bench;
    const game::BattleTargetWindow* target =
        bench.window != nullptr ? bench.window->targetWindow.get() : nullptr;
    if (bench.party.size() != 4 || bench.foes.size() != 3)
        state.SkipWithError("the sample party or formation 5's three foes are missing");
    else if (target == nullptr || !target->IsSetUp())
        state.SkipWithError("the HUD's target window was not set up");
    else if (bench.window->CurrentState() != game::BattleCommandWindow::kCommandTarget ||
             target->CurrentMode() != game::TargetMode::AllEnemies)
        state.SkipWithError("the target window is not open on all the foes (mode 4)");
    for (auto _ : state) {
        bench.host.RunFrames(1);
        bench.controller->UpdateBattle();
        bench.hud->UpdateFrame();
    }
    state.counters["name_slots"] = target != nullptr ? static_cast<double>(target->nameSlots().size()) : 0.0;
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(bench.controller->CurrentKey());
}
BENCHMARK(BM_SampleBattleFrameWithHudTargetWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

// One frame of the open key shop's buy list with 50 rows of gear and the members' preview of four members:
// the list's key handling with Down held (the cursor moves every few frames and starts over at the end), each
// move refreshing the selection and the preview of the four members on copies of them. The sample's master
// data, name table and prefab recipes (the shop's list panel, rows and member rows, the cursors) are loaded
// first. Reported as frames per second.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputActionSet.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "game/app/SamplePrefabs.h"
#include "game/app/SampleShopPrefabs.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordHolder.h"
#include "game/menu/title/ShopItemList.h"
#include "game/menu/title/ShopListPanel.h"
#include "game/menu/title/ShopScreen.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/input/PadConfig.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

namespace fs = std::filesystem;

// Times the shop's buy list in a headless engine host, with all loading kept out of the
// measurement. The ShopListBench constructor does the set-up in order: registry and name table,
// master data, prefabs, input, user data, then the panel that is filled from them.
// BM_ShopListFrame then alternates one host frame with one input step of the panel, which reads
// the Down key scripted by the constructor. The registry, name table and user data are
// process-wide instances, so the fixture writes to state that the other benchmarks of the binary
// use as well.
constexpr int kShopRows = 50;
constexpr int kMembers = 4;
constexpr std::int32_t kGearLayout = 2;

// Reads the file as raw bytes; one that cannot be opened gives an empty string instead of an
// error.
std::string ShopBenchRead(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ShopListBench {
    ShopListBench() : root(fs::path(KESTREL_SOURCE_DIR) / "data" / "sample"), host(Config(root)) {
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        loader = managers->AddComponent<game::AssetLoader>();
        auto* data = managers->AddComponent<game::MasterData>();
        game::ObjectRegistry::Instance().SetStore(
            game::RegistryTable::Parse(ShopBenchRead(root / "registry.json")));
        game::NameMapTable::SetInstance(
            game::NameMapTable::FromJson(ShopBenchRead(root / "ui" / "name_map.json")));
        data->Initialize();
        // The load is a coroutine, so the host has to run until it finishes; the character and
        // content records fetched further down come from it.
        eng::Coroutine routine = data->StartCoroutine(data->LoadRoutine());
        host.RunUntil([&routine] { return routine.IsFinished(); }, 60);
        // Takes the name table as its argument, so it has to come after SetInstance above.
        game::SamplePrefabs::RegisterNamed(game::NameMapTable::Instance());

        // The cursors and the gear shop's row, member row and member panel, loaded before the list's set-up.
        std::vector<std::pair<std::string, std::string>> prefabs{game::MenuCursor::PrefabOf(false),
                                                                 game::MenuCursor::PrefabOf(true)};
        // These are keys, not prefab names: the name table turns each into the name that the
        // loader is then asked for.
        for (const std::string key : {"shop_gear_row", "shop_gear_member", "shop_member_panel"})
            prefabs.emplace_back(game::title::ShopScreen::kPrefabGroup,
                                 game::NameMapTable::Instance().GetName<eng::GameObject>(
                                     game::title::ShopScreen::kPrefabGroup, key));
        // All five requests, two cursors and three shop parts, go out before the wait, so one wait
        // covers them all.
        for (const auto& [group, name] : prefabs)
            loader->TryLoadByName<eng::GameObject>(group, name, false);
        host.RunUntil(
            [&] {
                for (const auto& [group, name] : prefabs)
                    if (!loader->IsLoadedByName(group, name))
                        return false;
                return true;
            },
            60);

        eng::GameObject* input = eng::GameObject::Create("Input");
        auto* set = input->AddComponent<eng::InputActionSet>();
        game::PadConfig::AddDefaultActions(*set);
        input->AddComponent<game::PadConfig>()->inputActions = set;
        input->AddComponent<game::InputManager>();
        host.RunFrames(1);
        game::KeyBindingSetup::ResetToDefaults();

        game::UserDataManager& user = game::UserDataManager::Instance();
        // Google Benchmark may call the benchmark function several times, and each call builds
        // this fixture again. Without the Clear, the four members would add up to eight, then
        // twelve.
        user.Clear();
        user.SetMoney(100000);
        for (int id = 1; id <= kMembers; ++id) {
            auto member = std::make_shared<game::OwnedCharacter>();
            member->SetId(id);
            member->SetActive(true);
            member->SetCharacterRecord(data->Get<game::CharacterRecord>(id), true);
            member->SetProgressId(id);
            // The user data and the fixture's members share this one object, so the panel is given
            // the same characters that the user data holds.
            user.Characters().push_back(member);
            auto entry = std::make_shared<game::FormationEntry>();
            entry->SetCharacterId(id);
            user.Formation().push_back(entry);
            members.push_back(member);
        }
        // The five weapons and armour of the sample, over and over.
        for (int i = 0; i < kShopRows; ++i) {
            game::RecordHolder entry;
            // The record id cycles while the second argument does not: i = 0 gives record 11 and
            // number 1, i = 4 record 15 and number 5, i = 5 record 11 again with number 6. Over 50
            // rows each of the five records appears ten times.
            entry.Init(data->Get<game::ContentRecord>(11 + i % 5), i + 1, "Article", "About it", 100, 0, 0);
            entries.push_back(std::move(entry));
        }

        eng::GameObject* panelObject = eng::GameObject::CreateUI("ShopList");
        // The call returns a builder that is run at once on the new object; the panel component
        // fetched on the next line is there only after it has run.
        game::ShopPartBuilderOf(game::title::ShopScreen::kPrefabGroup, "shop_gear_list")(panelObject);
        panel = panelObject->GetComponent<game::title::ShopListPanel>();
        // The set-up routine is stepped by hand to its end, with no host frame in between, so the
        // prefabs it uses have to be loaded by now.
        eng::Routine setup = panel->Initialize(kGearLayout);
        while (setup.MoveNext()) {
        }
        panel->ShowBuy(kGearLayout, entries, members, user.GetMoney(), true, true, false, 0, nullptr, nullptr,
                       nullptr, nullptr);
        host.RunFrames(2);
        // The hold is given in frame numbers and starts with the next frame: at frame 70 it covers
        // 71 to 100,000,071. The span is meant to outlast the timed loop, so that the key does not
        // come up halfway through.
        const std::int64_t from = eng::Time::frameCount() + 1;
        eng::InputScript::Current().Hold(eng::KeyCode::DownArrow, from, from + 100'000'000);
    }

    // Static because the initializer list calls it before the fixture is fully constructed.
    static eng::EngineConfig Config(const fs::path& dataRoot) {
        eng::EngineConfig config;
        config.dataRoot = dataRoot;
        return config;
    }

    // Must stay declared before host: fields are initialized in declaration order, and host's
    // initializer reads root.
    fs::path root;
    eng::EngineHost host;
    game::AssetLoader* loader = nullptr;
    game::title::ShopListPanel* panel = nullptr;
    std::vector<std::shared_ptr<game::OwnedCharacter>> members;
    std::vector<game::RecordHolder> entries;
};

void BM_ShopListFrame(benchmark::State& state) {
    ShopListBench bench;
    game::title::ShopItemList* list = bench.panel->list.get();
    // After SkipWithError the timed loop runs no iteration, so a half-built list reports an error
    // instead of a fast time.
    if (list->ShownRowCount() != kShopRows || list->memberRows().empty())
        state.SkipWithError("the list does not show every row and the member preview");
    for (auto _ : state) {
        bench.host.RunFrames(1);
        bench.panel->UpdateInput(false);
        // Index 49 is the last of the 50 rows. Resetting the cursor there leaves the held key rows
        // to move through, so cursor moves and their preview refreshes go on for the whole run.
        // The reset is part of the measured time.
        if (list->CursorIndex() >= kShopRows - 1)
            list->ResetCursor(true);
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ShopListFrame);

}  // namespace

// One frame of the open item menu on its use list with 99 owned item kinds: the screen's step, the list's
// key handling with the page key held (the cursor pages through and starts over at the end) and the rows'
// description shown. The sample's master data, copied with 95 further item kinds (all Herb Tonics under new
// ids), is loaded first. Reported as frames per second.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputActionSet.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/master/MasterData.h"
#include "game/menu/owned/ItemMenuScreen.h"
#include "game/menu/owned/ItemTargetPicker.h"
#include "game/menu/owned/MenuHelpWindow.h"
#include "game/menu/owned/OwnedItemListPanel.h"
#include "game/menu/owned/RecordRowView.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/input/PadConfig.h"
#include "game/ui/managers/ItemRowView.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace {

namespace fs = std::filesystem;

// Kinds the player owns: ids 1 to 4 from the sample's table plus kItemKinds - 4 = 95 extra ones.
// The benchmark compares the list's row count with this number, so the loops that write and grant
// items must keep adding up to it.
constexpr int kItemKinds = 99;
// The extra ids run from 100 to 194, as the loops stop before 100 + 99 - 4 = 195. CopyData writes
// this range into the table and the fixture grants the same range; the two loops must change
// together.
constexpr int kFirstExtraId = 100;

// Reads in binary mode, so line ends arrive unchanged. A file that cannot be opened gives an empty
// string, not an error.
std::string ItemMenuRead(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The sample's master folder and registry in a temporary folder, with the extra item kinds.
fs::path CopyData() {
    const fs::path sample = fs::path(KESTREL_SOURCE_DIR) / "data" / "sample";
    // The process id keeps benchmark processes running at the same time out of each other's
    // folders.
    const fs::path root = fs::temp_directory_path() / ("kestrel-item-bench-" + std::to_string(::getpid()));
    // A folder left behind under the same process id has to go first: without an overwrite option
    // the copies below throw when a target file exists.
    fs::remove_all(root);
    fs::create_directories(root);
    // Without options fs::copy takes the files directly inside master, but not nested folders.
    fs::copy(sample / "master", root / "master");
    fs::copy_file(sample / "registry.json", root / "registry.json");
    // Opened for appending, so the sample's own rows stay in front. The file must end in a line
    // break, or the first extra row would run into the last sample row.
    std::ofstream content(root / "master" / "content.csv", std::ios::app);
    for (int id = kFirstExtraId; id < kFirstExtraId + kItemKinds - 4; ++id)
        content << id << ",item.herb_tonic,,item.herb_tonic.detail,0,1,1\n";
    // The stream closes as the function returns, so the extra rows are on disk before the fixture
    // loads the tables.
    return root;
}

// Sets up the engine, the loaded master data, the input and a filled item screen once, so that the
// measured loop only has to run frames. The temporary folder lives as long as the fixture.
struct ItemMenuBench {
    ItemMenuBench() : root(CopyData()), host(Config(root)) {
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::AssetLoader>();
        auto* data = managers->AddComponent<game::MasterData>();
        game::ObjectRegistry::Instance().SetStore(
            game::RegistryTable::Parse(ItemMenuRead(root / "registry.json")));
        data->Initialize();
        // Loading is a coroutine, so the host has to run until it reports its end; the items are
        // granted only after that. The lambda may hold routine by reference because RunUntil is
        // done with it before routine goes out of scope.
        eng::Coroutine routine = data->StartCoroutine(data->LoadRoutine());
        host.RunUntil([&routine] { return routine.IsFinished(); }, 60);

        eng::GameObject* input = eng::GameObject::Create("Input");
        auto* set = input->AddComponent<eng::InputActionSet>();
        game::PadConfig::AddDefaultActions(*set);
        input->AddComponent<game::PadConfig>()->inputActions = set;
        input->AddComponent<game::InputManager>();
        // Components get their Start in a frame after they are added, so one frame runs before the
        // bindings are reset.
        host.RunFrames(1);
        game::KeyBindingSetup::ResetToDefaults();

        // The benchmark library may call the benchmark function several times in one process, and
        // the user data sits behind a static Instance. Clearing it keeps an earlier fixture's
        // items out of this one.
        game::UserDataManager::Instance().Clear();
        for (int id = 1; id <= 4; ++id)
            game::PartyRules::AddItemById(id, 3);
        for (int id = kFirstExtraId; id < kFirstExtraId + kItemKinds - 4; ++id)
            game::PartyRules::AddItemById(id, 3);

        eng::GameObject* screenObject = eng::GameObject::CreateUI("ItemScreen");
        screen = screenObject->AddComponent<game::owned::ItemMenuScreen>();
        eng::GameObject* listObject = eng::GameObject::CreateUI("List");
        list = listObject->AddComponent<game::owned::OwnedItemListPanel>();
        screen->itemList = list;
        screen->picker = eng::GameObject::CreateUI("Picker")->AddComponent<game::owned::ItemTargetPicker>();
        eng::GameObject* helpObject = eng::GameObject::CreateUI("Help");
        auto* help = helpObject->AddComponent<game::owned::MenuHelpWindow>();
        help->helpText = helpObject->AddComponent<eng::Text>();
        screen->helpWindow = help;
        // The last reference to be wired; the screen is shown only once the list, picker, help
        // window and list view are all in place.
        list->listView = MakeListView();
        screen->SetShown(true);
        screen->OnCommandDecided(1, 0);
        // The benchmark checks the row count right after construction, so the list must be filled
        // by the end of this step.
        screen->Tick();
        // The hold starts with the next frame and lasts 100,000,000 frames, far beyond a run, so
        // the page key stays down in every measured frame.
        const std::int64_t from = eng::Time::frameCount() + 1;
        eng::InputScript::Current().Hold(eng::KeyCode::X, from, from + 100'000'000);
    }
    ~ItemMenuBench() {
        // With an error code, a folder that cannot be deleted is left behind; an exception leaving
        // a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // Ten lines of two rows in view over a pool of 28 recycled rows, each with its row parts.
    static game::RecyclingListView* MakeListView() {
        eng::GameObject* root = eng::GameObject::CreateUI("ListView");
        // The cast result is used unchecked and relies on CreateUI giving the object a
        // RectTransform.
        dynamic_cast<eng::RectTransform*>(root->transform())->set_sizeDelta({334.0f, 400.0f});
        auto* scroll = root->AddComponent<eng::ScrollRect>();
        eng::GameObject* viewport = eng::GameObject::CreateUI("Viewport");
        viewport->transform()->SetParent(root->transform(), false);
        auto* viewportRect = dynamic_cast<eng::RectTransform*>(viewport->transform());
        viewportRect->set_sizeDelta({300.0f, 400.0f});
        eng::GameObject* content = eng::GameObject::CreateUI("Content");
        content->transform()->SetParent(viewport->transform(), false);
        auto* contentRect = dynamic_cast<eng::RectTransform*>(content->transform());
        scroll->viewport = viewportRect;
        scroll->content = contentRect;
        auto* view = root->AddComponent<game::RecyclingListView>();
        view->scrollRect = scroll;
        view->content = contentRect;
        // The sizes belong together: 10 lines of 40 fill the viewport's height of 400, and 2
        // columns of 150 its width of 300. That shows 20 rows, and the pool of 28 leaves 8 spare,
        // or four lines.
        view->poolSize = 28;
        view->rowCount = 10;
        view->columnCount = 2;
        view->rowPitch = 40;
        view->columnPitch = 150;
        // Makes exactly poolSize rows, so that view->rows and poolSize agree.
        for (int i = 0; i < view->poolSize; ++i) {
            eng::GameObject* row = eng::GameObject::CreateUI("Row");
            row->transform()->SetParent(content->transform(), false);
            dynamic_cast<eng::RectTransform*>(row->transform())->set_sizeDelta({140.0f, 30.0f});
            auto* parts = row->AddComponent<game::rows::ItemRowView>();
            parts->countLabel = row->AddComponent<eng::Text>();
            parts->cursorAnchor = row;
            row->AddComponent<game::owned::RecordRowView>()->rowView = parts;
            view->rows.emplace_back(dynamic_cast<eng::RectTransform*>(row->transform()));
        }
        return view;
    }

    static eng::EngineConfig Config(const fs::path& dataRoot) {
        eng::EngineConfig config;
        config.dataRoot = dataRoot;
        return config;
    }

    // Must stay declared before host: members are initialised in declaration order, and
    // Config(root) needs the finished path.
    fs::path root;
    eng::EngineHost host;
    game::owned::ItemMenuScreen* screen = nullptr;
    game::owned::OwnedItemListPanel* list = nullptr;
};

void BM_ItemMenuFrame(benchmark::State& state) {
    ItemMenuBench bench;
    // A short list would make the frames look cheaper than they are. After SkipWithError the loop
    // below runs no iterations and the run is reported as an error.
    if (bench.list->rows().size() != static_cast<std::size_t>(kItemKinds))
        state.SkipWithError("the list does not hold every item kind");
    for (auto _ : state) {
        bench.host.RunFrames(1);
        bench.screen->Tick();
        // The indices are 0 to 98, so the cursor goes back to the top from 97 or 98. Otherwise the
        // held key would have no further page to turn to.
        if (bench.list->cursorIndex() >= kItemKinds - 2)
            bench.list->SetCursorIndex(0);
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ItemMenuFrame);

}  // namespace

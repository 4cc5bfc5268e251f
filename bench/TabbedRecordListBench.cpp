// One frame of the battle command window's record list on page 1: the window built as the running battle
// builds it, with a pool of buttons for every record of the sample party member who holds the most, open on
// that member. Page 1 rebuilds every shown button's name and usability each frame, so the frame is one pass
// of the usability rule and one name look-up per record. The sample's master data and message tables are
// loaded first.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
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
#include "engine/ui/Image.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/CommandWindowAssembly.h"
#include "game/battle/windows/TabbedRecordListWindow.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/panels/RecordListButton.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

namespace fs = std::filesystem;

// Times the record list's Tick alone, on a list built and opened beforehand. The
// TabbedRecordListFrame constructor loads the sample data, creates the four heroes, picks the one
// with the most linked records and opens the list on that hero with a large enough button pool.
// BM_TabbedRecordListPageOneTick checks that the list really shows page 1 before it measures, and
// runs no host frame inside the loop. The heroes live in the process-wide user data, which the
// fixture clears before filling it and again when it is destroyed.
fs::path TabbedRecordDataRoot() {
    return fs::path(KESTREL_SOURCE_DIR) / "data" / "sample";
}

// Takes a path relative to the sample data folder. A missing file gives an empty string, which
// then goes to the JSON parsers as it is.
std::string TabbedRecordRead(const std::string& file) {
    std::ifstream in(TabbedRecordDataRoot() / file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

eng::EngineConfig TabbedRecordConfig() {
    eng::EngineConfig config;
    config.dataRoot = TabbedRecordDataRoot();
    return config;
}

struct TabbedRecordListFrame {
    TabbedRecordListFrame() : host(TabbedRecordConfig()) {
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        auto* loader = managers->AddComponent<game::AssetLoader>();
        data = managers->AddComponent<game::MasterData>();
        game::ObjectRegistry::Instance().SetStore(
            game::RegistryTable::Parse(TabbedRecordRead("registry.json")));
        game::NameMapTable::SetInstance(game::NameMapTable::FromJson(TabbedRecordRead("ui/name_map.json")));
        data->Initialize();
        // Master data has to be complete before the heroes are created, since CreateFromMaster is
        // given its character records.
        const eng::Coroutine routine = data->StartCoroutine(data->LoadRoutine());
        host.RunUntil([&routine] { return routine.IsFinished(); }, 60);
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->Reset();
        const eng::Coroutine texts = messages->StartCoroutine(messages->LoadRoutine());
        host.RunUntil([&texts] { return texts.IsFinished(); }, 30);

        // The list's cursor is made from the menu cursor prefab, as the sample's interface builds it.
        if (!eng::PrefabCatalog::Contains("ui/prefabs/ui_system/MenuCursor"))
            eng::PrefabCatalog::Register("ui/prefabs/ui_system/MenuCursor", [](eng::GameObject* root) {
                // Runs when the catalog builds the prefab, not at registration. It captures
                // nothing, so it can stay in the catalog after this fixture is gone; the Contains
                // check keeps a later fixture from registering it twice.
                auto* cursor = root->AddComponent<game::MenuCursor>();
                eng::GameObject* picture = eng::GameObject::CreateUI("Graphic");
                picture->transform()->SetParent(root->transform(), false);
                cursor->graphic = picture->AddComponent<eng::Image>();
                cursor->constraint = root->AddComponent<eng::PositionConstraint>();
                cursor->animator = root->AddComponent<eng::Animator>();
            });
        loader->TryLoadByName<eng::GameObject>("ui_system", "MenuCursor", false);
        // The cursor prefab has to be loaded before the window is built and the list initialized
        // further down.
        host.RunUntil([loader] { return loader->IsLoadedByName("ui_system", "MenuCursor"); }, 10);

        // Drops characters left by an earlier benchmark or an earlier call of this one; otherwise
        // the search below would run over more than these four.
        game::UserDataManager::Instance().Clear();
        for (int id = 1; id <= 4; ++id)
            game::CharacterCreation::CreateFromMaster(data->Get<game::CharacterRecord>(id), "Hero");
        std::vector<game::BattleUnit*> units;
        for (const auto& character : game::UserDataManager::Instance().Characters()) {
            auto unit = std::make_unique<game::PartyBattleUnit>(character.get());
            // The party's size before the unit is added serves as its slot, so the four heroes get
            // 0, 1, 2 and 3.
            unit->SetSlotIndex(static_cast<std::int32_t>(party.size()));
            // The strict comparison keeps the earlier hero on a tie: with 3, 5, 5 and 2 records
            // the second hero is chosen. The first hero is taken even with no records, so member
            // stays null only if there are no characters.
            if (member == nullptr || character->LinkedRecords().size() > member->LinkedRecords().size())
                member = character.get();
            // The raw pointer is taken before the move, which leaves unit empty. The unit itself
            // stays where it is, so the pointer remains good as long as party owns it.
            units.push_back(unit.get());
            party.push_back(std::move(unit));
        }

        game::BattleCommandWindow* window =
            game::CommandWindowAssembly::Build(eng::GameObject::CreateUI("BattleUi"));
        list = window->commandList.get();
        list->Initialize();
        const auto held = member != nullptr ? static_cast<std::int32_t>(member->LinkedRecords().size()) : 0;
        // The pool gets the larger of the window's own row count and the records held: with 8
        // rows, 12 records make 12 buttons and 3 records still make 8. A smaller pool would leave
        // records without a button and make the measured pass too short.
        list->CreateButtons(std::max(window->commandRowCount, held));
        if (member != nullptr)
            list->Open(member, units, {});
        host.RunFrames(1);
    }
    // Without this the four heroes would stay in the user data for whichever benchmark runs next.
    ~TabbedRecordListFrame() { game::UserDataManager::Instance().Clear(); }

    // Counts the buttons that are really visible. The pool can hold more buttons than the page
    // needs, so its size would not do; the reference is tested for null before it is asked for its
    // state.
    std::int32_t ShownButtons() const {
        return static_cast<std::int32_t>(std::count_if(list->buttons.begin(), list->buttons.end(),
                                                       [](const eng::Ref<game::RecordListButton>& button) {
                                                           return button && button->isActiveAndEnabled();
                                                       }));
    }

    // Declared first, so it is constructed before the other fields and destroyed after them.
    eng::EngineHost host;
    game::MasterData* data = nullptr;
    game::MessageTable* messages = nullptr;
    game::TabbedRecordListWindow* list = nullptr;
    game::OwnedCharacter* member = nullptr;
    std::vector<std::unique_ptr<game::PartyBattleUnit>> party;
};

void BM_TabbedRecordListPageOneTick(benchmark::State& state) {
    TabbedRecordListFrame bench;
    // The null test comes first because the checks after it rely on a member: the list is opened
    // only if there is one.
    if (bench.member == nullptr || bench.member->LinkedRecords().empty())
        state.SkipWithError("the sample party has no member with a record list");
    else if (bench.list->CurrentPage() != 1)
        state.SkipWithError("the record list did not open on page 1");
    else if (bench.ShownButtons() == 0)
        state.SkipWithError("the record list shows no button on page 1");
    for (auto _ : state)
        bench.list->Tick();
    // Tested again because a skipped benchmark still runs the code after the loop, where member
    // may be null.
    if (bench.member != nullptr)
        state.counters["records"] = static_cast<double>(bench.member->LinkedRecords().size());
    state.counters["buttons_shown"] = static_cast<double>(bench.ShownButtons());
    // kIsRate divides the count by the measured time: 6000 iterations in 0.5 seconds are reported
    // as 12000 per second.
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(bench.list->chosenRecord);
}
BENCHMARK(BM_TabbedRecordListPageOneTick)->Unit(benchmark::kMicrosecond);

}  // namespace

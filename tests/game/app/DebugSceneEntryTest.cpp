/*
 * Checks how the developer scene starts its services: the registry store first, then master data
 * and messages, and the panel last. The sequence is tried as a single routine stepped by hand, as
 * an entry component over managers made by the fixture, and as the full scene booted by the host.
 * These tests read the same global instances of the registry, master data and message table that
 * the start fills. The later tests call the scene's callbacks directly, with small records built
 * in place and a page that records what is done to it.
 */
#include "game/app/DebugSceneEntry.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/Errors.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/app/BootController.h"
#include "game/app/BootScenes.h"
#include "game/app/DebugSceneCallbacks.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/DebugScenePanel.h"
#include "game/system/messages/MessageTable.h"
#include "support/EngineTest.h"

namespace {

using game::DebugSceneEntry;

// The managers the developer scene starts, on one object, over the sample's data; no registry store yet.
class DebugSceneEntryTest : public EngineTest {
protected:
    DebugSceneEntryTest() {
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        loader = managers->AddComponent<game::AssetLoader>();
        data = managers->AddComponent<game::MasterData>();
        auto* messages = managers->AddComponent<game::MessageTable>();
        managers->AddComponent<game::EventManager>();
        // The sample's message tables are English and German; the scene reads the configured language's.
        game::ConfigManager::Instance().SetLanguageId(2);
        // Runs after language 2 is configured; the other way round, the table would be reset under
        // the earlier language.
        messages->Reset();
    }
    game::AssetLoader* loader = nullptr;
    game::MasterData* data = nullptr;
};

TEST_F(DebugSceneEntryTest, ARegistryTableLoadedBeforehandIsInstalledInTheFirstStep) {
    // The table is loaded and waited for here, so the routine has nothing left to wait for and can
    // install it at once.
    loader->LoadAs<eng::TextAsset>(game::BootController::kRegistryTableAddress);
    ASSERT_TRUE(
        host.RunUntil([&] { return loader->IsLoaded(game::BootController::kRegistryTableAddress); }, 10));
    // Without this check, a store left in place earlier would make the later HasStore() pass
    // without the routine doing anything.
    ASSERT_FALSE(game::ObjectRegistry::Instance().HasStore());
    eng::Routine routine = DebugSceneEntry::RegistryTableRoutine();
    // A true result means the routine has paused with more to run, so the store must already exist
    // at its first pause.
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_TRUE(game::ObjectRegistry::Instance().HasStore()) << "installed in the first step";
    EXPECT_FALSE(routine.MoveNext()) << "it ends at its second resume";
}

TEST_F(DebugSceneEntryTest, TheServicesComeUpInOrderAndThePanelIsSetUpLast) {
    auto* entry = eng::GameObject::Create("Entry")->AddComponent<DebugSceneEntry>();
    auto* panel = eng::GameObject::Create("Panel")->AddComponent<game::DebugScenePanel>();
    // The panel is assigned before any frame runs, so the entry has it from its first update on.
    entry->panel = eng::Ref<game::DebugScenePanel>(panel);
    std::string errors;
    // Keeps the text of errors only, so that a failing error count at the end also prints what was
    // logged.
    console().set_listener([&errors](const eng::LogEntry& line) {
        if (line.type == eng::LogType::Error)
            errors += line.text + "\n";
    });
    // The order cannot be read from the end state, where both store and tables exist. The wait
    // condition therefore also looks at both on each poll and latches the flag if tables ever
    // appear without a store.
    bool tablesBeforeStore = false;
    const bool ready = host.RunUntil(
        [&] {
            if (data->TableCount() > 0 && !game::ObjectRegistry::Instance().HasStore())
                tablesBeforeStore = true;
            return panel->GetSetupCount() > 0;
        },
        300);
    ASSERT_TRUE(ready);
    EXPECT_FALSE(tablesBeforeStore) << "master data starts only once the registry store is installed";
    EXPECT_GT(data->RecordCount(), 0u) << "master data has loaded";
    EXPECT_TRUE(game::MessageTable::Instance()->IsLoaded());
    // The wait ends at the first setup; this also rules out a second one within the same frame.
    EXPECT_EQ(panel->GetSetupCount(), 1);
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u) << errors;
}

// The developer scene as the host starts it: its own managers, the entry and its panel; the start brings the
// registry store up before master data, then the message tables in the configured language, then the panel.
class DeveloperSceneBootTest : public EngineTest {};

TEST_F(DeveloperSceneBootTest, TheBootedSceneInstallsTheRegistryBeforeMasterDataAndSetsItsPanelUpOnce) {
    // The scenes have to be registered before Boot() can find one by its name.
    game::BootScenes::RegisterAll();
    host.Boot(game::BootScenes::kDeveloperScene);
    const eng::Ref<DebugSceneEntry> entry(eng::FindObjectOfType<DebugSceneEntry>());
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->panel) << "the scene gives the entry its panel";
    bool tablesBeforeStore = false;
    const bool ready = host.RunUntil(
        [&] {
            // The managers come with the scene here, so the instance may not exist yet on early
            // polls and is tested before use.
            const auto data = game::MasterData::Instance();
            if (data && data->TableCount() > 0 && !game::ObjectRegistry::Instance().HasStore())
                tablesBeforeStore = true;
            return entry->IsReady();
        },
        300);
    ASSERT_TRUE(ready);
    EXPECT_FALSE(tablesBeforeStore);
    EXPECT_GT(game::MasterData::Instance()->RecordCount(), 0u);
    EXPECT_TRUE(game::MessageTable::Instance()->IsLoaded()) << "the sample's language has its tables";
    EXPECT_EQ(entry->panel->GetSetupCount(), 1);
    // The ready line must appear exactly once, so a start sequence that ran twice would fail here.
    EXPECT_EQ(console().Count(eng::LogType::Log, DebugSceneEntry::kReadyLine), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

TEST(DebugSceneCallbacksTest, ARecordLinksToTheCapturedOneByItsInt3AndAPairGivesItsValue) {
    // Each pair is a field index and its value. The captured id is 7; the linked record has id 1
    // but 7 in field 3, so it matches, while the other has id 7 but 1 in field 3, so it does not.
    const auto captured = master_test::MakeRecord<game::AbilityRecord>({{0, 7}});
    const auto linked = master_test::MakeRecord<game::AbilityRecord>({{0, 1}, {3, 7}});
    const auto other = master_test::MakeRecord<game::AbilityRecord>({{0, 7}, {3, 1}});
    const auto test = game::DebugSceneCallbacks::IsLinkedToCaptured(captured.get());
    EXPECT_TRUE(test(linked.get()));
    EXPECT_FALSE(test(other.get())) << "the record's own id does not count";
    // A null record is an error, not a mismatch: the predicate throws and does not return false.
    EXPECT_THROW(test(nullptr), eng::NullReferenceException);
    EXPECT_EQ(game::DebugSceneCallbacks::SelectPairValue(std::pair<int, std::string>{1, "one"}), "one");
    EXPECT_TRUE(game::DebugSceneCallbacks::PairHasValue(std::pair<int, std::optional<int>>{1, 0}))
        << "a present zero is a value";
    EXPECT_FALSE(
        game::DebugSceneCallbacks::PairHasValue(std::pair<int, std::optional<int>>{1, std::nullopt}));
    const auto held = std::make_shared<int>(3);
    // For pointers, presence means non-null, just as it means an engaged optional above.
    EXPECT_TRUE(game::DebugSceneCallbacks::PairHasValue(std::pair<int, std::shared_ptr<int>>{1, held}));
    EXPECT_FALSE(game::DebugSceneCallbacks::PairHasValue(std::pair<int, std::shared_ptr<int>>{1, nullptr}));
}

// The item page as the closure reaches it, recording its view's values and its effect's hides.
class RecordingItemPage final : public game::CapturedItemOwner {
public:
    const game::MasterRecord* GetCurrentRecord() const override { return current; }
    std::int32_t GetCurrentSlot() const override { return slot; }
    // Returned by reference, so the closure's change lands in this map and the test can read it
    // afterwards.
    std::map<std::int32_t, std::shared_ptr<game::OwnedItem>>& Items() override { return items; }
    void ShowValue(std::int32_t value) override { shown.push_back(value); }
    void HideEffectObject() override { ++hides; }
    // Not owned: the test keeps the record alive while the page points to it. Null stands for
    // having no current record.
    const game::MasterRecord* current = nullptr;
    std::int32_t slot = 0;
    std::map<std::int32_t, std::shared_ptr<game::OwnedItem>> items;
    std::vector<std::int32_t> shown;
    int hides = 0;
};

class DebugSceneItemTest : public EngineTest {};

TEST_F(DebugSceneItemTest, TheCapturedItemReplacesTheOwnersSlotShowsItsValueAndHidesTheEffect) {
    const auto record = master_test::MakeRecord<game::AbilityRecord>({{0, 412}});
    const auto content = master_test::MakeRecord<game::ContentRecord>({{0, 30}, {2, 1}});
    const auto detail = master_test::MakeRecord<game::ItemRecord>({{0, 30}});
    RecordingItemPage page;
    page.current = record.get();
    page.slot = 3;
    // The slot exists with an empty entry, so the size of 1 checked below shows that slot 3 was
    // filled and no other key was added.
    page.items[3] = nullptr;
    // The casts rely on the records having been made as these types just above. The closure holds
    // the page by pointer, so the page has to outlive it.
    const auto apply = game::DebugSceneCallbacks::ApplyCapturedItem(
        static_cast<const game::ContentRecord*>(content.get()),
        static_cast<const game::ItemRecord*>(detail.get()), 9, &page);
    apply();
    ASSERT_NE(page.items[3], nullptr) << "the slot's entry is replaced";
    EXPECT_EQ(page.items[3]->GetItemId(), 30);
    EXPECT_EQ(page.items.size(), 1u);
    EXPECT_EQ(page.shown, (std::vector<std::int32_t>{9}));
    EXPECT_EQ(page.hides, 1);
    EXPECT_EQ(console().Count(eng::LogType::Log, "412"), 1u) << "the current record's id is written";

    // The same closure is called again: it reads the current record at each call, not when it was
    // made, so clearing it now makes the call throw.
    page.current = nullptr;
    EXPECT_THROW(apply(), eng::NullReferenceException);
}

}  // namespace

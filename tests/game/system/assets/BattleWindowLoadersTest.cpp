/*
 * Runs the window loader templates against small recording components instead of real battle
 * windows. Each loader finds an address through a registry group and name, has the prefab copied
 * under a parent, and from then on forwards calls to the component on the copy. The tests call a
 * loader both before and after its window exists, then read the component's counters and lists to
 * see what got through. Loading takes frames, so they run the host until a condition holds, within
 * a frame limit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/EntryListPanelLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/PairedWindowLoader.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/assets/SinglePopupLoader.h"
#include "game/system/assets/ToggleWindowLoader.h"
#include "support/EngineTest.h"

namespace {

// A window of each family that records what it is told.
class TestWindow : public eng::MonoBehaviour {
public:
    void Init() { ++inits; }
    void Open(std::int32_t value) { opened.push_back(value); }
    // Packs both arguments into one number so that a single list serves both overloads: mode 2
    // with value 7 is recorded as 207.
    void Open(std::int32_t mode, std::int32_t value) { opened.push_back(mode * 100 + value); }
    // Only counts. The opened list is not emptied, so IsOpen and IsBusy stay true after a Close.
    void Close() { ++closes; }
    bool IsOpen() const { return !opened.empty(); }
    bool IsBusy() const { return !opened.empty(); }
    void Update() override { ++updates; }
    // Records the sum in the opened list, so a command that gets through also turns IsOpen true.
    // The popup test relies on this to tell a forwarded command from a dropped one.
    void Command(std::int32_t a, std::int32_t b) { opened.push_back(a + b); }
    std::int32_t Query(std::int32_t a, std::int32_t b) const { return a * b; }
    std::string TypeName() const override { return "TestWindow"; }

    int inits = 0;
    int closes = 0;
    int updates = 0;
    std::vector<std::int32_t> opened;
};

// The entry list panel's side: the entries' values as they were last given, and its routine of two frames.
class TestPanel : public eng::MonoBehaviour {
public:
    void SetEntries(const std::vector<std::int32_t>& newEntries) { entries = newEntries; }
    void SetUnitName(const std::vector<std::string>& titles) { title = titles.empty() ? "" : titles.front(); }
    // Keeps the latest value for each entry, so a test sees where the entries stand now and not
    // how many calls it took.
    void SetEntryValue(std::int32_t entry, std::int32_t value) { values[entry] = value; }
    eng::Routine PlayRoutine() {
        // Counted before the first yield, so plays is already 1 while the routine still has its
        // two frames to run.
        ++plays;
        co_yield nullptr;
        co_yield nullptr;
    }
    std::string TypeName() const override { return "TestPanel"; }

    std::vector<std::int32_t> entries;
    std::string title;
    std::map<std::int32_t, std::int32_t> values;
    int plays = 0;
};

using EntryLoader = game::EntryListPanelLoader<TestPanel, std::vector<std::string>>;

class BattleWindowLoadersTest : public EngineTest {
protected:
    BattleWindowLoadersTest() {
        // The entry panel tests start their Show routines on this component, so it is made before
        // any test body runs.
        loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        // The group "missing" gives an address that no prefab is registered for below, so the
        // lookup by name succeeds and the load itself fails. The key "popup_a" is the name "popup"
        // with the suffix "_a" that the popup test passes separately.
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": [
            {"key": "windows", "value": {"entries": [{"key": "toggle", "value": "battle/test/toggle"},
                                                     {"key": "popup_a", "value": "battle/test/popup"},
                                                     {"key": "entries", "value": "battle/test/entries"}]}},
            {"key": "faces", "value": {"entries": [{"key": "face", "value": "battle/test/face"}]}},
            {"key": "missing", "value": {"entries": [{"key": "toggle", "value": "battle/test/nowhere"}]}}]})"));
        for (const char* address : {"battle/test/toggle", "battle/test/popup", "battle/test/face"})
            eng::PrefabCatalog::Register(address,
                                         [](eng::GameObject* root) { root->AddComponent<TestWindow>(); });
        eng::PrefabCatalog::Register("battle/test/entries",
                                     [](eng::GameObject* root) { root->AddComponent<TestPanel>(); });
        parent = eng::GameObject::Create("WindowParent");
    }

    // Looks for the text anywhere within an entry and in entries of every log type, so a caller
    // can leave out the rest of the line.
    bool Logged(const std::string& text) {
        for (const eng::LogEntry& entry : console().entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    game::AssetLoader* loader = nullptr;
    eng::GameObject* parent = nullptr;
};

TEST_F(BattleWindowLoadersTest, AToggleWindowOpensOnlyOnceItsLoadHasCopiedIt) {
    game::ToggleWindowLoader<TestWindow> toggle("windows", "toggle");
    toggle.LoadGroup();
    ASSERT_TRUE(host.RunUntil([&] { return toggle.IsGroupLoaded(); }, 10));
    // This call is dropped and not kept for later: after the load, the window's list holds the
    // single 3 from the second Open.
    toggle.Open(3);
    toggle.Update();
    EXPECT_EQ(toggle.GetWindow(), nullptr) << "the group is in, but no load has copied the window";
    EXPECT_FALSE(toggle.IsOpen());

    toggle.Load(parent);
    ASSERT_TRUE(host.RunUntil([&] { return toggle.IsLoaded(); }, 10));
    TestWindow* window = toggle.GetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->transform()->parent(), parent->transform());
    EXPECT_EQ(window->inits, 1);
    EXPECT_FALSE(window->gameObject()->activeSelf()) << "hidden until opened";
    toggle.Open(3);
    toggle.Update();
    EXPECT_TRUE(toggle.IsOpen());
    EXPECT_EQ(window->opened, (std::vector<std::int32_t>{3}));
    // No frame runs between the Open and this check, so the one update counted is the one that
    // toggle.Update passed on.
    EXPECT_EQ(window->updates, 1);
    toggle.Load(parent);
    Frames(3);
    EXPECT_EQ(toggle.GetWindow(), window) << "a second load keeps the window";
}

TEST_F(BattleWindowLoadersTest, APairOfWindowsAnswersOnlyForSidesOneAndTwo) {
    game::PairedWindowLoader<TestWindow> pair("faces", "windows", "toggle");
    EXPECT_FALSE(pair.IsBusy(1)) << "nothing loaded yet";
    pair.Load(parent);
    ASSERT_TRUE(host.RunUntil([&] { return pair.IsLoaded(); }, 20));
    ASSERT_NE(pair.Side(1), nullptr);
    ASSERT_NE(pair.Side(2), nullptr);
    EXPECT_NE(pair.Side(1), pair.Side(2));
    // The side is the last argument; the first two go on to the window as mode and value. Sides 0
    // and 3 lie just outside the valid range at either end.
    pair.Open(0, 7, 0);
    pair.Open(0, 7, 3);
    EXPECT_TRUE(pair.Side(1)->opened.empty() && pair.Side(2)->opened.empty()) << "no side 0 or 3";
    pair.Open(2, 7, 2);
    // Mode 2 and value 7 are recorded as 2 * 100 + 7 = 207.
    EXPECT_EQ(pair.Side(2)->opened, (std::vector<std::int32_t>{207}));
    EXPECT_TRUE(pair.IsBusy(2));
    EXPECT_FALSE(pair.IsBusy(3));
    pair.Update();
    EXPECT_EQ(pair.Side(1)->updates + pair.Side(2)->updates, 2);
    // Taken before Unload, since Side(1) is null afterwards. The Ref turns false when its object
    // is destroyed, which a plain pointer could not show.
    eng::Ref<eng::GameObject> first = pair.Side(1)->gameObject();
    pair.Unload();
    EXPECT_FALSE(first);
    EXPECT_EQ(pair.Side(1), nullptr);
    EXPECT_FALSE(pair.IsBusy(2));
}

TEST_F(BattleWindowLoadersTest, APopupForwardsItsOperationsOnceLoaded) {
    game::SinglePopupLoader<TestWindow> popup("windows", "popup", "_a");
    // Without a window a query answers 0 and a command is dropped, so callers need not check
    // first. The later 3 * 4 = 12 shows that the same query then reaches the window.
    EXPECT_EQ(popup.Query(3, 4), 0);
    popup.Command(1, 2);
    EXPECT_FALSE(popup.IsOpen());
    const eng::Coroutine started = popup.Load(parent);
    EXPECT_TRUE(static_cast<bool>(started));
    ASSERT_TRUE(host.RunUntil([&] { return popup.GetWindow() != nullptr; }, 10));
    EXPECT_EQ(popup.Query(3, 4), 12);
    popup.Command(1, 2);
    EXPECT_TRUE(popup.IsOpen());
}

TEST_F(BattleWindowLoadersTest, TheEntryPanelStaggersItsEntriesAndCountsItsTicks) {
    EntryLoader entries("windows", "entries");
    entries.Open({4, 5, 6}, {"Result"});
    EXPECT_EQ(entries.GetPanel(), nullptr) << "nothing to open before it is shown";
    // Show is a routine and does nothing until it is started. The wait below asks for plays as
    // well as the panel, so the test goes on only once the panel's own routine has begun.
    loader->StartCoroutine(entries.Show(parent));
    ASSERT_TRUE(
        host.RunUntil([&] { return entries.GetPanel() != nullptr && entries.GetPanel()->plays == 1; }, 20));
    TestPanel* panel = entries.GetPanel();
    entries.Open({4, 5, 6}, {"Result"});
    EXPECT_EQ(panel->title, "Result");
    // The starting value is ten times the entry's position in the list, not its id: entry 4 at
    // position 0 gets 0, entry 5 at position 1 gets 10 and entry 6 at position 2 gets 20.
    EXPECT_EQ(panel->values, (std::map<std::int32_t, std::int32_t>{{4, 0}, {5, 10}, {6, 20}}));
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    for (int i = 0; i < 5; ++i)
        entries.Tick();
    // Each Tick adds one to every entry, so five ticks turn 0, 10 and 20 into 5, 15 and 25 and the
    // gaps of ten remain.
    EXPECT_EQ(panel->values, (std::map<std::int32_t, std::int32_t>{{4, 5}, {5, 15}, {6, 25}}));

    // Shown already: a second show ends at once, without loading or playing again.
    const eng::Coroutine again = loader->StartCoroutine(entries.Show(parent));
    // Checked without running a frame, so the second Show has to end within the call that starts
    // it.
    EXPECT_TRUE(again.IsFinished());
    EXPECT_EQ(panel->plays, 1);
    eng::Ref<eng::GameObject> shown = panel->gameObject();
    entries.Close();
    Frames(1);
    EXPECT_FALSE(shown);
    EXPECT_EQ(entries.GetPanel(), nullptr);
}

TEST_F(BattleWindowLoadersTest, AGroupThatCannotLoadLeavesTheLoaderWithoutAWindowAndALogLine) {
    game::ToggleWindowLoader<TestWindow> toggle("missing", "toggle");
    toggle.Load(parent);
    EntryLoader entries("missing", "toggle");
    const eng::Coroutine show = loader->StartCoroutine(entries.Show(parent));
    // Show has to finish even though its group fails; a routine that went on waiting for the panel
    // would hold up whoever waits on it.
    ASSERT_TRUE(host.RunUntil([&] { return show.IsFinished(); }, 20)) << "the wait ends";
    EXPECT_TRUE(Logged("ToggleWindowLoader: 'toggle' of group 'missing' cannot load: the load failed"));
    EXPECT_FALSE(toggle.IsLoaded());
    EXPECT_EQ(toggle.GetWindow(), nullptr);
    // After a failed load Open is dropped, just as it is before any load.
    toggle.Open(1);
    EXPECT_FALSE(toggle.IsOpen());
    EXPECT_EQ(entries.GetPanel(), nullptr);
}

}  // namespace

// The routines that act later, the lines display's host and the panel made on first use, over the sample's
// registry (their prefabs built here).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/ui/managers/DeferredRoutines.h"
#include "game/ui/managers/LazyPanelHost.h"
#include "game/ui/managers/LinesDisplay.h"
#include "support/EngineTest.h"

namespace {

using game::DeferredRoutines;

// Feeds the registry from the sample file plus one appended group, and registers prefabs that are
// built in code. Tests start routines on a component, then advance with Frames() or wait with a
// bounded RunUntil(), so a routine that never ends fails the test and does not hang it.
class DeferredAndLazyRoutinesTest : public EngineTest {
protected:
    void SetUp() override {
        std::ifstream in(testing_support::SampleDataRoot() / "registry.json", std::ios::binary);
        std::stringstream registry;
        registry << in.rdbuf();
        std::string text = registry.str();
        // A group of its own for the lazily made panel.
        text.erase(text.rfind("]}"));
        // The cut above removed the "]}" that closes the entries array and the outer object, and
        // this text ends with the same two characters, so the JSON is whole again. It relies on
        // the file closing with exactly "]}", nothing in between, and on at least one entry before
        // it, because the added text starts with a comma.
        text +=
            R"(,{"key": "lazy_panels", "value": {"entries": [{"key": "panel", "value": "ui/prefabs/lazy_panels/panel"}]}}]})";
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(text));
        eng::ComponentCopiers::RegisterParts<game::LinesDisplay>({}, &game::LinesDisplay::label);
        eng::ComponentCopiers::RegisterParts<game::LazyPanel>({}, &game::LazyPanel::subObject);
        eng::PrefabCatalog::Register("ui/prefabs/ui_lines/lines_display", [](eng::GameObject* root) {
            eng::GameObject* lines = eng::GameObject::CreateUI("Lines");
            lines->transform()->SetParent(root->transform(), false);
            root->AddComponent<game::LinesDisplay>()->label = lines->AddComponent<eng::Text>();
        });
        eng::PrefabCatalog::Register("ui/prefabs/lazy_panels/panel", [](eng::GameObject* root) {
            eng::GameObject* part = eng::GameObject::CreateUI("Part");
            part->transform()->SetParent(root->transform(), false);
            auto* panel = root->AddComponent<game::LazyPanel>();
            panel->subObject = part;
            // Starts at 3, and the part above starts active, so the panel's set-up can be seen at
            // work: the test expects mode 0 and a hidden part afterwards.
            panel->mode = 3;
        });
        loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        owner = eng::GameObject::Create("Owner")->AddComponent<game::LazyPanelHost>();
    }

    game::AssetLoader* loader = nullptr;
    game::LazyPanelHost* owner = nullptr;
};

TEST_F(DeferredAndLazyRoutinesTest, TheNextFrameAndDelayedActionsWaitTheirTurn) {
    int next = 0;
    int delayed = 0;
    owner->StartCoroutine(DeferredRoutines::NextFrameActionRoutine([&next] { ++next; }));
    owner->StartCoroutine(DeferredRoutines::DelayedActionRoutine(0.5f, [&delayed] { ++delayed; }));
    // A routine with no action must get through its frame without trying to call one.
    owner->StartCoroutine(DeferredRoutines::NextFrameActionRoutine(nullptr));
    EXPECT_EQ(next, 0);
    Frames(1);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(delayed, 0);
    ASSERT_TRUE(host.RunUntil([&] { return delayed == 1; }, 60));
    // Two further frames show that neither action repeats: both counters must stay at 1.
    Frames(2);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(delayed, 1);
}

TEST_F(DeferredAndLazyRoutinesTest, TheEndOfFrameActionRunsAfterTheDestroyPass) {
    // The reference turns false once its object is destroyed, so reading it inside the action
    // tells whether the destroy pass has already run.
    eng::Ref<eng::GameObject> doomed(eng::GameObject::Create("Doomed"));
    bool ran = false;
    bool goneWhenRun = false;
    owner->StartCoroutine(DeferredRoutines::EndOfFrameActionRoutine([&] {
        ran = true;
        goneWhenRun = !doomed;
    }));
    // Destruction is requested after the routine has started, yet the object must be gone when the
    // action runs. The order of these two calls therefore does not decide the outcome; the end of
    // the frame does.
    eng::Object::Destroy(doomed.get());
    EXPECT_FALSE(ran);
    Frames(1);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(goneWhenRun);
}

TEST_F(DeferredAndLazyRoutinesTest,
       AGroupLoadActsInTheFrameItFindsTheGroupLoadedAndEndsOnAnAssetThatCannotCome) {
    int acted = 0;
    eng::Coroutine first = owner->StartCoroutine(DeferredRoutines::GroupLoadThenRoutine(
        "ui_lines", [&] { ++acted; }, true));
    EXPECT_EQ(acted, 0) << "the prefab is still loading";
    ASSERT_TRUE(host.RunUntil([&] { return first.IsFinished(); }, 20));
    EXPECT_EQ(acted, 1);
    // The same group again, now loaded: the action runs inside StartCoroutine() itself, so the
    // counter goes from 1 to 2 with no frame in between. Callers must be ready for the action to
    // run before the start call returns.
    owner->StartCoroutine(DeferredRoutines::GroupLoadThenRoutine(
        "ui_lines", [&] { ++acted; }, true));
    EXPECT_EQ(acted, 2) << "a loaded group: in its first frame";

    // The group names an asset the store does not have.
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(
        R"({"entries": [{"key": "broken", "value": {"entries": [{"key": "gone", "value": "nowhere/gone"}]}}]})"));
    // The load fails, and the routine ends without running its action: the counter stays at 2. The
    // error is expected once, not once for each frame waited.
    eng::Coroutine broken = owner->StartCoroutine(DeferredRoutines::GroupLoadThenRoutine(
        "broken", [&] { ++acted; }, true));
    ASSERT_TRUE(host.RunUntil([&] { return broken.IsFinished(); }, 20)) << "it does not wait for ever";
    EXPECT_EQ(acted, 2);
    EXPECT_EQ(console().Count(eng::LogType::Error, "'gone' of group 'broken'"), 1u);
}

TEST_F(DeferredAndLazyRoutinesTest, TheLazyPanelIsMadeOnceUnderTheViewAndThenNothingRunsAgain) {
    // The group says what to load and the view says where the panel goes, so both are set before
    // LoadPanelThen() is called.
    owner->group = "lazy_panels";
    owner->view = eng::GameObject::CreateUI("View");
    int ready = 0;
    owner->LoadPanelThen([&] { ++ready; });
    // The console's entries become part of the failure message. The streamed expression is
    // evaluated only when the assertion fails, so a passing run does not build the string.
    ASSERT_TRUE(host.RunUntil([&] { return ready == 1; }, 20)) << [&] {
        std::string all;
        for (const eng::LogEntry& entry : console().entries())
            all += entry.text + "\n";
        return all;
    }();
    game::LazyPanel* panel = owner->panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->parent(), owner->view->transform());
    EXPECT_EQ(panel->setupCount(), 1);
    EXPECT_EQ(panel->mode, 0);
    EXPECT_FALSE(panel->subObject->activeSelf());

    // The callback is not run when the panel already exists, so it tells that the panel has just
    // been made, not that one is there. This differs from GroupLoadThenRoutine(), which does run
    // its action for a group already loaded.
    owner->LoadPanelThen([&] { ++ready; });
    Frames(3);
    EXPECT_EQ(ready, 1) << "an existing panel: nothing at all";
    EXPECT_EQ(owner->panel(), panel);
    EXPECT_EQ(panel->setupCount(), 1);
}

TEST_F(DeferredAndLazyRoutinesTest, TheLinesDisplayIsMadeOnFirstShowAndALoadOverItOnlyResetsIt) {
    auto* lines = eng::GameObject::CreateUI("Host")->AddComponent<game::LinesDisplayHost>();
    lines->parent = eng::GameObject::CreateUI("Layer");
    // The four numbers differ from one another, so a mixed-up order would show: 0.5 is read back
    // as settingB() and 3 as settingD().
    lines->ShowLines({"The inn is full.", "Come back tomorrow."}, 1, 0.5f, 2, 3);
    EXPECT_TRUE(lines->showing());
    // Waits for the lines as well as the display, so the checks below cannot fall between making
    // the object and filling it.
    ASSERT_TRUE(
        host.RunUntil([&] { return lines->display() != nullptr && !lines->display()->lines().empty(); }, 20));
    game::LinesDisplay* display = lines->display();
    EXPECT_EQ(display->transform()->parent(), lines->parent->transform());
    EXPECT_EQ(display->label->text(), "The inn is full.\nCome back tomorrow.");
    EXPECT_EQ(display->settingB(), 0.5f);
    EXPECT_EQ(display->settingD(), 3);

    // With the display already made, the load ends inside StartCoroutine() and keeps the same
    // object, but it clears the lines and the label. A load started while lines are showing
    // therefore wipes them.
    eng::Coroutine again = lines->StartCoroutine(lines->LoadRoutine());
    EXPECT_TRUE(again.IsFinished()) << "loaded and made: it only resets";
    EXPECT_EQ(lines->display(), display);
    EXPECT_TRUE(display->lines().empty());
    EXPECT_EQ(display->label->text(), "");
}

TEST_F(DeferredAndLazyRoutinesTest, AShowWhoseDisplayCannotLoadEndsAfterTheLoadsError) {
    // An empty registry replaces the one from SetUp(), so the group of the display cannot be
    // found.
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": []})"));
    auto* lines = eng::GameObject::CreateUI("Host")->AddComponent<game::LinesDisplayHost>();
    lines->parent = eng::GameObject::CreateUI("Layer");
    // Starting the routine itself gives a handle that can be asked whether it has finished. The
    // show must end within the limit, with no display and with failed() set.
    eng::Coroutine show = lines->StartCoroutine(lines->ShowLinesRoutine({"x"}, 0, 0.0f, 0, 0));
    ASSERT_TRUE(host.RunUntil([&] { return show.IsFinished(); }, 5));
    EXPECT_EQ(lines->display(), nullptr);
    EXPECT_TRUE(lines->failed());
}

}  // namespace

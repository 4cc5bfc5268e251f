/*
 * Tests the two hosts that show a continue screen, outside battle and in it. The screen is either
 * attached by hand or made by the load routine from a named prefab. The host gives it two actions,
 * and a test that calls one of them plays the player's choice, which leads back into the host and
 * ends in a report to onResult. Revealing the screen takes frames, so the tests step some before
 * they read the fader. The current main scene is shared by all tests and has to be put back after
 * each.
 */
#include "game/ui/hosts/ContinueScreenHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/system/input/UiFader.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/system/scenes/RecordingMainOwner.h"
#include "game/ui/hosts/BattleContinueScreenHost.h"
#include "game/ui/hosts/ContinueScreenSlot.h"
#include "game/ui/hosts/IContinueScreen.h"
#include "game/ui/hosts/NamedPrefabFixture.h"
#include "support/EngineTest.h"

namespace {

using game::ContinueScreenHost;

// A continue screen that counts what its host asks of it.
class StubContinueScreen final : public eng::MonoBehaviour, public game::IContinueScreen {
public:
    // The yield splits the opening over two steps. "opened" is logged only if the host resumes the
    // routine, so the list shows whether the follow-up waited for its end.
    eng::Routine OpeningRoutine() override {
        calls.emplace_back("opening");
        co_yield nullptr;
        calls.emplace_back("opened");
    }
    void FollowUp() override { calls.emplace_back("follow-up"); }
    void Open() override { shown = true; }
    void Close() override { shown = false; }
    void Tick() override { ++updates; }
    bool IsShown() const override { return shown; }
    void SetContinueAction(std::function<void()> action) override { onContinue = std::move(action); }
    void SetTitleAction(std::function<void()> action) override { onTitle = std::move(action); }
    std::string TypeName() const override { return "StubContinueScreen"; }

    bool shown = false;
    int updates = 0;
    std::vector<std::string> calls;
    std::function<void()> onContinue;
    std::function<void()> onTitle;
};

class ContinueScreenHostTest : public EngineTest {
protected:
    ContinueScreenHostTest() {
        eng::GameObject* overlay = eng::GameObject::CreateUI("Fader");
        fader = overlay->AddComponent<game::UiFader>();
        fader->graphic = overlay->AddComponent<eng::Image>();
        fader->Init();
        fader->CrossFadeToColor(0.0f);  // covered, as after a load
        screens = eng::GameObject::CreateUI("Hosts")->AddComponent<ContinueScreenHost>();
        // Each report is kept in a list rather than as the latest value, so a second report for
        // the same choice would be noticed.
        screens->onResult = [this](bool ok) { results.push_back(ok); };
        eng::GameObject* made = eng::GameObject::CreateUI("Continue");
        screen = made->AddComponent<StubContinueScreen>();
        screens->Attach(made);
        // The host hands both actions on to the attached screen. When a test calls
        // screen->onContinue(), it therefore runs ContinueFromLatestSave on this same host.
        screens->SetContinueAction([this] { screens->ContinueFromLatestSave(); });
        screens->SetTitleAction([this] { screens->ReturnToTitle(); });
    }
    // The current owner is static and outlives the test, while the component it points to belongs
    // to the test. Without this reset the next test would start with a stale pointer.
    ~ContinueScreenHostTest() override { game::MainSceneOwner::SetCurrent(nullptr, nullptr); }

    game::UiFader* fader = nullptr;
    ContinueScreenHost* screens = nullptr;
    StubContinueScreen* screen = nullptr;
    std::vector<bool> results;
};

TEST_F(ContinueScreenHostTest, ContinuingWithNoSaveReportsFailureAndRevealsNothing) {
    screens->Show();
    screen->onContinue();
    // What follows checks that something did not happen, so enough frames go by for a late reveal
    // or a second report to show up.
    Frames(90);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(fader->IsTransparent()) << "still covered";
    EXPECT_TRUE(screens->IsOpen()) << "the screen stays";
}

TEST_F(ContinueScreenHostTest, TheWayToTheTitleChangesToState14AndRevealsOnce) {
    // No owner is set yet, so the change of state cannot be asked for and the choice is reported
    // as failed.
    screen->onTitle();
    EXPECT_EQ(results, std::vector<bool>{false}) << "no main scene runs";

    auto* main = eng::GameObject::Create("Main")->AddComponent<RecordingMainOwner>();
    game::MainSceneOwner::SetCurrent(main, main);
    // Removes the failure from above, so that the list at the end holds exactly one success.
    results.clear();
    screen->onTitle();
    // Checked before any frame runs: the state is asked for within the call, and only the reveal
    // is left to the frames below.
    EXPECT_EQ(main->states, std::vector<int>{14});
    Frames(90);
    EXPECT_TRUE(fader->IsTransparent());
    EXPECT_TRUE(fader->IsAtTarget()) << "the main scene's return to the title waits for the fade's target";
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(ContinueScreenHostTest, TheScreenUpdatesOnlyWhileOpenAndAnObjectWithoutOneIsNoScreen) {
    // The screen is attached but not shown, so this tick must not reach it.
    screens->Tick();
    EXPECT_EQ(screen->updates, 0);
    screens->Show();
    screens->Tick();
    screens->Tick();
    EXPECT_EQ(screen->updates, 2);
    // These frames run without a call to Tick, so a count still at 2 shows that the host does not
    // step itself.
    Frames(2);
    EXPECT_EQ(screen->updates, 2) << "stepped by the UI scene root, not by the engine";
    screens->Hide();
    EXPECT_FALSE(screens->IsOpen());

    // An attach that finds no screen also lets go of the earlier one: screen() is null afterwards
    // and does not go back to the stub.
    EXPECT_EQ(screens->Attach(eng::GameObject::CreateUI("Empty")), nullptr);
    EXPECT_EQ(screens->screen(), nullptr);
    EXPECT_FALSE(screens->IsOpen());
}

TEST_F(ContinueScreenHostTest, TheBattlesHostLoadsThroughTheSameSlotAndTicksWheneverThereIsAScreen) {
    auto* battle = eng::GameObject::CreateUI("BattleHosts")->AddComponent<game::BattleContinueScreenHost>();
    battle->parent = eng::GameObject::CreateUI("Parent")->transform();
    EXPECT_THROW(battle->Show(), eng::NullReferenceException);
    bool done = false;
    // No prefab is named in this test, so the load has to fail. It still calls back and counts as
    // loaded, which means that IsLoaded tells of a finished load and not of a screen being there.
    eng::Coroutine running = battle->StartCoroutine(battle->LoadRoutineWith([&] { done = true; }));
    ASSERT_TRUE(host.RunUntil([&] { return running.IsFinished(); }, 60))
        << "a prefab that is not there ends it";
    EXPECT_TRUE(done);
    EXPECT_TRUE(battle->IsLoaded());
    EXPECT_GE(console().Count(eng::LogType::Error, "BattleContinueScreenHost"), 1u);

    eng::GameObject* made = eng::GameObject::CreateUI("BattleContinue");
    auto* stub = made->AddComponent<StubContinueScreen>();
    battle->Attach(made);
    // No Tick is called here, unlike with the other host: the two frames alone step this screen
    // twice, before it is ever shown.
    Frames(2);
    EXPECT_EQ(stub->updates, 2) << "closed, and ticked all the same";
    battle->Show();
    EXPECT_TRUE(battle->IsOpen());
}

class ContinueScreenLoadTest : public NamedPrefabFixture {};

TEST_F(ContinueScreenLoadTest, TheNamedPrefabRunsItsOpeningThenItsFollowUpAndTakesTheHostsTwoActions) {
    eng::ComponentCopiers::RegisterParts<StubContinueScreen>({});
    NamePrefabs(game::ContinueScreenSlot::kPrefabGroup,
                {{game::ContinueScreenSlot::kPrefabKey,
                  [](eng::GameObject* root) { root->AddComponent<StubContinueScreen>(); }}});
    auto* screens = eng::GameObject::CreateUI("Hosts")->AddComponent<ContinueScreenHost>();
    screens->parent = eng::GameObject::CreateUI("Parent")->transform();
    ASSERT_TRUE(RunToEnd(screens, screens->LoadRoutine()));
    auto* made = dynamic_cast<StubContinueScreen*>(screens->screen());
    ASSERT_NE(made, nullptr);
    // "opened" stands before "follow-up", so the host ran the opening to its end before going on.
    EXPECT_EQ(made->calls, (std::vector<std::string>{"opening", "opened", "follow-up"}));
    EXPECT_EQ(made->transform()->parent(), screens->parent->transform());
    // The test sets no action itself, so both must come from the host's own load.
    EXPECT_TRUE(made->onContinue) << "continue is the host's";
    EXPECT_TRUE(made->onTitle) << "and so is the way to the title";
}

}  // namespace

/*
 * Takes the hosts of the loading set, set C and set B through bring-up, state changes and leaving,
 * then runs a backdrop battle controller against set B. The fixture supplies cameras, a fader and
 * real hosts on the main scenes; scenes it does not claim get recording roots, whose journal lines
 * show what was entered and how often. Tests load a set with ChangeTo, step frames, mark scenes
 * ready and compare the state, cameras, fader and console. Hooks, seams and the shared context are
 * reached through static accessors, so a test fills them before the step that reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/UiFader.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/platform/CameraCapture.h"
#include "game/system/scenes/BackdropBattleModeController.h"
#include "game/system/scenes/BattleParameters.h"
#include "game/system/scenes/BattleScreenSeams.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneSetBSeams.h"
#include "game/system/scenes/SceneSetControllerB.h"
#include "game/system/scenes/SceneSetControllerC.h"
#include "game/system/scenes/SceneSetControllerD.h"
#include "game/system/scenes/SceneSetControllerE.h"
#include "game/system/scenes/SceneSetHostB.h"
#include "game/system/scenes/SceneSetHostC.h"
#include "game/system/scenes/SceneSetHostD.h"
#include "game/system/scenes/SceneTestSupport.h"
#include "game/system/tasks/ActionTask.h"

namespace {

using game::SceneSetControllerC;
using game::SceneSetControllerE;
using game::SceneSetHostC;
using game::SceneSetHostD;
using scene_test::Journal;

// Entry 22 is the highest one the tests compare, so a smaller count would put CamerasOn out of
// range.
constexpr int kCameras = 23;

// A root of the viewer set's scene that marks itself ready only when the test says so.
class ViewerRoot final : public game::SceneRootBase, public game::SceneSetRootC {
public:
    // Uses the same wording as the recording roots, so that Entered("SetC0") counts this root too.
    void OnSceneEnter() override { Journal().push_back("enter " + gameObject()->name()); }
    void OnStateEnter(int state) override { Journal().push_back(fmt::format("viewer enter {}", state)); }
    void OnStateUpdate(int) override {}
    void OnStateExit(int) override {}
};

class SceneSetRootsTest : public scene_test::SceneFixture {
protected:
    SceneSetRootsTest() {
        for (int entry = 0; entry < kCameras; ++entry)
            cameras.push_back(
                eng::GameObject::Create(fmt::format("Camera{}", entry))->AddComponent<eng::Camera>());
        game::SceneRootHooks::Current().camera = [this](std::int32_t entry) -> eng::Camera* {
            return entry >= 0 && entry < kCameras ? cameras[static_cast<std::size_t>(entry)] : nullptr;
        };
        eng::GameObject* overlay = eng::GameObject::CreateUI("Fader");
        auto* image = overlay->AddComponent<eng::Image>();
        fader = overlay->AddComponent<game::UiFader>();
        fader->graphic = image;
        fader->Init();
        // The base constructor has already cleared the maker and registered the scenes. They ask
        // the maker only when a scene loads, so setting it here is early enough for the sets but
        // would be too late for the boot scene.
        scene_test::RootMaker() = [](const game::SampleScenes::Entry& scene, eng::GameObject* root) {
            if (scene.name == SceneSetControllerE::kSceneName) {
                root->AddComponent<SceneSetHostD>()->sceneNames = SceneSetControllerE::SceneNames();
                return true;
            }
            if (scene.name == SceneSetControllerC::Data().mainScene) {
                root->AddComponent<SceneSetHostC>()->sceneNames = SceneSetControllerC::Data().sceneNames;
                return true;
            }
            if (scene.name == game::SceneSetControllerB::Data().mainScene) {
                root->AddComponent<game::SceneSetHostB>()->sceneNames =
                    game::SceneSetControllerB::Data().sceneNames;
                return true;
            }
            if (scene.name == "SetC0") {
                root->AddComponent<ViewerRoot>();
                return true;
            }
            // Scenes not claimed above, "Title" among them, fall back to the recording roots and
            // their "enter" lines.
            return false;
        };
    }
    // The singleton keeps the context that the black cover test installs; clearing it here stops
    // that setting from reaching a later test.
    ~SceneSetRootsTest() override { game::SharedContext::Instance().SetCurrent(nullptr); }

    // Whether the game object of each camera entry the sets switch (0 to 15 and 22) is on, by entry.
    std::vector<bool> CamerasOn() const {
        std::vector<bool> on;
        // Entries 0 to 15 keep their index and entry 22 lands at index 16, which makes 17 values.
        // On builds its vector with the same mapping, so the two have to change together.
        for (int entry = 0; entry < kCameras; ++entry)
            if (entry <= 15 || entry == 22)
                on.push_back(cameras[static_cast<std::size_t>(entry)]->gameObject()->activeSelf());
        return on;
    }
    // The same shape, on for the entries listed.
    static std::vector<bool> On(std::initializer_list<int> entries) {
        // On({0, 22}) sets indexes 0 and 16. Pass only 0 to 15 and 22: a 16 would be taken for 22,
        // and 17 or more would write past the end.
        std::vector<bool> on(17, false);
        for (int entry : entries)
            on[static_cast<std::size_t>(entry == 22 ? 16 : entry)] = true;
        return on;
    }
    template <class Host>
    Host* HostOf(const std::shared_ptr<game::SceneSetController>& set) const {
        // A main root of another type gives null, which is why callers assert on the result before
        // using it.
        return dynamic_cast<Host*>(set->GetMainEntry()->root.get());
    }
    // Scene set B made current and brought to state 1 with every scene of it ready; the host, or null when
    // it did not get there (the failure is recorded).
    game::SceneSetHostB* BringUpSetB(std::shared_ptr<game::SceneSetControllerB>& set) {
        set = ChangeTo<game::SceneSetControllerB>();
        auto* root = HostOf<game::SceneSetHostB>(set);
        const std::vector<std::string>& names = game::SceneSetControllerB::Data().sceneNames;
        // EXPECT records a failure without leaving the function, so a timeout here still runs on
        // to the return below.
        EXPECT_TRUE(host.RunUntil([&] { return Entered(names.back()) == 1; }, 60));
        for (const std::string& name : names)
            root->MarkSceneReady(name);
        EXPECT_TRUE(host.RunUntil([&] { return set->CurrentState() == 1; }, 10));
        // HasFailure also counts failures recorded earlier in the same test, so call this before
        // checks whose failure should not matter here.
        return HasFailure() ? nullptr : root;
    }
    std::size_t Entered(const std::string& scene) const {
        // Compares whole lines, so a scene whose name only begins the same way is not counted. The
        // journal is emptied for each fixture, which makes this a count per test.
        return static_cast<std::size_t>(std::count(Journal().begin(), Journal().end(), "enter " + scene));
    }
    bool LogHas(const std::string& text) {
        const auto& entries = console().entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& e) { return e.text.find(text) != std::string::npos; });
    }

    std::vector<eng::Camera*> cameras;
    game::UiFader* fader = nullptr;
};

// --- the controllers
// ------------------------------------------------------------------------------------------

TEST_F(SceneSetRootsTest, TheLoadingSetsFlagFollowsOnlyTheTitlesSceneName) {
    SceneSetControllerE set;
    EXPECT_FALSE(set.SetFlagIfScene("LoadingResult", true));
    EXPECT_FALSE(set.sceneFlag) << "another scene name leaves the flag";
    EXPECT_TRUE(set.SetFlagIfScene("Title", true));
    EXPECT_TRUE(set.sceneFlag);
    EXPECT_TRUE(set.SetFlagIfScene("Title", false));
    EXPECT_FALSE(set.sceneFlag);
    EXPECT_EQ(*set.GetKeyList(0), (std::vector<std::string>{"scene:Title"}));
    // The two calls fail differently for the same number: 3 is past the end of the key lists,
    // while as a state it is a key the set does not have.
    EXPECT_THROW(set.GetKeyList(3), eng::IndexOutOfRangeException);
    EXPECT_THROW(set.ChangeState(3), eng::KeyNotFoundException);
    EXPECT_EQ(game::ParameterSet::CreateWithId(7)->GetInt(game::ParameterSet::kIdKey, 0), 7);

    game::SceneSetControllerD other;
    EXPECT_EQ(other.GetKeyList(0), nullptr) << "no key lists until they are set";
    // SetKeyLists is static, so the controller made before this call sees the lists as well. Once
    // lists exist, an index past them throws instead of giving null.
    game::SceneSetControllerD::SetKeyLists(std::vector<game::SceneSetController::KeyList>{{"scene:SetC0"}});
    EXPECT_EQ(*other.GetKeyList(0), (std::vector<std::string>{"scene:SetC0"}));
    EXPECT_THROW(other.GetKeyList(1), eng::IndexOutOfRangeException);
}

// --- the loading set's root
// -----------------------------------------------------------------------------------

TEST_F(SceneSetRootsTest, TheLoadingSetCoversTheScreenSwitchesItsCamerasAndBringsTheTitleUpOnce) {
    EXPECT_FALSE(SceneSetHostD::IsLoadingSequenceDone()) << "before a loading set has started";
    const auto set = ChangeTo<SceneSetControllerE>();
    ASSERT_NE(set, nullptr);
    SceneSetHostD* root = HostOf<SceneSetHostD>(set);
    ASSERT_NE(root, nullptr);
    Frames(1);  // the host's Start

    // Opaque white at once; every camera off but the UI camera (2) and 3; the five backgrounds black, 15
    // clear.
    EXPECT_TRUE(fader->IsAtTarget());
    EXPECT_EQ(fader->graphic->color(), (eng::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(CamerasOn(), On({2, 3}));
    for (int entry : {12, 0, 10, 11, 13})
        EXPECT_EQ(cameras[static_cast<std::size_t>(entry)]->backgroundColor,
                  (eng::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(cameras[15]->backgroundColor, (eng::Color{0.0f, 0.0f, 0.0f, 0.0f}));

    // State 0 loads the title over several frames; it is registered in the first frame the load is done.
    EXPECT_TRUE(set->IsPreloading());
    // The limit of 30 frames turns a load that never ends into a failed check on the title below,
    // instead of a test that hangs.
    int frames = 0;
    while (set->IsPreloading() && frames < 30) {
        // Checked ahead of every step: as long as the set still reports preloading, the title must
        // not have been entered.
        EXPECT_EQ(Entered("Title"), 0u);
        Frames(1);
        ++frames;
    }
    EXPECT_GT(frames, 1) << "the load took several frames";
    EXPECT_EQ(Entered("Title"), 1u) << "run in the frame the load ended";
    EXPECT_TRUE(root->IsStarted());
    EXPECT_TRUE(SceneSetHostD::IsLoadingSequenceDone());
    Frames(5);
    EXPECT_EQ(Entered("Title"), 1u) << "once";

    // The accepted name raises the flag on the current set's controller, which answers only to
    // "Title".
    root->AcceptName("Title");
    EXPECT_TRUE(set->sceneFlag);
    root->SetFlag(true);
    EXPECT_TRUE(root->GetFlag());

    // Gone with its set: the sequence is released.
    const eng::Ref<SceneSetHostD> kept = root;
    // The change of set destroys the old root, so from here on the raw pointer must not be used.
    // The Ref can still be asked, and reads as false once its object is gone.
    ChangeTo<SceneSetControllerC>();
    Frames(1);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(SceneSetHostD::IsLoadingSequenceDone()) << "after the root went";
}

TEST_F(SceneSetRootsTest, TheLoadingSetCoversBlackWhenTheRunAsksForIt) {
    auto context = std::make_shared<game::RunContext>();
    context->blackFade = true;
    // Has to be set before the set loads, because the host picks its cover colour when it starts:
    // opaque black here, opaque white without this context.
    game::SharedContext::Instance().SetCurrent(context);
    ChangeTo<SceneSetControllerE>();
    Frames(1);
    EXPECT_EQ(fader->graphic->color(), (eng::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(fader->IsAtTarget());
}

TEST_F(SceneSetRootsTest, ASceneTheRegistryLacksEndsTheBringUpWithAnErrorNamingIt) {
    auto store = std::make_unique<game::RegistryStore>();
    game::RegistryGroup& group = store->AddGroup("scene");
    // Copies the "scene" group without "Title", so the loading set's own scene can still load and
    // only the title is missing. The new store replaces the fixture's, and must do so before the
    // set is requested.
    for (const game::SampleScenes::Entry& e : game::SampleScenes::RegistryEntries())
        if (e.group == "scene" && e.name != "Title")
            group.Add(e.name, e.address);
    game::ObjectRegistry::Instance().SetStore(std::move(store));

    const auto set = ChangeTo<SceneSetControllerE>();
    ASSERT_NE(set, nullptr);
    Frames(10);
    EXPECT_TRUE(LogHas("The scene set 'Loading' cannot come up: its scene 'scene/Title' cannot load"));
    EXPECT_FALSE(HostOf<SceneSetHostD>(set)->IsStarted());
    EXPECT_EQ(Entered("Title"), 0u);
}

TEST_F(SceneSetRootsTest, TheLoadingSetsHostRefusesAnotherCurrentSet) {
    // This host is not the root of a loaded set and acts on whichever set is current. With none it
    // throws for the null; with set C current, the cast to the loading set's controller fails.
    auto* loose = eng::GameObject::Create("Loose")->AddComponent<SceneSetHostD>();
    EXPECT_THROW(loose->AcceptName("Title"), eng::NullReferenceException) << "no set is current";
    ChangeTo<SceneSetControllerC>();
    EXPECT_THROW(loose->AcceptName("Title"), eng::InvalidCastException);
}

// --- the viewer set's root
// ------------------------------------------------------------------------------------

TEST_F(SceneSetRootsTest, TheViewerSetChangesToStateOneTheFrameAfterItsLastSceneIsReady) {
    const auto set = ChangeTo<SceneSetControllerC>();
    ASSERT_NE(set, nullptr);
    SceneSetHostC* root = HostOf<SceneSetHostC>(set);
    ASSERT_NE(root, nullptr);
    Frames(1);
    EXPECT_EQ(CamerasOn(), On({0, 2, 3, 11, 12, 22})) << "22 left on as it was";
    EXPECT_EQ(cameras[15]->backgroundColor, (eng::Color{0.0f, 0.0f, 0.0f, 0.0f}));

    ASSERT_TRUE(host.RunUntil([&] { return Entered("SetC0") == 1; }, 30));
    // Gives the bring-up three more looks with the scene entered but its bit still clear, so
    // entering alone is shown not to be enough.
    Frames(3);
    EXPECT_EQ(set->CurrentState(), 0) << "waiting for the ready bit";
    // The scene's set-up runs in the host's runner after the bring-up has looked this frame.
    root->EnqueueTask(game::ActionTask::Create([root] { return root->MarkSceneReady("SetC0"); }));
    Frames(1);
    EXPECT_TRUE(root->AreAllScenesReady());
    EXPECT_EQ(set->CurrentState(), 0) << "not in the frame the bit was set";
    // The bring-up looks again in this frame, finds the mask complete and changes the state. The
    // wait is one frame because the task ran after the previous look.
    Frames(1);
    EXPECT_EQ(set->CurrentState(), 1);
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "viewer enter 1"), Journal().end());
    EXPECT_EQ(Entered("SetC0"), 1u);
}

TEST_F(SceneSetRootsTest, StateTwoLeavesTheViewerSetForTheLoadingSetWithDestinationSeven) {
    const auto set = ChangeTo<SceneSetControllerC>();
    SceneSetHostC* root = HostOf<SceneSetHostC>(set);
    ASSERT_TRUE(host.RunUntil([&] { return Entered("SetC0") == 1; }, 30));
    root->MarkSceneReady("SetC0");
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 1; }, 10));

    root->ChangeSetState(SceneSetHostC::kLeaveState);
    // The limit has to cover the whole way out, both the fade to the cover and the load of the
    // next set.
    ASSERT_TRUE(
        host.RunUntil([&] { return Registry().GetCurrentName() == SceneSetControllerE::kSceneName; }, 120));
    EXPECT_TRUE(fader->IsAtTarget()) << "left under the black cover";
    ASSERT_NE(Registry().GetParameters(), nullptr);
    // The fallback of 0 stands for a missing id, so this check tells the two apart only while the
    // destination id is not 0.
    EXPECT_EQ(Registry().GetParameters()->GetInt(game::ParameterSet::kIdKey, 0),
              SceneSetHostC::kLoadingDestinationId);
    // An exception that the engine logs while stepping frames would not fail the test by itself,
    // hence the count.
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

TEST_F(SceneSetRootsTest, TheViewerSetsHostRefusesAnotherCurrentSet) {
    ChangeTo<SceneSetControllerE>();
    auto* loose = eng::GameObject::Create("Loose")->AddComponent<SceneSetHostC>();
    EXPECT_THROW(loose->ChangeSetState(1), eng::InvalidCastException);
}

TEST_F(SceneSetRootsTest, SetBReachesStateOneOnlyOnceEveryOneOfItsScenesIsReady) {
    const auto set = ChangeTo<game::SceneSetControllerB>();
    ASSERT_NE(set, nullptr);
    auto* root = HostOf<game::SceneSetHostB>(set);
    ASSERT_NE(root, nullptr);
    Frames(1);
    EXPECT_EQ(CamerasOn(), On({0, 2, 3, 11, 12, 22}));
    const std::vector<std::string>& names = game::SceneSetControllerB::Data().sceneNames;
    // With fewer than two names the loop below would mark nothing, and the waiting state would not
    // be tested with a partly filled mask.
    ASSERT_GE(names.size(), 2u);
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 0 && Entered(names.back()) == 1; }, 60));
    // Leaves out the last name: with three names it marks indexes 0 and 1. Writing i + 1 < size
    // avoids size - 1, which would wrap around on an empty list.
    for (std::size_t i = 0; i + 1 < names.size(); ++i)
        root->MarkSceneReady(names[i]);
    Frames(5);
    EXPECT_EQ(set->CurrentState(), 0) << "one scene is not ready yet";
    root->MarkSceneReady(names.back());
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 1; }, 3));
    EXPECT_TRUE(root->IsStarted());
}

TEST_F(SceneSetRootsTest, StateSevenLeavesSetBForTheLoadingSetWithDestinationSix) {
    // The counters are shared pointers captured by value, so the seam callbacks stay valid even if
    // one runs after the test body has ended.
    auto built = std::make_shared<int>(0);
    auto released = std::make_shared<int>(0);
    // Both seams go in before BringUpSetB, since the chart is built while the set starts.
    game::SceneSetBSeams::Current().buildChart = [built] { ++*built; };
    game::SceneSetBSeams::Current().releaseChart = [released] { ++*released; };
    std::shared_ptr<game::SceneSetControllerB> set;
    game::SceneSetHostB* root = BringUpSetB(set);
    ASSERT_NE(root, nullptr);

    auto parameters = game::ParameterSet::CreateWithId(3);
    root->ChangeSetState(game::SceneSetHostB::kLeaveState, parameters);
    // The parameters with id 3 stay with the host. The loading set is given others, which carry
    // the destination id checked below.
    EXPECT_EQ(root->GetParameters(), parameters);
    EXPECT_EQ(set->CurrentState(), 7);
    ASSERT_TRUE(
        host.RunUntil([&] { return Registry().GetCurrentName() == SceneSetControllerE::kSceneName; }, 120));
    EXPECT_TRUE(fader->IsAtTarget()) << "left under the black cover";
    ASSERT_NE(Registry().GetParameters(), nullptr);
    EXPECT_EQ(Registry().GetParameters()->GetInt(game::ParameterSet::kIdKey, 0),
              game::SceneSetHostB::kLoadingDestinationId);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
    EXPECT_EQ(*built, 1) << "the chart is built once, when the set starts";
    Frames(2);
    EXPECT_EQ(*released, 1) << "and released when the set goes";
}

// The battle of a backdrop battle, recording what the controller asks.
class BackdropBattle final : public game::BattleModeLink {
public:
    eng::Routine CreateStartRoutine(std::function<void()> onDone) override {
        // Called from within the routine's body, so the start counts as finished once that body
        // runs, with no frame of waiting. The co_return is what makes this function a coroutine.
        onDone();
        co_return;
    }
    eng::Routine FormationRoutine() override { co_return; }
    int CurrentKey() const override { return key; }
    std::int32_t GetOutcome() const override { return 1; }
    bool HasBattleFlag(std::int32_t) const override { return false; }
    void PrepareSpawner(std::int32_t formation, std::int32_t stageId, bool reuseHeld) override {
        // Stores the flag as 0 or 1 so that one vector comparison covers all three arguments.
        prepared = {formation, stageId, reuseHeld ? 1 : 0};
    }
    // Answering true at once means the controller never has to wait for a spawner.
    bool IsSpawnerReady() override { return true; }
    void ReleaseSpawner() override {}
    void ApplyStage(std::int32_t stageId) override { appliedStage = stageId; }
    void StartBattle(bool special, std::int32_t) override {
        // The key changes here once and is not moved on by UpdateBattle, which only counts. The
        // test writes kRunning and kFinished itself to choose what the controller sees next.
        key = 1;
        startedSpecial = special;
    }
    void UpdateBattle() override { ++updates; }
    // Tells three cases apart: 0 for not ended, 1 for ended with the objects destroyed, 2 for
    // ended with them kept.
    void EndBattle(bool destroyObjects) override { ended = destroyObjects ? 1 : 2; }
    bool IsMenuBusy() const override { return false; }

    int key = kIdle;
    std::vector<std::int32_t> prepared;
    bool startedSpecial = false;
    int updates = 0;
    int ended = 0;
    std::int32_t appliedStage = 0;
};

TEST_F(SceneSetRootsTest, TheBackdropBattleStartsInStateSixAndHandsItsEntryBackToStateFive) {
    std::shared_ptr<game::SceneSetControllerB> set;
    game::SceneSetHostB* root = BringUpSetB(set);
    ASSERT_NE(root, nullptr);
    const std::vector<std::string>& names = game::SceneSetControllerB::Data().sceneNames;

    auto* controller =
        eng::GameObject::Create("Backdrop")->AddComponent<game::BackdropBattleModeController>();
    auto battle = std::make_shared<BackdropBattle>();
    controller->battle = battle;
    controller->Bind(names.back(), root);
    std::vector<std::string> screenCalls;
    game::BattleScreenSeams::Current().setDisplayModeDefault = [&] { screenCalls.push_back("battle view"); };
    game::BattleScreenSeams::Current().setDisplayMode = [&](bool mode) {
        screenCalls.push_back(mode ? "mode 1" : "mode 0");
    };
    game::BattleScreenSeams::Current().setOverlayVisible = [&](bool visible) {
        screenCalls.push_back(visible ? "overlay shown" : "overlay hidden");
    };
    // The host keeps these parameters, so they have to be in place before the controller enters
    // state 6. The 4 and 2 come back as formation and stage in PrepareSpawner, and the 33 as the
    // entry id handed to state 5.
    root->ChangeSetState(6, game::BattleParameters::CreateBackdrop(4, 2, 1, 1, 33));
    controller->OnStateEnter(3);  // another state: ignored
    EXPECT_FALSE(controller->IsActive());
    controller->OnStateEnter(6);
    EXPECT_FALSE(controller->HasLiveBackdrop()) << "no camera device";
    // Gives the start routines frames to run through to StartBattle, which the next two checks
    // depend on.
    Frames(3);
    EXPECT_EQ(battle->prepared, (std::vector<std::int32_t>{4, 2, 0})) << "always a spawner of its own";
    EXPECT_TRUE(battle->startedSpecial);

    battle->key = game::BattleModeLink::kRunning;
    controller->OnStateUpdate(6);
    EXPECT_EQ(battle->updates, 1);
    controller->OnStateExit(6);
    EXPECT_EQ(battle->ended, 0) << "an unfinished battle goes on";
    EXPECT_EQ(screenCalls, (std::vector<std::string>{"battle view", "overlay hidden", "mode 0"}))
        << "the stage picture hides the battle overlay";

    // Enters again after the exit, this time to see the battle end: with the key at kFinished, a
    // single update moves the set to state 5.
    controller->OnStateEnter(6);
    battle->key = game::BattleModeLink::kFinished;
    controller->OnStateUpdate(6);
    EXPECT_EQ(set->CurrentState(), 5);
    ASSERT_NE(root->GetParameters(), nullptr);
    EXPECT_EQ(root->GetParameters()->GetInt(game::BattleParameters::kEntryId, 0), 33);
    EXPECT_EQ(root->GetParameters()->GetInt(game::BattleParameters::kEntryMode, 0), 2);
}

TEST_F(SceneSetRootsTest, ALiveBackdropFallsBackToTheStageWhenItsCameraGoes) {
    std::shared_ptr<game::SceneSetControllerB> set;
    game::SceneSetHostB* root = BringUpSetB(set);
    ASSERT_NE(root, nullptr);
    const std::vector<std::string>& names = game::SceneSetControllerB::Data().sceneNames;

    // The device list is filled before state 6 is entered, because that is when the controller
    // chooses between the live picture and the stage.
    eng::WebCamTexture::SetDevices({{"Front", true}});
    auto* controller =
        eng::GameObject::Create("Backdrop")->AddComponent<game::BackdropBattleModeController>();
    auto battle = std::make_shared<BackdropBattle>();
    controller->battle = battle;
    controller->Bind(names.back(), root);
    root->ChangeSetState(6, game::BattleParameters::CreateBackdrop(4, 9, 0, 1, 1));
    controller->OnStateEnter(6);
    EXPECT_TRUE(controller->HasLiveBackdrop());
    Frames(3);
    ASSERT_NE(root->GetCameraCapture(), nullptr);
    EXPECT_TRUE(root->GetCameraCapture()->started());
    EXPECT_TRUE(root->GetCameraCapture()->texture()->isPlaying());

    controller->OnFocusChanged(false);  // the camera is still there: nothing changes
    EXPECT_TRUE(controller->HasLiveBackdrop());
    // Emptying the list changes nothing by itself here; the focus change that follows makes the
    // controller look at the devices again.
    eng::WebCamTexture::SetDevices({});
    controller->OnFocusChanged(false);
    EXPECT_FALSE(controller->HasLiveBackdrop());
    EXPECT_EQ(root->GetCameraCapture(), nullptr);
    // The 9 is the stage given to CreateBackdrop. The field starts at 0, so this value shows that
    // the stage was applied when the camera went.
    EXPECT_EQ(battle->appliedStage, 9);
}

}  // namespace

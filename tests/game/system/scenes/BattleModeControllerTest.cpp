#include "game/system/scenes/BattleModeController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/Camera.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/BattleParameters.h"
#include "game/system/scenes/BattleScreenSeams.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/TaskRunner.h"
#include "game/system/timers/TimeLimit.h"
#include "game/system/timers/TimerManager.h"
#include "support/EngineTest.h"

namespace {

using game::BattleModeController;
using game::BattleModeLink;
using game::BattleParameters;
using game::ParameterSet;

// The battle as a recording stand-in: its state key and outcome are set by the tests.
class StandInBattle final : public BattleModeLink {
public:
    // The callback is called inside the routine without a yield, so this step never holds loading
    // up for a frame. It is taken by value and so lives in the routine's own frame.
    eng::Routine CreateStartRoutine(std::function<void()> onDone) override {
        ++startRoutines;
        onDone();
        co_return;
    }
    eng::Routine FormationRoutine() override {
        ++formations;
        co_return;
    }
    int CurrentKey() const override { return key; }
    std::int32_t GetOutcome() const override { return outcome; }
    // Flag 24 is the only one that can be set; a query for another flag gets false.
    bool HasBattleFlag(std::int32_t flag) const override { return flag == 24 && flag24; }
    void PrepareSpawner(std::int32_t formation, std::int32_t stage, bool) override {
        ++spawners;
        spawnedWith = {formation, stage};
    }
    // Counts its own calls: with readyAfter at 2 the first two calls return false and the third
    // returns true, while 0 makes the first call succeed.
    bool IsSpawnerReady() override { return readyAfter-- <= 0; }
    void ReleaseSpawner() override {}
    void ApplyStage(std::int32_t) override {}
    // Besides recording its arguments it moves the key on, so that a later entry finds a battle
    // already under way.
    void StartBattle(bool special, std::int32_t cost) override {
        started = true;
        startedSpecial = special;
        costRecordId = cost;
        key = 1;
    }
    void UpdateBattle() override { ++updates; }
    // Keeps three cases apart: 0 is not ended, 1 is ended with its objects destroyed, 2 is ended
    // with them kept.
    void EndBattle(bool destroyObjects) override { ended = destroyObjects ? 1 : 2; }
    bool IsMenuBusy() const override { return menuBusy; }
    // With a preparation, a chain that takes preparationFrames updates and then ends with the error given.
    game::TaskPtr BuildPreparation() override {
        // A negative count, the default, means that this battle has no preparation, which the
        // controller is told by a null task.
        if (preparationFrames < 0)
            return nullptr;
        ++preparations;
        prepared = false;
        // The countdown is the task's own copy, so each build starts afresh. Returning false keeps
        // the task running: with 5 frames, five updates return false and the sixth sets prepared
        // and ends it.
        return game::ActionTask::Create([this, left = preparationFrames]() mutable {
            if (left-- > 0)
                return false;
            prepared = true;
            return true;
        });
    }
    bool IsPrepared() const override { return prepared; }
    // The error stays hidden until the chain has ended, so a controller that asks too early sees
    // an empty text.
    std::string GetPreparationError() const override { return prepared ? preparationError : ""; }

    int preparationFrames = -1;
    int preparations = 0;
    bool prepared = false;
    std::string preparationError;
    int key = kIdle;
    std::int32_t outcome = 0;
    bool flag24 = false;
    int startRoutines = 0;
    int formations = 0;
    int spawners = 0;
    std::vector<std::int32_t> spawnedWith;
    int readyAfter = 2;
    bool started = false;
    // Starts as true so that the false expected after an ordinary start must have been written by
    // StartBattle; costRecordId starts at -1 for the same reason, as 0 is a valid result.
    bool startedSpecial = true;
    std::int32_t costRecordId = -1;
    int updates = 0;
    int ended = 0;
    bool menuBusy = false;
};

// The main set's root: runs the queued tasks every frame and records the state requests.
class StandInOwner final : public eng::MonoBehaviour, public game::MainSceneOwner {
public:
    void Update() override { runner->Update(); }
    void ChangeMainSceneState(int state, std::shared_ptr<ParameterSet> given) override {
        requests.push_back({state, std::move(given)});
    }
    std::shared_ptr<ParameterSet> GetStateParameters() const override { return parameters; }
    void EnqueueTask(game::TaskPtr task) override { runner->Enqueue(std::move(task)); }
    bool RequestScene(const std::string& sceneName) override {
        readyScenes.push_back(sceneName);
        return true;
    }
    std::string TypeName() const override { return "StandInOwner"; }

    struct Request {
        int state;
        std::shared_ptr<ParameterSet> parameters;
    };
    std::shared_ptr<game::TaskRunner> runner = std::make_shared<game::TaskRunner>(game::TaskRunner::kQueued);
    std::shared_ptr<ParameterSet> parameters;
    std::vector<Request> requests;
    std::vector<std::string> readyScenes;
};

// Gives each test a controller bound to the scene name "Main3", with the owner and the battle
// already attached. The battle is shared with the controller, while the owner, the controller and
// the camera belong to their game objects and are held here as plain pointers.
class BattleModeControllerTest : public EngineTest {
protected:
    BattleModeControllerTest() {
        owner = eng::GameObject::Create("MainRoot")->AddComponent<StandInOwner>();
        controller = eng::GameObject::Create("BattleRoot")->AddComponent<BattleModeController>();
        controller->battle = battle;
        controller->Bind("Main3", nullptr);
        controller->SetOwner(owner, owner);
        effectCamera = eng::GameObject::Create("Camera14")->AddComponent<eng::Camera>();
        game::SceneRootHooks::Current().camera = [this](std::int32_t entry) -> eng::Camera* {
            // Only entry 14 has a camera; the controller gets null for other entries.
            return entry == 14 ? effectCamera : nullptr;
        };
    }

    std::shared_ptr<StandInBattle> battle = std::make_shared<StandInBattle>();
    StandInOwner* owner = nullptr;
    BattleModeController* controller = nullptr;
    eng::Camera* effectCamera = nullptr;
};

TEST_F(BattleModeControllerTest, LoadingPreparesTheBattleThenMarksTheSceneReady) {
    controller->Initialize();
    Frames(4);
    EXPECT_EQ(battle->startRoutines, 1);
    EXPECT_EQ(battle->formations, 1);
    EXPECT_EQ(owner->readyScenes, std::vector<std::string>{"Main3"});
}

TEST_F(BattleModeControllerTest, EnteringStartsTheRequestedBattleOnceItsSpawnerIsReady) {
    // 12 and 3 come back as the spawner's formation and stage, and 7 as the cost record. They are
    // set before the entry because the controller gets them from the owner's GetStateParameters.
    owner->parameters = BattleParameters::Create(12, 3, 0, 7);
    controller->OnStateEnter(13);
    // Enough frames for the two polls that the spawner answers with "not ready" and the third that
    // lets the battle start.
    Frames(5);
    EXPECT_EQ(battle->spawners, 1);
    EXPECT_EQ(battle->spawnedWith, (std::vector<std::int32_t>{12, 3}));
    EXPECT_TRUE(battle->started);
    EXPECT_FALSE(battle->startedSpecial);
    EXPECT_EQ(battle->costRecordId, 7);

    // Entering again once the battle has left its idle state makes no second spawner.
    controller->OnStateEnter(13);
    Frames(3);
    EXPECT_EQ(battle->spawners, 1);
}

TEST_F(BattleModeControllerTest, EnteringShowsTheBattleViewAndSetsTheFieldsViewWindowAside) {
    // All four callbacks write into one list, so comparing it checks the order and also that
    // neither setDisplayMode nor clearLayer was called on entry.
    std::vector<std::string> calls;
    game::BattleScreenSeams& screen = game::BattleScreenSeams::Current();
    screen.setDisplayModeDefault = [&calls] { calls.push_back("battle view"); };
    screen.setDisplayMode = [&calls](bool mode) { calls.push_back(mode ? "mode 1" : "mode 0"); };
    screen.stashView = [&calls] { calls.push_back("stash"); };
    screen.clearLayer = [&calls](std::int32_t layer) { calls.push_back("clear " + std::to_string(layer)); };
    // Switched on by hand, so that the inactive camera seen below is the work of the entry. No
    // frame runs in between: the view changes inside the call itself.
    effectCamera->gameObject()->SetActive(true);
    controller->OnStateEnter(13);
    EXPECT_EQ(calls, (std::vector<std::string>{"battle view", "stash"}));
    EXPECT_FALSE(effectCamera->gameObject()->activeSelf());
    calls.clear();
    controller->OnStateExit(13);
    EXPECT_TRUE(calls.empty()) << "leaving leaves the layers to the field";
    BattleModeController::ClearBattleLayer();
    EXPECT_EQ(calls, (std::vector<std::string>{"clear 3"}));
}

TEST_F(BattleModeControllerTest, TheBattlesPreparationRunsOnTheOwnersRunnerBeforeTheSpawnerIsAsked) {
    // The spawner is ready at its first poll, so only the preparation can hold the start back. It
    // needs six updates, which is why five frames are too few and nine are enough.
    battle->preparationFrames = 5;
    battle->readyAfter = 0;
    controller->OnStateEnter(13);
    Frames(5);
    EXPECT_EQ(battle->preparations, 1);
    EXPECT_EQ(battle->spawners, 0) << "the chain has not finished";
    Frames(4);
    EXPECT_TRUE(battle->prepared);
    EXPECT_EQ(battle->spawners, 1);
    EXPECT_TRUE(battle->started);
    // A preparation that succeeds sends no request back to the field.
    EXPECT_TRUE(owner->requests.empty());
}

TEST_F(BattleModeControllerTest, AFailedPreparationEndsTheBattleEntryBackOnTheField) {
    battle->preparationFrames = 1;
    // The text becomes readable once the chain ends, after one waiting update. From then on the
    // controller must ask for the field state instead of the spawner.
    battle->preparationError = "Battle preparation: the preload's issue failed: no run context";
    controller->OnStateEnter(13);
    Frames(8);
    EXPECT_EQ(battle->spawners, 0);
    EXPECT_FALSE(battle->started);
    ASSERT_EQ(owner->requests.size(), 1u);
    EXPECT_EQ(owner->requests.front().state, BattleModeController::kFieldState);
}

TEST_F(BattleModeControllerTest, WithoutParametersTheDefaultBattleStarts) {
    // The owner's parameters are null here, so formation 1, stage 1 and cost record 0 come from
    // the controller's defaults.
    controller->OnStateEnter(13);
    Frames(5);
    EXPECT_EQ(battle->spawnedWith, (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(battle->costRecordId, 0);
}

TEST_F(BattleModeControllerTest, AFinishedBattleReturnsToTheFieldWithTheParametersOfItsOutcome) {
    // Outcomes 1, 3, 4 and 6 give return flag 1. Outcome 2 gives 0, or 1 when battle flag 24 is
    // set. The others, unknown values such as 7 and -1 included, return to the field with no
    // parameter set at all.
    struct Case {
        std::int32_t outcome;
        bool flag24;
        std::optional<std::int32_t> returnFlag;  // none: no parameters
    };
    for (const Case& c :
         {Case{1, false, 1}, Case{3, false, 1}, Case{4, false, 1}, Case{6, false, 1}, Case{2, false, 0},
          Case{2, true, 1}, Case{5, false, std::nullopt}, Case{0, false, std::nullopt},
          Case{7, false, std::nullopt}, Case{-1, false, std::nullopt}}) {
        SCOPED_TRACE(c.outcome);
        owner->requests.clear();
        battle->key = BattleModeLink::kFinished;
        battle->outcome = c.outcome;
        battle->flag24 = c.flag24;
        battle->updates = 0;
        // One controller serves all the cases, so Activate has to let it ask again each time;
        // within a case the second tick must add no request.
        controller->Activate(13);
        controller->Tick(13);
        controller->Tick(13);  // asked once
        ASSERT_EQ(owner->requests.size(), 1u);
        EXPECT_EQ(owner->requests[0].state, 3);
        EXPECT_EQ(battle->updates, 0) << "a finished battle is not updated";
        const auto& parameters = owner->requests[0].parameters;
        if (!c.returnFlag) {
            EXPECT_EQ(parameters, nullptr);
            continue;
        }
        ASSERT_NE(parameters, nullptr);
        EXPECT_EQ(parameters->GetInt(BattleParameters::kReturnedFromBattle, 0), 1);
        // The fallback of -1 matches neither expected value, so a missing entry can't pass for a
        // flag of 0.
        EXPECT_EQ(parameters->GetInt(BattleParameters::kReturnFlag, -1), *c.returnFlag);
    }
}

TEST_F(BattleModeControllerTest, ABusyMenuHoldsTheCountdownsOnlyInWaitModeAndTheBattleRunsEveryFrame) {
    game::TimerManager::Instance().Init();
    auto timer = game::TimerManager::Instance().StartTimer("limit", 100.0f, {13}, nullptr, false);
    Frames(1);
    battle->key = BattleModeLink::kRunning;
    battle->menuBusy = true;
    struct Case {
        std::int32_t waitValue;
        bool busy;
        bool advances;
    };
    // With the wait value 0 a busy menu stops the timer and a free one lets it run; with 1 it runs
    // even under a busy menu. The battle gets exactly one update per tick in all three cases.
    for (const Case& c : {Case{0, true, false}, Case{0, false, true}, Case{1, true, true}}) {
        game::ConfigManager::Instance().SetBattleTimeMode(c.waitValue);
        battle->menuBusy = c.busy;
        const float before = timer->GetElapsed();
        const int updates = battle->updates;
        controller->Tick(13);
        EXPECT_EQ(timer->GetElapsed() > before, c.advances) << c.waitValue << " " << c.busy;
        EXPECT_EQ(battle->updates, updates + 1);
    }
}

TEST_F(BattleModeControllerTest, LeavingEndsOnlyAFinishedBattle) {
    battle->key = BattleModeLink::kRunning;
    controller->OnStateExit(13);
    EXPECT_EQ(battle->ended, 0);
    battle->key = BattleModeLink::kFinished;
    // Switched on again, so that the check below depends on the second exit alone.
    effectCamera->gameObject()->SetActive(true);
    controller->OnStateExit(13);
    EXPECT_EQ(battle->ended, 1) << "the main set's battle destroys its objects";
    EXPECT_FALSE(effectCamera->gameObject()->activeSelf()) << "camera entry 14 off";
}

TEST_F(BattleModeControllerTest, WithoutABattleNothingHappens) {
    // Only the controller lets go of the battle. Its entry points must all cope with null, and the
    // owner must not be asked for another state.
    controller->battle = nullptr;
    controller->Initialize();
    controller->OnStateEnter(13);
    controller->Tick(13);
    controller->OnStateExit(13);
    Frames(3);
    EXPECT_TRUE(owner->requests.empty());
    EXPECT_FALSE(controller->IsBattleRunning());
}

TEST_F(BattleModeControllerTest, WithoutAnOwnerOfItsOwnTheMainSetsCurrentRootIsAsked) {
    // This controller never gets SetOwner, so it has to look up the current root each time it is
    // asked.
    auto* other = eng::GameObject::Create("BattleRoot2")->AddComponent<BattleModeController>();
    other->battle = battle;
    EXPECT_EQ(other->GetSceneOwner(), nullptr);
    game::MainSceneOwner::SetCurrent(owner, owner);
    EXPECT_EQ(other->GetSceneOwner(), owner);
    // The registration is not withdrawn by hand: the lookup itself has to notice that the
    // registered root was destroyed.
    eng::Object::DestroyImmediate(owner->gameObject());
    EXPECT_EQ(other->GetSceneOwner(), nullptr) << "a root that is gone is no owner";
}

}  // namespace

#include "game/battle/core/BattleController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/LoopTestSupport.h"

namespace {

// The controller on the battle scene object, its machine built, with a recording battle menu host.
class BattleControllerTest : public loop_test::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        controller = scene->AddComponent<game::BattleController>();
        controller->BuildStateMachine();
        game::BattleLoopSeams& seams = game::BattleLoopSeams::Current();
        seams.menuIsPaused = [this] { return paused; };
        seams.menuIsSpeedUpOn = [this] { return speedUp; };
        seams.showBattleMessage = [this](std::int32_t key) { messages.push_back(key); };
        seams.menuSetPauseBlocked = [this](bool blocked) { pauseBlocked = blocked; };
        seams.isUnitReady = [this](game::BattleUnit&) { return unitsReady; };
    }
    void TearDown() override {
        Battle().GetRoster().Clear();
        eng::Time::set_timeScale(1.0f);
    }
    // UpdateBattle once per engine frame.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            controller->UpdateBattle();
            Frames(1);
        }
    }

    game::BattleController* controller = nullptr;
    bool paused = false;
    bool speedUp = false;
    bool pauseBlocked = false;
    bool unitsReady = true;
    std::vector<std::int32_t> messages;
};

TEST_F(BattleControllerTest, TheTimeScaleFollowsTheSpeedUpTogglePauseAndStage) {
    controller->ChangeState(game::BattleController::kRunning);
    speedUp = true;
    Step();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.5f);
    speedUp = false;
    Step();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    Battle().GetStageInfo().timeScale = 0.5f;
    Step();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
}

TEST_F(BattleControllerTest, WhilePausedNoStateUpdateRunsAndUnpausingRestoresTheScale) {
    Battle().SetFormationKind(1);
    controller->ChangeState(game::BattleController::kEncounterMessage);
    Step(3);
    const float timer = controller->GetTimer();
    EXPECT_GT(timer, 0.0f);
    paused = true;
    Step(5);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_EQ(controller->GetTimer(), timer) << "the state's update did not run";
    paused = false;
    Step(2);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_GT(controller->GetTimer(), timer);
}

TEST_F(BattleControllerTest, AnUnregisteredKeyIsTheStateMachinesErrorNamingIt) {
    for (int key : {6, -1, 23}) {
        try {
            controller->ChangeState(key);
            FAIL() << key;
        } catch (const eng::KeyNotFoundException& error) {
            EXPECT_NE(std::string(error.what()).find(std::to_string(key)), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(controller->CurrentKey(), game::BattleController::kIdle);
}

TEST_F(BattleControllerTest, TheEncounterMessageOfEachOpeningKind) {
    const std::vector<std::int32_t> expected = {278, 280, 279, 282, 281};
    for (int kind = 1; kind <= 5; ++kind) {
        messages.clear();
        Battle().SetFormationKind(kind);
        controller->ChangeState(game::BattleController::kEncounterMessage);
        ASSERT_EQ(messages, std::vector<std::int32_t>{expected[static_cast<std::size_t>(kind - 1)]}) << kind;
        int frames = 0;
        while (controller->CurrentKey() == game::BattleController::kEncounterMessage && frames < 300) {
            Step();
            ++frames;
        }
        EXPECT_EQ(controller->CurrentKey(), game::BattleController::kRunning) << kind;
        EXPECT_GT(frames, 120) << "more than 2 s";
        EXPECT_LT(frames, 125);
    }
}

TEST_F(BattleControllerTest, Flag23SkipsTheMessageAndKind0WaitsOnlyForReadyUnits) {
    Battle().BattleFlags() = {23};
    Battle().SetFormationKind(1);
    controller->ChangeState(game::BattleController::kEncounterMessage);
    EXPECT_EQ(controller->CurrentKey(), game::BattleController::kRunning);
    EXPECT_TRUE(messages.empty());

    Battle().BattleFlags().clear();
    Battle().SetFormationKind(0);
    game::EnemyBattleUnit& foe = Enemy(1);
    Battle().GetRoster().AddEnemyUnit(&foe);
    unitsReady = false;
    controller->ChangeState(game::BattleController::kEncounterMessage);
    Step(3);
    EXPECT_EQ(controller->CurrentKey(), game::BattleController::kEncounterMessage);
    unitsReady = true;
    Step();
    EXPECT_EQ(controller->CurrentKey(), game::BattleController::kRunning) << "the first frame all are ready";
    EXPECT_TRUE(messages.empty());
}

TEST_F(BattleControllerTest, AnOutcomeIsTakenOnlyOnceTheQueueIsIdle) {
    game::EnemyBattleUnit& foe = Enemy(1);
    Battle().GetRoster().AddEnemyUnit(&foe);
    // A standing party, so that no rule decides before the request.
    game::EnemyBattleUnit& member = Enemy(2);
    Battle().GetPartyUnits().push_back(&member);
    configureTask = [](loop_test::RecordingTask& task) { task.actionFrames = 10; };
    controller->ChangeState(game::BattleController::kRunning);
    controller->GetCommandFlow()->SubmitAction(Action(&foe, 1, Command(10, 1)));
    Step();
    ASSERT_TRUE(Queue().IsBusy());
    Battle().GetOutcomeJudge().RequestOutcome4();
    Step();
    EXPECT_EQ(Battle().GetOutcomeJudge().GetOutcome(), 4);
    EXPECT_EQ(controller->CurrentKey(), game::BattleController::kRunning) << "the queue is busy";
    int frames = 0;
    while (controller->CurrentKey() == game::BattleController::kRunning && frames < 600) {
        Step();
        ++frames;
    }
    EXPECT_FALSE(Queue().IsBusy());
    EXPECT_EQ(controller->CurrentKey(), 13) << "outcome 4: the forced end";
}

TEST_F(BattleControllerTest, ANoPauseStateBlocksTheMenusPauseToggle) {
    controller->SetNoPauseStates({4, 11});
    controller->ChangeState(11);
    EXPECT_TRUE(pauseBlocked);
    controller->ChangeState(game::BattleController::kRunning);
    EXPECT_FALSE(pauseBlocked);
}

}  // namespace

/*
 * Drives a battle controller frame by frame on the battle scene object and checks what it does to
 * the time scale, the sounds, the menu and the unit windows. The fixture plugs lambdas into the
 * shared seams, so plain fields of the fixture stand for the battle menu and a test flips them
 * between steps. Most tests enter a state with ChangeState, let Step run the controller and the
 * engine in turn, and then read the current key or what the recorders took down. Units reach the
 * roster as bare pointers, so the roster has to be emptied before units that live on a test's
 * stack are gone.
 */
#include "game/battle/core/BattleController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/BattleSceneObject.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/core/LoopTestSupport.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleTextHost.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/config/ConfigManager.h"

namespace {

// A controller whose sound side is recorded in order: "pause", "resume" and the pause sound's id.
class BattleControllerRecordingController : public game::BattleController {
public:
    std::vector<std::string> sounds;

protected:
    void PauseSound() override { sounds.push_back("pause"); }
    void ResumeSound() override { sounds.push_back("resume"); }
    void PlayPauseSound(std::int32_t id) override { sounds.push_back("sound " + std::to_string(id)); }
};

// The battle's command window host as the battle helpers see it: the keys its message line was given.
class RecordingTextHost final : public game::BattleTextHost {
public:
    void ShowMessage(const std::string& key) override { keys.push_back(key); }
    // Info texts are dropped, so a test that compares the whole key list sees message keys alone.
    void SetInfoText(const std::string&) override {}
    std::vector<std::string> keys;
};

// The controller on the battle scene object, its machine built, with a recording battle menu host.
class BattleControllerTest : public loop_test::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        // Both pointers name one object: the tests drive it through the base class and read its
        // sounds through the recording class. The state machine has to be built before a test's
        // first ChangeState.
        recording = scene->AddComponent<BattleControllerRecordingController>();
        controller = recording;
        controller->BuildStateMachine();
        game::BattleLoopSeams& seams = game::BattleLoopSeams::Current();
        // The lambdas read the fixture's fields when they are called, not now, so assigning paused
        // or speedUp later in a test is enough to change what the menu answers.
        seams.menuIsPaused = [this] { return paused; };
        seams.menuIsSpeedUpOn = [this] { return speedUp; };
        seams.menuSetPauseBlocked = [this](bool blocked) { pauseBlocked = blocked; };
        game::BattleSeams::Current().textHost = [this]() -> game::BattleTextHost* { return &textHost; };
    }
    // A unit view on the unit (its body and shadow renderers too), as the spawner gives one.
    game::BattleUnitView* GiveView(game::BattleUnit& unit) {
        eng::GameObject* object = eng::GameObject::Create("unit view");
        auto* view = object->AddComponent<game::BattleUnitView>();
        view->body = eng::GameObject::Create("body")->AddComponent<game::BattleSpriteRenderer>();
        view->shadow = eng::GameObject::Create("shadow")->AddComponent<game::BattleSpriteRenderer>();
        // The unit is given the game object that carries the view, not the view component itself;
        // the component is returned so that a test can start and stop its fades.
        unit.SetView(eng::Ref<eng::Object>(object));
        return view;
    }
    void TearDown() override {
        // The roster and the time scale are reached through shared state and not through fields of
        // the fixture. A test that ended while paused would otherwise leave a scale of 0 behind.
        Battle().GetRoster().Clear();
        eng::Time::set_timeScale(1.0f);
    }
    // UpdateBattle once per engine frame.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The controller updates before the engine frame. Whatever that frame changes, such as
            // a fade that ends, is therefore seen by the controller at the next step.
            controller->UpdateBattle();
            Frames(1);
        }
    }

    game::BattleController* controller = nullptr;
    BattleControllerRecordingController* recording = nullptr;
    bool paused = false;
    bool speedUp = false;
    bool pauseBlocked = false;
    RecordingTextHost textHost;
    // Bound to the host's own list, so clearing messages clears what the host recorded. It has to
    // stay declared after textHost, because members are initialised in the order of their
    // declaration.
    std::vector<std::string>& messages = textHost.keys;
};

TEST_F(BattleControllerTest, TheTimeScaleFollowsTheSpeedUpTogglePauseAndStage) {
    controller->ChangeState(game::BattleController::kRunning);
    speedUp = true;
    Step();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.5f);
    speedUp = false;
    Step();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    // The toggle is already off here, so the expected 0.5 comes from the stage's value alone: 1.0
    // for normal speed, scaled by 0.5.
    Battle().GetStageInfo().timeScale = 0.5f;
    Step();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
}

TEST_F(BattleControllerTest, WhilePausedNoStateUpdateRunsAndUnpausingRestoresTheScale) {
    Battle().SetFormationKind(1);
    controller->ChangeState(game::BattleController::kEncounterMessage);
    Step(3);
    // The timer must already be above 0, or finding it unchanged after the pause would prove
    // nothing.
    const float timer = controller->GetTimer();
    EXPECT_GT(timer, 0.0f);
    paused = true;
    Step(5);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    // Exact equality is meant: five steps pass while paused, and even one state update would have
    // moved the timer.
    EXPECT_EQ(controller->GetTimer(), timer) << "the state's update did not run";
    paused = false;
    Step(2);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_GT(controller->GetTimer(), timer);
}

TEST_F(BattleControllerTest, PausingPausesTheSoundChannelsAndPlaysThePauseSoundOnceEachWay) {
    controller->SetPauseSoundId(17);
    controller->ChangeState(game::BattleController::kRunning);
    Step(2);
    EXPECT_TRUE(recording->sounds.empty()) << "running: no pause sound";
    paused = true;
    Step(4);
    // Comparing the whole list checks two things at once: the order of the calls, and that four
    // paused steps give one pair of entries and not four.
    EXPECT_EQ(recording->sounds, (std::vector<std::string>{"pause", "sound 17"}))
        << "the channels first, then the sound, once for the whole pause";
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    recording->sounds.clear();
    paused = false;
    Step(3);
    // The order is mirrored on the way out: the pause sound is played first and the channels
    // resume after it.
    EXPECT_EQ(recording->sounds, (std::vector<std::string>{"sound 17", "resume"}));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(BattleControllerTest, ASpecialFoeStartsTheHostsPanelRoutineOnceWhenAllUnitsAreReady) {
    std::vector<std::int32_t> started;
    game::BattleStageSeams::Current().menuStartPanelRoutine = [&](std::int32_t argument) {
        started.push_back(argument);
    };
    struct Case {
        int kindColumn;
        std::vector<std::int32_t> expected;
    };
    // Kind column 6 is the special foe and expects one start with argument 1; kind column 5
    // expects none. Both cases run through the same steps, so the column is what makes the
    // difference.
    for (const Case& c : {Case{6, {1}}, Case{5, {}}}) {
        SCOPED_TRACE(c.kindColumn);
        started.clear();
        Battle().GetRoster().Clear();
        auto monster = master_test::MakeRecord<game::EnemyRecord>({{0, 40}, {3, c.kindColumn}});
        auto status = std::make_unique<game::BattleUnitStatus>();
        status->SetBaseValue(game::ParameterKind::MaxHp, 10);
        status->SetCurrentHp(10);
        // The foe is given a bare pointer to the record, which is declared before it and so is
        // destroyed after it.
        game::EnemyBattleUnit foe(monster.get(), std::move(status));
        Battle().GetRoster().AddEnemyUnit(&foe);
        Battle().SetFormationKind(1);
        game::BattleUnitView* view = GiveView(foe);
        // A fade of 60 seconds cannot end within the two steps below, so the foe stays unready
        // until StopFade is called.
        view->FadeIn(60.0f);
        controller->ChangeState(game::BattleController::kEncounterMessage);
        Step(2);
        EXPECT_TRUE(started.empty()) << "not before every unit is ready: its view fades in";
        view->StopFade();
        // Five steps and not one: a routine started again on a later update would show up as a
        // second entry.
        Step(5);
        EXPECT_EQ(started, c.expected);
        // The foe dies at the end of this pass, and the roster still points to it until it is
        // cleared.
        Battle().GetRoster().Clear();
    }
}

TEST_F(BattleControllerTest, TheFrameTickGivesTheSceneObjectItsTickAndPollsTheSpawner) {
    // Looks the count up afresh at each call, so it can be read before and after a tick.
    const auto sceneTicks = [this] { return game::BattleSceneObject::On(*scene).GetFrames(); };
    game::BattleObjectSpawner spawner;
    spawner.Setup();
    Battle().StartEncounter(&spawner, false);
    controller->ChangeState(1);
    // TickFrame is called directly and not through Step, which lets the test expect exact counts:
    // 0 in state 1, then 1 after a single tick while running.
    controller->TickFrame();
    EXPECT_EQ(sceneTicks(), 0) << "not while the battle is being set up";
    controller->ChangeState(game::BattleController::kRunning);
    controller->TickFrame();
    EXPECT_EQ(sceneTicks(), 1) << "the scene object's presentation clock";
    EXPECT_TRUE(spawner.IsReady()) << "nothing to load";
}

TEST_F(BattleControllerTest, TheStartHidesTheSubPanelsUnlessThePanelFlagKeepsThemAndNoFlag17Or19Is) {
    std::vector<bool> told;
    game::BattleLoopSeams::Current().menuSetSubPanelsActive = [&told](bool active) {
        told.push_back(active);
    };
    struct Case {
        std::uint8_t panelFlag;
        std::vector<std::int32_t> battleFlags;
        bool hidden;
        const char* what;
    };
    for (const Case& c : std::vector<Case>{{0, {}, true, "no panel flag"},
                                           {1, {}, false, "the panel flag keeps them"},
                                           {1, {17}, true, "battle flag 17"},
                                           {1, {19}, true, "battle flag 19"}}) {
        told.clear();
        game::ConfigManager::Instance().SetBattlePanelFlag(c.panelFlag);
        Battle().BattleFlags() = c.battleFlags;
        controller->ChangeState(1);
        // Hiding shows as exactly one call with false. When the panels are kept, no call at all is
        // expected, not a call with true.
        EXPECT_EQ(told, c.hidden ? std::vector<bool>{false} : std::vector<bool>{}) << c.what;
        // Leaving for idle lets the next case enter state 1 anew, which is where the panels are
        // told.
        controller->ChangeState(game::BattleController::kIdle);
    }
}

TEST_F(BattleControllerTest, AnUnregisteredKeyIsTheStateMachinesErrorNamingIt) {
    for (int key : {6, -1, 23}) {
        try {
            controller->ChangeState(key);
            FAIL() << key;
        } catch (const eng::KeyNotFoundException& error) {
            // The key has to appear in the error's text, so for -1 the message must contain "-1".
            // An exception of another type is not caught here and fails the test.
            EXPECT_NE(std::string(error.what()).find(std::to_string(key)), std::string::npos) << error.what();
        }
    }
    // A refused change leaves the machine in the state it was in before.
    EXPECT_EQ(controller->CurrentKey(), game::BattleController::kIdle);
}

TEST_F(BattleControllerTest, TheEncounterMessageOfEachOpeningKind) {
    // The key table's places 278, 280, 279, 282 and 281.
    for (int kind = 1; kind <= 5; ++kind) {
        messages.clear();
        Battle().SetFormationKind(kind);
        controller->ChangeState(game::BattleController::kEncounterMessage);
        // The message is expected right after ChangeState, before any step, so it is shown on
        // entering the state. For kind 3 the list must be exactly "battle.encounter.3".
        ASSERT_EQ(messages, std::vector<std::string>{"battle.encounter." + std::to_string(kind)}) << kind;
        int frames = 0;
        // The limit of 300 frames makes a state that never ends fail the checks below instead of
        // hanging the test.
        while (controller->CurrentKey() == game::BattleController::kEncounterMessage && frames < 300) {
            Step();
            ++frames;
        }
        EXPECT_EQ(controller->CurrentKey(), game::BattleController::kRunning) << kind;
        // At 60 frames a second, 2 s are 120 frames, so the accepted range is 121 to 124.
        EXPECT_GT(frames, 120) << "more than 2 s";
        EXPECT_LT(frames, 125);
    }
}

TEST_F(BattleControllerTest, Flag23SkipsTheMessageAndKind0WaitsOnlyForReadyUnits) {
    Battle().BattleFlags() = {23};
    Battle().SetFormationKind(1);
    controller->ChangeState(game::BattleController::kEncounterMessage);
    // No step has run: with flag 23 set, the change to the encounter message has already passed on
    // to running when ChangeState returns.
    EXPECT_EQ(controller->CurrentKey(), game::BattleController::kRunning);
    EXPECT_TRUE(messages.empty());

    Battle().BattleFlags().clear();
    Battle().SetFormationKind(0);
    game::EnemyBattleUnit& foe = Enemy(1);
    Battle().GetRoster().AddEnemyUnit(&foe);
    // The foe's view fades in for a quarter of a second (its own frame update ends the fade).
    game::BattleUnitView* view = GiveView(foe);
    view->FadeIn(0.25f);
    controller->ChangeState(game::BattleController::kEncounterMessage);
    Step(3);
    EXPECT_EQ(controller->CurrentKey(), game::BattleController::kEncounterMessage);
    // Starts at 3 to count the steps already taken, so that the total can be compared with the
    // fade: 0.25 s at 60 frames a second is 15 frames.
    int frames = 3;
    while (controller->CurrentKey() == game::BattleController::kEncounterMessage && frames < 60) {
        Step();
        ++frames;
    }
    EXPECT_FALSE(view->IsFading());
    EXPECT_EQ(controller->CurrentKey(), game::BattleController::kRunning) << "the first frame all are ready";
    EXPECT_GE(frames, 15) << "a quarter of a second of fade";
    EXPECT_TRUE(messages.empty());
}

TEST_F(BattleControllerTest, AnOutcomeIsTakenOnlyOnceTheQueueIsIdle) {
    game::EnemyBattleUnit& foe = Enemy(1);
    Battle().GetRoster().AddEnemyUnit(&foe);
    // A standing party, so that no rule decides before the request.
    game::EnemyBattleUnit& member = Enemy(2);
    Battle().GetRoster().PartyUnits().push_back(&member);
    // Set before the action is submitted, so that the task made for it runs for 10 frames and the
    // queue is still busy when the outcome is requested.
    configureTask = [](loop_test::RecordingTask& task) { task.actionFrames = 10; };
    controller->ChangeState(game::BattleController::kRunning);
    controller->GetCommandFlow()->SubmitAction(Action(&foe, 1, Command(10, 1)));
    Step();
    ASSERT_TRUE(Queue().IsBusy());
    Battle().GetOutcomeJudge().RequestOutcome4();
    Step();
    // The judge holds outcome 4 at once, yet the controller stays in running; the two are checked
    // apart because the decision and the change of state come at different times.
    EXPECT_EQ(Battle().GetOutcomeJudge().GetOutcome(), 4);
    EXPECT_EQ(controller->CurrentKey(), game::BattleController::kRunning) << "the queue is busy";
    int frames = 0;
    while (controller->CurrentKey() == game::BattleController::kRunning && frames < 600) {
        Step();
        ++frames;
    }
    EXPECT_FALSE(Queue().IsBusy());
    EXPECT_EQ(controller->CurrentKey(), game::BattleController::kFinished)
        << "outcome 4: the forced end's fade, finished at once without a fader";
}

TEST_F(BattleControllerTest, ANoPauseStateBlocksTheMenusPauseToggle) {
    controller->SetNoPauseStates({4, 11});
    controller->ChangeState(11);
    // Checked without a step: the menu is told as part of the state change itself, and the move to
    // a state outside the list lifts the block again.
    EXPECT_TRUE(pauseBlocked);
    controller->ChangeState(game::BattleController::kRunning);
    EXPECT_FALSE(pauseBlocked);
}

}  // namespace

// A foe can be out of the battle in two ways, and both are covered: one is marked removed on the
// unit, the other inactive on its parameters. Both drop out of the list of foes still in, while
// the full list keeps all three in roster order.
TEST_F(BattleControllerTest, TheUnitWindowsListAsInOnlyTheFoesStillInTheBattle) {
    std::vector<game::BattleUnit*> shownIn;
    std::vector<game::BattleUnit*> shownAll;
    // The first list is left unnamed because the test looks at the two enemy lists alone.
    game::BattleLoopSeams::Current().menuSetLists = [&](const auto&, const auto& enemiesIn,
                                                        const auto& enemies) {
        shownIn = enemiesIn;
        shownAll = enemies;
    };
    game::EnemyBattleUnit& standing = Enemy(0);
    game::EnemyBattleUnit& removed = Enemy(1);
    game::EnemyBattleUnit& leftFight = Enemy(2);
    removed.SetRemoved(true);
    leftFight.GetParameters()->SetInactive(true);
    for (game::BattleUnit* unit : std::vector<game::BattleUnit*>{&standing, &removed, &leftFight})
        Battle().GetRoster().AddEnemyUnit(unit);

    controller->RefreshUnitWindows();
    EXPECT_EQ(shownIn, (std::vector<game::BattleUnit*>{&standing}));
    EXPECT_EQ(shownAll, (std::vector<game::BattleUnit*>{&standing, &removed, &leftFight}));
    // A null unit counts as out.
    EXPECT_TRUE(game::BattleUtility::IsUnitOut(nullptr));
}

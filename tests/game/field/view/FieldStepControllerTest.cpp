/*
 * Drives a FieldStepController against a fake map, a fake event runner and handlers that write to
 * a log, and checks what a step leads to: floor handlers, encounters, step zones, sound and the
 * step count. The fixture wires one FakeMap in as queries, context and info source, so a change to
 * its record or area shows in the controller's next call. Floor tests compare the order of log
 * entries. Encounter tests let CheckEncounter leave a battle pending in the checker, then start
 * and update a step task, which hands that battle to the map or drops it.
 */
#include "game/field/view/FieldStepController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/hooks/EncounterPartyRule.h"
#include "game/data/hooks/PlayModeProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/render/FieldStepListener.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldStepTestSupport.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using field_step_test::FakeMap;
using field_step_test::FakeRunner;
using game::FieldStepController;

// A handler of a kind that fires (or not) and applies (or stops), writing what it does into a shared log.
class LogHandler : public game::FieldStepHandler {
public:
    // The log is held by reference, so all handlers given the same list write into it and its
    // order is the order of the controller's calls. The applies argument is what Apply answers,
    // and it is independent of fires.
    LogHandler(std::string name, int kind, bool fires, std::vector<std::string>& log, bool applies = true)
        : name_(std::move(name)), kind_(kind), fires_(fires), applies_(applies), log_(log) {}
    std::int32_t GetKind() const override { return kind_; }
    bool Check(game::PartyEffectSink&, game::FieldActor&, std::int32_t x, std::int32_t y) override {
        log_.push_back("check " + name_ + " " + std::to_string(x) + "," + std::to_string(y));
        return fires_;
    }
    bool Apply(game::PartyEffectSink&, game::FieldActor&) override {
        log_.push_back("apply " + name_);
        return applies_;
    }

private:
    std::string name_;
    int kind_;
    bool fires_;
    bool applies_;
    std::vector<std::string>& log_;
};

// A touch handler that reports an object under the actor when told to.
class StandingTouch : public game::FieldObjectTouchHandler {
public:
    bool IsObjectAtActor(const game::FieldActor&, const std::array<std::int32_t, 31>&) override {
        return objectHere;
    }
    bool objectHere = false;
};

// The game's rule of whether the party meets random encounters, as a variant's provider gives it.
class PartyRule final : public game::GameRuleProvider {
public:
    std::int32_t VariantId() const override { return 6; }
    bool MayMeetEncounters(const Party&) const override { return may; }
    bool may = true;
};

// The constructor loads no master data; the tests that set up encounters or count steps call
// LoadAll themselves before using the controller.
class FieldStepControllerTest : public MasterDataTestBase {
protected:
    FieldStepControllerTest() {
        game::ServiceHub::Instance().InstallProvider(partyRule);
        steps.SetMapQueries(&map);
        steps.SetMapContext(&map);
        steps.SetEventRunner(&runner);
        steps.SetMapInfoSource(&map);
        // Kind 1 is the map kind on which the floor handlers run; a test that wants them silent
        // changes it before calling Handlers.
        map.record.kind = 1;
        // At 16 units a cell, 40 / 16 = 2.5 and 24 / 16 = 1.5, so the actor stands in the middle
        // of the cell that the logs write as 2,1.
        actor = field_step_test::MakeActor({40.0f, 24.0f, 0.0f});  // cell (2, 1)
    }
    // Kept here as well as in the hub, so a test can flip may while the provider stays installed;
    // the rule reads the field at each query.
    std::shared_ptr<PartyRule> partyRule = std::make_shared<PartyRule>();
    std::vector<std::string> Handlers(std::vector<std::unique_ptr<LogHandler>> list) {
        // The fixture takes the list over first, because the controller gets bare pointers and the
        // handlers have to outlive the run. The controller's answer goes into fired, and the log
        // is returned as a copy.
        handlers = std::move(list);
        for (auto& h : handlers)
            steps.AddHandler(h.get());
        steps.Initialize();
        bool flag = false;
        fired = steps.RunFloorHandlers(*actor, flag);
        return log;
    }
    // The checker meets a battle on every step: a threshold of 1 and one formation at rate 1000.
    void ArmEncounters(game::EncounterChecker& checker) {
        // One map is all three of the checker's sources, so the area set below is what the checker
        // finds wherever the actor stands.
        checker.Init(&map, &map, &map);
        checker.SetStepRange(1, 1);
        steps.SetEncounterChecker(&checker);
        map.area = game::EncounterAreaEntry{game::EncounterAreaInfo{1, 1, 0},
                                            std::make_shared<game::EncounterGroup>(), 0};
        map.area->group->slots[0] = {1, 1000};
    }
    std::unique_ptr<LogHandler> H(std::string name, int kind, bool fires, bool applies = true) {
        return std::make_unique<LogHandler>(std::move(name), kind, fires, log, applies);
    }

    FakeMap map;
    FakeRunner runner;
    FieldStepController steps;
    game::FieldActor* actor = nullptr;
    std::vector<std::unique_ptr<LogHandler>> handlers;
    std::vector<std::string> log;
    bool fired = false;
};

using Log = std::vector<std::string>;

// Handler a does not fire and is applied all the same, so for this kind the answer of Check does
// not decide whether Apply runs.
TEST_F(FieldStepControllerTest, ChecksRunFromTheLastHandlerAndAppliesFromTheFirst) {
    std::vector<std::unique_ptr<LogHandler>> list;
    list.push_back(H("a", 2, false));
    list.push_back(H("b", 2, true));
    EXPECT_EQ(Handlers(std::move(list)), (Log{"check b 2,1", "check a 2,1", "apply a", "apply b"}));
}

// From the back, one fires and middle is still checked; then the kind 4 handler is reached, and
// neither it nor first is checked. The apply pass is not cut short and goes through all four from
// the front.
TEST_F(FieldStepControllerTest, AFiredKindOneHandlerSkipsTheKindFourHandlerBelowAndAllAfter) {
    std::vector<std::unique_ptr<LogHandler>> list;
    list.push_back(H("first", 2, true));
    list.push_back(H("four", 4, true));
    list.push_back(H("middle", 2, false));
    list.push_back(H("one", 1, true));
    EXPECT_EQ(Handlers(std::move(list)), (Log{"check one 2,1", "check middle 2,1", "apply first",
                                              "apply four", "apply middle", "apply one"}));
}

// Both checks are over before the first Apply, so the no from a keeps b from being applied but not
// from being checked.
TEST_F(FieldStepControllerTest, AnApplyThatAnswersNoStopsTheRest) {
    std::vector<std::unique_ptr<LogHandler>> list;
    list.push_back(H("a", 2, false, false));
    list.push_back(H("b", 2, false));
    EXPECT_EQ(Handlers(std::move(list)), (Log{"check b 2,1", "check a 2,1", "apply a"}));
}

TEST_F(FieldStepControllerTest, OnAMapOfAnotherKindNoHandlerRuns) {
    map.record.kind = 2;
    std::vector<std::unique_ptr<LogHandler>> list;
    list.push_back(H("a", 2, true));
    EXPECT_TRUE(Handlers(std::move(list)).empty());
    EXPECT_FALSE(fired);
}

// The answer is: a handler fired, and either an object is there or the floor effect is on with an
// encounter pending. The floor effect answers yes in all rows, so the rows vary the other three.
TEST_F(FieldStepControllerTest, FloorHandlersAnswerYesOnlyWhenOneFiredAndSomethingStandsThere) {
    StandingTouch touch;
    steps.SetObjectTouchHandler(&touch);
    game::EncounterChecker checker;
    checker.Init(&map, &map, &map);
    // CheckEncounter, which sets the enabled state in the other tests, is not called here, so the
    // checker is switched on by hand before OnStep is used directly.
    checker.SetEnabled(true);
    steps.SetEncounterChecker(&checker);
    ASSERT_TRUE(LoadAll());
    map.area = game::EncounterAreaEntry{game::EncounterAreaInfo{1, 1, 0},
                                        std::make_shared<game::EncounterGroup>(), 0};
    map.area->group->slots[0] = {1, 1000};
    // The floor effect is the field hook's, as a variant's provider answers it.
    class FloorRules final : public game::PlayModeProvider {
    public:
        std::int32_t VariantId() const override { return 6; }
        bool FloorEffect() const override { return true; }
    };
    game::ServiceHub::Instance().InstallProvider(std::make_shared<FloorRules>());

    LogHandler floor("floor", 0, true, log);
    LogHandler quiet("quiet", 2, false, log);
    const struct {
        game::FieldStepHandler* handler;
        bool objectHere;
        bool pending;
        bool expected;
    } cases[] = {
        {&quiet, true, true, false},    // nothing fired
        {&floor, false, false, false},  // fired, nothing there
        {&floor, true, false, true},    // fired, an object stands there
        {&floor, false, true, true},    // fired, the floor effect and a pending encounter
    };
    for (const auto& c : cases) {
        // Each map's set-up gives the controller its collaborators again.
        steps.ClearHandlers();
        steps.SetMapInfoSource(&map);
        steps.SetObjectTouchHandler(&touch);
        steps.SetEncounterChecker(&checker);
        steps.AddHandler(c.handler);
        touch.objectHere = c.objectHere;
        // The rows share one checker. The first row leaves a battle pending, and without this call
        // the second row, which fired with nothing there, would answer yes instead of no.
        checker.ClearPending();
        if (c.pending) {
            // A threshold of 1 is reached by a single step, so one OnStep is enough to leave a
            // battle pending.
            checker.SetStepRange(1, 1);
            ASSERT_TRUE(checker.OnStep(*actor, {}));
        }
        bool flag = false;
        EXPECT_EQ(steps.RunFloorHandlers(*actor, flag), c.expected)
            << c.objectHere << c.pending << (c.handler == &floor);
    }
}

// With no checker the answer is no when the second argument asks for the encounter step on a map
// that allows encounters. Passing false or clearing the map's flag avoids that step and gives yes.
TEST_F(FieldStepControllerTest, WithoutACheckerTheEncounterStepAnswersNo) {
    EXPECT_FALSE(steps.RunTouchAndEncounter(*actor, true));
    EXPECT_TRUE(steps.RunTouchAndEncounter(*actor, false)) << "the encounter step is not reached";
    map.record.encountersFlag = false;
    EXPECT_TRUE(steps.RunTouchAndEncounter(*actor, true));
    steps.SetMapQueries(nullptr);
    EXPECT_TRUE(steps.RunTouchAndEncounter(*actor, true));
}

TEST_F(FieldStepControllerTest, ABlockingRunnerDisablesTheCheckerForTheStep) {
    ASSERT_TRUE(LoadAll());
    game::EncounterChecker checker;
    ArmEncounters(checker);

    // Either flag blocks on its own. Each pass clears its flag again at the end, so the second
    // pass tests moveBusy alone.
    for (bool* blocking : {&runner.current, &runner.moveBusy}) {
        *blocking = true;
        EXPECT_FALSE(steps.CheckEncounter(*actor));
        EXPECT_FALSE(checker.IsEnabled());
        EXPECT_FALSE(checker.HasPending());
        *blocking = false;
    }
    // From here each condition is closed in turn while the checker stays armed to meet a battle on
    // every step. The last call, with all of them open, shows that the set-up does produce one.
    partyRule->may = false;
    steps.CheckEncounter(*actor);
    EXPECT_FALSE(checker.HasPending()) << "the party rule says no";
    game::ServiceHub::Instance().GetSideHook<game::EncounterPartyRule>().SetProvider(nullptr);
    steps.CheckEncounter(*actor);
    EXPECT_FALSE(checker.HasPending()) << "a game without the rule has no random encounters";
    partyRule->may = true;
    game::ServiceHub::Instance().InstallProvider(partyRule);
    map.record.encountersFlag = false;
    steps.CheckEncounter(*actor);
    // Unlike a blocking runner, the map's flag leaves the checker enabled and only keeps the
    // battle from coming.
    EXPECT_TRUE(checker.IsEnabled());
    EXPECT_FALSE(checker.HasPending()) << "the map allows no encounters";
    map.record.encountersFlag = true;
    steps.CheckEncounter(*actor);
    EXPECT_TRUE(checker.HasPending());

    // The step ends: the end-of-step task commits the battle.
    bool answer = true;
    // The guard answers no, so the task goes on to the end of the step within one Update. The
    // variable answer starts as true so that the callback's false can be seen.
    auto task = FieldStepController::CreateStepTask(
        &steps, actor, [] { return false; }, [&](bool a) { answer = a; });
    task->Start();
    task->Update();
    EXPECT_TRUE(task->IsDone());
    EXPECT_FALSE(answer) << "something happened";
    EXPECT_EQ(map.battles.size(), 1u);
    EXPECT_FALSE(checker.HasPending());
}

TEST_F(FieldStepControllerTest, AStepEndingInAStepZoneMeetsNoEncounter) {
    ASSERT_TRUE(LoadAll());
    game::EncounterChecker checker;
    ArmEncounters(checker);
    // A zone of two tiles from (32, 16): the actor at (40, 24) stands inside it, edges included.
    auto* zone = eng::GameObject::Create("Zone")->AddComponent<game::FieldStepListener>();
    // The zone spans x 32 to 64 and y 16 to 24. The actor's y of 24 lies right on the edge, so
    // this test also relies on edges counting as inside.
    zone->transform()->set_position({32.0f, 16.0f, 0.0f});
    zone->size = {32.0f, 8.0f};
    EXPECT_TRUE(zone->Contains({64.0f, 24.0f, 0.0f}));
    EXPECT_FALSE(zone->Contains({64.1f, 24.0f, 0.0f}));
    steps.SetStepZones({eng::Ref<game::FieldStepListener>(zone)});

    auto endStep = [&] {
        auto task = FieldStepController::CreateStepTask(
            &steps, actor, [] { return false; }, nullptr);
        task->Start();
        task->Update();
    };
    // Standing in the zone does not stop the battle from becoming pending; the zone is weighed
    // when the step task ends.
    steps.CheckEncounter(*actor);
    ASSERT_TRUE(checker.HasPending());
    endStep();
    EXPECT_TRUE(map.battles.empty()) << "the zone keeps the battle off";
    EXPECT_FALSE(checker.HasPending()) << "the pending battle is dropped with the step";

    // The same zone object is moved off the actor without another SetStepZones, so its position
    // has to be read afresh at each step end.
    zone->transform()->set_position({200.0f, 200.0f, 0.0f});
    steps.CheckEncounter(*actor);
    endStep();
    EXPECT_EQ(map.battles.size(), 1u) << "outside every zone the battle comes";
}

// The guard passed here is null, which counts as a yes: the task is done after one Update and the
// callback is never called.
TEST_F(FieldStepControllerTest, AGuardThatAnswersYesEndsTheStepTaskAtOnce) {
    bool called = false;
    auto task = FieldStepController::CreateStepTask(&steps, actor, nullptr, [&](bool) { called = true; });
    task->Start();
    task->Update();
    EXPECT_TRUE(task->IsDone());
    EXPECT_FALSE(called);
}

TEST_F(FieldStepControllerTest, AnUnplayableSoundGivesOneWarning) {
    steps.PlaySound(12345);
    EXPECT_EQ(console().Count(eng::LogType::Warning), 1u);
    EXPECT_TRUE(console().Contains("12345"));
}

TEST_F(FieldStepControllerTest, EachEndedStepCountsInTheUserDataUpToTheCap) {
    ASSERT_TRUE(LoadAll());
    game::UserDataManager& user = game::UserDataManager::Instance();
    auto endStep = [this](std::function<bool()> guard) {
        auto task = FieldStepController::CreateStepTask(&steps, actor, std::move(guard), nullptr);
        task->Start();
        task->Update();
    };
    const auto walking = [] { return false; };
    // The sample caps the count at 9999999.
    const struct {
        std::int32_t before;
        std::int32_t after;
    } cases[] = {{0, 1}, {41, 42}, {9999998, 9999999}, {9999999, 9999999}};
    for (const auto& c : cases) {
        // The user data is a shared instance, so the count is written before each step rather than
        // taken to start at zero. 9999998 rises by one to the cap, while 9999999 stays where it
        // is.
        user.SetCappedCounter(c.before);
        endStep(walking);
        EXPECT_EQ(user.GetCappedCounter(), c.after) << c.before;
    }

    // No count while the event runner blocks, nor when the guard ends the task at once.
    user.SetCappedCounter(5);
    // The runner is freed again before the two guard cases, so in those the guard alone is what
    // keeps the count at 5.
    runner.current = true;
    endStep(walking);
    runner.current = false;
    endStep(nullptr);
    endStep([] { return true; });
    EXPECT_EQ(user.GetCappedCounter(), 5);
}

}  // namespace

/*
 * Checks the gauge-based battle clock, from the pure step arithmetic up to whole ticks of its
 * variants A and B. Speed fills a unit's gauge, a full gauge lets the unit act, and a scheduled
 * action waits out its delay before it is collected. The fixture installs a fresh system in the
 * shared battle for each use, and the tests then drive gauges, freezes, the ready queue and
 * waiting actions by hand. Time mode, variant, menu state and the action queue are battle-wide
 * inputs that decide whether a tick moves anything.
 */
#include "game/battle/time/BattleTimeSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/GaugeRateModifier.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/core/LoopTestSupport.h"
#include "game/battle/time/BattleTimeSystemA.h"
#include "game/battle/time/BattleTimeSystemB.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/state/owned/ActionHistory.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/config/ConfigManager.h"

namespace {

using game::BattleTimeSystem;

TEST(BattleTimeGaugeStep, TheWorkedExampleFillsInSixtySevenFrames) {
    // Speed 40 against the base of 20 gives a term of 3. For a foe the last argument divides it,
    // so 3 / 2 = 1.5 in the check further down.
    const float term = BattleTimeSystem::SpeedTermOf(40, 0, 20.0f, false, 2.0f);
    EXPECT_FLOAT_EQ(term, 3.0f);
    const float step = BattleTimeSystem::GaugeStep(1.0f / 60.0f, term, 1.0f, 100);
    EXPECT_FLOAT_EQ(step, 1.5f);
    float gauge = 0.0f;
    int frames = 0;
    // 66 steps of 1.5 reach 99 and the 67th reaches 100.5, so the gauge overshoots and the
    // comparison has to be "at least full", not "equal".
    while (gauge < BattleTimeSystem::kFullGauge) {
        gauge += step;
        ++frames;
    }
    EXPECT_EQ(frames, 67);
    EXPECT_FLOAT_EQ(BattleTimeSystem::SpeedTermOf(40, 0, 20.0f, true, 2.0f), 1.5f) << "a foe's term divides";
    // Doubling the third factor and raising the percentage from 100 to 150 triples the step: 1.5 *
    // 2 * 1.5 = 4.5.
    EXPECT_FLOAT_EQ(BattleTimeSystem::GaugeStep(1.0f / 60.0f, 3.0f, 2.0f, 150), 4.5f);
}

TEST(BattleTimeGaugeStep, TheRatePercentStaysWithinItsCaps) {
    // The caps limit the distance from 100, not the sum. 180 is 80 above and is cut to 150, 30 is
    // 70 below and is raised to 50, and 120 lies within its cap and stays.
    struct Case {
        int sum, bonusCap, penaltyCap, percent;
    };
    for (const Case& c :
         std::vector<Case>{{180, 50, 50, 150}, {30, 50, 50, 50}, {120, 50, 50, 120}, {100, 0, 0, 100}})
        EXPECT_EQ(BattleTimeSystem::ClampRatePercent(c.sum, c.bonusCap, c.penaltyCap), c.percent) << c.sum;
}

class BattleTimeSystemTest : public time_test::TimeSystemTest {
protected:
    template <class System>
    System& Use() {
        // Installs the system in the battle before Init. The local pointer ends with this
        // function, so the returned reference relies on the battle holding the system. A second
        // Use replaces it, after which the earlier reference must not be used.
        auto system = std::make_shared<System>();
        System& ref = *system;
        Battle().SetBattleSystem(system);
        ref.Init();
        Frames(1);  // a frame's delta time for the steps
        return ref;
    }
    game::BattleUnit& Ada() { return *party[0]; }
    game::BattleUnit& RatA() { return *foes[0]; }
    game::BattleUnit& RatB() { return *foes[1]; }
};

// A condition behaviour that also changes its unit's gauge rate.
class RateBehaviour final : public game::IdBehaviourBase, public game::GaugeRateModifier {
public:
    // The value is a difference from 100 and may be negative: 30 means 130 percent, -20 means 80.
    explicit RateBehaviour(std::int32_t percent) : percent_(percent) {}
    std::int32_t GetRatePercent() const override { return percent_; }

private:
    std::int32_t percent_;
};

TEST_F(BattleTimeSystemTest, TheGaugeRateAddsTheBehavioursThatModifyItWithinTheSamplesCaps) {
    auto& system = Use<game::BattleTimeSystemA>();
    EXPECT_EQ(system.GetRatePercent(Ada()), 100) << "no modifier";
    // The plain behaviour in the middle modifies no rate and has to be passed over without ending
    // the sum: 30 + 50 = 80, cut to 50.
    Ada().ConditionBehaviours() = {std::make_shared<RateBehaviour>(30),
                                   std::make_shared<game::IdBehaviourBase>(),
                                   std::make_shared<RateBehaviour>(50)};
    EXPECT_EQ(system.GetRatePercent(Ada()), 150) << "+80 within the bonus cap of 50";
    Ada().ConditionBehaviours() = {std::make_shared<RateBehaviour>(-20)};
    EXPECT_EQ(system.GetRatePercent(Ada()), 80);
    // Read while the slowing behaviour is still attached. Both increments use the same frame's
    // delta time, so their ratio is exactly the 80 percent.
    const float slowed = system.GetGaugeIncrement(Ada());
    Ada().ConditionBehaviours().clear();
    EXPECT_FLOAT_EQ(slowed, system.GetGaugeIncrement(Ada()) * 0.8f);
}

// A member taken out of the battle while first in the ready queue would keep the command from every other
// member for the rest of the battle: it leaves the queue with its gauge.
TEST_F(BattleTimeSystemTest, AUnitTakenOutOfTheBattleLeavesTheReadyQueue) {
    auto& system = Use<game::BattleTimeSystemA>();
    game::BattleUnit& next = *party[1];
    system.SetGauge(Ada(), 100.0f);
    system.SetGauge(next, 100.0f);
    // The order of these two calls is the order of acting. Both gauges are full, so only the place
    // in the queue keeps the second member back.
    system.AddReadyUnit(Ada());
    system.AddReadyUnit(next);
    ASSERT_FALSE(system.CanUnitAct(next)) << "the first one in the queue acts first";
    system.RemoveUnit(Ada());
    EXPECT_FALSE(system.HasGauge(Ada()));
    EXPECT_EQ(system.GetReadyQueue().Units(), std::vector<game::BattleUnit*>{&next});
    EXPECT_TRUE(system.CanUnitAct(next));
}

TEST_F(BattleTimeSystemTest, AFullGaugeStartsAnIdleAbleUnitThatIsNotWaiting) {
    auto& system = Use<game::BattleTimeSystemA>();
    // Just short of full: the threshold must not be rounded.
    system.SetGauge(Ada(), 99.9f);
    EXPECT_FALSE(system.CanStartAction(Ada()));
    system.SetGauge(Ada(), 100.0f);
    EXPECT_TRUE(system.CanStartAction(Ada())) << "exactly 100 is full";
    Ada().SetBusyCount(1);
    EXPECT_FALSE(system.CanStartAction(Ada())) << "busy";
    Ada().SetBusyCount(0);
    EXPECT_FALSE(game::BattleUtility::IsUnitActingOrWaiting(Ada()));
    // The delay of 10 keeps the action on the waiting list. Its actor counts as occupied from
    // scheduling on, otherwise a full gauge could start a second action meanwhile.
    system.ScheduleAction(Action(&Ada(), Command(900, 1, 10)));
    EXPECT_FALSE(system.CanStartAction(Ada())) << "waiting";
    EXPECT_TRUE(game::BattleUtility::IsUnitActingOrWaiting(Ada()));
    system.SetRunning(false);
    EXPECT_FALSE(system.CanStartAction(RatA())) << "not running";
}

TEST_F(BattleTimeSystemTest, FreezesCountWithoutAnOwnerAndOncePerOwner) {
    auto& system = Use<game::BattleTimeSystemA>();
    // Freezes without an owner are counted, so two of them need two releases. While one is left,
    // SetGauge has no effect.
    system.FreezeGauge(Ada());
    system.FreezeGauge(Ada());
    system.UnfreezeGauge(Ada());
    system.SetGauge(Ada(), 50.0f);
    EXPECT_FLOAT_EQ(system.GetGauge(Ada()), 0.0f) << "frozen twice, unfrozen once";
    system.UnfreezeGauge(Ada());
    // Only the address serves, as the owner's key. The value is never used.
    const int owner = 0;
    system.FreezeGauge(Ada(), &owner);
    // Repeating a freeze for the same owner adds nothing, which is why one release with that key
    // suffices below.
    system.FreezeGauge(Ada(), &owner);
    system.UnfreezeGauge(Ada());
    EXPECT_TRUE(system.IsFrozen(Ada())) << "an anonymous unfreeze leaves the owner's freeze";
    system.UnfreezeGauge(Ada(), &owner);
    EXPECT_FALSE(system.IsFrozen(Ada())) << "one freeze per owner";
    system.SetGauge(Ada(), 50.0f);
    EXPECT_FLOAT_EQ(system.GetGauge(Ada()), 50.0f);
}

TEST_F(BattleTimeSystemTest, VariantAStandsStillWhileTheQueuePlaysAndVariantBKeepsFilling) {
    // In mode 1 a busy menu does not hold the tick, so the busy action queue is the only thing
    // left that can stop it.
    game::ConfigManager::Instance().SetBattleTimeMode(1);
    std::vector<std::string> trace;
    game::BattleLoopSeams::Current().createTask = [&trace](game::BattleAction&) {
        auto task = std::make_unique<loop_test::RecordingTask>(trace);
        // Long enough that the action is still playing when both variants tick.
        task->actionFrames = 1000;
        return task;
    };
    Battle().GetActionQueue().SetAfterActionCallback([] {});
    Battle().GetActionQueue().Enqueue(Action(&RatB(), Command(901, 1)));
    // Starts the queued action. Without this update the queue would not yet be playing anything
    // that could hold variant A.
    Battle().GetActionQueue().Update();
    ASSERT_TRUE(Battle().GetActionQueue().IsBusy());

    auto& a = Use<game::BattleTimeSystemA>();
    a.TickIdle();
    EXPECT_FLOAT_EQ(a.GetGauge(Ada()), 0.0f);

    // Takes the place of variant A in the same battle, with the same action still playing, so the
    // differing result comes from the variant alone.
    auto& b = Use<game::BattleTimeSystemB>();
    b.TickIdle();
    EXPECT_GT(b.GetGauge(Ada()), 0.0f);
    EXPECT_GT(Battle().GetBattleClock(), 0.0f) << "variant B runs the battle clock";
}

TEST_F(BattleTimeSystemTest, TheWaitModeHoldsTheTickWhileTheMenuIsBusy) {
    bool menuBusy = true;
    // Captured by reference, so the loop changes the menu state just by assigning the variable.
    game::BattleLoopSeams::Current().menuIsBusy = [&menuBusy] { return menuBusy; };
    auto& system = Use<game::BattleTimeSystemA>();
    // Only mode 0 together with a busy menu holds the tick. Mode 1 fills in spite of the menu.
    struct Case {
        int mode;
        bool busy;
        bool fills;
    };
    for (const Case& c : std::vector<Case>{{0, true, false}, {0, false, true}, {1, true, true}}) {
        game::ConfigManager::Instance().SetBattleTimeMode(c.mode);
        menuBusy = c.busy;
        // Clears what the previous case filled, since the check only asks whether the gauge is
        // above 0.
        system.SetGauge(Ada(), 0.0f);
        system.TickIdle();
        EXPECT_EQ(system.GetGauge(Ada()) > 0.0f, c.fills) << "mode " << c.mode << ", busy " << c.busy;
    }
}

TEST_F(BattleTimeSystemTest, VariantBWaitsByTheActorsSpeedAndAFoesOrdinaryActionWaitsNothing) {
    auto& system = Use<game::BattleTimeSystemB>();
    // With this parameter at 40 the first command's delay of 10 comes down to 5. The second
    // carries the same 10 but is an ordinary action, which for a foe means no wait.
    RatA().GetParameters()->SetBaseValue(game::ParameterKind::Kind6, 40);
    EXPECT_FLOAT_EQ(system.GetActionDelay(*Action(&RatA(), Command(902, 15, 10))), 5.0f);
    EXPECT_FLOAT_EQ(system.GetActionDelay(*Action(&RatA(), Command(903, 1, 10))), 0.0f);
}

TEST_F(BattleTimeSystemTest, AMembersSwapTimerStopsAtTheFirstValueOf25Point6OrMore) {
    game::ConfigManager::Instance().SetBattleTimeMode(1);
    auto& system = Use<game::BattleTimeSystemB>();
    const std::int32_t id = Ada().GetIdentityValue();
    ASSERT_TRUE(system.GetCharacterTimers().contains(id)) << "the timer starts with the gauge";
    // Placed just under the limit so that a single tick crosses it. With a frame of 1/60 s, 25.59
    // becomes about 25.607.
    system.SetCharacterTimer(id, 25.59f);
    system.TickIdle();
    const float once = system.GetCharacterTimers().at(id);
    EXPECT_GT(once, 25.59f);
    // The timer is not cut back to 25.6 but keeps the value that crossed it, so it may lie above
    // by up to one frame.
    EXPECT_LE(once, 25.6f + eng::Time::deltaTime());
    system.TickIdle();
    EXPECT_FLOAT_EQ(system.GetCharacterTimers().at(id), once) << "it grows no more";
    // Timers are keyed by the member's identity value and must go with the unit, as its gauge
    // does.
    system.RemoveUnit(Ada());
    EXPECT_FALSE(system.GetCharacterTimers().contains(id));
}

TEST_F(BattleTimeSystemTest, TheBaseDelayRunsOutInHalfTheSecondsOutsideVariant6) {
    for (int variant : {1, 6}) {
        RunAsVariant(variant);
        // A new system per pass, so the list holds just this pass's action and index 0 is the
        // right one.
        auto& system = Use<game::BattleTimeSystemA>();
        system.ScheduleAction(Action(&Ada(), Command(904, 1, 1)));
        for (int i = 0; i < 10; ++i)
            system.TickWaitingActions();
        // Outside variant 6 each tick takes off twice the frame time. With frames of 1/60 s, ten
        // ticks leave about 0.83 of 1.0 under variant 6 and 0.67 under variant 1.
        const float step = eng::Time::deltaTime() * (variant == 6 ? 1.0f : 2.0f);
        ASSERT_EQ(system.GetWaitingActions().size(), 1u);
        EXPECT_NEAR(system.GetWaitingActions()[0].delay, 1.0f - 10 * step, 1e-5f) << "variant " << variant;
    }
}

TEST_F(BattleTimeSystemTest, AnEntryAtExactlyZeroIsCollected) {
    auto& system = Use<game::BattleTimeSystemA>();
    // With a delay of 0 the action is due without any tick, so the comparison with zero has to be
    // inclusive.
    const auto action = Action(&Ada(), Command(905, 1, 0));
    system.ScheduleAction(action);
    const auto ready = system.CollectReadyActions();
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready[0], action);
    // Collecting also takes the entry off the list, so the same action cannot be handed out twice.
    EXPECT_TRUE(system.GetWaitingActions().empty());
    EXPECT_TRUE(system.CollectReadyActions().empty()) << "nothing waits";
}

TEST_F(BattleTimeSystemTest, EnemyActionsBeyondTheLimitAreDroppedWhileNoPartyUnitIsReady) {
    // Two idle foes: the sample's EnemyActionLimit2 is 2.
    struct Case {
        std::vector<int> kinds;
        std::size_t kept;
    };
    // Three plain actions exceed the limit of 2 by one. In the second case the two of kind 8 take
    // only one place between them, so a plain one still fits and the fourth is dropped.
    for (const Case& c : std::vector<Case>{{{0, 0, 0}, 2}, {{8, 8, 0, 0}, 3}}) {
        auto& system = Use<game::BattleTimeSystemA>();
        std::vector<time_test::ActionPtr> actions;
        for (std::size_t i = 0; i < c.kinds.size(); ++i) {
            // The actions alternate between the foes, so a foe can own a kept and a dropped one.
            // In the first case RatA has the first and the third action, and losing the third
            // empties its gauge all the same.
            game::BattleUnit& rat = i % 2 == 0 ? RatA() : RatB();
            // Starts full, so that the 0 checked at the end can only come from the drop.
            system.SetGauge(rat, 100.0f);
            actions.push_back(Action(&rat, Command(906, 1, 0), c.kinds[i]));
            system.ScheduleAction(actions.back());
        }
        const auto ready = system.CollectReadyActions();
        EXPECT_EQ(ready.size(), c.kept) << c.kinds.size() << " actions";
        // Dropped actions leave the list as well and do not come back at the next collection.
        EXPECT_TRUE(system.GetWaitingActions().empty());
        game::BattleUnit* dropped = actions.back()->actor;
        EXPECT_FLOAT_EQ(system.GetGauge(*dropped), 0.0f) << "the dropped action costs its actor the gauge";
    }
}

TEST_F(BattleTimeSystemTest, AQueueControlCommandReordersTheReadyQueueAndNeverWaits) {
    auto& system = Use<game::BattleTimeSystemA>();
    for (auto& unit : party)
        system.AddReadyUnit(*unit);
    // Takes effect inside ScheduleAction itself: 40 reverses the ready queue, and 41 further down
    // moves its target to the front. Neither becomes a waiting action.
    system.ScheduleAction(Action(&Ada(), Command(907, 40)));
    EXPECT_TRUE(system.GetWaitingActions().empty());
    EXPECT_EQ(system.GetReadyQueue().Units().front(), party.back().get()) << "reversed";
    auto bring = Action(&Ada(), Command(908, 41));
    bring->targets = {party[2].get()};
    system.ScheduleAction(bring);
    EXPECT_EQ(system.GetReadyQueue().Units().front(), party[2].get());
}

TEST_F(BattleTimeSystemTest, TheHistoryAnswersThePartysLatestCommandUntilItIsClearedOrANewBattleStarts) {
    game::ActionHistory::Add(Action(&Ada(), Command(83, 1)));
    // Added after the party's command, so the lookup has to skip it to find 83. The newest entry
    // overall is not the answer.
    game::ActionHistory::Add(Action(&RatA(), Command(1, 1)));
    EXPECT_TRUE(BattleTimeSystem::WasRecentPartyCommand(83));
    EXPECT_FALSE(BattleTimeSystem::WasRecentPartyCommand(1)) << "a foe's action is not the party's";
    game::ActionHistory::Clear();
    EXPECT_FALSE(BattleTimeSystem::WasRecentPartyCommand(83));

    // Filled again after the clearing, so that the empty history below is the work of Setup.
    game::ActionHistory::Add(Action(&Ada(), Command(83, 1)));
    Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
    EXPECT_TRUE(game::ActionHistory::Entries()->empty()) << "a second battle starts with an empty history";
}

TEST_F(BattleTimeSystemTest, AUnitWithoutParametersAndANullActionAreNamedErrors) {
    auto& system = Use<game::BattleTimeSystemA>();
    // A unit built on no parameters, so there is no speed to compute an increment from.
    game::PartyBattleUnit bare(nullptr);
    try {
        (void)system.GetGaugeIncrement(bare);
        FAIL() << "a unit without parameters";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find("no parameters"), std::string::npos) << error.what();
    }
    try {
        // The null has to be refused before the list is touched, as the last check confirms.
        system.ScheduleAction(nullptr);
        FAIL() << "a null action";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find("ScheduleAction"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(system.GetWaitingActions().empty()) << "nothing was scheduled";
}

}  // namespace

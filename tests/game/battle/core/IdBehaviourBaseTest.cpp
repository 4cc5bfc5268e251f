/*
 * Drives condition behaviours through their trigger rules, amount formulas, message panel and
 * effect loading. A test builds a condition record, binds a Probe to a foe holding it, then feeds
 * counters, events, updates or frames; the behaviour checks its rule and calls the hooks that the
 * Probe records. Elapsed time comes from the engine's frame, so a test that needs time to pass
 * must run a frame first. Loading and display go through replaceable seams, which let the tests
 * note the calls.
 */
#include "game/battle/core/IdBehaviourBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/core/LoopTestSupport.h"
#include "game/data/master/ConditionRecord.h"

namespace {

// A behaviour that counts its firings and keeps the roll its checks report.
class Probe final : public game::IdBehaviourBase {
public:
    void OnBeforeTrigger() override { ++fired; }
    void OnTriggerChecked(std::int32_t roll) override { rolls.push_back(roll); }
    void OnEffectAttached() override { ++attached; }
    int fired = 0;
    int attached = 0;
    std::vector<std::int32_t> rolls;
};

class IdBehaviourBaseTest : public loop_test::LoopTest {
protected:
    // A condition record: id 1, condition id 60, the rule (int 7), its threshold (int 8) and further ints.
    const game::ConditionRecord& Record(int rule, int threshold, std::map<int, std::int32_t> more = {},
                                        const std::string& panelText = "") {
        // Ids 1, 2, 3 follow the order of creation; ints 0, 1, 7 and 8 passed in more are
        // overwritten.
        more[0] = static_cast<int>(records.size()) + 1;
        more[1] = 60;
        more[7] = rule;
        more[8] = threshold;
        // Held by pointer so that the returned reference, and the pointer put in a unit's list,
        // stay valid when the vector grows.
        records.push_back(master_test::MakeRecord<game::ConditionRecord>(more, {{1, panelText}}));
        return *records.back();
    }
    // A behaviour of the record on a foe that holds it.
    Probe& Bind(const game::ConditionRecord& record) {
        // A new foe for each call, though the slot is 1 every time, so one probe's firing cannot
        // empty another's condition list.
        game::EnemyBattleUnit& unit = Enemy(1);
        unit.GetParameters()->Conditions().push_back(&record);
        probes.push_back(std::make_shared<Probe>());
        probes.back()->Init(&unit, &record);
        return *probes.back();
    }

    std::vector<std::unique_ptr<game::ConditionRecord>> records;
    std::vector<std::shared_ptr<Probe>> probes;
};

struct RuleCase {
    const char* name;
    int rule;
    int threshold;
    std::function<void(game::IdBehaviourBase&)> act;
    int fired;
};

TEST_F(IdBehaviourBaseTest, TheTriggerRulesFireByTheirCountersTimesAndRolls) {
    Frames(1);  // a frame's time for the checks that tick
    const auto tick = [](game::IdBehaviourBase& b) { b.CheckTrigger(true); };
    const auto quiet = [](game::IdBehaviourBase& b) { b.CheckTrigger(false); };
    // AddCounterA runs a check of its own without a tick. For rules 9 and 11 that check fires once
    // for the count, and the ticking check after it fires twice more, for the count again and for
    // the time or the roll: 1 + 2 = 3.
    const std::vector<RuleCase> cases{
        {"rule 5 ticking always rolls within 100", 5, 100, tick, 1},
        {"rule 5 without a tick reports no roll", 5, 100, quiet, 0},
        {"rule 7 needs time to pass", 7, 0, quiet, 0},
        {"rule 7 fires once time passed its threshold", 7, 0, tick, 1},
        {"rule 8 fires at its count", 8, 2, [](auto& b) { b.AddCounterA(1), b.AddCounterA(1); }, 1},
        {"rule 9 fires on the count and again on time", 9, 0,
         [](auto& b) { b.AddCounterA(1), b.CheckTrigger(true); }, 3},
        {"rule 11 without a tick fires only for the count", 11, 100, [](auto& b) { b.AddCounterA(1); }, 1},
        {"rule 11 ticking fires for the roll and the count", 11, 100,
         [](auto& b) { b.AddCounterA(1), b.CheckTrigger(true); }, 3},
        {"rule 12 counts updates", 12, 2, [](auto& b) { b.Update(), b.Update(); }, 1},
        {"rule 14 counts accepted hits", 14, 2, [](auto& b) { b.AddCounterB(2); }, 1},
        {"rule 19 as rule 14", 19, 1, [](auto& b) { b.AddCounterB(1); }, 1},
        {"rule 15 fires once for its event codes", 15, 1000,
         [](auto& b) {
             b.SetEvents({2, 1, 1});
         },
         1},
        {"rule 16 rolls 1 to 100 on a count", 16, 100, [](auto& b) { b.AddCounterA(1); }, 1},
        {"rule 18 fires when no foe of the unit could be picked", 18, 0, quiet, 1},
        {"rule 10 is not tested here", 10, 0, tick, 0},
    };
    for (const RuleCase& c : cases) {
        Probe& probe = Bind(Record(c.rule, c.threshold));
        c.act(probe);
        EXPECT_EQ(probe.fired, c.fired) << c.name;
    }
}

TEST_F(IdBehaviourBaseTest, ACheckThatDoesNotTickReportsRoll999AndLeavesTheTime) {
    Frames(1);
    Probe& probe = Bind(Record(5, 0));
    probe.AddCounterA(1);
    ASSERT_EQ(probe.rolls.size(), 1u);
    // 999 lies above 100, the highest real roll, so a check without a tick cannot pass rule 5 even
    // at a threshold of 100.
    EXPECT_EQ(probe.rolls.back(), game::IdBehaviourBase::kNoRoll);
    EXPECT_EQ(probe.GetElapsed(), 0.0f);
    // A ticking check adds the frame's time and draws a real roll; without the frame run above,
    // the elapsed time would stay 0.
    probe.CheckTrigger(true);
    EXPECT_LE(probe.rolls.back(), 100);
    EXPECT_GT(probe.GetElapsed(), 0.0f);
}

TEST_F(IdBehaviourBaseTest, Rule16ConsumesTheCountFiredOrNotAndRule15EmptiesItsCodes) {
    Probe& never = Bind(Record(16, 0));
    // One failed roll uses up all 3 counts; they are not kept for another try.
    never.AddCounterA(3);
    EXPECT_EQ(never.fired, 0) << "a roll of 1 to 100 is never at or below 0";
    EXPECT_EQ(never.GetCounterA(), 0);
    EXPECT_GE(never.rolls.back(), 1) << "the replaced roll is reported";

    // Codes 3 and 4 do not fire the rule, yet the list is emptied, so a later check does not see
    // them again.
    Probe& events = Bind(Record(15, 1000));
    events.SetEvents({3, 4});
    EXPECT_EQ(events.fired, 0);
    EXPECT_TRUE(events.GetEvents().empty());
}

TEST_F(IdBehaviourBaseTest, FiringTakesTheRecordOffItsUnitAndASuppressedRecordIsNotTested) {
    Probe& probe = Bind(Record(8, 1));
    game::BattleUnit& unit = *probe.GetUnit();
    unit.SuppressedRecordIds().push_back(probe.GetRecordId());
    // A count of 5 is well past the threshold of 1, so the suppressed id is what holds the firing
    // back.
    probe.AddCounterA(5);
    EXPECT_EQ(probe.fired, 0);
    EXPECT_TRUE(probe.rolls.empty()) << "not even the checked hook runs";

    unit.SuppressedRecordIds().clear();
    probe.AddCounterA(1);
    EXPECT_EQ(probe.fired, 1);
    EXPECT_TRUE(unit.GetParameters()->Conditions().empty()) << "the record left the list";
}

TEST_F(IdBehaviourBaseTest, TheTickLimitIsTheThresholdHeldToInt10WhileNoDivisorIsSet) {
    // The smaller of int 8 and int 10 wins: min(5, 3) = 3, then min(5, 9) = 5. With min(2, 9) = 2
    // the first update stays quiet and the second fires.
    EXPECT_EQ(Bind(Record(13, 5, {{10, 3}})).TickLimit(), 3);
    EXPECT_EQ(Bind(Record(13, 5, {{10, 9}})).TickLimit(), 5);
    Probe& probe = Bind(Record(13, 2, {{10, 9}}));
    probe.Update();
    EXPECT_EQ(probe.fired, 0);
    probe.Update();
    EXPECT_EQ(probe.fired, 1);
}

TEST_F(IdBehaviourBaseTest, ConditionAmountsFollowTheirModesAndRolledKindsStayInRange) {
    // Ints 9 and 10 are mode and value for kind 1, ints 11 and 12 for kind 2. Kind 2 here divides
    // b by 4, and 10 / 4 is cut to 2.
    const auto& record = Record(0, 0, {{9, 1}, {10, 40}, {11, 3}, {12, 4}});
    Probe& probe = Bind(record);
    EXPECT_EQ(probe.CalcConditionAmount(1, 0, 0), 40) << "mode 1: the value";
    EXPECT_EQ(probe.CalcConditionAmount(2, 0, 10), 2) << "mode 3: b / value";
    // Kind 1 now takes 25 percent of 300, which is 75. Kind 2 has a divisor of 0, which must yield
    // 0 rather than divide.
    Probe& share = Bind(Record(0, 0, {{9, 2}, {10, 25}, {11, 3}, {12, 0}}));
    EXPECT_EQ(share.CalcConditionAmount(1, 300, 0), 75) << "mode 2: value percent of a";
    EXPECT_EQ(share.CalcConditionAmount(2, 0, 50), 0) << "mode 3 with a value of 0 gives nothing";
    EXPECT_EQ(share.CalcConditionAmount(7, 1, 1), 0);

    // The fixed seed makes the fifty draws repeatable. Large inputs end exactly on the caps, 255
    // for kind 3 and 127 for kind 4, and tiny ones on 1, whatever is rolled.
    eng::Random::InitState(5);
    for (int i = 0; i < 50; ++i) {
        const int kind3 = probe.CalcConditionAmount(3, 9999, 9999);
        const int kind4 = probe.CalcConditionAmount(4, 9999, 9999);
        EXPECT_EQ(kind3, 255);
        EXPECT_EQ(kind4, 127);
        EXPECT_EQ(probe.CalcConditionAmount(3, 1, 1), 1);
        EXPECT_EQ(probe.CalcConditionAmount(4, 1, 1), 1);
        const int mid = probe.CalcConditionAmount(3, 100, 1000);
        EXPECT_GE(mid, 90);
        EXPECT_LE(mid, 110);
    }
}

TEST_F(IdBehaviourBaseTest, TheMessagePanelShowsForThreeSecondsAndTheRemovalHoldLastsThree) {
    std::vector<std::string> shown;
    std::vector<bool> panel;
    game::BattleLoopSeams::Current().showMessageText = [&shown](const std::string& text) {
        shown.push_back(text);
    };
    game::BattleLoopSeams::Current().menuSetPanelActive = [&panel](bool active) { panel.push_back(active); };
    game::BattleLoopSeams::Current().menuHostExists = [] { return true; };
    Probe& probe = Bind(Record(0, 0, {}, "Poisoned"));
    probe.ShowMessagePanel();
    ASSERT_EQ(shown, (std::vector<std::string>{"Poisoned"}));
    int frames = 0;
    // The tick returns true once the panel's time is up, so the loop has to run a frame each turn
    // to end. The tolerance of 0.05 s allows about 3 frames around 180.
    while (!probe.TickMessagePanelIfShown()) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 3.0, 0.05);
    EXPECT_EQ(panel.back(), false);
    probe.ShowMessagePanel();
    EXPECT_EQ(shown.size(), 1u) << "a panel that has had its time is not shown again";

    Probe& silent = Bind(Record(0, 0, {}, game::IdBehaviourBase::kNoMessageText));
    silent.ShowMessagePanel();
    EXPECT_FALSE(silent.IsPanelShown());

    EXPECT_TRUE(probe.CanFinishRemoval()) << "no hold runs";
    // From here CanFinishRemoval answers false until the hold's time has passed; once it answers
    // true, the hold is no longer running.
    probe.StartRemovalHold();
    int held = 0;
    while (!probe.CanFinishRemoval()) {
        Frames(1);
        ++held;
    }
    EXPECT_NEAR(held / 60.0, 3.0, 0.05);
    EXPECT_FALSE(probe.IsHoldRunning());
}

TEST_F(IdBehaviourBaseTest, TwoRecordsOfOneConditionShareTheEffectUntilTheLastGoes) {
    std::vector<std::string> calls;
    auto& seams = game::ConditionEffectSeams::Current();
    seams.load = [&calls](game::BattleUnit&, std::int32_t id, std::int32_t /*variation*/) {
        calls.push_back("load " + std::to_string(id));
        auto load = std::make_shared<game::ConditionEffectLoad>(id);
        // Already finished when returned, so the attach can follow inside LoadConditionEffect with
        // no Update between.
        load->finished = true;
        return load;
    };
    seams.attach = [&calls](game::BattleUnit&, const game::ConditionEffectLoad&, std::int32_t condition) {
        calls.push_back("attach " + std::to_string(condition));
    };
    seams.remove = [&calls](game::BattleUnit&, std::int32_t condition) {
        calls.push_back("remove " + std::to_string(condition));
    };
    const auto& record = Record(0, 0);
    game::EnemyBattleUnit& foe = Enemy(2);
    auto& list = foe.GetParameters()->Conditions();
    // One record entered twice is enough to count as two instances of condition 60.
    list = {&record, &record};
    Probe first;
    first.Init(&foe, &record);
    Probe second;
    second.Init(&foe, &record);
    EXPECT_FALSE(second.IsFirstInstance()) << "two records of the id";
    first.PlayConditionEffect(7);
    EXPECT_TRUE(calls.empty()) << "a foe shows no condition effect";
    // Called directly, loading is not held back for a foe as PlayConditionEffect is. The effect id
    // 7 goes to load, the condition id 60 from int 1 to attach.
    first.LoadConditionEffect(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"load 7", "attach 60"}));
    EXPECT_EQ(first.attached, 1);

    list.pop_back();
    // One entry for condition 60 remains, so no remove call is made; it comes when a behaviour
    // stops with the list empty.
    first.StopConditionEffect();
    EXPECT_EQ(calls.back(), "attach 60") << "the other record keeps the effect";
    list.clear();
    second.StopConditionEffect();
    EXPECT_EQ(calls.back(), "remove 60");
}

TEST_F(IdBehaviourBaseTest, AnEffectThatCannotLoadEndsTheWaitWithoutAttaching) {
    const auto& record = Record(0, 0);
    game::EnemyBattleUnit& foe = Enemy(2);
    foe.GetParameters()->Conditions().push_back(&record);
    game::ConditionEffectSeams::Current().load = [](game::BattleUnit&, std::int32_t id,
                                                    std::int32_t /*variation*/) {
        auto load = std::make_shared<game::ConditionEffectLoad>(id);
        // Finished and failed together: the wait has to end, but the attached hook must not run,
        // not even at the Update that follows.
        load->finished = true;
        load->failed = true;
        return load;
    };
    Probe probe;
    probe.Init(&foe, &record);
    probe.LoadConditionEffect(12);
    EXPECT_FALSE(probe.IsEffectLoaded());
    probe.Update();
    EXPECT_EQ(probe.attached, 0);
}

}  // namespace

// The condition behaviours that take over a unit's action choice, on the sample battle's units (the party
// and formation 1's Mire Rats), with condition records made to measure and a recording installer in place of
// battle/ai's: 416 holds the unit and pauses its timed conditions and hands it to a pattern row once the
// rest of the party is out of action, 424 switches a low-HP unit to a pattern row, 620 makes a member use a
// command on itself, 630 hands a member to random commands or only switches a transformation's mode, 506
// gives its unit out-of-turn turns under the time stop.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/ConditionBehaviour407.h"
#include "game/battle/units/ConditionBehaviour416.h"
#include "game/battle/units/ConditionBehaviour424.h"
#include "game/battle/units/ConditionBehaviour506.h"
#include "game/battle/units/ConditionBehaviour620.h"
#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/battle/units/ConditionTestSupport.h"
#include "game/data/master/RecordTestSupport.h"

namespace {

using condition_test::ControllerLog;
using condition_test::MotionLog;

// Records 961 to 968: condition ids 416, 620, 630, 616, 407, 676, 424 and 410; the sample's record 4 is
// condition 4 (low HP) and its record 6 condition 3 (escaped: out of action).
class TakeOverConditionBehavioursTest : public condition_test::ConditionBehaviourTest {
protected:
    static constexpr int kLowHp = 4;
    static constexpr int kEscaped = 6;

    void SetUp() override {
        SetUpWith(
            {{961, 416}, {962, 620}, {963, 630}, {964, 616}, {965, 407}, {966, 676}, {967, 424}, {968, 410}});
        game::ConditionControlTakeOver::SetInstaller(
            [this](game::BattleUnit& unit, const game::TakeOverRequest& request) {
                installs.emplace_back(&unit, request);
            });
    }
    // The kinds and values installed on the unit, in order.
    std::vector<std::pair<game::TakeOverKind, std::int32_t>> InstalledOn(const game::BattleUnit& unit) const {
        std::vector<std::pair<game::TakeOverKind, std::int32_t>> kinds;
        for (const auto& [target, request] : installs)
            if (target == &unit)
                kinds.emplace_back(request.kind, request.value);
        return kinds;
    }

    // The pattern keys requested for the unit, in order, and whether each asked to skip a held pattern.
    std::vector<std::pair<std::int32_t, bool>> PatternsOn(const game::BattleUnit& unit) const {
        std::vector<std::pair<std::int32_t, bool>> patterns;
        for (const auto& [target, request] : installs)
            if (target == &unit && request.kind == game::TakeOverKind::kPattern)
                patterns.emplace_back(request.value, request.unlessHeld);
        return patterns;
    }
    // The record on the unit's list without a behaviour pass (what the rules read of it, nothing more).
    void Mark(game::BattleUnit& unit, int record) {
        unit.GetParameters()->Conditions().push_back(Record(record));
    }
    void Unmark(game::BattleUnit& unit, int record) {
        std::erase(unit.GetParameters()->Conditions(), Record(record));
    }
    // Every party member but the unit escaped, or none.
    void EscapeOthers(const game::BattleUnit& unit, bool escaped) {
        for (const auto& member : party)
            if (member.get() != &unit) {
                if (escaped)
                    Mark(*member, kEscaped);
                else
                    Unmark(*member, kEscaped);
            }
    }
    template <class Behaviour>
    Behaviour* Find(game::BattleUnit& unit) {
        for (const auto& behaviour : unit.GetConditionBehaviours())
            if (auto* found = dynamic_cast<Behaviour*>(behaviour.get()))
                return found;
        return nullptr;
    }

    std::vector<std::pair<game::BattleUnit*, game::TakeOverRequest>> installs;
};

// 424 switches its unit to pattern row 26 only while the unit holds 4 and neither 416 nor 410, and while the
// rest of the party is not all out of action; once switched it stays so while 4 holds, whatever else
// changes.
TEST_F(TakeOverConditionBehavioursTest, TheLowHpSwitchTurnsOnOnlyWithLowHpAndNoHoldOrAutomaticControl) {
    struct Case {
        std::vector<int> marks;
        bool othersOut;
        bool switched;
    };
    const std::vector<Case> cases{
        {{}, false, false},
        {{kLowHp}, false, true},
        {{kLowHp, 961}, false, false},
        {{kLowHp, 968}, false, false},
        {{961}, false, false},
        {{kLowHp}, true, false},
    };
    game::BattleUnit& brann = *party[1];
    for (const Case& c : cases) {
        Put(brann, 967);
        auto* lowHp = Find<game::ConditionBehaviour424>(brann);
        ASSERT_NE(lowHp, nullptr);
        for (const int record : c.marks)
            Mark(brann, record);
        EscapeOthers(brann, c.othersOut);
        installs.clear();
        lowHp->RunOnUpdate();
        lowHp->RunOnUpdate();
        const std::string label =
            "marks " + testing::PrintToString(c.marks) + (c.othersOut ? ", others out" : "");
        EXPECT_EQ(lowHp->IsSwitched(), c.switched) << label;
        EXPECT_EQ(PatternsOn(brann).size(), c.switched ? 1u : 0u) << label << ": installed once";
        if (c.switched)
            EXPECT_EQ(PatternsOn(brann).front().first, game::ConditionBehaviour424::kPatternKey);
        for (const int record : c.marks)
            Unmark(brann, record);
        EscapeOthers(brann, false);
        Take(brann, 967);
    }
}

// A switched unit keeps its pattern while 4 holds, and gets its choosing back the frame 4 leaves; 4 coming
// back switches it on again.
TEST_F(TakeOverConditionBehavioursTest, TheLowHpSwitchTurnsOffAsSoonAsLowHpLeaves) {
    ControllerLog& controller = LogController(Ada());
    Put(Ada(), 967);
    auto* lowHp = Find<game::ConditionBehaviour424>(Ada());
    Mark(Ada(), kLowHp);
    lowHp->RunOnUpdate();
    Mark(Ada(), 961);
    lowHp->RunOnUpdate();
    Unmark(Ada(), 961);
    lowHp->RunOnUpdate();
    EXPECT_TRUE(lowHp->IsSwitched());
    EXPECT_EQ(controller.rebuilds, 0);
    Unmark(Ada(), kLowHp);
    lowHp->RunOnUpdate();
    EXPECT_FALSE(lowHp->IsSwitched());
    EXPECT_EQ(controller.rebuilds, 1);
    lowHp->RunOnUpdate();
    EXPECT_EQ(controller.rebuilds, 1) << "given back once";
    Mark(Ada(), kLowHp);
    lowHp->RunOnUpdate();
    EXPECT_EQ(PatternsOn(Ada()).size(), 2u);
}

// 416's party check: once every other member is out of action the held unit (a foe here, whose others are
// the whole party) asks for pattern row 38, unless it already acts from a pattern row; its end releases the
// hold and gives back the choosing it took.
TEST_F(TakeOverConditionBehavioursTest, TheHeldUnitTakesThePatternRowOnceThePartyIsOutOfAction) {
    MotionLog& motion = LogMotion(Rat());
    ControllerLog& controller = LogController(Rat());
    Put(Rat(), 961);
    auto* held = Find<game::ConditionBehaviour416>(Rat());
    ASSERT_NE(held, nullptr);
    held->OnTurnStep();
    EXPECT_TRUE(PatternsOn(Rat()).empty()) << "the party can still act";
    for (const auto& member : party)
        Mark(*member, kEscaped);
    held->OnTurnStep();
    EXPECT_EQ(PatternsOn(Rat()),
              (std::vector<std::pair<std::int32_t, bool>>{{game::ConditionBehaviour416::kPatternKey, true}}));
    Take(Rat(), 961);
    EXPECT_EQ(motion.holds, (std::vector<bool>{true, false}));
    EXPECT_EQ(controller.rebuilds, 1);

    // A member's others are the rest of the party; a hold that handed nothing over gives nothing back.
    for (const auto& member : party)
        Unmark(*member, kEscaped);
    game::BattleUnit& brann = *party[1];
    ControllerLog& brannController = LogController(brann);
    LogMotion(brann);
    Put(brann, 961);
    Find<game::ConditionBehaviour416>(brann)->OnTurnStep();
    Take(brann, 961);
    EXPECT_EQ(brannController.rebuilds, 0);
    ControllerLog& adaController = LogController(Ada());
    LogMotion(Ada());
    Put(Ada(), 961);
    for (const auto& member : party)
        if (member.get() != &Ada())
            Mark(*member, kEscaped);
    Find<game::ConditionBehaviour416>(Ada())->OnTurnStep();
    EXPECT_EQ(PatternsOn(Ada()).size(), 1u);
    Take(Ada(), 961);
    EXPECT_EQ(adaController.rebuilds, 1);
}

// 416 holds a foe in motion 5 and pauses its timed condition; its end releases the hold (a foe too) and the
// timer runs again.
TEST_F(TakeOverConditionBehavioursTest, TheHoldIsReleasedForEveryUnitAndTheTimersRunAgain) {
    MotionLog& motion = LogMotion(Rat());
    Put(Rat(), 965);
    auto* timed = Newest<game::ConditionBehaviour407>(Rat());
    ASSERT_NE(timed, nullptr);
    Put(Rat(), 961);
    EXPECT_EQ(motion.holds, std::vector<bool>{true});
    EXPECT_TRUE(timed->IsPaused());
    Take(Rat(), 961);
    EXPECT_EQ(motion.holds, (std::vector<bool>{true, false})) << "an enemy keeps no hold";
    EXPECT_EQ(motion.values.back(), 0);
    EXPECT_FALSE(timed->IsPaused());
}

// 620 installs nothing on a foe and the command once on a member; its end gives the member its choosing
// back.
TEST_F(TakeOverConditionBehavioursTest, TheOwnCommandTakesOverAMemberOnceAndAFoeNever) {
    Put(Rat(), 962);
    EXPECT_TRUE(installs.empty()) << "a foe keeps its own behaviour";
    ControllerLog& controller = LogController(Ada());
    Put(Ada(), 962);
    EXPECT_EQ(
        InstalledOn(Ada()),
        (std::vector<std::pair<game::TakeOverKind, std::int32_t>>{{game::TakeOverKind::kOwnCommand, 620}}));
    EXPECT_EQ(Newest<game::ConditionBehaviour620>(Ada())->GetCommandValue(), 620);
    Take(Ada(), 962);
    EXPECT_EQ(controller.rebuilds, 1);
    EXPECT_EQ(installs.size(), 1u);
}

// 630 hands a member to random commands; on a transformed member it only switches the transformation's
// mode, 1 at its start and 0 at its end, and gives nothing back.
TEST_F(TakeOverConditionBehavioursTest, RandomCommandsOnATransformedMemberOnlySwitchItsMode) {
    using Kinds = std::vector<std::pair<game::TakeOverKind, std::int32_t>>;
    ControllerLog& adaController = LogController(Ada());
    Put(Ada(), 964);
    Put(Ada(), 963);
    Take(Ada(), 963);
    EXPECT_EQ(InstalledOn(Ada()), (Kinds{{game::TakeOverKind::kTransform, 1},
                                         {game::TakeOverKind::kTransformMode, 1},
                                         {game::TakeOverKind::kTransformMode, 0}}))
        << "the form's behaviour, then only its mode";
    EXPECT_EQ(adaController.rebuilds, 0);

    game::BattleUnit& brann = *party[1];
    ControllerLog& brannController = LogController(brann);
    Put(brann, 963);
    EXPECT_EQ(InstalledOn(brann), (Kinds{{game::TakeOverKind::kRandomCommands, 0}}));
    Take(brann, 963);
    EXPECT_EQ(brannController.rebuilds, 1);

    // The random pool likewise, given back at its end.
    Put(brann, 966);
    EXPECT_EQ(InstalledOn(brann).back().first, game::TakeOverKind::kRandomPool);
    Take(brann, 966);
    EXPECT_EQ(brannController.rebuilds, 2);
}

// 506 hands its unit to the out-of-turn turns (its current behaviour kept) and starts the time stop bound to
// the unit; its restore, at its end and when its trigger cures it, gives the controller back unless the unit
// holds 616 or 619, and always clears the hit counter and ends the time stop. A cure and the end that follows
// leave the same state.
TEST_F(TakeOverConditionBehavioursTest, TheOutOfTurnTurnsRunUnderTheTimeStopAndTheRestoreClearsIt) {
    Table()->Put(master_test::MakeRecord<game::ConditionRecord>({{0, 967}, {1, 506}}));
    game::BattleEffectRegistry& effects = Battle().GetEffectRegistry();
    constexpr std::int32_t kTimeStop = game::ConditionBehaviour506::kBattleEffectId;
    ControllerLog& controller = LogController(Ada());
    Put(Ada(), 967);
    ASSERT_EQ(installs.size(), 1u);
    EXPECT_EQ(installs.front().second.kind, game::TakeOverKind::kOutOfTurn);
    EXPECT_TRUE(installs.front().second.keep) << "the current behaviour is kept";
    ASSERT_TRUE(effects.HasId(kTimeStop));
    EXPECT_TRUE(effects.IsEffectOnUnit(kTimeStop, &Ada()));
    Ada().SetHitCounter(2);
    Take(Ada(), 967);
    EXPECT_EQ(controller.rebuilds, 1);
    EXPECT_EQ(Ada().GetHitCounter(), 0);
    EXPECT_FALSE(effects.HasId(kTimeStop));

    // Transformed (616), the unit keeps its controller; the counter and the time stop go all the same.
    game::BattleUnit& brann = *party[1];
    ControllerLog& brannController = LogController(brann);
    Put(brann, 964);
    Put(brann, 967);
    brann.SetHitCounter(1);
    Take(brann, 967);
    EXPECT_EQ(brannController.rebuilds, 0);
    EXPECT_EQ(brann.GetHitCounter(), 0);
    EXPECT_FALSE(effects.HasId(kTimeStop));

    // Cured by its trigger, then ended: the same end state.
    Put(Ada(), 967);
    Ada().SetHitCounter(2);
    Newest<game::ConditionBehaviour506>(Ada())->Trigger();
    Conditions().SyncBehaviours(Ada());
    EXPECT_EQ(Ada().GetHitCounter(), 0);
    EXPECT_FALSE(effects.HasId(kTimeStop));
    EXPECT_GE(controller.rebuilds, 2);
}

}  // namespace

// The condition behaviours that take over a unit's action choice, on the sample battle's units (the party
// and formation 1's Mire Rats), with condition records made to measure and a recording installer in place of
// battle/ai's: 416 holds the unit and pauses its timed conditions, 620 makes a member use a command on
// itself, 630 hands a member to random commands or only switches a transformation's mode, 506 gives its
// unit out-of-turn turns under the time stop.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/ConditionBehaviour407.h"
#include "game/battle/units/ConditionBehaviour506.h"
#include "game/battle/units/ConditionBehaviour620.h"
#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/battle/units/ConditionTestSupport.h"
#include "game/data/master/RecordTestSupport.h"

namespace {

using condition_test::ControllerLog;
using condition_test::MotionLog;

// Records 961 to 966: condition ids 416, 620, 630, 616, 407 and 676.
class TakeOverConditionBehavioursTest : public condition_test::ConditionBehaviourTest {
protected:
    void SetUp() override {
        SetUpWith({{961, 416}, {962, 620}, {963, 630}, {964, 616}, {965, 407}, {966, 676}});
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

    std::vector<std::pair<game::BattleUnit*, game::TakeOverRequest>> installs;
};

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

/*
 * Checks what the behaviour of condition 3, the escape, does to a unit as soon as Init binds it. A
 * logging motion controller takes the place of the unit's own and keeps the hold and lock calls,
 * while the busy count is read from the unit itself. The build variant and the action queue's
 * current action are set before each Init, because the outcome depends on them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/ConditionBehaviour3.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/state/owned/BattleUnit.h"

namespace {

// Records what the escape asks of a unit's motion controller.
class EscapeMotionLog final : public game::BattleUnit::MotionControl {
public:
    // The calls that the tests do not look at answer with fixed values; only SetHold and PushLock
    // are written down, in the order they come.
    bool SetMotion(std::int32_t) override { return true; }
    void PlayActionMotion(std::int32_t) override {}
    void SetMode(std::int32_t) override {}
    void TrySetMotionValue(std::int32_t, bool) override {}
    void SetKindForCommand(std::int32_t, const game::BattleAction*) override {}
    void SetKind(std::int32_t) override {}
    void SetUnitType(std::int32_t) override {}
    void SetTypeMotion(bool) override {}
    std::int32_t GetActorStateKey() const override { return 0; }
    std::int32_t GetPendingMotion() const override { return 0; }
    void SetHold(bool hold, std::int32_t motionId) override { holds.push_back({hold, motionId}); }
    void PushLock(bool increment) override { locks.push_back(increment); }

    std::vector<std::pair<bool, std::int32_t>> holds;
    std::vector<bool> locks;
};

class ConditionBehaviour3Test : public time_test::TimeSystemTest {
protected:
    void TearDown() override {
        // The table test leaves an action made for one of the party's units as the current one, so
        // it is dropped before the base fixture clears up.
        Battle().GetActionQueue().SetCurrentAction(nullptr);
        TimeSystemTest::TearDown();
    }
};

// Whether the escape sends its unit running depends on the build variant, the current command and whether
// the unit was busy before; the lock and the busy count come in every case.
TEST_F(ConditionBehaviour3Test, TheEscapeHoldsTheMotionUnlessTheCommandKeepsItAndAlwaysLocksTheUnit) {
    struct Case {
        int variant;
        int command;  // 0: no current action
        bool busyBefore;
        bool holds;
    };
    // In variant 6, command 900 or no action holds only an idle unit, 340 does not hold even an
    // idle one, and 371 holds even a busy one. In variant 0, 340 and 371 lose that special part:
    // the idle unit is held and the busy one is not.
    const Case cases[] = {
        {6, 900, false, true}, {6, 900, true, false}, {6, 0, false, true},   {6, 340, false, false},
        {6, 371, true, true},  {0, 340, false, true}, {0, 371, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant << ", command " << c.command
                                        << (c.busyBefore ? ", busy" : ", idle"));
        RunAsVariant(c.variant);
        game::BattleUnit& unit = *party[1];
        auto owned = std::make_unique<EscapeMotionLog>();
        // The reference is taken before the controller moves into the unit, which owns it from
        // then on; it is good until the next case replaces the controller.
        EscapeMotionLog& motion = *owned;
        unit.SetMotionControl(std::move(owned));
        // The same unit serves every case and each escape leaves its count one higher, so the
        // count is brought down to zero before the case sets its own.
        while (unit.IsBusy())
            unit.ChangeBusyCount(false);
        if (c.busyBefore)
            unit.ChangeBusyCount(true);
        Battle().GetActionQueue().SetCurrentAction(c.command == 0 ? nullptr
                                                                  : Action(&unit, Command(c.command, 3)));
        // Read after the case's own raise, so the expected step of one belongs to the escape
        // alone.
        const std::int32_t busy = unit.GetBusyCount();

        game::ConditionBehaviour3 escape;
        escape.Init(&unit, nullptr);

        // A hold is one call with motion 5. Comparing the whole list also catches a second call.
        if (c.holds)
            EXPECT_EQ(motion.holds, (std::vector<std::pair<bool, std::int32_t>>{{true, 5}}));
        else
            EXPECT_TRUE(motion.holds.empty());
        EXPECT_EQ(motion.locks, std::vector<bool>{true});
        EXPECT_EQ(unit.GetBusyCount(), busy + 1);
    }
}

// A unit without a motion controller (a test's bare unit) still leaves the battle.
TEST_F(ConditionBehaviour3Test, AUnitWithoutAMotionControllerIsOnlyMadeBusy) {
    RunAsVariant(6);
    game::BattleUnit& unit = *party[2];
    // Takes away any controller the fixture gave the unit, so Init has to manage without one.
    unit.SetMotionControl(nullptr);
    const std::int32_t busy = unit.GetBusyCount();
    game::ConditionBehaviour3 escape;
    escape.Init(&unit, nullptr);
    EXPECT_EQ(unit.GetBusyCount(), busy + 1);
}

}  // namespace

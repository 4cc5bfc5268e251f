// Regeneration (25), poison (407) and stacking (405) on the sample battle's units (the party and formation
// 1's Mire Rats) with condition records made to measure: their clocks (the first interval half as long, the
// speed factor shortening them), their amounts, 17 pausing both clocks, and 405 folding applications into
// one stack count.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/ConditionBehaviour11.h"
#include "game/battle/units/ConditionBehaviour17.h"
#include "game/battle/units/ConditionBehaviour25.h"
#include "game/battle/units/ConditionBehaviour405.h"
#include "game/battle/units/ConditionBehaviour407.h"
#include "game/battle/units/ConditionUnitsTestSupport.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/GameConstantRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace {

// A status whose timed HP value and maximum HP the test sets.
class TimedStatus final : public game::BattleUnitStatus {
public:
    std::int32_t GetPartyTimedHpValue() const override { return value; }
    std::int32_t GetEnemyTimedHpValue() const override { return value; }
    std::int32_t GetMaxHp() const override { return maxHp; }
    std::int32_t value = 10;
    std::int32_t maxHp = 1000;
};

// Records 971 to 977: condition ids 25, 407, 17, 405, 11, 621, 684.
class TimedHpConditionBehavioursTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        RunAsVariant6WithItsTasks();
        TimeSystemTest::SetUp();
        condition_test::PutConditionRecords(
            {{971, 25}, {972, 407}, {973, 17}, {974, 405}, {975, 11}, {976, 621}, {977, 684}}, {405});
        Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
        condition_test::InstallImmediateEffectLoads();
        Frames(1);  // the engine's fixed frame time from here on
    }

    static const game::ConditionRecord* Record(int id) {
        return game::RecordLookup::Find<game::ConditionRecord>(id);
    }
    game::BattleUnit& Ada() { return *party.front(); }
    void Put(game::BattleUnit& unit, int record) {
        unit.GetParameters()->Conditions().push_back(Record(record));
        Battle().GetConditionManager().SyncBehaviours(unit);
    }
    void Take(game::BattleUnit& unit, int record) {
        auto& list = unit.GetParameters()->Conditions();
        list.erase(std::find(list.begin(), list.end(), Record(record)));
        Battle().GetConditionManager().SyncBehaviours(unit);
    }
    template <class Behaviour>
    static Behaviour* Find(game::BattleUnit& unit) {
        return condition_test::FindBehaviour<Behaviour>(unit);
    }
    void Draw(game::BattleUnit& unit) { condition_test::DrawUnit(unit, actors); }
    // The frame counts (from the start) at which the step changes the unit's HP, over the frames.
    template <class Step>
    std::vector<int> ChangeFrames(game::BattleUnit& unit, Step step, int frames) {
        std::vector<int> changes;
        for (int frame = 1; frame <= frames; ++frame) {
            const int before = unit.GetParameters()->GetCurrentHp();
            step();
            if (unit.GetParameters()->GetCurrentHp() != before)
                changes.push_back(frame);
        }
        return changes;
    }
    // A foe of its own with a status of the test's (maximum HP and value), at the HP given.
    game::BattleUnit& MakeFoe(int hp) {
        auto owned = std::make_unique<TimedStatus>();
        TimedStatus& status = *owned;
        foesMade.push_back(std::make_unique<game::EnemyBattleUnit>(nullptr, std::move(owned)));
        status.SetCurrentHp(hp);
        return *foesMade.back();
    }
    static TimedStatus& StatusOf(game::BattleUnit& unit) {
        return static_cast<TimedStatus&>(*unit.GetParameters());
    }

    std::vector<std::shared_ptr<game::ActorStateMachineBase>> actors;
    std::vector<std::unique_ptr<game::EnemyBattleUnit>> foesMade;
};

// Regeneration heals first after 3 s of frame time, then every 6 s; at speed factor 2 after 1.5 s and then
// every 3 s. Poison keeps the same clock.
TEST_F(TimedHpConditionBehavioursTest,
       TheClocksStepFirstAfterHalfAnIntervalThenEveryIntervalAndFollowTheSpeed) {
    const float frame = eng::Time::deltaTime();
    ASSERT_GT(frame, 0.0f);
    const auto at = [frame](float seconds) { return static_cast<int>(seconds / frame + 0.999f); };
    const auto kept = game::BattleSeams::Current().speedFactor;
    for (const float speed : {1.0f, 2.0f}) {
        game::BattleSeams::Current().speedFactor = [speed] { return speed; };
        for (const int record : {971, 972}) {
            game::BattleUnit& foe = MakeFoe(500);
            Put(foe, record);
            game::IdBehaviourBase* timed = foe.GetConditionBehaviours().back().get();
            const std::vector<int> changes = ChangeFrames(
                foe, [timed] { timed->RunOnUpdate(); }, at(16.0f / speed));
            ASSERT_EQ(changes.size(), 3u) << "speed " << speed << ", record " << record;
            EXPECT_NEAR(changes[0], at(3.0f / speed), 1);
            EXPECT_NEAR(changes[1] - changes[0], at(6.0f / speed), 1);
            EXPECT_NEAR(changes[2] - changes[1], at(6.0f / speed), 1);
        }
    }
    game::BattleSeams::Current().speedFactor = kept;
}

// The amounts: max HP 1000 and value 10 heal 9 to 11 (18 to 22 under 621 or 684), poison 4 to 5; a small unit
// (max HP 50, value 1) still gains or loses 1; healing never revives and never passes the maximum.
TEST_F(TimedHpConditionBehavioursTest, TheAmountsFollowMaximumHpAndTheValueWithinTheirBounds) {
    game::BattleUnit& foe = MakeFoe(100);
    TimedStatus& status = StatusOf(foe);
    Put(foe, 971);
    Put(foe, 972);
    auto* regen = Find<game::ConditionBehaviour25>(foe);
    auto* poison = Find<game::ConditionBehaviour407>(foe);
    ASSERT_NE(regen, nullptr);
    ASSERT_NE(poison, nullptr);
    for (int roll = 0; roll < 50; ++roll) {
        const int healed = regen->RollAmount();
        EXPECT_GE(healed, 9);
        EXPECT_LE(healed, 11);
        status.SetCurrentHp(500);
        const int hurt = poison->Hurt();
        EXPECT_GE(hurt, 4);
        EXPECT_LE(hurt, 5);
        EXPECT_EQ(status.GetCurrentHp(), 500 - hurt);
    }
    for (const int doubling : {976, 977}) {
        Put(foe, doubling);
        for (int roll = 0; roll < 50; ++roll) {
            const int doubled = regen->RollAmount();
            EXPECT_GE(doubled, 18) << doubling;
            EXPECT_LE(doubled, 22) << doubling;
        }
        Take(foe, doubling);
    }
    status.maxHp = 50;
    status.value = 1;
    status.SetCurrentHp(20);
    EXPECT_EQ(regen->RollAmount(), 1);
    EXPECT_EQ(poison->Hurt(), 1);
    status.maxHp = 1000000;
    status.value = 1000;
    EXPECT_EQ(regen->RollAmount(), 255);
    EXPECT_EQ(poison->Hurt(), 127);

    status.SetCurrentHp(0);
    regen->Apply(10);
    EXPECT_EQ(status.GetCurrentHp(), 0) << "no revival";
    status.maxHp = 50;
    status.SetCurrentHp(45);
    regen->Apply(10);
    EXPECT_EQ(status.GetCurrentHp(), 50);
}

// 17 stops both clocks, which go on where they stood when it ends.
TEST_F(TimedHpConditionBehavioursTest, Condition17PausesRegenerationAndPoisonWhichResumeWhereTheyStood) {
    game::BattleUnit& foe = MakeFoe(500);
    Draw(foe);
    Put(foe, 971);
    Put(foe, 972);
    auto* regen = Find<game::ConditionBehaviour25>(foe);
    auto* poison = Find<game::ConditionBehaviour407>(foe);
    for (int frame = 0; frame < 60; ++frame) {
        regen->RunOnUpdate();
        poison->RunOnUpdate();
    }
    const float regenClock = regen->GetClock();
    const float poisonClock = poison->GetClock();
    ASSERT_GT(regenClock, 0.0f);
    Put(foe, 973);
    EXPECT_TRUE(regen->IsPaused());
    EXPECT_TRUE(poison->IsPaused());
    for (int frame = 0; frame < 600; ++frame) {
        regen->RunOnUpdate();
        poison->RunOnUpdate();
    }
    EXPECT_EQ(foe.GetParameters()->GetCurrentHp(), 500);
    EXPECT_FLOAT_EQ(regen->GetClock(), regenClock);
    EXPECT_FLOAT_EQ(poison->GetClock(), poisonClock);
    Take(foe, 973);
    EXPECT_FALSE(regen->IsPaused());
    EXPECT_FALSE(poison->IsPaused());
    regen->RunOnUpdate();
    EXPECT_GT(regen->GetClock(), regenClock);
}

// 405 applied four times (the limit 4) becomes 11 at once on the fourth; a fifth keeps the count at 4.
TEST_F(TimedHpConditionBehavioursTest, StackingFoldsApplicationsIntoOneCountAndTurnsInto11AtTheLimit) {
    auto* constants = const_cast<game::RecordDictionary<game::GameConstantRecord>*>(
        game::RecordLookup::All<game::GameConstantRecord>());
    constants->Put(master_test::MakeRecord<game::GameConstantRecord>(
        {{0, 9990}, {1, 4}, {2, 24}}, {{0, game::ConditionBehaviour405::kLimitKey}}));
    game::GameConstants::Clear();
    ASSERT_EQ(game::GameConstants::GetInt(game::ConditionBehaviour405::kLimitKey), 4);
    Draw(Ada());
    const auto holds11 = [this] {
        return game::BattleUtility::HasCondition(Ada().GetParameters()->Conditions(), 11);
    };
    Put(Ada(), 974);
    auto* first = Find<game::ConditionBehaviour405>(Ada());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(first->GetCount(), 1);
    Put(Ada(), 974);
    Put(Ada(), 974);
    EXPECT_EQ(first->GetCount(), 3);
    EXPECT_FALSE(holds11());
    Put(Ada(), 974);
    EXPECT_EQ(first->GetCount(), 4);
    EXPECT_TRUE(holds11()) << "the fourth application turns it into 11 at once";
    Put(Ada(), 974);
    EXPECT_EQ(first->GetCount(), 4) << "later stacks stay capped";
    Battle().GetConditionManager().SyncBehaviours(Ada());
    EXPECT_NE(Find<game::ConditionBehaviour11>(Ada()), nullptr);
}

// The refresh pass, which runs after every executed action, keeps a running stack clock's time and the
// stacks it has added: refreshed once a second, the clock still adds its stack when the interval has run,
// and the next refresh leaves the count at 2 (the one application counts 1).
TEST_F(TimedHpConditionBehavioursTest, StackingKeepsItsClockAndItsStacksThroughRefreshPasses) {
    Draw(Ada());
    Put(Ada(), 974);
    auto* stack = Find<game::ConditionBehaviour405>(Ada());
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->GetCount(), 1);
    const float frame = game::BattleUtility::GetScaledDeltaTime();
    ASSERT_GT(frame, 0.0f);
    const float interval = game::BattleUtility::GetGaugeSpeed(Ada(), 0);
    const int frames = static_cast<int>(interval / frame) + 2;
    const int perSecond = static_cast<int>(1.0f / frame);
    for (int step = 1; step <= frames && stack->GetCount() == 1; ++step) {
        if (step % perSecond == 0)
            stack->OnPartyRefreshed();
        stack->OnStackClock();
    }
    EXPECT_EQ(stack->GetCount(), 2) << "the clock's stack came within one interval of refreshes";
    stack->OnPartyRefreshed();
    EXPECT_EQ(stack->GetCount(), 2) << "a refresh keeps the stack the clock added";
}

}  // namespace

// The holding conditions with a timed consequence, on the sample battle's units (the party and formation
// 1's Mire Rats) with condition records made to measure: the doom 679 and 680 end by the watch on their
// effect, 627 drains its unit into the linked one, 7 asks once for its command in build variant 6.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/ConditionBehaviour627.h"
#include "game/battle/units/ConditionBehaviour679.h"
#include "game/battle/units/ConditionBehaviour680.h"
#include "game/battle/units/ConditionBehaviour7.h"
#include "game/battle/units/ConditionEffectWatch.h"
#include "game/battle/units/ConditionUnitsTestSupport.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace {

// Records 961 to 965: condition ids 679, 680, 34, 627, 7 (its threshold, int 8, 2 seconds).
class DoomDrainConditionBehavioursTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        RunAsVariant6WithItsTasks();
        TimeSystemTest::SetUp();
        condition_test::PutConditionRecords({{961, 679}, {962, 680}, {963, 34}, {964, 627}});
        const_cast<game::RecordDictionary<game::ConditionRecord>*>(
            game::RecordLookup::All<game::ConditionRecord>())
            ->Put(master_test::MakeRecord<game::ConditionRecord>({{0, 965}, {1, 7}, {8, 2}}));
        Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
        game::ConditionEffectSeams& seams = game::ConditionEffectSeams::Current();
        condition_test::InstallImmediateEffectLoads(&loadFails);
        seams.countOfCondition = [this](game::BattleUnit&, std::int32_t) { return effectShown ? 1 : 0; };
        seams.isConditionEffectPlaying = [this](game::BattleUnit&, std::int32_t) { return effectShown; };
        Battle().GetRoster().SetActionHandler(
            [this](std::shared_ptr<game::BattleAction> action) { requested.push_back(std::move(action)); });
        Frames(1);  // every frame of the engine's fixed step from here on
    }

    static const game::ConditionRecord* Record(int id) {
        return game::RecordLookup::Find<game::ConditionRecord>(id);
    }
    game::BattleUnit& Ada() { return *party.front(); }
    game::BattleUnit& Rat() { return *foes.back(); }
    void Put(game::BattleUnit& unit, int record) {
        unit.GetParameters()->Conditions().push_back(Record(record));
        Battle().GetConditionManager().SyncBehaviours(unit);
    }
    bool Holds(game::BattleUnit& unit, int record) {
        const auto& list = unit.GetParameters()->Conditions();
        return std::find(list.begin(), list.end(), Record(record)) != list.end();
    }
    template <class Behaviour>
    static Behaviour* Find(game::BattleUnit& unit) {
        return condition_test::FindBehaviour<Behaviour>(unit);
    }
    game::UnitMotionController& Draw(game::BattleUnit& unit) {
        return condition_test::DrawUnit(unit, actors);
    }
    // Frames of the behaviour's clock (the engine's fixed frame time) until the predicate holds; the count.
    template <class Step, class Pred>
    int FramesUntil(Step step, Pred pred, int limit = 600) {
        int frames = 0;
        while (!pred() && frames < limit) {
            step();
            ++frames;
        }
        return frames;
    }

    bool loadFails = false;
    bool effectShown = false;
    std::vector<std::shared_ptr<game::BattleAction>> requested;
    std::vector<std::shared_ptr<game::ActorStateMachineBase>> actors;
};

// The doom holds its unit unable to act, never kills while its effect does not show, kills once the effect
// has played (and only in a frame with motion mode 0), and a doom whose effect fails to load kills by its
// clock alone.
TEST_F(DoomDrainConditionBehavioursTest,
       TheDoomKillsAfterItsEffectInMotionMode0AndByItsClockWhenTheLoadFails) {
    game::UnitMotionController& motion = Draw(Ada());
    Ada().GetParameters()->SetCurrentHp(40);
    const std::int32_t busy = Ada().GetBusyCount();
    Put(Ada(), 961);
    auto* doom = Find<game::ConditionBehaviour679>(Ada());
    ASSERT_NE(doom, nullptr);
    EXPECT_TRUE(Ada().GetParameters()->IsInactive());
    EXPECT_EQ(Ada().GetBusyCount(), busy + 1);
    EXPECT_EQ(motion.GetLockCount(), 1);

    const auto step = [doom] { doom->RunOnUpdate(); };
    EXPECT_EQ(FramesUntil(step, [doom] { return doom->HasKilled(); }), 600) << "no effect, no kill";
    EXPECT_EQ(Ada().GetParameters()->GetCurrentHp(), 40);

    effectShown = true;
    motion.SetMode(1);
    FramesUntil(
        step, [] { return false; }, 120);
    EXPECT_FALSE(doom->HasKilled()) << "the unit plays an action phase";
    motion.SetMode(0);
    step();
    EXPECT_TRUE(doom->HasKilled());
    EXPECT_EQ(Ada().GetParameters()->GetCurrentHp(), 0);
    EXPECT_FALSE(Holds(Ada(), 961));
    Battle().GetConditionManager().SyncBehaviours(Ada());
    EXPECT_EQ(Ada().GetBusyCount(), busy);
    EXPECT_EQ(motion.GetLockCount(), 0);

    effectShown = false;
    loadFails = true;
    Draw(Rat());
    Put(Rat(), 961);
    auto* failed = Find<game::ConditionBehaviour679>(Rat());
    const int frames =
        FramesUntil([failed] { failed->RunOnUpdate(); }, [failed] { return failed->HasKilled(); });
    EXPECT_TRUE(failed->HasKilled()) << "a doom whose effect fails to load kills by its clock";
    EXPECT_GT(frames, static_cast<int>((game::ConditionEffectWatch::kPlayingSeconds +
                                        game::ConditionEffectWatch::kDoneSeconds) *
                                       60.0f) -
                          2);
    EXPECT_EQ(Rat().GetParameters()->GetCurrentHp(), 0);
}

// 680 holds the queue while its effect plays and ends with the unit at full HP, unless the unit holds 34. Its
// watch runs on the condition manager's once-a-frame stack clock: the hold keeps the queue from going idle,
// so a watch on the idle turn step would never end it.
TEST_F(DoomDrainConditionBehavioursTest, Condition680EndsAtFullHpUnless34Holds) {
    effectShown = true;
    for (const bool with34 : {false, true}) {
        game::BattleUnit& unit = with34 ? *party[1] : Ada();
        Draw(unit);
        if (with34)
            Put(unit, 963);
        unit.GetParameters()->SetCurrentHp(5);
        Put(unit, 962);
        auto* behaviour = Find<game::ConditionBehaviour680>(unit);
        ASSERT_NE(behaviour, nullptr);
        EXPECT_TRUE(Battle().GetActionQueue().IsHeldByScript());
        FramesUntil([this] { Battle().GetConditionManager().StepStackClocks(); },
                    [&] { return !Holds(unit, 962); });
        ASSERT_FALSE(Holds(unit, 962));
        EXPECT_FALSE(Battle().GetActionQueue().IsHeldByScript())
            << "released with the record, so that the queue's idle step can end the behaviour";
        Battle().GetConditionManager().SyncBehaviours(unit);
        EXPECT_FALSE(Battle().GetActionQueue().IsHeldByScript());
        EXPECT_EQ(unit.GetParameters()->GetCurrentHp(), with34 ? 5 : unit.GetParameters()->GetMaxHp())
            << (with34 ? "34 keeps the HP" : "full HP");
    }
}

// 627 drains 58 to 64 HP every interval; a linked unit at 0 HP gains nothing while the bearer still loses.
TEST_F(DoomDrainConditionBehavioursTest, TheDrainMovesBetween58And64HpAndALinkedUnitAt0GainsNothing) {
    game::BattleUnit& linked = *party[1];
    Draw(Ada());
    Draw(linked);
    Ada().SetLinkedUnit(&linked);
    Put(Ada(), 964);
    auto* drain = Find<game::ConditionBehaviour627>(Ada());
    ASSERT_NE(drain, nullptr);
    game::BattleUnitStatus& own = *Ada().GetParameters();
    game::BattleUnitStatus& other = *linked.GetParameters();
    for (int round = 0; round < 20; ++round) {
        own.SetCurrentHp(own.GetMaxHp());
        other.SetCurrentHp(1);
        const int before = own.GetCurrentHp();
        FramesUntil([drain] { drain->RunOnUpdate(); }, [&] { return own.GetCurrentHp() != before; });
        const int lost = before - own.GetCurrentHp();
        EXPECT_GE(lost, game::ConditionBehaviour627::kDrainMin);
        EXPECT_LE(lost, game::ConditionBehaviour627::kDrainMax);
        EXPECT_EQ(other.GetCurrentHp(), std::min(1 + lost, other.GetMaxHp()));
    }
    own.SetCurrentHp(own.GetMaxHp());
    other.SetCurrentHp(0);
    drain->Drain(60);
    EXPECT_EQ(own.GetCurrentHp(), own.GetMaxHp() - 60);
    EXPECT_EQ(other.GetCurrentHp(), 0);
}

// 7 asks for command 1455 once, after its threshold, and only in build variant 6.
TEST_F(DoomDrainConditionBehavioursTest, Condition7QueuesItsCommandOnceAndOnlyInVariant6) {
    for (const int variant : {5, 6}) {
        RunAsVariant(variant);
        requested.clear();
        game::BattleUnit& unit = variant == 6 ? Ada() : *party[1];
        Draw(unit);
        Put(unit, 965);
        auto* held = Find<game::ConditionBehaviour7>(unit);
        ASSERT_NE(held, nullptr);
        for (int frame = 0; frame < 300; ++frame)
            held->Update();
        EXPECT_EQ(requested.size(), variant == 6 ? 1u : 0u) << "variant " << variant;
        if (variant == 6) {
            EXPECT_EQ(requested.front()->targets, game::BattleAction::UnitList{&unit});
            EXPECT_EQ(requested.front()->actor, nullptr);
        }
    }
}

}  // namespace

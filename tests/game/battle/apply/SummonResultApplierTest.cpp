/*
 * Drives the single and the group summon through their steps. Prepare picks the slots and enters a
 * hit or a miss for the action's first target, the first IsDone poll makes the units, and later
 * polls wait until none of them is busy. Bound ties an applier to an action and to the fixture's
 * result maps, while the spawn seam set in SetUp makes foes the fixture owns and logs their
 * motions in one list. Polling thus changes the battle, and a test has to call Prepare before it.
 */
#include "game/battle/apply/SummonResultApplier.h"

#include "game/battle/apply/GroupSummonResultApplier.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "game/battle/core/ActionTaskProvider.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/core/VariantSelectorD.h"
#include "game/battle/effects/BattleUnitAssembly.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace {

using game::BasicActionResult;
using game::SummonResultApplier;

// A unit's pictures reduced to the motions they were asked for.
class RecordingMotion final : public game::BattleUnit::MotionControl {
public:
    // The list is the fixture's, so the motions of several summoned units end up together in the
    // order they were asked for.
    explicit RecordingMotion(std::vector<std::int32_t>& motions) : motions_(motions) {}
    bool SetMotion(std::int32_t motionId) override {
        motions_.push_back(motionId);
        return true;
    }
    void PlayActionMotion(std::int32_t) override {}
    void SetMode(std::int32_t) override {}
    void TrySetMotionValue(std::int32_t, bool) override {}
    void SetKindForCommand(std::int32_t, const game::BattleAction*) override {}
    void SetKind(std::int32_t) override {}
    void SetUnitType(std::int32_t) override {}
    void SetTypeMotion(bool) override {}
    std::int32_t GetActorStateKey() const override { return 0; }
    std::int32_t GetPendingMotion() const override { return 0; }

private:
    std::vector<std::int32_t>& motions_;
};

// The sample battle (formation 1's two Mire Rats on slots 1 and 2) with monster 700 (80 HP) to summon; the
// foe-on-a-slot seam makes a plain foe of the record, busy until the test says otherwise, and records the
// motions it is asked to play. Foe 701 stands in for an actor of the test's own.
class SummonResultApplierTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        master_test::PutRecord<game::EnemyRecord>({{0, 700}});
        Battle().StartEncounter(&spawner, false);
        game::BattleStageSeams::Current().spawnEnemy =
            [this](const game::EnemyRecord& monster, std::int32_t slot,
                   const eng::Ref<eng::Object>&) -> game::BattleUnit* {
            game::EnemyBattleUnit& unit = Foe(monster, slot, 80);
            unit.SetMotionControl(std::make_unique<RecordingMotion>(motions));
            // A busy count of 1 stands for an entrance still playing, so IsDone stays false until
            // the test sets it to 0.
            unit.SetBusyCount(1);
            return &unit;
        };
    }

    game::EnemyBattleUnit& Foe(const game::EnemyRecord& monster, std::int32_t slot, std::int32_t maxHp) {
        auto status = std::make_unique<game::BattleUnitStatus>();
        status->SetBaseValue(game::ParameterKind::MaxHp, maxHp);
        status->SetCurrentHp(maxHp);
        auto unit = std::make_unique<game::EnemyBattleUnit>(&monster, std::move(status));
        unit->SetSlotIndex(slot);
        // The roster gets a plain pointer and foes the ownership; moving the unique_ptr does not
        // move the unit, so the pointer stays right.
        Battle().GetRoster().AddEnemyUnit(unit.get());
        foes.push_back(std::move(unit));
        return *foes.back();
    }
    game::EnemyBattleUnit& Foe(std::int32_t slot) {
        return Foe(*game::RecordLookup::Find<game::EnemyRecord>(700), slot, 80);
    }

    // An applier bound to an action of the first sample foe (the first member when no foe is left) on itself.
    template <class Applier>
    std::unique_ptr<Applier> Bound(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t kind) {
        // Each call replaces the fixture's action, so a test is through with one applier before it
        // binds the next.
        action = std::make_shared<game::BattleAction>();
        const std::vector<game::BattleUnit*> enemies = Battle().GetEnemyUnits();
        action->actor = enemies.empty() ? Battle().GetPartyUnits().front() : enemies.front();
        action->targets = {action->actor};
        auto applier = std::make_unique<Applier>();
        applier->SetValues(a, b, c, kind);
        applier->Setup(*action, results, secondary);
        return applier;
    }

    // An applier of the summon for monster 700 bound to an action of the first sample foe on itself.
    std::unique_ptr<SummonResultApplier> Applier(std::int32_t b, std::int32_t c = 0) {
        return Bound<SummonResultApplier>(700, b, c, 15);
    }

    // Goes through the foes the battle lists, which leaves out removed ones, so a slot whose foe
    // was replaced gives the new foe. Null when no listed foe is on the slot.
    game::BattleUnit* AtSlot(std::int32_t slot) {
        for (game::BattleUnit* unit : Battle().GetEnemyUnits())
            if (unit->GetSlotIndex() == slot)
                return unit;
        return nullptr;
    }

    game::BattleObjectSpawner spawner;
    std::vector<std::unique_ptr<game::EnemyBattleUnit>> foes;
    std::vector<std::int32_t> motions;
    std::shared_ptr<game::BattleAction> action;
    // The map stays the same across the appliers of one test unless the test puts in a new one,
    // and an entry already in it is kept by Prepare.
    std::shared_ptr<game::ActionResultHandler::ResultMap> results =
        std::make_shared<game::ActionResultHandler::ResultMap>();
    std::shared_ptr<game::ActionResultHandler::ResultMap> secondary =
        std::make_shared<game::ActionResultHandler::ResultMap>();
};

TEST_F(SummonResultApplierTest, TheSummonTakesTheLowestSlotNoAbleFoeHoldsAndEntersOnTheFirstDonePoll) {
    // The rats hold 1 and 2 and this foe holds 4; the one on 3 is removed and no longer counts, so
    // 3 is the lowest free slot.
    Foe(4);
    Foe(3).SetRemoved(true);
    // 0 asks for a free slot; another number names the slot itself.
    auto applier = Applier(0);
    applier->Prepare();
    EXPECT_EQ(applier->GetSlot(), 3);
    ASSERT_EQ(results->count(action->actor), 1u);
    EXPECT_EQ(results->at(action->actor)->GetKind(), BasicActionResult::Hit);
    EXPECT_EQ(results->at(action->actor)->GetValue(false), 0);
    EXPECT_TRUE(applier->IsHitFrameReached());
    applier->ShowFirst();
    EXPECT_FALSE(applier->IsMissPopupAlive());

    // The first poll makes the unit; it is not done while its entrance keeps it busy.
    EXPECT_FALSE(applier->IsDone());
    EXPECT_TRUE(applier->HasSpawned());
    game::BattleUnit* summoned = AtSlot(3);
    ASSERT_NE(summoned, nullptr);
    EXPECT_EQ(summoned->GetUnitRecord()->GetId(), 700);
    EXPECT_EQ(motions, std::vector<std::int32_t>{SummonResultApplier::kEntranceMotion});
    EXPECT_FALSE(applier->IsDone());
    summoned->SetBusyCount(0);
    EXPECT_TRUE(applier->IsDone());
    EXPECT_EQ(motions.size(), 1u) << "the unit is made once";
    EXPECT_EQ(Battle().GetEnemyUnits().size(), 4u);
}

TEST_F(SummonResultApplierTest, WithEverySlotHeldTheActionMissesAndNoUnitIsMade) {
    // Seven foes on 3 to 9 and the rats on 1 and 2 fill all nine slots.
    for (std::int32_t slot = 3; slot <= 9; ++slot)
        Foe(slot);
    auto applier = Applier(0);
    applier->Prepare();
    EXPECT_TRUE(applier->HasNoSlot());
    EXPECT_EQ(results->at(action->actor)->GetKind(), BasicActionResult::Miss);
    EXPECT_TRUE(applier->IsHitFrameReached());
    applier->ShowFirst();
    EXPECT_TRUE(applier->IsDone());
    EXPECT_FALSE(applier->HasSpawned());
    EXPECT_TRUE(motions.empty());
    EXPECT_EQ(Battle().GetEnemyUnits().size(), 9u);
}

TEST_F(SummonResultApplierTest, AFixedSlotReplacesTheAbleFoeOnItAndAFirstTargetKeepsItsOwnResult) {
    game::EnemyBattleUnit& old = Foe(5);
    auto applier = Applier(5);
    // A result is in the map before Prepare, which would otherwise enter a hit of value 0 for this
    // target.
    auto earlier = std::make_shared<BasicActionResult>();
    earlier->Set(12, BasicActionResult::Hit, 0, nullptr, false);
    (*results)[action->actor] = earlier;
    applier->Prepare();
    EXPECT_EQ(applier->GetSlot(), 5);
    // Prepare only switches the old foe off; it is removed when the poll below makes its
    // successor.
    EXPECT_FALSE(old.active) << "the foe about to be replaced no longer counts as active";
    EXPECT_EQ(results->at(action->actor), earlier);
    applier->IsDone();
    EXPECT_TRUE(old.IsRemoved());
    ASSERT_NE(AtSlot(5), nullptr);
    EXPECT_NE(AtSlot(5), &old);
}

TEST_F(SummonResultApplierTest, ParameterCOneCopiesTheSummonersHpClampedToTheNewFoesMaximum) {
    struct Case {
        std::int32_t actorHp;
        std::int32_t c;
        std::int32_t expected;
    };
    // C = 1 copies 30 as 30 and cuts 500 to the new foe's 80; C = 0 leaves the full 80. Each pass
    // names slot 6, so the second and third replace the foe of the pass before.
    for (const Case& test : {Case{30, 1, 30}, Case{500, 1, 80}, Case{30, 0, 80}}) {
        auto applier = Applier(6, test.c);
        // The summoner's maximum is raised so that it can hold the 500 of the second case.
        action->actor->GetParameters()->SetBaseValue(game::ParameterKind::MaxHp, 999);
        action->actor->GetParameters()->SetCurrentHp(test.actorHp);
        applier->Prepare();
        applier->IsDone();
        ASSERT_NE(AtSlot(6), nullptr);
        EXPECT_EQ(AtSlot(6)->GetParameters()->GetCurrentHp(), test.expected)
            << "actor HP " << test.actorHp << ", C " << test.c;
    }
}

TEST_F(SummonResultApplierTest, AMonsterWithoutARecordStopsTheStepAndAFailedPlacementEndsTheWait) {
    auto applier = Applier(0);
    // The values are changed after Setup and still take effect, since the record is looked up in
    // Prepare. No record has the id 123456.
    applier->SetValues(123456, 0, 0, 15);
    EXPECT_THROW(applier->Prepare(), eng::KeyNotFoundException);

    // Without the seam no unit can be made; Prepare still picks slot 3, and the poll logs the
    // failure and counts as done.
    game::BattleStageSeams::Current().spawnEnemy = nullptr;
    auto unplaced = Applier(0);
    unplaced->Prepare();
    EXPECT_TRUE(unplaced->IsDone()) << "a foe that could not be made leaves nothing to wait for";
    EXPECT_TRUE(console().Contains("could not be placed on slot 3"));
}

TEST_F(SummonResultApplierTest, TheBattlesFactoryGivesEffectKind15TheSummon) {
    RunAsVariant6WithItsTasks();
    // The kind comes first here, then A, B and C, whereas SetValues takes the kind last.
    auto applier = game::ActionTaskProvider::CreateResultApplier(15, 700, 0, 1);
    EXPECT_NE(dynamic_cast<SummonResultApplier*>(applier.get()), nullptr);
}

TEST_F(SummonResultApplierTest, ASummonOntoFoesWithoutSlotScriptsStartsNoneAndRaisesNoScriptError) {
    auto* events = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
    // With the foes gone Bound takes a party member as the actor, and slot 1 becomes the lowest
    // free one.
    Battle().GetRoster().RemoveAllEnemies();
    Battle().GetScriptBridge().StartBattleEvent();
    auto applier = Bound<SummonResultApplier>(700, 0, 0, 15);
    applier->Prepare();
    EXPECT_EQ(applier->GetSlot(), 1);
    EXPECT_NO_THROW(applier->IsDone());
    ASSERT_NE(AtSlot(1), nullptr);
    EXPECT_FALSE(events->GetSlotContext(1).IsLoaded());
    events->StopAll();
}

TEST_F(SummonResultApplierTest, TheBattlesOwnUnitAssemblyPlacesTheSummonedMireRatAsAFoeOfTheBattle) {
    RunAsVariant6WithItsTasks();
    // From here the battle's own assembly makes the unit in place of the fixture's seam, which is
    // why there is a view to check.
    game::BattleUnitAssembly::Register();
    game::VariantSelectorD::InitD();
    auto made = game::ActionTaskProvider::CreateResultApplier(15, 1, 0, 0);
    ASSERT_NE(made, nullptr);
    action = std::make_shared<game::BattleAction>();
    action->actor = Battle().GetEnemyUnits().front();
    action->targets = {action->actor};
    made->Setup(*action, results, secondary);
    made->Prepare();
    made->Start();
    made->ShowFirst();
    // Entrances need frames to play, so each unfinished poll is followed by one; the limit of ten
    // keeps the loop from running on for ever.
    for (int poll = 0; poll < 10 && !made->IsDone(); ++poll)
        Frames(1);
    game::BattleUnit* rat = AtSlot(3);
    ASSERT_NE(rat, nullptr);
    EXPECT_EQ(rat->GetUnitRecord()->GetId(), 1);
    EXPECT_TRUE(rat->GetView()) << "the new foe stands under the battle's foes with a view of its own";
    EXPECT_GT(rat->GetParameters()->GetCurrentHp(), 0);
    EXPECT_EQ(Battle().GetEnemyUnits().size(), 3u);
}

// The sample's summon groups: group 2 is rows 5 to 8 (Ash Wisps and Stone Beetles, every slot free), group 3
// ends with a Lantern Shade that comes in with the summoner's HP.
TEST_F(SummonResultApplierTest, AGroupTakesItsFourRowsAndHandsEveryMemberASlotOfItsOwn) {
    // Rows go four to a group, so group 2 starts at (2 - 1) x 4 + 1 = 5.
    auto applier = Bound<game::GroupSummonResultApplier>(2, 0, 0, 70);
    applier->Prepare();
    std::vector<std::int32_t> monsters;
    std::vector<std::int32_t> slots;
    for (int i = 0; i < game::GroupSummonResultApplier::kMembers; ++i) {
        monsters.push_back(applier->GetMember(i)->GetId());
        slots.push_back(applier->GetSlot(i));
    }
    EXPECT_EQ(monsters, (std::vector<std::int32_t>{3, 3, 4, 4}));
    // Slots are given out before a unit exists, so Prepare has to count the ones already given to
    // earlier members as taken.
    EXPECT_EQ(slots, (std::vector<std::int32_t>{3, 4, 5, 6})) << "two members asking for a free slot get two";
    EXPECT_EQ(results->at(action->actor)->GetKind(), BasicActionResult::Hit);

    EXPECT_FALSE(applier->IsDone()) << "the members are busy with their entrances";
    EXPECT_EQ(motions, std::vector<std::int32_t>(4, SummonResultApplier::kEntranceMotion));
    // Three of the four are released, which is not enough: the wait lasts until the last member is
    // free.
    for (std::int32_t slot : {3, 4, 5})
        AtSlot(slot)->SetBusyCount(0);
    EXPECT_FALSE(applier->IsDone());
    AtSlot(6)->SetBusyCount(0);
    EXPECT_TRUE(applier->IsDone());
    EXPECT_EQ(motions.size(), 4u) << "the members are made once";
    EXPECT_EQ(AtSlot(6)->GetUnitRecord()->GetId(), 4);
}

TEST_F(SummonResultApplierTest, AGroupLeavesOutMembersWithoutASlotAndMissesWhenNoneHasOne) {
    // Only slot 9 is left free, so the first member gets it and the next gets 0, meaning no slot.
    for (std::int32_t slot = 3; slot <= 8; ++slot)
        Foe(slot);
    auto applier = Bound<game::GroupSummonResultApplier>(3, 0, 0, 70);
    action->actor->GetParameters()->SetCurrentHp(7);
    applier->Prepare();
    EXPECT_EQ(applier->GetSlot(0), 9);
    EXPECT_EQ(applier->GetSlot(1), 0);
    applier->IsDone();
    EXPECT_EQ(AtSlot(9)->GetUnitRecord()->GetId(), 1);
    EXPECT_EQ(Battle().GetEnemyUnits().size(), 9u);

    // A new map is needed: the old one still has the hit for the same actor, and an entry already
    // there would be kept in place of the miss.
    results = std::make_shared<game::ActionResultHandler::ResultMap>();
    auto full = Bound<game::GroupSummonResultApplier>(3, 0, 0, 70);
    full->Prepare();
    EXPECT_TRUE(full->HasNoSlot());
    EXPECT_EQ(results->at(action->actor)->GetKind(), BasicActionResult::Miss);
    full->ShowFirst();
    EXPECT_TRUE(full->IsDone());
    EXPECT_EQ(motions.size(), 1u);
}

TEST_F(SummonResultApplierTest, AGroupMemberMarkedToCopyTheSummonersHpTakesItAndOthersDoNot) {
    auto applier = Bound<game::GroupSummonResultApplier>(3, 0, 0, 70);
    action->actor->GetParameters()->SetCurrentHp(7);
    applier->Prepare();
    applier->IsDone();
    // The foe on slot 3 keeps the 80 HP it was made with; the fourth member, on slot 6, takes the
    // summoner's 7.
    EXPECT_EQ(AtSlot(3)->GetParameters()->GetCurrentHp(), 80);
    EXPECT_EQ(AtSlot(6)->GetUnitRecord()->GetId(), 5);
    EXPECT_EQ(AtSlot(6)->GetParameters()->GetCurrentHp(), 7);
}

TEST_F(SummonResultApplierTest, AGroupOutsideOneToThreeStopsTheStep) {
    // 0 and 4 lie just outside the range; the group is checked in Prepare, as binding it does not
    // throw.
    for (std::int32_t group : {0, 4}) {
        auto applier = Bound<game::GroupSummonResultApplier>(group, 0, 0, 70);
        EXPECT_THROW(applier->Prepare(), eng::ArgumentOutOfRangeException) << "group " << group;
    }
    RunAsVariant6WithItsTasks();
    auto made = game::ActionTaskProvider::CreateResultApplier(70, 1, 0, 0);
    EXPECT_NE(dynamic_cast<game::GroupSummonResultApplier*>(made.get()), nullptr);
}

}  // namespace

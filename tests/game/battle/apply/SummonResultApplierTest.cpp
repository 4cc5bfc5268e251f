#include "game/battle/apply/SummonResultApplier.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "game/battle/core/ActionTaskProvider.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace {

using game::BasicActionResult;
using game::SummonResultApplier;

// A unit's pictures reduced to the motions they were asked for.
class RecordingMotion final : public game::BattleUnit::MotionControl {
public:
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
        Battle().GetRoster().AddEnemyUnit(unit.get());
        foes.push_back(std::move(unit));
        return *foes.back();
    }
    game::EnemyBattleUnit& Foe(std::int32_t slot) {
        return Foe(*game::RecordLookup::Find<game::EnemyRecord>(700), slot, 80);
    }

    // An applier of the summon for monster 700 bound to an action of the first sample foe on itself.
    std::unique_ptr<SummonResultApplier> Applier(std::int32_t b, std::int32_t c = 0) {
        action = std::make_shared<game::BattleAction>();
        action->actor = Battle().GetEnemyUnits().front();
        action->targets = {action->actor};
        auto applier = std::make_unique<SummonResultApplier>();
        applier->SetValues(700, b, c, 15);
        applier->Setup(*action, results, secondary);
        return applier;
    }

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
    std::shared_ptr<game::ActionResultHandler::ResultMap> results =
        std::make_shared<game::ActionResultHandler::ResultMap>();
    std::shared_ptr<game::ActionResultHandler::ResultMap> secondary =
        std::make_shared<game::ActionResultHandler::ResultMap>();
};

TEST_F(SummonResultApplierTest, TheSummonTakesTheLowestSlotNoAbleFoeHoldsAndEntersOnTheFirstDonePoll) {
    Foe(4);
    Foe(3).SetRemoved(true);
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
    auto earlier = std::make_shared<BasicActionResult>();
    earlier->Set(12, BasicActionResult::Hit, 0, nullptr, false);
    (*results)[action->actor] = earlier;
    applier->Prepare();
    EXPECT_EQ(applier->GetSlot(), 5);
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
    for (const Case& test : {Case{30, 1, 30}, Case{500, 1, 80}, Case{30, 0, 80}}) {
        auto applier = Applier(6, test.c);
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
    applier->SetValues(123456, 0, 0, 15);
    EXPECT_THROW(applier->Prepare(), eng::KeyNotFoundException);

    game::BattleStageSeams::Current().spawnEnemy = nullptr;
    auto unplaced = Applier(0);
    unplaced->Prepare();
    EXPECT_TRUE(unplaced->IsDone()) << "a foe that could not be made leaves nothing to wait for";
    EXPECT_TRUE(console().Contains("could not be placed on slot 3"));
}

TEST_F(SummonResultApplierTest, TheBattlesFactoryGivesEffectKind15TheSummon) {
    RunAsVariant6WithItsTasks();
    auto applier = game::ActionTaskProvider::CreateResultApplier(15, 700, 0, 1);
    EXPECT_NE(dynamic_cast<SummonResultApplier*>(applier.get()), nullptr);
}

}  // namespace

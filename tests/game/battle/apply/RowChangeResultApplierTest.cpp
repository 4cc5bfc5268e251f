#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/apply/RowChangeResultApplier.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"

namespace {

using game::BattleAction;
using game::RowChangeResultApplier;

// A unit's pictures reduced to the motions, modes and motion values they were asked for.
class RowMotionLog final : public game::BattleUnit::MotionControl {
public:
    // The log belongs to the test, so it has to outlive each call made through this control.
    explicit RowMotionLog(std::vector<int>& log) : log_(log) {}
    bool SetMotion(std::int32_t motionId) override {
        log_.push_back(motionId);
        return true;
    }
    void PlayActionMotion(std::int32_t) override {}
    // Offsets keep the kinds of request apart in one list: a motion is logged as its own id, mode
    // 0 as 100, value 0 as 200, and a forced value as -1 whatever it was.
    void SetMode(std::int32_t mode) override { log_.push_back(100 + mode); }
    void TrySetMotionValue(std::int32_t value, bool force) override {
        log_.push_back(force ? -1 : 200 + value);
    }
    void SetKindForCommand(std::int32_t, const game::BattleAction*) override {}
    void SetKind(std::int32_t) override {}
    void SetUnitType(std::int32_t) override {}
    void SetTypeMotion(bool) override {}
    std::int32_t GetActorStateKey() const override { return 0; }
    std::int32_t GetPendingMotion() const override { return 0; }

private:
    std::vector<int>& log_;
};

// The sample battle with its party placed by a spawner; the members stand in rows 1, 2 and an unset 0.
class RowChangeResultApplierTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        RunAsVariant6WithItsTasks();
        spawner.Setup(1, 0);
        Battle().StartEncounter(&spawner, false);
    }

    // The targets go in before Setup, which is handed the finished action. Both result maps are
    // fresh and empty, so a row change has to work with no result recorded for a target.
    std::unique_ptr<RowChangeResultApplier> Make(int targetType, std::vector<game::BattleUnit*> targets) {
        action = Action(party[0].get(), nullptr);
        action->targets = std::move(targets);
        action->targetType = targetType;
        auto applier = std::make_unique<RowChangeResultApplier>();
        applier->Setup(*action, std::make_shared<game::ActionResultHandler::ResultMap>(),
                       std::make_shared<game::ActionResultHandler::ResultMap>());
        applier->SetValues(0, 0, 0, RowChangeResultApplier::kKind);
        return applier;
    }
    std::vector<int> Rows() const {
        std::vector<int> rows;
        for (const auto& member : party)
            rows.push_back(member->rowValue);
        return rows;
    }
    // Held by the fixture so that the action lives on after Make has returned the applier set up
    // from it.
    std::shared_ptr<BattleAction> action;
    game::BattleObjectSpawner spawner;
};

TEST_F(RowChangeResultApplierTest, TheFactoryGivesKind45TheRowChange) {
    game::BattleActionTaskFactory factory;
    EXPECT_NE(
        dynamic_cast<RowChangeResultApplier*>(factory.CreateEffectEntry(RowChangeResultApplier::kKind).get()),
        nullptr);
}

TEST_F(RowChangeResultApplierTest, RowsFlipByTheActionsReachAndNotAtAllUnderFormationKind4) {
    ASSERT_EQ(party.size(), 4u);
    ASSERT_EQ(spawner.GetPartySlots().characters.size(), 4u) << "the spawner placed the whole party";
    struct Case {
        const char* what;
        int formationKind;
        int targetType;
        std::vector<std::size_t> targets;
        std::vector<int> rows;
    };
    // With rows starting at 1, 2, 0, 2, the single-target case lists members 1 and 2, yet only
    // member 1 flips (2 to 1) and member 2 keeps its 0. The last case catches a double flip:
    // member 0 listed as a target and met again among the party would go 1 to 2 and back to 1.
    const Case cases[] = {
        {"kind 4 keeps every row", 4, BattleAction::kWholeParty, {0, 1, 2}, {1, 2, 0, 2}},
        {"a single target flips alone", 1, BattleAction::kOnePartyUnit, {1, 2}, {1, 1, 0, 2}},
        {"a passed-in target too, an unset row to 1", 1, BattleAction::kPassedIn, {2}, {1, 2, 1, 2}},
        {"a multi-target action flips every placed member once",
         1,
         BattleAction::kWholeParty,
         {0},
         {2, 1, 1, 1}},
        {"targets and the rest, each once", 1, BattleAction::kWholeParty, {0, 1, 2}, {2, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        // The cases share one party, so each begins by putting the rows back.
        const int initial[] = {1, 2, 0, 2};  // 0: a row never set
        for (std::size_t i = 0; i < 4; ++i)
            party[i]->rowValue = initial[i];
        Battle().GetFormationKindHolder().SetKind(c.formationKind);
        std::vector<game::BattleUnit*> targets;
        for (std::size_t i : c.targets)
            targets.push_back(party[i].get());
        auto applier = Make(c.targetType, targets);
        applier->Prepare();
        applier->Start();
        EXPECT_EQ(Rows(), c.rows) << c.what;
    }
}

TEST_F(RowChangeResultApplierTest, EachTargetStepsToItsNewRowAndIsSettledOnceNoneIsBusy) {
    std::vector<int> first;
    std::vector<int> second;
    party[0]->SetMotionControl(std::make_unique<RowMotionLog>(first));
    party[1]->SetMotionControl(std::make_unique<RowMotionLog>(second));
    party[0]->rowValue = 1;
    party[1]->rowValue = 2;
    auto applier = Make(BattleAction::kWholeParty, {party[0].get(), party[1].get()});
    applier->Prepare();
    applier->Start();
    applier->ShowFirst();
    EXPECT_EQ(first, std::vector<int>{RowChangeResultApplier::kRowTwoMotion}) << "row 1 became 2";
    EXPECT_EQ(second, std::vector<int>{RowChangeResultApplier::kRowOneMotion});
    // Only the second unit is busy, yet the first must wait too: settling happens for all targets
    // together.
    party[1]->SetBusyCount(1);
    EXPECT_FALSE(applier->IsDone());
    EXPECT_EQ(first.size(), 1u) << "nothing is settled while a target is busy";
    party[1]->SetBusyCount(0);
    // IsDone does more than answer: this call also sends each unit its closing mode and value.
    EXPECT_TRUE(applier->IsDone());
    // The 200 also shows that the value was not forced, which would have logged -1.
    EXPECT_EQ(first, (std::vector<int>{RowChangeResultApplier::kRowTwoMotion, 100, 200}))
        << "mode 0, value 0";
    EXPECT_EQ(second, (std::vector<int>{RowChangeResultApplier::kRowOneMotion, 100, 200}));
}

}  // namespace

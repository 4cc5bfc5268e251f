/*
 * Drives an InventoryItemResultApplier by hand through Prepare, Start and ShowFirst, the order its
 * steps rely on. Prepare settles the stock: it either takes one item and counts one use, or marks
 * every target and queues the fallback command. Start then brings the results to the targets' HP.
 * The stock lives in the battle's counter table, which the tests fill before they build an
 * applier.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "game/battle/apply/InventoryItemResultApplier.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleCounterTable.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/formulas/BattleRulesRegistry.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/BattleImplementations.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/rules/ActionResult.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedItem.h"

namespace {

using game::BattleUnit;
using game::InventoryItemResultApplier;

// The sample battle in build variant 6: a party member uses the sample's item 1 from the battle's stock on
// two allies; command 1 is the fallback.
class InventoryItemResultApplierTest : public time_test::TimeSystemTest {
protected:
    static constexpr int kItem = 1;
    static constexpr int kFallbackCommand = 1;

    void SetUp() override {
        TimeSystemTest::SetUp();
        RunAsVariant(6);
        game::BattleImplementations::Register();
        game::BattleImplementations::InitAtBattleStart();
        game::BattleRulesRegistry::Instance().Init();
    }

    std::unique_ptr<InventoryItemResultApplier> Applier() {
        // The fixture holds the action so that it outlives the applier handed out. A further call
        // replaces it, so the earlier applier should be gone by then, as it is at the end of each
        // loop pass below.
        action = Action(party[0].get(), Command(900, 3));
        action->targets = {party[1].get(), party[2].get()};
        auto applier = std::make_unique<InventoryItemResultApplier>();
        applier->Setup(*action, std::make_shared<InventoryItemResultApplier::ResultMap>(),
                       std::make_shared<InventoryItemResultApplier::ResultMap>());
        applier->SetValues(kItem, kFallbackCommand, 0, InventoryItemResultApplier::kKind);
        return applier;
    }
    game::BattleCounterTable& Stock() { return Battle().GetCounterTable(); }
    // Both queues are summed, so the checks hold whichever of the two the fallback command goes
    // to.
    std::size_t QueuedCount() {
        return Battle().GetActionQueue().GetNormalQueue().size() +
               Battle().GetActionQueue().GetPriorityQueue().size();
    }

    std::shared_ptr<game::BattleAction> action;
};

TEST_F(InventoryItemResultApplierTest, AnItemInStockIsUsedOnceForAllTargetsAndItsResultsApplyToHp) {
    ASSERT_NE(dynamic_cast<InventoryItemResultApplier*>(
                  game::BattleActionTaskFactory().CreateEffectEntry(InventoryItemResultApplier::kKind).get()),
              nullptr);
    Stock().AddStockItem(kItem, 3);
    ASSERT_NE(Stock().FindStockItem(kItem), nullptr);
    // With 1 HP the expected result starts from a known number and leaves room for a gain.
    for (BattleUnit* unit : {party[1].get(), party[2].get()})
        unit->GetParameters()->SetCurrentHp(1);
    auto applier = Applier();
    const std::size_t queuedBefore = QueuedCount();
    applier->Prepare();
    // Two targets cost one item, not two: 3 becomes 2 and the use count becomes 1.
    EXPECT_EQ(Stock().FindStockItem(kItem)->GetCount(), 2);
    EXPECT_EQ(Stock().GetUseCount(kItem), 1);
    EXPECT_EQ(QueuedCount(), queuedBefore);
    applier->Start();
    for (BattleUnit* unit : {party[1].get(), party[2].get()}) {
        const game::ActionResult* result = applier->FindResult(unit);
        ASSERT_NE(result, nullptr);
        EXPECT_NE(result->GetKind(), game::BasicActionResult::Miss);
        // A result value of 30, say, gives 31 HP, or the unit's maximum if that is lower.
        EXPECT_EQ(unit->GetParameters()->GetCurrentHp(),
                  std::clamp(1 + result->GetValue(false), 0, unit->GetParameters()->GetMaxHp()));
    }
    applier->ShowFirst();
    EXPECT_TRUE(applier->IsDone());
}

TEST_F(InventoryItemResultApplierTest, WithNoneLeftEveryTargetMissesAndTheFallbackCommandIsQueued) {
    // -1 means the item has no stock entry at all, 0 an entry whose count is zero. The order
    // matters: the second pass adds an entry that would spoil the first.
    for (const int stock : {-1, 0}) {
        SCOPED_TRACE(stock);
        if (stock == 0) {
            Stock().AddStockItem(kItem, 1);
            Stock().FindStockItem(kItem)->SetCount(0);
        }
        party[1]->GetParameters()->SetCurrentHp(1);
        auto applier = Applier();
        const std::size_t queuedBefore = QueuedCount();
        applier->Prepare();
        // One fallback for the whole action, not one for each target, and it is queued by Prepare
        // already.
        EXPECT_EQ(QueuedCount(), queuedBefore + 1);
        EXPECT_EQ(Stock().GetUseCount(kItem), 0);
        for (BattleUnit* unit : {party[1].get(), party[2].get()})
            EXPECT_TRUE(applier->IsCode2(unit));
        applier->Start();
        applier->ShowFirst();
        EXPECT_EQ(party[1]->GetParameters()->GetCurrentHp(), 1);
        EXPECT_TRUE(applier->GetPopups().empty());
    }
}

}  // namespace

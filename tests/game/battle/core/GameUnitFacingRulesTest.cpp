/*
 * Checks how a unit's view and its companion are mirrored through the sign of their local x scale.
 * Flip negates x and ResetFacing makes it positive, both keeping the size and the other axes.
 * Units whose record id is in the current run's exempt list are left as they are, so the fixture
 * installs a run with id 12 listed before a rule is called.
 */
#include "game/battle/core/GameUnitFacingRules.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleUnit.h"
#include "game/system/debug/SharedContext.h"
#include "support/EngineTest.h"

namespace {

// A unit of the given record (none for null).
class RecordUnit final : public game::BattleUnit {
public:
    // The record is borrowed, not owned, and must outlive the unit.
    explicit RecordUnit(const game::MasterRecord* record) : BattleUnit(1, nullptr), record_(record) {}
    const game::MasterRecord* GetUnitRecord() const override { return record_; }

private:
    const game::MasterRecord* record_;
};

class GameUnitFacingRulesTest : public EngineTest {
protected:
    GameUnitFacingRulesTest() {
        run->battle.facingExemptIds = {12};
        game::SharedContext::Instance().SetCurrent(run);
        view->set_localScale(eng::Vector3(2, 3, 1));
        companion->set_localScale(eng::Vector3(-1, 1, 1));
    }

    std::shared_ptr<game::RunContext> run = std::make_shared<game::RunContext>();
    eng::Transform* view = eng::GameObject::Create("View")->transform();
    eng::Transform* companion = eng::GameObject::Create("Companion")->transform();
    game::GameUnitFacingRules rules;
};

TEST_F(GameUnitFacingRulesTest, FlipMirrorsBothViewsAndResetMakesThemFaceRight) {
    const auto record = master_test::MakeRecord<game::EnemyRecord>({{0, 7}});
    const RecordUnit unit(record.get());
    rules.Flip(&unit, view, companion);
    EXPECT_EQ(view->localScale(), eng::Vector3(-2, 3, 1));
    EXPECT_EQ(companion->localScale(), eng::Vector3(1, 1, 1));
    // This turns the view alone back to 2, so the next call puts both at a negative x: -2 and -1.
    rules.Flip(&unit, view, nullptr);  // a missing companion is passed over
    rules.Flip(&unit, view, companion);
    EXPECT_EQ(view->localScale(), eng::Vector3(-2, 3, 1));
    EXPECT_EQ(companion->localScale(), eng::Vector3(-1, 1, 1));

    // Each round starts from mirrored views and ends by mirroring them again, which shows that
    // ResetFacing gives the same result every time.
    for (int flips = 0; flips < 3; ++flips) {
        rules.ResetFacing(&unit, view, companion);
        EXPECT_EQ(view->localScale(), eng::Vector3(2, 3, 1)) << flips;
        EXPECT_EQ(companion->localScale(), eng::Vector3(1, 1, 1)) << flips;
        rules.Flip(&unit, view, companion);
    }
    EXPECT_EQ(rules.GetVariantId(), 6);
    EXPECT_EQ(rules.GetFacingValue(), 0);
}

TEST_F(GameUnitFacingRulesTest, AnExemptUnitNeverTurnsAndAUnitWithoutARecordIsIdZero) {
    const auto exempt = master_test::MakeRecord<game::EnemyRecord>({{0, 12}});
    const RecordUnit warden(exempt.get());
    rules.Flip(&warden, view, companion);
    // The companion starts at x -1, which a reset would turn to 1; its unchanged value shows that
    // ResetFacing skips exempt units too.
    rules.ResetFacing(&warden, view, companion);
    EXPECT_EQ(view->localScale(), eng::Vector3(2, 3, 1));
    EXPECT_EQ(companion->localScale(), eng::Vector3(-1, 1, 1));

    const RecordUnit plain(nullptr);
    EXPECT_FALSE(rules.IsExempt(&plain));
    EXPECT_FALSE(rules.IsExempt(nullptr));
    // The rules read the same run object that the fixture holds, so an id added now counts at the
    // next call.
    run->battle.facingExemptIds.push_back(0);
    EXPECT_TRUE(rules.IsExempt(&plain)) << "id 0 once 0 is listed";
    EXPECT_TRUE(rules.IsExempt(nullptr));
}

}  // namespace

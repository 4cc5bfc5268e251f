// The move manager hands the field's view mode to its movers.

#include <gtest/gtest.h>

#include <utility>

#include "game/field/movement/FieldMoveBehaviour.h"
#include "game/field/movement/FieldMoveManager.h"
#include "game/field/movement/FieldMoveTestSupport.h"

namespace {

class FieldMoveManagerViewModeTest : public field_test::FieldMoveTest {
protected:
    FieldMoveManagerViewModeTest() { manager.SetServices(&map, &objects); }
    // Drops the behaviours while the map and the object list they were set up with still exist.
    ~FieldMoveManagerViewModeTest() override { manager.Clear(); }

    game::FieldMoveManager manager;
};

TEST_F(FieldMoveManagerViewModeTest, EveryMoverTakesTheModeAndTheZoomedTiltedModeAsFlat) {
    std::vector<game::FieldMoveManager::MapObject> walkers;
    for (int i = 0; i < 2; ++i) {
        // Kind 0 is enough here, since the mode must reach standing actors as well.
        field_test::MoveActor* actor = MakeActor("Walker" + std::to_string(i), 1 + i, 1, 0, 1 + i);
        walkers.push_back({actor, actor->GetEntityData()});
    }
    manager.Setup(walkers, nullptr);
    ASSERT_EQ(manager.GetBehaviours().size(), 2u);
    // Each pair is the mode given and the mode expected: 2 arrives as 0. The second 1 stands
    // between 2 and 0 so that the last pair has to change the value and cannot pass on a leftover
    // 0.
    for (const auto& [mode, passed] : {std::pair{1, 1}, std::pair{2, 0}, std::pair{1, 1}, std::pair{0, 0}}) {
        manager.SetViewMode(mode);
        for (const auto& behaviour : manager.GetBehaviours())
            EXPECT_EQ(behaviour->GetViewMode(), passed) << "mode " << mode;
    }
}

}  // namespace

/*
 * Checks that the field location survives a trip through a save slot, and that a location block
 * which does not read spoils only its own slot. The fixture installs the hooks that tie
 * FieldLocationState to SaveManager, and FillLocation gives the state values to recognise. Both
 * are shared instances changed in place, so the order matters: save, alter the state, reread the
 * slots with LoadAll, then LoadGame.
 */
#include "game/state/save/FieldLocationSaving.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/MainThreadContext.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/UserDataRestore.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/EngineTest.h"

namespace {

using game::FieldLocationState;
using game::SaveManager;

class FieldLocationSavingTest : public EngineTest {
protected:
    // Steps the routine by hand and drains the main-thread work after each step, so a routine
    // waiting for that work can go on. The step limit turns an endless wait into a failure;
    // ASSERT_LT leaves only this helper, and the calling test continues.
    static void Run(eng::Routine routine) {
        for (int steps = 0; routine.MoveNext(); ++steps) {
            eng::MainThreadContext::Current().Drain();
            ASSERT_LT(steps, 10000) << "the routine does not end";
        }
    }
    static SaveManager& Manager() { return SaveManager::Instance(); }
    // The installs come before LoadAll because reading the slot list already checks each slot's
    // location block.
    void SetUp() override {
        game::UserDataManager::Instance().Clear();
        game::UserDataRestore::Install();
        game::FieldLocationSaving::Install();
        Run(Manager().LoadAll());
    }
    static void FillLocation() {
        FieldLocationState& state = FieldLocationState::Instance();
        state.StartNewGame(4, 2, -1, 1);
        // ride is optional, so SetRide must fill it before the direct writes through it below.
        state.SetRide(6, 1);
        state.ride->Position = {32.0f, -16.0f, 149.0f};
        state.ride->Facing = 8;
        state.AddRideTrait(402);
        state.SetFollower(0, 4, {16.0f, 0.0f, 249.0f}, 2);
        state.SetFollowerAtEntry(2, 7, 3);
        state.SetLeaderSlot(1);
        state.location.setLeaderSlots = {1, 0, 2};
        // Only the first and last of the 400 flags are set, so a list that is cut short or shifted
        // shows up.
        std::vector<std::int32_t> flags(400, 0);
        flags[0] = 1;
        flags[399] = 1;
        state.SetPoolFlags(flags);
        state.SetPoolIndex(12);
        state.location.markedObjectIds = {5, 9};
        state.SetViewText("list:3");
        state.SetViewMode(1);
        state.graphics->Set(5, 7);
    }
};

TEST_F(FieldLocationSavingTest, ASavedSlotLoadsBackEqualInEveryField) {
    FillLocation();
    ASSERT_EQ(Manager().SaveToSlot(1, nullptr, false), 1);
    // The expected values are copied out first, because the shared state is reset before the load.
    FieldLocationState saved;
    saved.Assign(FieldLocationState::Instance());

    FieldLocationState::Instance().Reset();
    Run(Manager().LoadAll());
    bool loaded = false;
    Run(Manager().LoadGame(1, [&](bool ok) { loaded = ok; }));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(FieldLocationState::Difference(saved, FieldLocationState::Instance()), "");
    const FieldLocationState& now = FieldLocationState::Instance();
    ASSERT_TRUE(now.ride.has_value());
    EXPECT_EQ(now.ride->traits, (std::vector<std::int32_t>{402}));
    // Direct checks stand beside Difference, so a field it failed to compare would still be
    // noticed here.
    EXPECT_EQ(now.location.poolFlags[399], 1);
    EXPECT_EQ(now.location.setLeaderSlots, (std::vector<std::int32_t>{1, 0, 2}));
    EXPECT_EQ(now.graphics->graphicsValue5, 7);
    EXPECT_EQ(now.location.followers[2].entryPoint, 3);
}

TEST_F(FieldLocationSavingTest, AMalformedLocationBlockMarksOnlyItsSlotDamaged) {
    FillLocation();
    ASSERT_EQ(Manager().SaveToSlot(1, nullptr, false), 1);
    auto& hooks = Manager().Hooks();
    // The JSON breaks off inside the followers array. The save still returns 1: the block is
    // judged on reading, not on writing.
    hooks.fieldLocationToJson = [](bool) { return std::string(R"({"mapId":4,"followers":[)"); };
    ASSERT_EQ(Manager().SaveToSlot(2, nullptr, false), 1);
    game::FieldLocationSaving::Install();

    console().Clear();
    Run(Manager().LoadAll());
    EXPECT_TRUE(Manager().GetSlots()[0].isValid);
    EXPECT_TRUE(Manager().GetSlots()[1].IsUnreadable());

    // 33 differs from the 4 that was saved, so any write by the refused load would show.
    FieldLocationState::Instance().SetMapId(33);
    bool loaded = true;
    Run(Manager().LoadGame(2, [&](bool ok) { loaded = ok; }));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(FieldLocationState::Instance().location.mapId, 33) << "the refused slot changes nothing";
    bool named = false;
    for (const eng::LogEntry& entry : console().entries())
        named =
            named || (entry.type == eng::LogType::Error && entry.text.find("slot 2") != std::string::npos &&
                      entry.text.find("field location") != std::string::npos);
    EXPECT_TRUE(named);

    Run(Manager().LoadGame(1, [&](bool ok) { loaded = ok; }));
    EXPECT_TRUE(loaded);
    EXPECT_EQ(FieldLocationState::Instance().location.mapId, 4);
}

}  // namespace

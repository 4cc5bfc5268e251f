/*
 * Steps the scene flow routines by hand against the main scene set and a recording owner. Each
 * MoveNext runs a routine to its next pause and answers false at its end, while the frames run in
 * between let loads make progress. The owner's start flag and target mask tell the routines when
 * to go on, and its counters show what they called back. The routines are not handed a scene set,
 * so the right one must be current in the registry before the first step.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/SceneFlowOwner.h"
#include "game/system/scenes/SceneFlowUtil.h"
#include "game/system/scenes/SceneSetControllerA.h"
#include "game/system/scenes/SceneTestSupport.h"

namespace {

using game::MainSceneSetController;
using game::SceneFlowUtil;

// Tests write target and started to steer a routine, and read the counters and stops to see what
// it called.
class RecordingFlowOwner : public game::SceneFlowOwner {
public:
    std::uint32_t GetFlowTarget() const override { return target; }
    bool IsFlowStarted() const override { return started; }
    void ResetLoadStopwatch() override { ++resets; }
    // Each stop appends a snapshot, an empty one when onStop is not set, so the list shows both
    // how often the stop came and what the set looked like at that moment.
    void StopLoadStopwatch() override { stops.push_back(onStop ? onStop() : std::vector<std::string>{}); }
    void ClearPendingReference() override { ++clears; }

    std::uint32_t target = 0;
    bool started = false;
    int resets = 0;
    int clears = 0;
    std::vector<std::vector<std::string>> stops;
    std::function<std::vector<std::string>()> onStop;
};

class SceneFlowUtilTest : public scene_test::SceneFixture {
protected:
    // Starts the main mode and completes its load once the registry is idle. The idle check is an
    // EXPECT because ASSERT cannot be used in a function that returns a value, so callers test the
    // result for null.
    std::shared_ptr<MainSceneSetController> StartMain() {
        MainSceneSetController::StartMainMode();
        EXPECT_TRUE(host.RunUntil([&] { return Registry().IsIdle(); }, 30));
        Registry().CompleteLoad();
        return Registry().GetCurrentControllerAs<MainSceneSetController>();
    }
    // Steps the routine once a frame until it ends; false when it did not end within the frames.
    bool RunToEnd(eng::Routine& routine, int frames = 200) {
        // The routine is stepped before the frame, so one that ends on its first step costs no
        // frame.
        for (int i = 0; i < frames; ++i) {
            if (!routine.MoveNext())
                return true;
            Frames(1);
        }
        return false;
    }
};

TEST_F(SceneFlowUtilTest, TheStepRoutineWaitsForTheStartAndStopsTheStopwatchOnceAtStateSix) {
    auto main = StartMain();
    ASSERT_NE(main, nullptr);
    Preload(*main);
    RecordingFlowOwner owner;
    owner.onStop = [main] { return main->GetPreviousKeys().value_or(std::vector<std::string>{}); };
    eng::Routine steps = SceneFlowUtil::StepStatesRoutine(owner);
    // Taken after the preload, so that keys it left behind are not mistaken for a load started by
    // the routine.
    const std::optional<std::vector<std::string>> before = main->GetPreviousKeys();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(steps.MoveNext());
        Frames(1);
    }
    EXPECT_EQ(main->GetPreviousKeys(), before) << "nothing loads before the owner's start flag";
    owner.started = true;
    ASSERT_TRUE(RunToEnd(steps));
    ASSERT_EQ(owner.stops.size(), 1u);
    ASSERT_NE(main->GetKeyList(6), nullptr);
    // The snapshot equals key list 6, so the stop came when that list was the last one loaded; the
    // size of 1 above rules out further stops at other states.
    EXPECT_EQ(owner.stops[0], *main->GetKeyList(6));
    EXPECT_EQ(owner.resets, 0);
}

TEST_F(SceneFlowUtilTest, PreloadEntersStateOneOnceTheMaskIsReady) {
    auto main = StartMain();
    ASSERT_NE(main, nullptr);
    RecordingFlowOwner owner;
    eng::Routine enter = SceneFlowUtil::EnterStateRoutine();
    ASSERT_TRUE(RunToEnd(enter));
    EXPECT_TRUE(main->IsPreloading() || main->GetCurrentKeys().has_value());
    eng::Routine preload = SceneFlowUtil::PreloadRoutine(owner);
    ASSERT_TRUE(RunToEnd(preload));
    EXPECT_EQ(main->CurrentState(), 1);
    EXPECT_EQ(owner.resets, 1);
    EXPECT_EQ(owner.clears, 1);

    // A mask naming a scene that is not loaded holds the wait; a loaded one lets it end.
    std::string missing;
    // Looks for a name that has a bit in the mask but no loaded entry. A name without a bit must
    // be skipped: setting its flag would leave the target at 0, and the wait would end at once.
    for (const std::string& name : MainSceneSetController::Data().sceneNames)
        if (main->TestSceneFlag(0xFFFFFFFFu, name) != 0 &&
            (main->FindEntry(name) == nullptr || !main->FindEntry(name)->loaded))
            missing = name;
    ASSERT_FALSE(missing.empty());
    main->SetSceneFlag(owner.target, missing, true);
    EXPECT_FALSE(main->IsMaskReady(owner.target));
    eng::Routine wait = SceneFlowUtil::WaitStateRoutine(owner);
    EXPECT_TRUE(wait.MoveNext());
    EXPECT_TRUE(wait.MoveNext());
    // The target is changed between two steps of the same routine, which shows that it is read
    // anew on each step. A mask of 0 names no scene, so nothing is left to wait for.
    owner.target = 0;
    EXPECT_FALSE(wait.MoveNext());
}

TEST_F(SceneFlowUtilTest, RoutinesRefuseAnotherSetAndAReset) {
    ChangeTo<game::SceneSetControllerA>();
    RecordingFlowOwner owner;
    // Set so that the wait for the start flag cannot hold the routine back from reaching the set
    // it refuses.
    owner.started = true;
    eng::Routine enter = SceneFlowUtil::EnterStateRoutine();
    // Creating the routine does not throw; the current controller is cast on the first step.
    EXPECT_THROW(enter.MoveNext(), eng::InvalidCastException);
    eng::Routine steps = SceneFlowUtil::StepStatesRoutine(owner);
    EXPECT_THROW(steps.MoveNext(), eng::InvalidCastException);
    eng::Routine wait = SceneFlowUtil::WaitStateRoutine(owner);
    EXPECT_THROW(wait.Reset(), eng::NotSupportedException);
}

}  // namespace

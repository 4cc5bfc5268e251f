// The field event host's sound routine over the sample's sound effects.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Console.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/util/FieldConstants.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldStepTestSupport.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/sound/SoundTestSupport.h"

namespace {

using game::FieldEventHost;

class FieldEventHostSoundTest : public SoundTest {
protected:
    // StartSound comes from the SoundTest base and runs in the constructor, so the test bodies
    // find the sound manager already started.
    FieldEventHostSoundTest() { StartSound(); }
};

TEST_F(FieldEventHostSoundTest, NoSoundBelowOneTakesOneUpdateAndPlaysNothing) {
    for (const int id : {0, -3}) {
        SCOPED_TRACE(id);
        // The plays so far are the baseline, so calls made while the sound system started, or in
        // an earlier pass of the loop, do not count against this id.
        const std::size_t plays = fake().CountCalls("vornSoundPlay");
        eng::Routine routine = FieldEventHost::PlaySoundRoutine(id);
        EXPECT_TRUE(routine.MoveNext());
        EXPECT_FALSE(routine.MoveNext());
        // Two frames pass before the count, so a play that was only queued by the routine would
        // show up as well.
        Frames(2);
        EXPECT_EQ(fake().CountCalls("vornSoundPlay"), plays);
    }
}

TEST_F(FieldEventHostSoundTest, ASoundThatStartsEndsOnTheNextUpdate) {
    eng::Routine routine = FieldEventHost::PlaySoundRoutine(201);
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_FALSE(routine.MoveNext());
    // The playback is still listed after the routine has ended: the routine waits for the sound to
    // start, not for it to finish.
    EXPECT_EQ(static_cast<int>(manager->playbacks.entries.size()), 1);
}

// A map object's sequence plays its sound beside its task as the scene host runs them.
TEST_F(FieldEventHostSoundTest, AMapObjectSequencePlaysItsSoundBesideItsTask) {
    field_step_test::FakeOwner owner;
    FieldEventHost host;
    host.Init(&owner);
    auto* actor = field_step_test::MakeActor({40, 40, 0});
    auto data = std::make_shared<game::FieldObjectData>();
    data->triggerKind = game::FieldConstants::kTriggerScript;
    data->scriptName = "a";
    // The sound id travels in triggerDelay, so 201 here names a sound and is not a waiting time.
    data->triggerDelay = 201;
    actor->SetEntityData(data);
    ASSERT_NE(host.StartObjectSequence(actor, data->triggerKind, nullptr), nullptr);
    ASSERT_EQ(owner.tasks.size(), 2u);
    EXPECT_TRUE(manager->playbacks.entries.empty()) << "nothing plays before the scene host runs it";
    owner.Run(1);
    EXPECT_EQ(static_cast<int>(manager->playbacks.entries.size()), 1);
    // This host belongs to the test body and not to the fixture, so it is disposed here, while the
    // owner and the actor still exist.
    host.Dispose();
}

// A sound the manager refuses for now (muted by another part of the game) loads its bank and plays once the
// load is done, when it may; one it still refuses then ends with the line naming it.
TEST_F(FieldEventHostSoundTest, ASoundThatCannotPlayYetLoadsAndPlaysOnceLoadedOrNamesItself) {
    for (const bool refusedStill : {false, true}) {
        SCOPED_TRACE(refusedStill ? "still refused" : "playable after the load");
        console().Clear();
        // Set again in each pass, because the first pass lifts the mute.
        manager->mutedSeIds = std::vector<std::int32_t>{15};
        eng::Routine routine = FieldEventHost::PlaySoundRoutine(15);
        // The first update has to meet the muted sound, so the mute is lifted only after it.
        // Lifted earlier, the sound would start at once and the load would not be tested.
        ASSERT_TRUE(routine.MoveNext());
        if (!refusedStill)
            manager->mutedSeIds.reset();
        // The first pass may leave its playback in the list, so the result is compared with this
        // count: one more if playable, the same if still refused.
        const int before = static_cast<int>(manager->playbacks.entries.size());
        // Starts at 1 for the update already made above. The limit of 200 turns a load that does
        // not finish into a failed check instead of an endless loop.
        int updates = 1;
        while (routine.MoveNext() && updates < 200) {
            Frames(1);
            ++updates;
        }
        EXPECT_LT(updates, 200) << "the routine ends";
        EXPECT_EQ(static_cast<int>(manager->playbacks.entries.size()), refusedStill ? before : before + 1);
        EXPECT_EQ(console().Count(eng::LogType::Error, "The sound 15 still cannot play"),
                  refusedStill ? 1u : 0u);
    }
}

TEST_F(FieldEventHostSoundTest, ASoundWithoutARecordEndsWithAnErrorNamingIt) {
    console().Clear();
    eng::Routine routine = FieldEventHost::PlaySoundRoutine(4242);
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(console().Count(eng::LogType::Error, "The sound 4242 cannot load"), 1u);
}

}  // namespace

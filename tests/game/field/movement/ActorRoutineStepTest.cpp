/*
 * Runs routine steps on a recording actor and checks when they end and what they leave behind. A
 * step is built directly or made from a record by its kind number, and one that aims at a tile is
 * given the map through Prepare before it starts. Start is called until it answers true, then
 * Update until it does, so waiting and finishing show in the return values, while bad input such
 * as a jump without duration comes as an exception. Frames moves the time on, so calls with no
 * Frames between them fall into the same frame.
 */
#include "game/field/movement/ActorRoutineStepFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/movement/ActorRoutineException.h"
#include "game/field/movement/FadeInStep.h"
#include "game/field/movement/FadeOutStep.h"
#include "game/field/movement/FieldTestMap.h"
#include "game/field/movement/JumpStep.h"
#include "game/field/movement/MoveToTileStep.h"
#include "game/field/movement/NamedValueStep.h"
#include "game/field/movement/PlayMotionStep.h"
#include "game/field/movement/PlaySoundStep.h"
#include "game/field/movement/SetVariableStep.h"
#include "game/field/movement/WaitStep.h"
#include "game/field/movement/WaitVariableStep.h"
#include "game/state/script/ScriptVariables.h"
#include "support/EngineTest.h"

namespace {

using game::ActorRoutineStepFactory;
using game::ActorRoutineStepRecord;
using game::FieldActor;

// Records the motions and named values it is given; a motion plays until the test ends it.
class RoutineActor : public FieldActor {
public:
    std::vector<std::string> motions;
    // PlayMotion sets this and nothing in the class clears it, so a step sees the motion as
    // playing until the test resets it.
    bool motionPlaying = false;

    void PlayMotion(const std::string& motion, std::optional<bool>, std::optional<float>) override {
        motions.push_back(motion);
        motionPlaying = true;
    }
    bool IsMotionPlaying() const override { return motionPlaying; }
    // The same name for any direction, so "hop" among the motions shows that a step fell back on
    // the facing's motion.
    std::string GetMotionNameForFacing(const eng::Vector2&) const override { return "hop"; }
};

class ActorRoutineStepTest : public EngineTest {
protected:
    ActorRoutineStepTest() : map(10, 10, 3) {
        actor = eng::GameObject::Create("Actor")->AddComponent<RoutineActor>();
        // Tile (2, 3) on floor 1 (layer 10).
        actor->Place(map.TileToWorld({2, 3, 1}), 10, 4);
    }
    // Runs Start until it answers true, then Update until it does; the frames it took.
    int Run(game::ActorRoutineStep& step, int limit = 600) {
        // Both loops share one counter, so the limit holds for the whole step. A result equal to
        // the limit means the step may not have finished, and a step that ends at once gives 0.
        // The first Update follows the successful Start with no frame between them.
        int frames = 0;
        while (!step.Start(actor) && frames < limit) {
            Frames(1);
            ++frames;
        }
        while (!step.Update(actor) && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    field_test::TestMap map;
    RoutineActor* actor;
};

TEST_F(ActorRoutineStepTest, EveryKindFrom1To10IsMadeAndOtherKindsAreRefusedByNumber) {
    // The order is the rule under test: the type at index kind - 1 belongs to that kind, so 1 is
    // the move step and 7, at index 6, the jump.
    const std::vector<const std::type_info*> types = {
        &typeid(game::MoveToTileStep),  &typeid(game::WaitStep),      &typeid(game::PlayMotionStep),
        &typeid(game::NamedValueStep),  &typeid(game::FadeInStep),    &typeid(game::FadeOutStep),
        &typeid(game::JumpStep),        &typeid(game::PlaySoundStep), &typeid(game::SetVariableStep),
        &typeid(game::WaitVariableStep)};
    for (int kind = 1; kind <= 10; ++kind) {
        ActorRoutineStepRecord record;
        record.kind = kind;
        const auto step = ActorRoutineStepFactory::Create(record);
        // On a reference to a polymorphic object, typeid gives the type of the object itself, not
        // of the declared base.
        const auto& made = *step;
        EXPECT_EQ(typeid(made), *types[static_cast<std::size_t>(kind - 1)]) << "kind " << kind;
        EXPECT_EQ(step->kind, kind);
    }
    // 0 and 11 are the numbers just outside the range; -3 stands for negatives. The message has to
    // name the refused kind, for example "kind: 11".
    for (int kind : {0, 11, -3}) {
        ActorRoutineStepRecord record;
        record.kind = kind;
        try {
            ActorRoutineStepFactory::Create(record);
            ADD_FAILURE() << "kind " << kind << " was made";
        } catch (const eng::ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find("kind: " + std::to_string(kind)), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(ActorRoutineStepTest, RecordsComeBackWithTheKindsOwnFieldsAndTheDefaultsElsewhere) {
    const game::WaitStep wait(0.5f);
    const ActorRoutineStepRecord waitRecord = wait.ToRecord();
    EXPECT_EQ(waitRecord.layer, 2) << "a step without a layer";
    EXPECT_EQ(waitRecord.speed, 1.0f) << "a step without a speed";
    EXPECT_EQ(waitRecord.delay, 0.5f);

    // Only the fields a jump uses are set. Comparing whole records therefore also fails if the
    // step writes something into a field that is not its own. Layer 0 differs from the 2 that a
    // step without a layer writes, so a lost layer would show.
    ActorRoutineStepRecord jump;
    jump.kind = 7;
    jump.name = "leap";
    jump.tileX = 4;
    jump.tileY = 5;
    jump.layer = 0;
    jump.duration = 0.5f;
    jump.height = 8.0f;
    EXPECT_EQ(ActorRoutineStepFactory::Create(jump)->ToRecord(), jump);
    ActorRoutineStepRecord motion;
    motion.kind = 3;
    motion.name = "bow";
    motion.speed = 2.0f;
    motion.repeatCount = 2;
    motion.delay = 0.25f;
    EXPECT_EQ(ActorRoutineStepFactory::Create(motion)->ToRecord(), motion);
}

TEST_F(ActorRoutineStepTest, AWaitOfZeroEndsInItsFirstStartAndDelaysCountFrameTime) {
    game::WaitStep none(0.0f);
    EXPECT_TRUE(none.Start(actor));
    game::WaitStep tenth(0.1f);
    Frames(1);
    // At 60 frames a second, 0.1 s is 6 frames; one frame either way is allowed because the wait
    // adds up frame times in floating point.
    const int frames = Run(tenth);
    EXPECT_GE(frames, 5) << "a tenth of a second is six frames";
    EXPECT_LE(frames, 7);

    game::FadeOutStep fade(0.0f, 0.0f);
    EXPECT_TRUE(fade.Start(actor)) << "a delay of 0 starts in the first frame";
    EXPECT_TRUE(fade.Update(actor));
}

TEST_F(ActorRoutineStepTest, ARepeatCountPlaysTheMotionThatManyTimesAndBelowOneLoops) {
    game::PlayMotionStep thrice("bow", 1.0f, 3, 0.0f);
    ASSERT_TRUE(thrice.Start(actor));
    // No frames are run: the step goes by the actor's playing flag, not by time. Clearing the flag
    // ends one play and lets the next Update begin another, until the third has ended and Update
    // answers true. The bound of 10 keeps a step that never ends from hanging the test.
    for (int frame = 0; frame < 10; ++frame) {
        if (thrice.Update(actor))
            break;
        actor->motionPlaying = false;  // the play ends
    }
    EXPECT_EQ(actor->motions, (std::vector<std::string>{"bow", "bow", "bow"}));

    actor->motions.clear();
    game::PlayMotionStep looping("walk", 1.0f, 0, 0.0f);
    // A loop has no end to wait for, so the step starts the motion once and lets the routine go on
    // while it plays.
    EXPECT_TRUE(looping.Start(actor));
    EXPECT_TRUE(looping.Update(actor)) << "a looping motion ends the step at once";
    EXPECT_EQ(actor->motions.size(), 1u);
}

TEST_F(ActorRoutineStepTest, AnInPlaceJumpArcsOverItsDurationAndLands) {
    // The target is the tile and floor the actor already stands on, which is what makes the jump
    // in place.
    game::JumpStep jump(2, 3, 1, 1.0f, "", 2.0f);
    jump.Prepare(map);
    ASSERT_TRUE(jump.Start(actor));
    EXPECT_TRUE(jump.inPlace);
    EXPECT_EQ(actor->motions, (std::vector<std::string>{"hop"})) << "the facing's motion for an empty name";
    // 30 frames are half of the 1 s duration, the top of the arc; the step must not end on the way
    // there.
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        EXPECT_FALSE(jump.Update(actor));
    }
    EXPECT_NEAR(actor->GetVisualOffset().y, 2.0f, 1e-3) << "4 x 2 x (0.5 - 0.25) at t 0.5";
    int frames = 30;
    do {
        Frames(1);
        ++frames;
    } while (!jump.Update(actor) && frames < 100);
    EXPECT_NEAR(frames, 60, 1) << "a second of frames";
    EXPECT_EQ(actor->GetVisualOffset(), (eng::Vector3{0.0f, 0.0f, 0.0f}));

    // Progress is elapsed time over duration, so a duration of 0 has no meaning and Start refuses
    // it.
    game::JumpStep noTime(2, 3, 1, 0.0f, "", 2.0f);
    EXPECT_THROW(noTime.Start(actor), eng::InvalidOperationException);
}

TEST_F(ActorRoutineStepTest, AJumpDownAFloorDrawsAFloorLowerInSortOrderUntilItLands) {
    // Floor 2 is layer 11 and floor 1 is layer 10. The actor starts on the upper floor and the
    // jump aims at the lower one.
    actor->Place(map.TileToWorld({2, 3, 2}), 11, 4);
    int changedTo = -1;
    game::JumpStep jump(4, 3, 1, 0.5f, "leap", 4.0f);
    jump.layerListener = [&](std::int32_t layer, FieldActor&) { changedTo = layer; };
    jump.Prepare(map);
    ASSERT_TRUE(jump.Start(actor));
    EXPECT_FALSE(jump.inPlace);
    // The floor changes in Start, before the actor has landed. The object gets the layer, 10,
    // while the listener is told the floor, 1.
    EXPECT_EQ(actor->gameObject()->layer(), 10);
    EXPECT_EQ(changedTo, 1);
    EXPECT_TRUE(actor->GetJumpViewFlag());
    bool landed = false;
    for (int frame = 0; frame < 60 && !landed; ++frame) {
        Frames(1);
        landed = jump.Update(actor);
        // Checked only in the air, because the Update that lands has already put the offset back
        // to 0.
        if (!landed) {
            EXPECT_EQ(actor->GetVisualOffset().z, -100.0f);
        }
    }
    ASSERT_TRUE(landed);
    EXPECT_EQ(actor->GetVisualOffset().z, 0.0f);
    EXPECT_EQ(actor->transform()->position().x, map.TileToWorld({4, 3, 1}).x);
}

TEST_F(ActorRoutineStepTest, AFadeInWaitsWhileSomethingStandsOnTheSpot) {
    // The blocker has to share the actor's layer, 10, as well as its position to count as standing
    // on the spot.
    eng::GameObject* blocker = eng::GameObject::Create("Blocker");
    blocker->set_layer(10);
    blocker->transform()->set_localPosition(actor->transform()->position());
    blocker->AddComponent<eng::BoxCollider2D>()->size = {14.0f, 14.0f};
    actor->FadeOut(0.0f);
    actor->gameObject()->SetActive(true);

    game::FadeInStep fade(0.0f, 0.0f);
    // Start answers false instead of failing, so the routine simply asks again. Switching the
    // blocker off is enough for the next call to succeed, even in the same frame.
    EXPECT_FALSE(fade.Start(actor));
    Frames(1);
    EXPECT_FALSE(fade.Start(actor)) << "still taken";
    blocker->SetActive(false);
    EXPECT_TRUE(fade.Start(actor));
    EXPECT_TRUE(fade.Update(actor)) << "faded in at once";
}

TEST_F(ActorRoutineStepTest, AMoveStepWalksARouteToItsTileAndEndsAtOnceWhenAlreadyThere) {
    game::MoveToTileStep here(2, 3, 1, 0, "");
    here.Prepare(map);
    EXPECT_TRUE(here.Start(actor));
    EXPECT_FALSE(actor->IsMoving()) << "no route built";

    game::MoveToTileStep walk(5, 3, 1, 2, "");
    walk.Prepare(map);
    const int frames = Run(walk);
    // Run gives up at 600, so a smaller count shows that the step ended by itself.
    EXPECT_LT(frames, 600);
    EXPECT_EQ(actor->transform()->position().x, map.TileToWorld({5, 3, 1}).x);
}

TEST_F(ActorRoutineStepTest, SoundOnAnInactiveActorFailsAndVariablesAreSetAndWaitedFor) {
    actor->set_enabled(false);
    game::PlaySoundStep sound(2, 0.0f, 0.0f, 0);
    // The exception names the step by its kind number, 8 for a sound. A missing actor is a
    // different error, a null reference.
    try {
        sound.Start(actor);
        ADD_FAILURE() << "played on an inactive actor";
    } catch (const game::ActorRoutineException& e) {
        EXPECT_NE(std::string(e.what()).find("kind 8"), std::string::npos) << e.what();
    }
    EXPECT_THROW(sound.Start(nullptr), eng::NullReferenceException);

    // Both steps name the same variable and value, so the wait holds until the other step has run;
    // the last check reads the 7 back from variable 3. The actor is still disabled here, which
    // these two steps do not mind.
    game::WaitVariableStep wait(8, 3, 7);
    ASSERT_TRUE(wait.Start(actor));
    EXPECT_FALSE(wait.Update(actor));
    game::SetVariableStep set(8, 3, 7);
    EXPECT_TRUE(set.Start(actor));
    EXPECT_TRUE(wait.Update(actor));
    EXPECT_EQ(game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VInt, 3), 7);
}

}  // namespace

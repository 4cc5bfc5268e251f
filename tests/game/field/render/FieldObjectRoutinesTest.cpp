/*
 * Steps the field object coroutines by hand, one MoveNext per frame, and checks what they did to
 * their surroundings after each step. InteractRoutine runs against a fake owner and target that
 * count calls and note the state they were called in. PlayOnceThenHide runs against a real
 * Animator that the test advances itself. The last test calls the object predicates on a fake
 * field object whose record and marker are swapped between calls.
 */
#include "game/field/render/FieldObjectRoutines.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/IFieldObject.h"
#include "game/field/render/WalkerData.h"
#include "game/field/view/FieldStepTestSupport.h"
#include "support/EngineTest.h"

namespace {

using game::InteractRoutine;

// The state starts at 7 rather than 0, so a routine that clears it can be told from one that
// leaves it alone.
class FakeTarget final : public game::IInteractiveMapObject {
public:
    std::uint8_t GetState() const override { return state; }
    void SetState(std::uint8_t value) override { state = value; }
    bool HasData() const override { return hasData; }
    void Notify(std::int32_t query) override { notices.push_back(query); }

    std::uint8_t state = 7;
    bool hasData = false;
    std::vector<std::int32_t> notices;
};

// Answers the routine's questions from plain fields that a test sets beforehand. Begin copies the
// target's state and the tried flag as it is called, because the routine may change both before
// the test can look.
class FakeInteraction final : public game::IMapObjectInteractionOwner {
public:
    game::IInteractiveMapObject* GetInteractiveTarget() override { return &target; }
    bool IsViewBlockedA() const override { return blocked; }
    bool IsViewBlockedB() const override { return false; }
    bool IsInteractionAllowed() const override { return allowed; }
    bool AnyTriggerAreaContains(const eng::Vector3&) const override { return inArea; }
    std::int32_t GetInteractionCount() const override { return count; }
    void SetInteractionCount(std::int32_t value) override { count = value; }
    std::int32_t GetInteractionLimit() const override { return limit; }
    bool Begin(game::FieldActor&, bool& tried) override {
        ++begins;
        stateAtBegin = target.state;
        triedAtBegin = tried;
        return begun;
    }
    bool Execute(game::FieldActor&, bool&) override {
        ++executes;
        return executed;
    }
    // Each call uses up one frame of the effect: with effectFrames at 2 it answers false, false,
    // then true. The counter is mutable because the interface makes this a const query, and asking
    // twice in a frame would shorten the wait.
    bool IsEffectFinished() const override { return effectFrames-- <= 0; }
    void CancelEffect() override { ++cancels; }
    void ClearPending() override { ++pendingCleared; }

    FakeTarget target;
    bool blocked = false;
    bool allowed = true;
    bool inArea = false;
    std::int32_t count = 0;
    std::int32_t limit = 3;
    bool begun = true;
    bool executed = true;
    mutable int effectFrames = 0;
    int begins = 0;
    int executes = 0;
    int cancels = 0;
    int pendingCleared = 0;
    std::uint8_t stateAtBegin = 0;
    bool triedAtBegin = false;
};

class FieldObjectRoutinesTest : public EngineTest {
protected:
    // Runs the routine to its end; the number of MoveNext calls that yielded.
    static int RunToEnd(eng::IEnumerator& routine) {
        int yields = 0;
        // The bound keeps a routine that never ends from hanging the test run; such a routine
        // returns 100.
        while (routine.MoveNext() && yields < 100)
            ++yields;
        return yields;
    }

    // GoogleTest builds a new fixture for each test, so the actor and the owner's counters start
    // fresh every time.
    game::FieldActor* actor = field_step_test::MakeActor();
    FakeInteraction owner;
};

TEST_F(FieldObjectRoutinesTest, TheInteractionWaitsOutItsConditionThenBeginsExecutesAndEnds) {
    int asked = 0;
    bool result = false;
    owner.effectFrames = 2;
    // The condition holds for its first three calls and fails on the fourth, so the routine must
    // ask it exactly once per frame for the frame numbers below to fit.
    InteractRoutine routine([&] { return ++asked <= 3; }, &owner, actor, [&](bool r) { result = r; });
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(routine.MoveNext());
        EXPECT_EQ(owner.begins, 0) << "the condition still holds on frame " << frame + 1;
    }
    // Frame 4: the checks run and it begins, then waits for the effect (two more frames).
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_EQ(owner.begins, 1);
    EXPECT_EQ(routine.GetState(), 2);
    EXPECT_EQ(owner.count, 1) << "an allowed interaction is counted";
    EXPECT_EQ(owner.stateAtBegin, 7);
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_EQ(owner.executes, 0);
    // Frame 6: the effect reports its end, and Execute, the notice, the callback and the clearing
    // of the pending state all happen within this one step. The routine still yields once more
    // before it finishes on frame 7.
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_EQ(owner.executes, 1);
    EXPECT_EQ(routine.GetState(), 3);
    EXPECT_TRUE(result);
    // The target has no data here and is notified all the same, because Execute succeeded. The
    // data matters only after a failure.
    EXPECT_EQ(owner.target.notices, (std::vector<std::int32_t>{32}));
    EXPECT_EQ(owner.pendingCleared, 1);
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_THROW(routine.Reset(), eng::NotSupportedException);
}

TEST_F(FieldObjectRoutinesTest, TheCounterStopsAtItsLimitAndBlockedOrAreaInteractionsAreNotCounted) {
    struct Case {
        const char* name;
        bool blocked;
        bool inArea;
        bool allowed;
        std::int32_t count;
        std::int32_t countAfter;
        std::uint8_t stateAtBegin;
    };
    // Reaching the limit stops the counter, not the interaction: count 3 stays 3 and the target
    // keeps its state 7. A blocked view or a trigger area sets the state to 0 before Begin and
    // leaves the count alone.
    const Case cases[] = {
        {"below the limit", false, false, true, 2, 3, 7},  {"at the limit", false, false, true, 3, 3, 7},
        {"not allowed", false, false, false, 0, 0, 7},     {"view blocked", true, false, true, 0, 0, 0},
        {"in a trigger area", false, true, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        owner.blocked = c.blocked;
        owner.inArea = c.inArea;
        owner.allowed = c.allowed;
        owner.count = c.count;
        owner.target.state = 7;
        InteractRoutine routine(nullptr, &owner, actor, nullptr);
        // Without a condition it waits for ever: a missing condition counts as holding.
        EXPECT_TRUE(routine.MoveNext());
        EXPECT_EQ(owner.begins, 0);
        // The waiting routine above never got as far as the checks, so the owner is still as the
        // row set it up and can be used again.
        InteractRoutine started([] { return false; }, &owner, actor, nullptr);
        RunToEnd(started);
        EXPECT_EQ(owner.count, c.countAfter);
        EXPECT_EQ(owner.stateAtBegin, c.stateAtBegin);
        EXPECT_TRUE(owner.triedAtBegin);
        // The target's state is put back to what the checks left it at.
        EXPECT_EQ(owner.target.state, c.stateAtBegin);
        // The owner is shared by all rows, and the next row expects no Begin while its first
        // routine waits.
        owner.begins = 0;
    }
}

TEST_F(FieldObjectRoutinesTest, AFailedExecuteCancelsTheEffectAndNotifiesOnlyATargetWithData) {
    // Begin and Execute both report failure, and result starts as true so that the callback has to
    // change it.
    owner.begun = false;
    owner.executed = false;
    bool result = true;
    InteractRoutine routine([] { return false; }, &owner, actor, [&](bool r) { result = r; });
    RunToEnd(routine);
    EXPECT_FALSE(result);
    EXPECT_EQ(owner.cancels, 1);
    EXPECT_TRUE(owner.target.notices.empty());

    // The same failure with a target that has data now sends one notice.
    owner.target.hasData = true;
    InteractRoutine withData([] { return false; }, &owner, actor, nullptr);
    RunToEnd(withData);
    EXPECT_EQ(owner.target.notices.size(), 1u);
}

TEST_F(FieldObjectRoutinesTest, PlayOnceThenHideHidesAfterTheAnimationUnlessStopped) {
    for (const bool stopEarly : {false, true}) {
        SCOPED_TRACE(stopEarly);
        auto* animator = eng::GameObject::Create("Effect")->AddComponent<eng::Animator>();
        eng::AnimatorStateInfo state;
        // Half a second is 30 updates of 1/60 second.
        state.length = 0.5f;
        animator->SetCurrentStateInfo(0, state);
        auto effect = std::make_shared<game::OnceEffect>();
        effect->animator = animator;
        // Set before the routine starts, as if left over from an earlier run. If the first step
        // did not clear it, the effect would end at once.
        effect->stop = true;
        eng::Routine routine = game::PlayOnceThenHide(effect);
        EXPECT_TRUE(routine.MoveNext());
        EXPECT_FALSE(effect->stop) << "the stop flag is cleared when it starts";
        int frames = 0;
        bool running = true;
        while (running && frames < 100) {
            // The animator is advanced before the routine looks at it, as the routine does not
            // advance it itself.
            animator->Update(1.0f / 60.0f);
            ++frames;
            // The flag is raised just before the routine resumes, so it ends in that same step
            // with frames at 10 and leaves the object visible.
            if (stopEarly && frames == 10)
                effect->stop = true;
            running = routine.MoveNext();
        }
        EXPECT_FALSE(running);
        if (stopEarly) {
            EXPECT_EQ(frames, 10);
            EXPECT_TRUE(animator->gameObject()->activeSelf());
        } else {
            // 0.5 s at 60 frames a second: hidden on the frame after the state reached its end.
            EXPECT_GE(frames, 30);
            EXPECT_LE(frames, 32);
            EXPECT_FALSE(animator->gameObject()->activeSelf());
        }
    }
}

// A field object whose actor carries the record and which may have a marker.
class FakeObject final : public game::IFieldObject {
public:
    game::FieldActor* GetActor() override { return actor; }
    game::FieldActorMarker* GetMarker() override { return marker; }
    bool IsMarkerHighlightRequested() const override { return false; }

    game::FieldActor* actor = nullptr;
    game::FieldActorMarker* marker = nullptr;
};

TEST_F(FieldObjectRoutinesTest, TheEntityIdPredicateAsksAStillWalkersMarker) {
    FakeObject object;
    object.actor = actor;
    EXPECT_FALSE(game::FieldObjectPredicates::HasEntityId(&object, 4)) << "no record";
    auto plain = std::make_shared<game::FieldObjectData>();
    plain->idList = std::vector<std::int32_t>{3, 4};
    actor->SetEntityData(plain);
    // The predicate stores the id, not the object's record, so the same one can be used again
    // below after the record has been replaced.
    const auto hasFour = game::FieldObjectPredicates::EntityIdPredicate(4);
    EXPECT_TRUE(hasFour(&object));
    EXPECT_FALSE(game::FieldObjectPredicates::HasEntityId(&object, 5));

    // A walker neither solid nor colliding needs an active marker; none at all is not accepted.
    auto walker = std::make_shared<game::WalkerData>();
    walker->idList = std::vector<std::int32_t>{4};
    actor->SetEntityData(walker);
    EXPECT_FALSE(hasFour(&object));
    auto* marker = eng::GameObject::Create("Marker")->AddComponent<game::FieldActorMarker>();
    object.marker = marker;
    EXPECT_TRUE(hasFour(&object));
    marker->gameObject()->SetActive(false);
    EXPECT_FALSE(hasFour(&object));
    // The marker is still inactive: being solid is enough on its own, and the marker no longer
    // counts.
    walker->isSolid = true;
    EXPECT_TRUE(hasFour(&object));

    // The object has to be of the requested type as well as active, and a null pointer gives false
    // instead of being followed.
    EXPECT_TRUE(game::FieldObjectPredicates::IsActiveOfType<game::FieldActor>(actor));
    EXPECT_FALSE(game::FieldObjectPredicates::IsActiveOfType<game::FieldActorMarker>(actor));
    EXPECT_FALSE(game::FieldObjectPredicates::IsActiveOfType<game::FieldActor>(nullptr));
}

}  // namespace

/*
 * Drives the map object action routines by hand, one step per frame, and checks what they did to a
 * set of recording fakes. The fixture wires a host, a trigger, a field, a screen fader and a
 * transition into one context, and each routine built from it reports back through those fakes or
 * through the context's callbacks. The treasure and script routines take their own fakes instead,
 * which a test sets up before it steps the routine. The recorded lists keep call order, so an
 * expected list such as {4, 3} checks the sequence as well as the values.
 */
#include "game/field/view/MapObjectActionRoutines.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/IPreparable.h"
#include "game/field/events/MapFlagUtil.h"
#include "game/field/render/AltitudeSequence.h"
#include "game/field/view/FieldStepTestSupport.h"
#include "game/system/input/UiFader.h"
#include "game/system/tasks/ActionTask.h"
#include "support/EngineTest.h"

namespace map_action_routines_test {

using game::MapActionContext;
using game::MapActionEventData;
using game::MapObjectActionRoutines;
using Routines = game::MapObjectActionRoutines;

// An actor that runs its show and hide fades, as the visual actors do.
class FadingActor : public game::FieldActor {
public:
    // The fade advances only through the UpdateFade call made here, after the base update. The
    // jump move test depends on it: it looks for a fade value strictly between 0 and 1 while the
    // target hides.
    void Update() override {
        FieldActor::Update();
        UpdateFade();
    }
};

FadingActor* MakeFadingActor(const eng::Vector3& at) {
    auto* actor = eng::GameObject::Create("Actor")->AddComponent<FadingActor>();
    actor->Place(at, 10, 4);
    return actor;
}

// Answers the routines from plain fields and records what they report. The actors and the linked
// object are borrowed pointers that a test sets before it makes the routine; left alone they are
// null.
class FakeHost : public game::MapActionHost {
public:
    game::FieldActor* GetSourceActor() override { return source; }
    game::FieldActor* GetTargetActor() override { return target; }
    void OnActionDone(bool done) override { doneCalls.push_back(done); }
    // The id asked for is ignored, so one entry serves any object. The pointer leads into the
    // optional member and holds only until a test assigns a new entry; with no entry set the
    // answer is null.
    const game::MapActionObjectEntry* GetObjectEntry(std::int32_t) override {
        return entry.has_value() ? &*entry : nullptr;
    }
    eng::GameObject* GetLinkedObject() override { return linked; }
    void SetControlEnabled(game::FieldActor&, bool enabled) override { control.push_back(enabled); }

    game::FieldActor* source = nullptr;
    game::FieldActor* target = nullptr;
    std::optional<game::MapActionObjectEntry> entry;
    eng::GameObject* linked = nullptr;
    std::vector<bool> doneCalls;
    std::vector<bool> control;
};

// Setting a mode is recorded but does not change the state. A routine that waits for the state
// therefore sees 3, with which the door exit goes ahead, until a test writes another value such as
// 4.
class FakeTrigger : public game::MapTrigger {
public:
    std::int32_t GetState() const override { return state; }
    void SetMode(std::int32_t mode, eng::Object*) override { modes.push_back(mode); }
    std::int32_t state = 3;
    std::vector<std::int32_t> modes;
};

class FakeField : public game::MapActionField {
public:
    void PrepareObjectEvent() override { ++prepared; }
    void SetEventFlag(bool value) override { eventFlags.push_back(value); }
    // Counts calls, not engine frames: with busyFrames at 2 the first two calls answer true and
    // the third false. The counter then runs on below zero, so a test that reuses the field has to
    // set it again. It is mutable because the query is const.
    bool IsBusy() const override { return busyFrames-- > 0; }
    void OnEventScriptStarted(std::optional<std::int32_t> value) override { startedNotices.push_back(value); }
    // Only the index and the value are kept; the two optional arguments are dropped, so no test
    // here can check them.
    void StartObjectEvent(std::int32_t index, std::int32_t value, std::optional<std::int32_t>,
                          std::optional<std::int32_t>) override {
        started.push_back({index, value});
    }
    void UpdateObject(std::int32_t id) override { updated.push_back(id); }
    bool IsEventRunning() const override { return running; }
    void SetFieldActive(bool active) override { activeCalls.push_back(active); }
    void RefreshObjects() override { ++refreshes; }
    std::optional<std::int32_t> GetConditionValue() const override { return condition; }

    std::vector<std::pair<std::int32_t, std::int32_t>> started;
    std::vector<std::int32_t> updated;
    std::vector<bool> activeCalls;
    int refreshes = 0;
    int prepared = 0;
    mutable int busyFrames = 0;
    std::vector<bool> eventFlags;
    std::vector<std::optional<std::int32_t>> startedNotices;
    bool running = false;
    // Empty means that the field has no condition value. A linked event with condition 0 is still
    // due then, as the first door leave case shows.
    std::optional<std::int32_t> condition;
};

class MapObjectActionRoutinesTest : public EngineTest {
protected:
    // The fader gets its graphic before Init is called. The context holds plain pointers to the
    // fixture's own members, so a routine made from it must not outlive the fixture. Its
    // completion and finish callbacks stay unset here; a test that needs one assigns it before it
    // makes the routine.
    MapObjectActionRoutinesTest() {
        eng::GameObject* overlay = eng::GameObject::CreateUI("Fader");
        auto* image = overlay->AddComponent<eng::Image>();
        fader = overlay->AddComponent<game::UiFader>();
        fader->graphic = image;
        fader->Init();
        transition.Initialize([](float) {});
        context.host = &host;
        context.trigger = &trigger;
        context.field = &field;
        context.transition = &transition;
    }

    // One frame: the transition, one step of the routine, the engine. False once the routine has ended.
    bool Step(eng::Routine& routine) {
        // The transition moves first and its progress is noted before the routine runs, so
        // seenProgress is the very value the routine could read in this step. Noted after the
        // engine frame or before the update, it could be a frame off and the threshold checks
        // would blur.
        transition.Update();
        seenProgress = transition.GetProgress();
        const bool more = routine.MoveNext();
        Frames(1);
        return more;
    }
    // Steps until the routine ends (at most the cap); the steps taken.
    int RunToEnd(eng::Routine& routine, int cap = 600) {
        // The step that ends the routine is not counted: one that ends on its first step gives 0.
        // Reaching the cap gives the cap itself, so a test that cares whether the routine ended
        // has to choose its cap and bounds with that in mind.
        int steps = 0;
        while (steps < cap && Step(routine))
            ++steps;
        return steps;
    }
    // True only while a fade is partway. A screen at rest fails one of the two tests: uncovered it
    // is transparent, fully covered it is at its target.
    bool FadeRunning() const { return !fader->IsTransparent() && !fader->IsAtTarget(); }
    // The routine's current value is a variant, so both the alternative and the boxed type are
    // checked before the cast; any_cast to bool would throw on a value of another type. A plain
    // wait or a boxed false counts as not true.
    static bool YieldedTrue(const eng::Routine& routine) {
        const auto* boxed = std::get_if<std::any>(&routine.Current());
        return boxed != nullptr && boxed->type() == typeid(bool) && std::any_cast<bool>(*boxed);
    }
    // A map object whose actor holds event data.
    eng::GameObject* LinkedObject(std::int32_t eventIdA, std::int32_t eventIdB, std::int32_t condition) {
        // The id is fixed at 12, which the door leave test expects back in its finish callback.
        // The caller picks only the two event ids and the condition.
        auto* actor = field_step_test::MakeActor({40.0f, 8.0f, 0.0f});
        auto data = std::make_shared<MapActionEventData>();
        data->id = 12;
        data->eventIdA = eventIdA;
        data->eventIdB = eventIdB;
        data->conditionValue = condition;
        actor->SetEntityData(data);
        return actor->gameObject();
    }

    game::UiFader* fader = nullptr;
    game::AltitudeSequence transition;
    // The transition's progress the latest step saw.
    float seenProgress = 0.0f;
    FakeHost host;
    FakeTrigger trigger;
    FakeField field;
    MapActionContext context;
};

// The door exit uncovers the screen only once its transition is a fifth of the way; the stairs cover it once
// the transition is two fifths of the way, over a second instead of 0.4 s.
TEST_F(MapObjectActionRoutinesTest, TheDoorAndStairFadesWaitForTheirShareOfTheTransition) {
    // The progress is the share of the transition at which the fade may start, the seconds its
    // length, and the modes the full list the trigger should receive. A routine that starts
    // covered must end uncovered, and the other way round.
    struct Case {
        const char* name;
        std::function<eng::Routine(MapActionContext)> make;
        bool startCovered;
        float progress;
        float seconds;
        std::vector<std::int32_t> modes;
    };
    const std::vector<Case> cases{
        {"door exit", &Routines::DoorExit, true, 0.2f, 0.4f, {4, 3}},
        {"stairs", &Routines::Stairs, false, 0.4f, 1.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trigger.modes.clear();
        // Each case needs a transition that starts from the beginning, since the case before has
        // already run this one past its threshold.
        transition.Initialize([](float) {});
        if (c.startCovered)
            fader->SetColorAndFade(0.0f, {0.0f, 0.0f, 0.0f, 1.0f});
        else
            fader->SetColorAndFadeAlpha(0.0f, {0.0f, 0.0f, 0.0f, 1.0f});
        // The zero-length setup fade has to be over before the loop starts, because the first
        // frame on which a fade runs is taken as the routine's own.
        Frames(2);
        eng::Routine routine = c.make(context);
        float progressBefore = 0.0f;
        float progressAtFade = -1.0f;
        int fadeFrames = 0;
        bool ended = false;
        bool yieldedTrue = false;
        for (int frame = 0; frame < 600; ++frame) {
            if (!Step(routine)) {
                ended = true;
                break;
            }
            yieldedTrue = yieldedTrue || YieldedTrue(routine);
            if (FadeRunning()) {
                // Catches the first fading step only. The step before must have been below the
                // threshold, and the check after the loop wants this one at or above it; together
                // they show that the fade began on the step that crossed the line, neither early
                // nor late.
                if (progressAtFade < 0.0f) {
                    progressAtFade = seenProgress;
                    EXPECT_LT(progressBefore, c.progress);
                }
                ++fadeFrames;
            }
            progressBefore = seenProgress;
        }
        EXPECT_TRUE(ended);
        EXPECT_TRUE(yieldedTrue);
        EXPECT_GE(progressAtFade, c.progress);
        // At 60 frames a second the door exit's 0.4 s come to 24 frames and the stairs' 1.0 s to
        // 60. Two frames either way are allowed for the steps at which the fade starts and ends.
        EXPECT_NEAR(fadeFrames, c.seconds * 60.0f, 2.0f);
        EXPECT_EQ(trigger.modes, c.modes);
        EXPECT_EQ(c.startCovered, fader->IsTransparent());
    }
}

// Both warps cover the screen, call back once and uncover it again. They differ in the value
// passed, 0 or 1, and in that only the fade out and in switches the field inactive.
TEST_F(MapObjectActionRoutinesTest, TheWarpFadesCallBackAtFullBlackWithTheirOwnValue) {
    struct Case {
        const char* name;
        std::function<eng::Routine(MapActionContext)> make;
        std::int32_t value;
        std::vector<bool> fieldActive;
    };
    const std::vector<Case> cases{
        {"fade out and in", &Routines::FadeOutIn, 0, {false}},
        {"fade warp", &Routines::FadeWarp, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field.activeCalls.clear();
        std::vector<std::int32_t> values;
        bool black = false;
        // The callback captures locals of this pass by reference, so it is assigned anew in each
        // pass, before the routine is made. The blackness is read inside the call because by the
        // end of the routine the screen is clear again.
        context.completion = [&](std::int32_t value) {
            values.push_back(value);
            black = fader->IsAtTarget() && !fader->IsTransparent();
        };
        eng::Routine routine = c.make(context);
        RunToEnd(routine);
        EXPECT_EQ(values, std::vector<std::int32_t>{c.value});
        EXPECT_TRUE(black);
        EXPECT_TRUE(fader->IsTransparent()) << "the screen is uncovered again";
        EXPECT_EQ(field.activeCalls, c.fieldActive);
    }
}

// A leave whose linked object has a due event hands it to the finish callback and ends without a value,
// the trigger left in mode 4; an event whose condition does not hold gives the trigger back.
TEST_F(MapObjectActionRoutinesTest, ADoorLeaveHandsADueEventToTheFinishCallback) {
    struct Case {
        std::int32_t condition;
        std::optional<std::int32_t> fieldCondition;
        bool finished;
        std::vector<std::int32_t> modes;
    };
    // Condition 0 is due without any field value, 2 is due when the field also holds 2, and 2
    // against 1 is not due. Only that last case returns the trigger to mode 3 and yields true.
    const std::vector<Case> cases{
        {0, std::nullopt, true, {4}},
        {2, 2, true, {4}},
        {2, 1, false, {4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        trigger.modes.clear();
        field.condition = c.fieldCondition;
        host.linked = LinkedObject(0, 7, c.condition);
        std::vector<std::int32_t> finished;
        context.finish = [&](const MapActionEventData& data, std::int32_t id) {
            EXPECT_EQ(data.id, 12);
            finished.push_back(id);
        };
        eng::Routine routine = Routines::DoorLeave(context);
        bool yieldedTrue = false;
        // The value yielded is looked at only after steps that leave the routine running; the step
        // that ends it stops the loop first.
        for (int frame = 0; frame < 600 && Step(routine); ++frame)
            yieldedTrue = yieldedTrue || YieldedTrue(routine);
        EXPECT_EQ(finished.empty(), !c.finished);
        EXPECT_EQ(yieldedTrue, !c.finished);
        EXPECT_EQ(trigger.modes, c.modes);
    }
}

// After its delay a delayed event hands a due event to the finish callback; otherwise it starts the object's
// event and puts the target where the source stands, facing its way.
TEST_F(MapObjectActionRoutinesTest, ADelayedEventWaitsItsDelayThenFinishesOrStartsTheObjectEvent) {
    // The source faces left so that its facing differs from that of a newly made target. Otherwise
    // the facing check below could not tell a target that was turned from one left alone.
    auto* source = field_step_test::MakeActor({40.0f, 24.0f, 0.0f});
    source->SetFacing({-1.0f, 0.0f}, true);
    host.source = source;
    host.entry = game::MapActionObjectEntry{0.1f, {}, 0};
    // The due pass has to come first: the refresh count is not reset between passes, so it is
    // expected to be 0 after the first and 1 after the second. The started list is cleared, and
    // each pass has a new target at 8, 8, away from the source.
    for (const bool due : {true, false}) {
        SCOPED_TRACE(due);
        field.started.clear();
        auto* target = field_step_test::MakeActor({8.0f, 8.0f, 0.0f});
        host.target = target;
        host.linked = LinkedObject(0, due ? 7 : 0, 0);
        std::vector<std::int32_t> finished;
        context.finish = [&](const MapActionEventData&, std::int32_t id) { finished.push_back(id); };
        eng::Routine routine = Routines::DelayedEvent(context, 3);
        const int steps = RunToEnd(routine);
        // The entry's delay of 0.1 s is 6 frames at 60 a second. The bound is only a lower one, as
        // the step on which the wait ends may add to it.
        EXPECT_GE(steps, 6) << "0.1 s of frames first";
        EXPECT_EQ(finished.empty(), !due);
        EXPECT_EQ(field.started.empty(), due);
        EXPECT_EQ(field.refreshes, due ? 0 : 1);
        EXPECT_EQ(target->transform()->position() == source->transform()->position(), !due);
        EXPECT_EQ(target->GetFacing() == source->GetFacing(), !due);
    }
}

// The actor walks from x 8 through 24 to 40. Its control goes off and then on again, the host is
// told once that the action is done, and the object with the actor's data id, 31, is updated. The
// trigger gets mode 4 and nothing after it, so whoever started the move has to free it.
TEST_F(MapObjectActionRoutinesTest, APathMoveWalksTheActorAndLeavesTheTriggerBusy) {
    auto* actor = field_step_test::MakeActor({8.0f, 8.0f, 0.0f});
    auto data = std::make_shared<MapActionEventData>();
    data->id = 31;
    actor->SetEntityData(data);
    auto path = std::make_shared<std::vector<eng::Vector3>>(
        std::vector<eng::Vector3>{{24.0f, 8.0f, 0.0f}, {40.0f, 8.0f, 0.0f}});
    eng::Routine routine = Routines::PathMove(context, eng::Ref<game::FieldActor>(actor), path);
    EXPECT_GT(RunToEnd(routine), 2) << "the routine waits while the actor walks";
    EXPECT_FLOAT_EQ(actor->transform()->position().x, 40.0f);
    EXPECT_EQ(trigger.modes, std::vector<std::int32_t>{4});
    EXPECT_EQ(host.control, (std::vector<bool>{false, true}));
    EXPECT_EQ(host.doneCalls, std::vector<bool>{true});
    EXPECT_EQ(field.updated, std::vector<std::int32_t>{31});
}

// Kind 5 outside the jump kinds hides the target over 0.1 s and waits 0.1 s before the object event; any
// other kind outside the set starts the event at once.
TEST_F(MapObjectActionRoutinesTest, AJumpMoveOfTheFadingKindHidesAndWaitsBeforeTheEvent) {
    // The cases below hold only while 5 is outside the jump kinds. If it joined them the routine
    // would take another path, and this stops the test with the reason in plain view.
    ASSERT_FALSE(Routines::IsJumpKind(5));
    struct Case {
        std::int32_t kind;
        bool hides;
        int minSteps;
        int maxSteps;
    };
    // The fading kind is given 6 to 8 steps, which is about one stretch of 0.1 s. The hide and the
    // wait must therefore overlap; one after the other they would take about 12 steps.
    const std::vector<Case> cases{{5, true, 6, 8}, {9, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        field.started.clear();
        auto* target = MakeFadingActor({24.0f, 8.0f, 0.0f});
        host.target = target;
        host.entry = game::MapActionObjectEntry{0.0f, {}, c.kind};
        eng::Routine routine = Routines::JumpMove(context, 2);
        int stepsBeforeEvent = 0;
        bool fadingOut = false;
        // A step is counted only if the event has still not started after it, so an event started
        // on the very first step gives 0, as kind 9 expects. The limit of 100 keeps a routine that
        // never starts its event from hanging the test.
        while (field.started.empty() && stepsBeforeEvent < 100) {
            Step(routine);
            fadingOut = fadingOut || (target->GetFadeValue() > 0.0f && target->GetFadeValue() < 1.0f);
            if (field.started.empty())
                ++stepsBeforeEvent;
        }
        EXPECT_EQ(field.started, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 1}}));
        EXPECT_GE(stepsBeforeEvent, c.minSteps);
        EXPECT_LE(stepsBeforeEvent, c.maxSteps);
        EXPECT_EQ(fadingOut, c.hides);
        // The routine goes on after it has started the event, so it is run out before the target's
        // final state is read. Only the fading kind leaves the target inactive.
        RunToEnd(routine);
        Frames(2);
        EXPECT_EQ(target->gameObject()->activeSelf(), !c.hides);
    }
}

// The position handed to the routine is the moved actor's own, so there is no way left to walk.
// The target's separate walk, from y 8 to 24, is then the one thing that keeps the routine
// waiting, and neither the control nor an object event is touched.
TEST_F(MapObjectActionRoutinesTest, AGroupMoveWhoseActorStandsAtTheTargetOnlyWaitsForTheTarget) {
    auto* moved = field_step_test::MakeActor({24.0f, 8.0f, 0.0f});
    auto* target = field_step_test::MakeActor({8.0f, 8.0f, 0.0f});
    host.target = target;
    eng::Vector3 to{8.0f, 24.0f, 0.0f};
    target->MoveTo(to, std::nullopt, std::string(), false, std::nullopt, 0.0f);
    // Without a walk under way the routine would have nothing to wait for, and the step count
    // below would prove nothing.
    ASSERT_TRUE(target->IsMoving());
    eng::Routine routine = Routines::GroupMove(context, moved->transform()->position(), 3, true,
                                               eng::Ref<game::FieldActor>(moved));
    EXPECT_GT(RunToEnd(routine), 1) << "it waits while the target moves";
    EXPECT_FALSE(target->IsMoving());
    EXPECT_EQ(moved->transform()->position(), eng::Vector3(24.0f, 8.0f, 0.0f));
    EXPECT_TRUE(host.control.empty());
    EXPECT_TRUE(field.started.empty());
}

// A treasure whose sound load and item result the test controls. It counts the messages and the
// marks, and logs each attempt to play the sound together with whether the load was ready at that
// moment.
class FakeTreasure : public game::TreasureOpenHost {
public:
    // A load that becomes ready only when the test says so; Prepare does nothing. Left at false it
    // stands for a load that never comes.
    class Request : public game::IPreparable {
    public:
        void Prepare() override {}
        void Release() override {}
        bool IsReady() override { return ready; }
        bool ready = false;
    };

    const game::TreasureSettings* GetTreasure() override { return &settings; }
    std::int32_t GetOpenSoundId() override { return 40; }
    void MarkUsed() override { ++marked; }
    game::TaskPtr StartOpenedMessage() override {
        ++openedMessages;
        return game::ActionTask::Create([] { return true; });
    }
    bool HasEventHost() override { return true; }
    game::TaskPtr CreateHandlerTask() override { return nullptr; }
    void RunOnEventHost(game::TaskPtr) override {}
    bool AddItem(std::int32_t id, std::int32_t count) override {
        items.push_back({id, count});
        return given;
    }
    game::TaskPtr StartGotItemMessage(bool) override {
        ++gotMessages;
        return nullptr;
    }
    // Returns the id when the sound can play and 0 when it cannot. The attempt is logged either
    // way: a false followed by a true means one try before the load and one after it. With loaded
    // set the first try succeeds though it is logged as false, since nothing was requested.
    std::int32_t PlaySound(std::int32_t id) override {
        plays.push_back(request != nullptr && request->ready);
        return loaded || (request != nullptr && request->ready) ? id : 0;
    }
    std::shared_ptr<game::IPreparable> RequestSound(std::int32_t) override {
        request = std::make_shared<Request>();
        return request;
    }

    // The tests read the first three back as item 5, two of it, and map flag 21, which is on once
    // the treasure has been opened.
    game::TreasureSettings settings{5, 2, 21, 0, 0};
    bool loaded = false;
    bool given = true;
    std::shared_ptr<Request> request;
    std::vector<bool> plays;
    std::vector<std::pair<std::int32_t, std::int32_t>> items;
    int marked = 0;
    int openedMessages = 0;
    int gotMessages = 0;
};

TEST_F(MapObjectActionRoutinesTest, ATreasureWhoseSoundIsNotLoadedPlaysItOnceTheLoadIsDone) {
    FakeTreasure treasure;
    eng::Routine routine = Routines::TreasureOpen(treasure, true, false);
    // Five steps with the load pending must neither end the routine nor try the sound again. They
    // also bring it to the point where it has requested the load, which the write to the request
    // below relies on.
    for (int frame = 0; frame < 5; ++frame)
        ASSERT_TRUE(Step(routine));
    EXPECT_EQ(treasure.plays, std::vector<bool>{false}) << "the load is waited for";
    EXPECT_TRUE(treasure.items.empty());
    treasure.request->ready = true;
    RunToEnd(routine);
    EXPECT_EQ(treasure.plays, (std::vector<bool>{false, true}));
    EXPECT_EQ(treasure.items, (std::vector<std::pair<std::int32_t, std::int32_t>>{{5, 2}}));
    EXPECT_EQ(treasure.gotMessages, 1);
    EXPECT_EQ(treasure.marked, 1);
    EXPECT_TRUE(game::MapFlagUtil::IsFlagOn(0, 21));
}

TEST_F(MapObjectActionRoutinesTest, AnOpenedTreasurePlaysNoSoundAndAddsNoItem) {
    FakeTreasure treasure;
    // With flag 21 already on, the treasure counts as opened before the routine starts. Both
    // passes use the same treasure, so the counts add up: marked twice, but only one opened
    // message, from the pass with the first flag true.
    game::MapFlagUtil::SetFlag(0, 21, 1);
    for (const bool firstFlag : {true, false}) {
        SCOPED_TRACE(firstFlag);
        eng::Routine routine = Routines::TreasureOpen(treasure, firstFlag, false);
        RunToEnd(routine);
    }
    EXPECT_TRUE(treasure.plays.empty());
    EXPECT_TRUE(treasure.items.empty());
    EXPECT_EQ(treasure.gotMessages, 0);
    EXPECT_EQ(treasure.openedMessages, 1) << "only with the first flag";
    EXPECT_EQ(treasure.marked, 2);
}

// Nothing waits for ever: a load that never comes and a trigger that never gets ready end with an error
// line naming them.
TEST_F(MapObjectActionRoutinesTest, AWaitThatNeverEndsGivesUpWithAnErrorNamingIt) {
    FakeTreasure treasure;
    eng::Routine open = Routines::TreasureOpen(treasure, false, false);
    // The cap lies ten steps above the routine's own limit, so the wait can give up by itself and
    // the opening that follows still has steps to run in.
    RunToEnd(open, Routines::kMaxWaitFrames + 10);
    EXPECT_EQ(console().Count(eng::LogType::Error, "open sound 40"), 1u);
    // Only the first attempt is logged: after giving up on the load the routine does not try the
    // sound again, yet it still adds the item.
    EXPECT_EQ(treasure.plays, std::vector<bool>{false});
    EXPECT_EQ(treasure.items.size(), 1u) << "the treasure opens without its sound";

    // In state 4 the door exit keeps waiting for the ready state. It must stop within its own
    // limit, log one error and leave the trigger's mode untouched.
    trigger.state = 4;
    eng::Routine exit = Routines::DoorExit(context);
    EXPECT_LE(RunToEnd(exit, Routines::kMaxWaitFrames + 10), Routines::kMaxWaitFrames + 1);
    EXPECT_EQ(console().Count(eng::LogType::Error, "ready state"), 1u);
    EXPECT_TRUE(trigger.modes.empty());
}

TEST_F(MapObjectActionRoutinesTest, ARoutineCannotBeResetAndOneWithoutItsPartsStops) {
    eng::Routine routine = Routines::FadeWarp(context);
    EXPECT_THROW(routine.Reset(), eng::NotSupportedException);
    // Making a routine from an empty context does not throw; its body runs only from the first
    // MoveNext, and that is where the null context pointers show up.
    MapActionContext empty;
    eng::Routine exit = Routines::DoorExit(empty);
    EXPECT_THROW(exit.MoveNext(), eng::NullReferenceException);
}

// Stands for the map object whose event is run. The pending event id takes the place of the
// default 8 when it is set, and the script's record, acceptance and length are chosen by the test.
// It keeps references to the field and the trigger, so both must outlive it.
class FakeBinding : public game::MapObjectEventBinding {
public:
    explicit FakeBinding(FakeField& field, FakeTrigger& trigger) : field_(field), trigger_(trigger) {}

    game::MapActionField* GetField() override { return &field_; }
    game::MapTrigger* GetObjectTrigger() override { return &trigger_; }
    bool GetObjectTriggerFlag() override { return objectFlag; }
    void SetTriggerFlag(bool value) override { flag = value; }
    std::optional<std::int32_t> GetPendingEventId() override { return pending; }
    std::int32_t GetDefaultEventId() override { return 8; }
    // Counts the calls even when nothing was pending, so a test can tell that the routine cleaned
    // up in the cases without a pending event too.
    void ClearPendingEvent() override {
        pending.reset();
        ++cleared;
    }
    std::optional<std::string> FindScriptName(std::int32_t eventId) override {
        askedEvent = eventId;
        return hasRecord ? std::optional<std::string>("chest_script") : std::nullopt;
    }
    void SetScriptName(const std::string& name) override { scriptName = name; }
    bool StartScript() override { return accepts; }
    // Each call uses up one frame: from 3, two calls answer false and the third true.
    bool IsScriptDone() override { return --framesToDone <= 0; }
    std::shared_ptr<game::TreasureOpenHost> CreateEventRunner() override { return runner; }
    // The task is only stored. Nothing runs it until the test starts and updates it itself.
    void RunOnEventHost(game::TaskPtr task) override { hosted = std::move(task); }
    void FinishEventRunner(game::TreasureOpenHost&) override { ++finished; }

    bool objectFlag = false;
    bool flag = false;
    std::optional<std::int32_t> pending;
    int cleared = 0;
    std::int32_t askedEvent = 0;
    bool hasRecord = true;
    bool accepts = true;
    int framesToDone = 3;
    std::string scriptName;
    std::shared_ptr<game::TreasureOpenHost> runner;
    game::TaskPtr hosted;
    int finished = 0;

private:
    FakeField& field_;
    FakeTrigger& trigger_;
};

// The object's script starts once the field is free, with the trigger in mode 11 or 12 by the object's flag;
// a missing record or a refused start clears the pending event and ends.
TEST_F(MapObjectActionRoutinesTest, AMapObjectScriptStartsOnceTheFieldIsFreeAndWaitsForItsEnd) {
    struct Case {
        const char* name;
        bool objectFlag;
        std::optional<std::int32_t> pending;
        bool hasRecord;
        bool accepts;
        std::vector<std::int32_t> modes;
        std::int32_t event;
    };
    // Event 8 is the binding's default and 5 the pending one that replaces it. The last two cases
    // end early, one for want of a record and one because the script refuses to start; neither may
    // set a trigger mode.
    const std::vector<Case> cases{
        {"flag set", true, std::nullopt, true, true, {11}, 8},
        {"flag clear, pending", false, 5, true, true, {12}, 5},
        {"no record", false, std::nullopt, false, true, {}, 8},
        {"refused", true, std::nullopt, true, false, {}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trigger.modes.clear();
        field.startedNotices.clear();
        field.eventFlags.clear();
        // Set again for each case because the field's counter has run below zero by the end of the
        // one before.
        field.busyFrames = 2;
        FakeBinding binding(field, trigger);
        binding.objectFlag = c.objectFlag;
        binding.pending = c.pending;
        binding.hasRecord = c.hasRecord;
        binding.accepts = c.accepts;
        eng::Routine routine = Routines::MapObjectScript(binding);
        const int steps = RunToEnd(routine);
        const bool started = c.hasRecord && c.accepts;
        EXPECT_EQ(field.eventFlags, std::vector<bool>{false});
        EXPECT_EQ(binding.flag, c.objectFlag);
        EXPECT_EQ(binding.askedEvent, c.event);
        // The name is set before the start is tried, so the refused case has it as well; only a
        // missing record leaves it empty.
        EXPECT_EQ(binding.scriptName, c.hasRecord ? "chest_script" : "");
        EXPECT_EQ(trigger.modes, c.modes);
        EXPECT_EQ(field.startedNotices.size(), started ? 1u : 0u);
        EXPECT_EQ(binding.cleared, 1);
        EXPECT_FALSE(binding.pending.has_value());
        // Two busy frames come first in each case. A started script adds two more, since its end
        // is reported on the third query, which makes 4; the cases that end early need only the
        // first 2.
        EXPECT_GE(steps, started ? 4 : 2) << "busy frames, then the script's frames";
    }
}

TEST_F(MapObjectActionRoutinesTest, AMapObjectEventOpensTheObjectOnTheEventHostAndFinishesItsRunner) {
    FakeBinding binding(field, trigger);
    auto treasure = std::make_shared<FakeTreasure>();
    // The sound plays at the first try, so the opening needs no load and can finish within the ten
    // frames given below.
    treasure->loaded = true;
    binding.runner = treasure;
    eng::Routine routine = Routines::MapObjectEvent(binding);
    ASSERT_TRUE(routine.MoveNext());
    ASSERT_NE(binding.hosted, nullptr);
    EXPECT_EQ(field.prepared, 1);
    // The fake host does not run its task, so the test does: start it once, then update it and
    // step the routine in turn.
    binding.hosted->Start();
    for (int frame = 0; frame < 10 && !binding.hosted->IsDone(); ++frame) {
        binding.hosted->Update();
        // Checked before the routine's own step, so even on the update that completes the task the
        // runner is not finished yet. That happens only when the routine next runs and sees the
        // task done.
        EXPECT_EQ(binding.finished, 0);
        routine.MoveNext();
    }
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(binding.finished, 1);
    EXPECT_EQ(treasure->items, (std::vector<std::pair<std::int32_t, std::int32_t>>{{5, 2}}));
    EXPECT_EQ(treasure->gotMessages, 1) << "the first flag is set";
}

}  // namespace map_action_routines_test

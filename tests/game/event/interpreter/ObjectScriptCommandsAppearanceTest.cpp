/*
 * Drives the object commands that change how a bound actor looks, namely its motion, facing,
 * visibility, level and tone. Most tests call a handler directly: a first-frame call starts the
 * command, later calls with the same operands and a false last argument continue it, and a result
 * of 1 means still waiting while 0 means done. Between calls a test moves the command on by hand,
 * ending or looping the clip, setting the context's clock or firing the recorded timers. The last
 * test runs the same commands through an event manager and checks which errors reach the listener.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/render/Material.h"
#include "game/data/hooks/ActorParameterRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/event/interpreter/ObjectCommandCallbacks.h"
#include "game/event/interpreter/ObjectScriptCommandsTestSupport.h"
#include "game/state/script/ScriptException.h"

namespace {

using object_commands_test::ObjectCommandTest;
using object_commands_test::Operands;
using O = game::ObjectScriptCommands;

// The level rule with a base level of its own.
class BaseLevelRules : public game::ActorParameterRuleProvider {
public:
    // The base is fixed per instance, so a test installs a new provider for each base level it
    // wants to start from.
    explicit BaseLevelRules(float base) : base_(base) {}
    std::int32_t VariantId() const override { return 0; }
    float GetBaseShadeLevel() const override { return base_; }

private:
    float base_;
};

class ObjectAppearanceTest : public ObjectCommandTest {
protected:
    // The base fixture must be set up first, as the field and the context used here belong to it.
    // Object 40 starts on tile (3, 5), and the facing and placement checks below count from there.
    void SetUp() override {
        ObjectCommandTest::SetUp();
        actor = field.AddCharacter(40, 3, 5);
        Bind(actor->gameObject());
    }
    // Looks the player up anew on each use and dereferences it unchecked, so it may only be called
    // while the actor is alive and has a motion player.
    game::SpriteClipAnimator& Player() const { return *actor->GetMotionPlayer(); }
    // The motion ends (a counted pass) or passes its loop's end once.
    void EndPass() const { Player().playing = false; }
    // Only the counter moves and the clip stays playing, which is how a command can tell a
    // finished pass of a loop from a motion that ended.
    void LoopOnce() const { ++Player().loopCount; }

    // Owned by the field's scene, not by the fixture. Some tests destroy its object part way and
    // must not touch this pointer afterwards.
    game::FieldCharacter* actor = nullptr;
};

// PlayMotion operands: Ints {flag, plays}, Floats {period, loop seconds, delay}, Texts {name}.
game::ScriptOperands Motion(std::int32_t plays, double loopSeconds = 0, double delay = 0, double period = 0,
                            std::int32_t flag = 0) {
    // The order matters: the plays come second among the ints, and the delay comes last among the
    // floats. All arguments but the plays default to 0, which means no loop time, no delay, no
    // period of its own and the clip's own mirroring.
    return Operands({flag, plays}, {period, loopSeconds, delay}, {"wave"});
}

TEST_F(ObjectAppearanceTest, CountedPlaysCompleteWhenTheLastPlayEnds) {
    // A count of 0 with no loop time behaves as a single play, so both cases share the loop below:
    // 3 gives two restarts and a final end, 0 gives the final end alone.
    for (std::int32_t plays : {3, 0}) {
        SCOPED_TRACE(plays);
        const game::ScriptOperands operands = Motion(plays);
        ASSERT_EQ(Call(&O::PlayMotion, operands), 1);
        EXPECT_EQ(Player().currentName, "wave");
        EXPECT_TRUE(Player().playing);
        const int total = plays == 0 ? 1 : plays;
        for (int played = 1; played < total; ++played) {
            EXPECT_EQ(Call(&O::PlayMotion, operands, false), 1) << "still playing";
            EndPass();
            // The call that finds a play ended starts the next one itself and goes on waiting, so
            // no frame is lost between plays.
            EXPECT_EQ(Call(&O::PlayMotion, operands, false), 1) << "play " << played + 1 << " starts";
            EXPECT_TRUE(Player().playing);
        }
        EndPass();
        EXPECT_EQ(Call(&O::PlayMotion, operands, false), 0) << "the last play ended";
    }
}

TEST_F(ObjectAppearanceTest, EndlessLoopsDoNotWaitAndTimedLoopsFinishTheirLastPass) {
    EXPECT_EQ(Call(&O::PlayMotion, Motion(-1)), 0);
    EXPECT_EQ(Player().mode, 1) << "looping";
    EXPECT_EQ(Call(&O::PlayMotion, Motion(0, -2.0)), 0) << "a negative loop time does not wait either";

    // A positive loop time makes the motion loop even though the play count is 0. Started at 10.0
    // with 2 seconds, its time is up at 12.0.
    const game::ScriptOperands timed = Motion(0, 2.0);
    context->Timing.StartTime = 10.0;
    ASSERT_EQ(Call(&O::PlayMotion, timed), 1);
    EXPECT_EQ(Player().mode, 1);
    context->Timing.StartTime = 11.9;
    // This pass ends before the time is up, so it must not count as the last one; the calls at
    // 12.0 and 13.0 still wait, and only the pass ended after them completes the command.
    LoopOnce();
    EXPECT_EQ(Call(&O::PlayMotion, timed, false), 1);
    context->Timing.StartTime = 12.0;
    EXPECT_EQ(Call(&O::PlayMotion, timed, false), 1) << "the time is up: the current pass is let finish";
    context->Timing.StartTime = 13.0;
    EXPECT_EQ(Call(&O::PlayMotion, timed, false), 1);
    LoopOnce();
    EXPECT_EQ(Call(&O::PlayMotion, timed, false), 0);
}

TEST_F(ObjectAppearanceTest, ADelayedMotionCompletesAtOnceAndStartsWhenItsTimerFires) {
    // A different motion is already running, so the test can see that the delayed command leaves
    // it alone until the timer fires.
    actor->GetMotionPlayer()->Play("idle", 1, std::nullopt);
    EXPECT_EQ(Call(&O::PlayMotion, Motion(3, 0, 1.0)), 0);
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].first, 1.0);
    EXPECT_EQ(Player().currentName, "idle");
    FireTimers();
    EXPECT_EQ(Player().currentName, "wave");

    // The actor went with its map before the timer fired: nothing happens.
    EXPECT_EQ(Call(&O::PlayMotion, Motion(1, 0, 1.0)), 0);
    // The timer is still pending here and outlives the actor, so its callback has to cope with an
    // object that is gone.
    eng::Object::DestroyImmediate(actor->gameObject());
    FireTimers();
}

TEST_F(ObjectAppearanceTest, ThePeriodSetsTheSpeedANegativeOneIsLoggedOnceAndTheFlagMirrors) {
    // The speed is one over the period: 0.5 gives speed 2, and the 0.5 s clip then takes 0.25 s.
    ASSERT_EQ(Call(&O::PlayMotion, Motion(1, 0, 0, 0.5)), 1);
    EXPECT_FLOAT_EQ(Player().duration, 0.25f) << "speed 2: half the clip's 0.5 s";

    console().Clear();
    const game::ScriptOperands negative = Motion(1, 0, 0, -1.0);
    ASSERT_EQ(Call(&O::PlayMotion, negative), 1);
    EXPECT_FLOAT_EQ(Player().duration, 0.5f) << "speed 1";
    // A second call, on a continuing frame, must not log the error again; the count of 1 below
    // covers both calls.
    Call(&O::PlayMotion, negative, false);
    EXPECT_EQ(console().Count(eng::LogType::Error, "negative period"), 1u);
    for (const char* part : {"slot 5", "object 40"})
        EXPECT_TRUE(console().Contains(part)) << part;

    // The flag operand mirrors the motion (1), keeps it unmirrored (2) or leaves the clip's own (0).
    Call(&O::PlayMotion, Motion(1, 0, 0, 0, 1));
    EXPECT_TRUE(Player().flip);
    Call(&O::PlayMotion, Motion(1, 0, 0, 0, 2));
    EXPECT_FALSE(Player().flip);
    // Set by hand so that the flag 0 has something to undo; otherwise an unmirrored clip would
    // pass without the command doing anything.
    Player().flip = true;
    Call(&O::PlayMotion, Motion(1, 0, 0, 0, 0));
    EXPECT_FALSE(Player().flip) << "the clip's own";
}

// The operand's pose comes before the motion: without it, a walk that ended the frame before cut the new
// motion to its last frame as the actor noticed the walk's end.
TEST_F(ObjectAppearanceTest, AMotionRightAfterAWalkPlaysOn) {
    actor->SetCollisionEnabled(false);
    eng::Vector3 next = actor->transform()->localPosition() + eng::Vector3{1, 0, 0};
    actor->MoveTo(next, std::nullopt, "", false, std::nullopt, 0.05f);
    ASSERT_TRUE(actor->IsStepping());
    // The frame limit turns a step that never ends into a failed assertion instead of a hanging
    // test.
    for (int frame = 0; frame < 30 && actor->IsStepping(); ++frame)
        Frames(1);
    ASSERT_FALSE(actor->IsStepping()) << "the walk has ended";

    // Called with no frame in between, since the actor only notices the end of its walk in the
    // next frame, which is run after this call.
    ASSERT_EQ(Call(&O::PlayMotion, Motion(1)), 1);
    Frames(1);
    EXPECT_EQ(Player().currentName, "wave");
    EXPECT_TRUE(Player().playing) << "not cut to its last frame";
}

TEST_F(ObjectAppearanceTest, MotionErrorsWarnOrStopWithTheContextNamed) {
    // Folds the kind of error and its message into one string, so a check for a prefix at position
    // 0 tells a frozen script from a stopped one.
    const auto failure = [&](const game::ScriptOperands& operands) -> std::string {
        try {
            Call(&O::PlayMotion, operands);
        } catch (const game::ScriptException& error) {
            return std::string(error.StopScript ? "stop: " : "warning: ") + error.what();
        }
        return "none";
    };
    const std::string missing = failure(Operands({0, 1}, {0, 0, 0}, {"bow"}));
    EXPECT_EQ(missing.rfind("warning: ", 0), 0u) << missing;
    for (const char* part : {"'bow'", "context 3", "slot 5", "object 40"})
        EXPECT_NE(missing.find(part), std::string::npos) << part << " in " << missing;
    // The name is valid here, but the missing floats make the operand read fail, which stops the
    // script rather than warning.
    const std::string noFloats = failure(Operands({0, 1}, {}, {"wave"}));
    EXPECT_EQ(noFloats.rfind("stop: " + std::string(O::kIndexErrorPrefix), 0), 0u) << noFloats;
    // Unbinding comes last because the cases above need the bound actor to reach their own errors.
    context->SetBoundObject({});
    const std::string unbound = failure(Motion(1));
    EXPECT_EQ(unbound.rfind("stop: " + std::string(O::kNullErrorPrefix), 0), 0u) << unbound;
}

TEST_F(ObjectAppearanceTest, FacingByDirectionCodeAndTowardsAnObject) {
    // Indexed by direction code: up, right, down, left. Facings have y pointing up, while tile
    // rows grow downwards.
    const std::vector<eng::Vector3> facings{{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}};
    for (std::int32_t code = 0; code < 4; ++code) {
        EXPECT_EQ(Call(&O::FaceDirection, Operands({code})), 0);
        EXPECT_EQ(actor->GetFacing(), facings[static_cast<std::size_t>(code)]) << code;
    }
    EXPECT_THROW(Call(&O::FaceDirection, Operands({4})), game::ScriptWarningException);
    EXPECT_EQ(actor->GetFacing(), facings[3]) << "a bad code changes nothing";

    // Same column, four rows further on: row 9 against the actor's row 5 lies below it, hence a
    // facing of -1 in y.
    field.Add(12, 3, 9);
    EXPECT_EQ(Call(&O::FaceObject, Operands({12})), 0);
    EXPECT_EQ(actor->GetFacing(), (eng::Vector3{0, -1, 0})) << "object 12 stands below";
    EXPECT_THROW(Call(&O::FaceObject, Operands({13})), game::ScriptWarningException);
}

TEST_F(ObjectAppearanceTest, ShowAndHideAtOnceOrWhenTheirTimerFires) {
    // A fade of no length deactivates the object at once, giving Show something to undo.
    actor->FadeOut(0.0f);
    ASSERT_FALSE(actor->gameObject()->activeSelf());
    EXPECT_EQ(Call(&O::Show, Operands({}, {0.0, 0.0})), 0);
    EXPECT_TRUE(actor->gameObject()->activeSelf()) << "shown in the same frame";
    EXPECT_TRUE(timers.empty());

    // The second float is the delay. At 0 the change is made within the call and no timer is
    // recorded; at 1.5 the command still returns 0 at once and leaves the hiding to the timer.
    EXPECT_EQ(Call(&O::Hide, Operands({}, {0.0, 1.5})), 0);
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].first, 1.5);
    EXPECT_TRUE(actor->gameObject()->activeSelf());
    FireTimers();
    EXPECT_FALSE(actor->gameObject()->activeSelf());

    Call(&O::Show, Operands({}, {0.0, 1.0}));
    eng::Object::DestroyImmediate(actor->gameObject());
    FireTimers();
}

TEST_F(ObjectAppearanceTest, LevelChangesMoveFromTheRulesBaseLevel) {
    struct Case {
        float base;
        double change;
        float level;
    };
    auto& rule = game::ServiceHub::Instance().GetSideHook<game::ActorParameterRule>();
    // A negative change takes that share off the base: -0.5 from 0.4 leaves 0.2, and -1 leaves 0.
    // Changes beyond the range stop at its ends, so -3 also gives 0 and 2 gives 1.
    for (const Case& c : std::vector<Case>{{0.4f, -0.5, 0.2f},
                                           {0.4f, 1.0, 1.0f},
                                           {0.4f, 0.5, 0.4f},
                                           {0.4f, -1.0, 0.0f},
                                           {0.4f, 0.0, 0.4f},
                                           {0.4f, -3.0, 0.0f},
                                           {0.5f, 0.4, 0.7f},
                                           {0.5f, 2.0, 1.0f}}) {
        rule.SetProvider(std::make_shared<BaseLevelRules>(c.base));
        EXPECT_EQ(Call(&O::AdjustLevel, Operands({}, {c.change, 0.0})), 0);
        EXPECT_FLOAT_EQ(actor->GetParameter(), c.level) << "base " << c.base << " change " << c.change;
        EXPECT_FALSE(actor->IsParameterApplied());
    }
    // The hub is shared by the whole process, so removing the provider also keeps these rules out
    // of later tests.
    rule.SetProvider(nullptr);
    Call(&O::AdjustLevel, Operands({}, {0.0, 0.0}));
    EXPECT_FLOAT_EQ(actor->GetParameter(), 0.5f) << "the base without rules";

    Call(&O::AdjustLevel, Operands({}, {1.0, 2.0}));
    EXPECT_FLOAT_EQ(actor->GetParameter(), 0.5f) << "not before the timer";
    FireTimers();
    EXPECT_FLOAT_EQ(actor->GetParameter(), 1.0f);
}

TEST_F(ObjectAppearanceTest, ToneIsACharactersAndCompanionOnlyMotionOnlyWarnsForOthers) {
    // Reads the material each time it is called, so the checks see the value as it is then and not
    // a copy taken at the start.
    const auto tone = [&] { return actor->renderer->material()->GetFloat("_Tone"); };
    EXPECT_EQ(Call(&O::SetTone, Operands({1}, {0.0})), 0);
    EXPECT_FLOAT_EQ(tone(), game::FieldCharacter::kReducedTone);
    EXPECT_EQ(Call(&O::SetTone, Operands({0}, {0.5})), 0);
    EXPECT_FLOAT_EQ(tone(), game::FieldCharacter::kReducedTone) << "not before the timer";
    FireTimers();
    EXPECT_FLOAT_EQ(tone(), game::FieldCharacter::kFullTone);

    EXPECT_EQ(Call(&O::SetCompanionOnlyMotion, Operands()), 0);
    EXPECT_TRUE(actor->IsOverlayOnly());
    EXPECT_EQ(Call(&O::ClearCompanionOnlyMotion, Operands()), 0);
    EXPECT_FALSE(actor->IsOverlayOnly());

    // A plain actor has no tone: a warning naming the object, as for the companion commands.
    Bind(field.Add(41, 1, 1)->gameObject());
    // Keeps the context's object id in step with the actor just bound, as the checks below look
    // for 41 in the messages.
    context->SetObjectId(41);
    try {
        Call(&O::SetTone, Operands({1}, {0.0}));
        ADD_FAILURE() << "no warning";
    } catch (const game::ScriptException& warning) {
        EXPECT_FALSE(warning.StopScript);
        EXPECT_NE(std::string(warning.what()).find("41"), std::string::npos) << warning.what();
    }
    console().Clear();
    // Unlike the tone, this command does not throw for a plain actor: it writes a console warning
    // and completes, so the script would go on.
    EXPECT_EQ(Call(&O::SetCompanionOnlyMotion, Operands()), 0);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "object 41"), 1u);
}

TEST_F(ObjectAppearanceTest, MotionPosesAndTheCallbacksForJumpsAndPlacements) {
    EXPECT_EQ(Call(&O::ChangeMotion, Operands({}, {0.0}, {"wave"})), 0);
    EXPECT_EQ(Player().currentName, "wave");
    EXPECT_FALSE(Player().playing) << "a pose, not a play";
    // Without its float operand the command fails even though the motion name is valid.
    EXPECT_THROW(Call(&O::ChangeMotion, Operands({}, {}, {"idle"})), game::ScriptException);

    using C = game::ObjectCommandCallbacks;
    C::PlayMotionOnce(*actor, "");
    EXPECT_EQ(Player().currentName, "wave") << "no motion for the empty name";
    C::PlayMotionOnce(*actor, "idle");
    EXPECT_TRUE(Player().playing);
    EXPECT_EQ(Player().mode, 0) << "once";
    C::PlayDefaultMotion(*actor, "wave");
    EXPECT_FALSE(Player().playing);

    // The guarded default motion: an unbound context only writes a warning.
    context->SetBoundObject({});
    console().Clear();
    EXPECT_NO_THROW(C::PlayGuardedDefaultMotion(*context, "wave"));
    EXPECT_EQ(console().Count(eng::LogType::Warning, "wave"), 1u);

    // The tile snap puts the bound actor on the tile under the position with the layer code of int 2.
    Bind(actor->gameObject());
    // Layer code 2 means floor 1. The position passed below lies on floor 0, so the expected tile
    // shows that the floor comes from the code and only the column and row from the position.
    context->SetInt(2, 2);
    C::SnapToTile(*context, field.TileToWorld({7, 8, 0}));
    EXPECT_EQ(field.TileOf(*actor->gameObject()), (eng::Vector3{7, 8, 1}));
}

// A booted event: the main script starts an object script through the real tables, which turns object 40; a
// bad direction or an unknown object freezes only that object script with a warning, and the event ends.
TEST_F(ObjectAppearanceTest, AnEventsObjectScriptRunsTheObjectCommandsAndABadOneOnlyWarns) {
    struct Case {
        std::string command;
        std::int32_t operand;
        eng::Vector3 facing;
        std::size_t warnings;
    };
    // Three rows above the actor, so facing it means turning up.
    field.Add(12, 3, 2);
    for (const Case& c : std::vector<Case>{{"FaceDirection", 2, {0, -1, 0}, 0},
                                           {"FaceObject", 12, {0, 1, 0}, 0},
                                           {"FaceDirection", 9, {1, 0, 0}, 1},
                                           {"FaceObject", 99, {1, 0, 0}, 1}}) {
        SCOPED_TRACE(c.command + " " + std::to_string(c.operand));
        auto* manager = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
        manager->SetScriptProvider(&field);
        manager->SetObjectProvider(&field);
        // Facing right is the neutral start. No successful case ends there, so finding it again
        // after a bad operand proves the command turned nothing.
        actor->SetFacing({1, 0}, true);
        // The 3 in the first instruction is the index where the object script begins, counted from
        // 0 over the whole list, so it must change if an instruction is added before it. The
        // doubled braces are literal ones for the formatter.
        const std::string script = fmt::format(R"({{"Instructions": [
            {{"Command": "StartObjectScript", "ContextKind": 1, "Operands": {{"Ints": [0, 40, 3]}}}},
            {{"Command": "RunObjectScripts", "ContextKind": 1, "Operands": {{"Ints": [0]}}}},
            {{"Command": "End", "ContextKind": 1}},
            {{"Command": "{}", "ContextKind": 2, "Operands": {{"Ints": [{}]}}}},
            {{"Command": "ObjectNop", "ContextKind": 2}},
            {{"Command": "End", "ContextKind": 2}}]}})",
                                               c.command, c.operand);
        object_commands_test::EndListener listener;
        ASSERT_TRUE(manager->StartEvent(script, &listener, false));
        // Ten frames are ample for these short scripts, and the limit lets an event that hangs on
        // a frozen object script fail the next check.
        for (int i = 0; i < 10 && manager->IsRunning(); ++i)
            Frames(1);
        EXPECT_FALSE(manager->IsRunning());
        EXPECT_TRUE(listener.ended);
        EXPECT_EQ(listener.errors.size(), c.warnings);
        EXPECT_EQ(actor->GetFacing(), c.facing);
        // Each case makes its own manager, so the old one is removed at once rather than left
        // running beside the next.
        eng::Object::DestroyImmediate(manager->gameObject());
    }
}

}  // namespace

/*
 * Handlers here read a script instruction's operands, find the actor bound to the object context,
 * and act on it at once or hand a deferred action to the event seams' timers. An answer of 0
 * completes the command, while 1 makes it wait and be called again on a later frame. PlayMotion is
 * the one handler that waits; it keeps its progress in the context's work registers, and the rest
 * finish in a single call. The actions themselves come from ObjectCommandCallbacks, so immediate
 * and delayed runs share the same code.
 */
#include <string>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/ActorParameterRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ObjectCommandCallbacks.h"
#include "game/event/interpreter/ObjectScriptCommands.h"
#include "game/event/interpreter/ObjectScriptContext.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/actors/FieldCharacter.h"
#include "game/state/script/ScriptException.h"

// The facing, motion and appearance commands of the object contexts. Work registers of PlayMotion: int 0 and
// int 1 the mode and count read this call, float 0 the duration read this call; int 7 the active mode (0
// counted plays, 1 timed loop, 2 the timed loop's last pass, 3 no waiting), int 6 the plays left (or the loop
// count to wait past), float 3 the active duration, float 2 the timed loop's start.

namespace game {

namespace {

// Int and float registers are separate banks, so number 0 serves both the mode and the duration
// without a clash.
constexpr int kModeRegister = 0;
constexpr int kCountRegister = 1;
constexpr int kDurationRegister = 0;
constexpr int kActiveModeRegister = 7;
constexpr int kPlaysLeftRegister = 6;
constexpr int kActiveDurationRegister = 3;
constexpr int kLoopStartRegister = 2;

// Operands select counted plays, a timed loop or no wait; kLastLoop is entered only from
// kTimedLoop while polling.
constexpr std::int32_t kCountedPlays = 0;
constexpr std::int32_t kTimedLoop = 1;
constexpr std::int32_t kLastLoop = 2;
constexpr std::int32_t kNoWait = 3;

std::int32_t MotionLoopCount(const FieldActor& actor) {
    const auto* visual = dynamic_cast<const FieldActorVisual*>(&actor);
    return visual != nullptr ? visual->GetLoopCount() : 0;
}

// A motion the actor lacks is a warning naming it and the context.
template <class Play>
void PlayWithMotionWarning(const ObjectScriptContext& context, const std::string& name, Play&& play) {
    // Only the missing-motion error is turned into a script warning, and its text is kept at the
    // end of the message. Other exceptions pass through unchanged.
    try {
        play();
    } catch (const eng::KeyNotFoundException& error) {
        throw ScriptWarningException(
            fmt::format("The object has no motion '{}' (context {} / slot {} / object {}): {}", name,
                        context.Index, context.GetSlotNumber(), context.GetObjectId(), error.what()));
    }
}

void PlayForContext(const ObjectScriptContext& context, FieldActor& actor, const MotionRequest& request) {
    PlayWithMotionWarning(context, request.Name,
                          [&] { ObjectCommandCallbacks::PlayRequestedMotion(actor, request); });
}

void PlayDefaultForContext(const ObjectScriptContext& context, FieldActor& actor, const std::string& name) {
    PlayWithMotionWarning(context, name, [&] { ObjectCommandCallbacks::PlayDefaultMotion(actor, name); });
}

// Show (true) or Hide: F0 the fade seconds, F1 the delay.
std::int32_t ShowOrHideCommand(ScriptContext& context, bool show) {
    ObjectScriptContext& object = ObjectScriptCommands::ObjectContext(context);
    const ScriptOperands& operands = object.GetInstructionOperands();
    FieldActor& actor = ObjectScriptCommands::BoundActor(object);
    const auto seconds = static_cast<float>(operands.Float(0));
    const double delay = operands.Float(1);
    // Any delay other than 0, even a negative one, goes to the timer. The actor is resolved before
    // this choice, so a delayed action belongs to the actor bound now, not to one bound later.
    if (delay != 0.0)
        EventCommandSeams::Current().AddTimer(
            delay, ObjectCommandCallbacks::DelayedShowOrHide(actor, show, seconds));
    else
        ObjectScriptCommands::ShowOrHide(show, actor, seconds);
    return 0;
}

// Only a FieldCharacter has the overlay switch. For another actor the command logs a warning and
// completes, whereas SetTone throws a ScriptWarningException in the same case.
std::int32_t SetCompanionOnly(ScriptContext& context, bool only) {
    ObjectScriptContext& object = ObjectScriptCommands::ObjectContext(context);
    auto* character = dynamic_cast<FieldCharacter*>(&ObjectScriptCommands::BoundActor(object));
    if (character == nullptr) {
        Log::Instance().WriteWarning(
            LogLevel::General,
            fmt::format("The object {} is no character: its motions have no companion part to go to alone",
                        object.GetObjectId()));
        return 0;
    }
    if (only)
        character->SetOverlayOnly();
    else
        character->ClearOverlayOnly();
    return 0;
}

}  // namespace

// The operands are read afresh on every call, but motion starts only on the first frame or when a
// counted play is repeated. The waiting state must therefore come from the active registers, which
// are written once the first play has been accepted.
std::int32_t ObjectScriptCommands::PlayMotion(ScriptContext& context) {
    ObjectScriptContext& object = ObjectContext(context);
    return Guard(object, "PlayMotion", [&object]() -> std::int32_t {
        const ScriptOperands& operands = object.GetInstructionOperands();
        FieldActor& actor = BoundActor(object);
        MotionRequest request;
        InvokeWithText(operands.Texts, 0, [&request](const std::string& text) { request.Name = text; });
        // Float 0 is a duration factor, the inverse of the speed: 0.5 gives speed 2, twice as
        // fast. At 0 or below the speed stays 1, and the first-frame test keeps the note about a
        // negative value from being logged on every poll.
        if (!operands.Floats.empty()) {
            const auto period = static_cast<float>(operands.Floats[0]);
            if (period > 0.0f)
                request.Speed = 1.0f / period;
            else if (period < 0.0f && object.IsFirstFrame())
                Log::Instance().Write(
                    LogLevel::General,
                    fmt::format("PlayMotion in slot {} for object {}: a negative period plays "
                                "the motion at its own speed",
                                object.GetSlotNumber(), object.GetObjectId()));
        }
        // 1 sets the mirror flag, 2 clears it, and any other value leaves it empty so that the
        // clip's own setting stands.
        const std::int32_t flag = operands.Int(0);
        if (flag == 1)
            request.Flag = true;
        else if (flag == 2)
            request.Flag = false;

        std::int32_t mode = kCountedPlays;
        // A count of 0 means one play. A negative count asks for an endless loop that the script
        // does not wait for.
        const std::int32_t count = operands.Int(1) == 0 ? 1 : operands.Int(1);
        if (count < 0) {
            request.Loop = 1;
            mode = kNoWait;
        }
        double duration = 0.0;
        // A duration is looked at after the count and overrides it: count -1 with duration 3 is a
        // timed loop of 3 seconds that the script waits for. A negative duration loops without
        // waiting.
        if (operands.Float(1) != 0.0) {
            request.Loop = 1;
            mode = kTimedLoop;
            duration = operands.Float(1);
            if (duration < 0.0)
                mode = kNoWait;
        }
        // These three are rewritten on every call, so the polling below does not rely on them.
        object.SetInt(kModeRegister, mode);
        object.SetInt(kCountRegister, count);
        object.SetFloat(kDurationRegister, duration);

        if (object.IsFirstFrame()) {
            const double delay = operands.Float(2);
            // A delayed motion completes the command at once, whatever count or duration was
            // given. The active registers stay untouched, and the default pose is not shown first.
            if (delay != 0.0) {
                EventCommandSeams::Current().AddTimer(delay,
                                                      ObjectCommandCallbacks::DelayedMotion(actor, request));
                return 0;
            }
            // The operand's pose first: it also ends what a walk left behind, which would otherwise cut the
            // new motion to its last frame as the walk's end is noticed.
            InvokeWithText(operands.Texts, 0, [&object, &actor](const std::string&) {
                PlayDefaultForContext(object, actor, object.GetInstructionOperands().Text(0));
            });
            PlayForContext(object, actor, request);
            // Written after the play call, so a motion that throws leaves the active registers as
            // they were.
            object.SetInt(kActiveModeRegister, mode);
            object.SetInt(kPlaysLeftRegister, count);
            object.SetFloat(kActiveDurationRegister, duration);
            if (mode == kTimedLoop) {
                object.SetFloat(kLoopStartRegister, object.Timing.StartTime);
                return 1;
            }
            return mode == kNoWait ? 0 : 1;
        }

        // From here on the mode fixed on the first frame decides, not the one just worked out from
        // the operands.
        switch (object.GetInt(kActiveModeRegister)) {
            case kCountedPlays: {
                if (actor.IsMotionPlaying())
                    return 1;
                // The first frame has already played once, so the register counts that play too.
                // With count 3 the polls find 3 and replay, find 2 and replay, then find 1 and
                // complete: three plays in all.
                const std::int32_t left = object.GetInt(kPlaysLeftRegister);
                object.SetInt(kPlaysLeftRegister, left - 1);
                if (left < 2)
                    return 0;
                PlayForContext(object, actor, request);
                return 1;
            }
            case kTimedLoop:
                // Once the duration is over the loop is not cut short. The current loop count is
                // stored and the command waits for it to change, so a 0.75 second loop with
                // duration 2 ends near 2.25 seconds, at the end of its third pass.
                if (object.Timing.StartTime - object.GetFloat(kLoopStartRegister) >=
                    object.GetFloat(kActiveDurationRegister)) {
                    object.SetInt(kActiveModeRegister, kLastLoop);
                    object.SetInt(kPlaysLeftRegister, MotionLoopCount(actor));
                }
                return 1;
            case kLastLoop:
                return MotionLoopCount(actor) == object.GetInt(kPlaysLeftRegister) ? 1 : 0;
            default:
                return 1;
        }
    });
}

std::int32_t ObjectScriptCommands::ChangeMotion(ScriptContext& context) {
    ObjectScriptContext& object = ObjectContext(context);
    return Guard(object, "ChangeMotion", [&object]() -> std::int32_t {
        const ScriptOperands& operands = object.GetInstructionOperands();
        // Without a text operand the name is empty, and the callback then does nothing.
        const std::string name = operands.Texts.empty() ? std::string() : operands.Texts[0];
        ObjectCommandCallbacks::ChangeMotion(BoundActor(object), name, static_cast<float>(operands.Float(0)));
        return 0;
    });
}

std::int32_t ObjectScriptCommands::FaceDirection(ScriptContext& context) {
    ObjectScriptContext& object = ObjectContext(context);
    return Guard(object, "FaceDirection", [&object]() -> std::int32_t {
        // A step down is (0, 1) in tiles and becomes the facing (0, -1).
        const eng::Vector3 step = GetDirectionVector(object.GetInstructionOperands().Int(0));
        // The facing's y points up, the tile step's down.
        BoundActor(object).SetFacing(eng::Vector2{step.x, -step.y}, true);
        return 0;
    });
}

// Runs outside Guard, unlike FaceDirection, so an error from finding either object reaches the
// caller directly.
std::int32_t ObjectScriptCommands::FaceObject(ScriptContext& context) {
    ObjectScriptContext& object = ObjectContext(context);
    FieldActor& actor = BoundActor(object);
    actor.FaceTowards(GetFieldObject(object.GetInstructionOperands().Int(0)));
    return 0;
}

std::int32_t ObjectScriptCommands::Show(ScriptContext& context) {
    return ShowOrHideCommand(context, true);
}

std::int32_t ObjectScriptCommands::Hide(ScriptContext& context) {
    return ShowOrHideCommand(context, false);
}

std::int32_t ObjectScriptCommands::AdjustLevel(ScriptContext& context) {
    ObjectScriptContext& object = ObjectContext(context);
    const ScriptOperands& operands = object.GetInstructionOperands();
    // The level is worked out now and stored in the action. A delayed change therefore applies the
    // base level as it was when the command ran, not as it is when the timer fires.
    const float base = ServiceHub::Instance().GetSideHook<ActorParameterRule>().GetBaseShadeLevel();
    const float level = ObjectCommandCallbacks::ShadeLevel(base, static_cast<float>(operands.Float(0)));
    std::function<void()> action = ObjectCommandCallbacks::SetLevel(BoundActor(object), level);
    const double delay = operands.Float(1);
    // Only a delay above 0 is deferred; a negative one acts at once, unlike in ShowOrHideCommand.
    if (delay > 0.0)
        EventCommandSeams::Current().AddTimer(delay, std::move(action));
    else
        action();
    return 0;
}

// Completes in one call without touching the context, so the script moves straight on.
std::int32_t ObjectScriptCommands::Nop(ScriptContext& /*context*/) {
    return 0;
}

std::int32_t ObjectScriptCommands::SetTone(ScriptContext& context) {
    ObjectScriptContext& object = ObjectContext(context);
    const ScriptOperands& operands = object.GetInstructionOperands();
    auto* character = dynamic_cast<FieldCharacter*>(&BoundActor(object));
    if (character == nullptr)
        throw ScriptWarningException(
            fmt::format("The object {} is no character: it has no tone to set", object.GetObjectId()));
    // Built before the delay is looked at, so both branches run the same action. Int 0 chooses the
    // tone: 0 is full, any other value reduced.
    std::function<void()> tone = ObjectCommandCallbacks::DelayedTone(*character, operands.Int(0) != 0);
    const double delay = operands.Float(0);
    if (delay != 0.0)
        EventCommandSeams::Current().AddTimer(delay, std::move(tone));
    else
        tone();
    return 0;
}

std::int32_t ObjectScriptCommands::SetCompanionOnlyMotion(ScriptContext& context) {
    return SetCompanionOnly(context, true);
}

std::int32_t ObjectScriptCommands::ClearCompanionOnlyMotion(ScriptContext& context) {
    return SetCompanionOnly(context, false);
}

}  // namespace game

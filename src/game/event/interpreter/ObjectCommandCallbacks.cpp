/*
 * Carries out motion, visibility, level and tone changes on actors for the object script commands.
 * Motion calls first test whether the actor is a FieldActorVisual, because only that type offers
 * poses, duration factors and a mirror flag. The functions returning std::function capture their
 * values when created and look the actor up again when run, so a command may call the result at
 * once or leave it to a timer.
 */
#include "game/event/interpreter/ObjectCommandCallbacks.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/core/sprites/SpriteClipAnimator.h"
#include "game/event/interpreter/ObjectScriptCommands.h"
#include "game/event/interpreter/ObjectScriptContext.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/actors/FieldCharacter.h"

namespace game {

void ObjectCommandCallbacks::PlayRequestedMotion(FieldActor& actor, const MotionRequest& request) {
    auto* visual = dynamic_cast<FieldActorVisual*>(&actor);
    if (visual == nullptr) {
        actor.PlayMotion(request.Name, request.Loop == 1, request.Speed);
        return;
    }
    // Turns the speed back into a duration factor, so speed 2 gives 0.5. A speed of 0 or below
    // gives 1, which also avoids dividing by zero.
    const float factor = request.Speed > 0.0f ? 1.0f / request.Speed : 1.0f;
    visual->PlayMotion(request.Name, request.Loop == 1 ? 1 : 0, factor, std::nullopt, nullptr);
    // An empty flag leaves the player's flip untouched, and a visual may have no player to set it
    // on.
    if (request.Flag)
        if (SpriteClipAnimator* player = visual->GetMotionPlayer())
            player->flip = *request.Flag;
}

// The request is moved into the closure, so it outlives the command call that built it.
std::function<void()> ObjectCommandCallbacks::DelayedMotion(FieldActor& actor, MotionRequest request) {
    return [target = eng::Ref<FieldActor>(&actor), request = std::move(request)] {
        if (FieldActor* live = target.get())
            PlayRequestedMotion(*live, request);
    };
}

void ObjectCommandCallbacks::ChangeMotion(FieldActor& actor, const std::string& name, float time) {
    if (name.empty())
        return;
    // An actor that is not visual is skipped silently, so a script may name a pose for it without
    // an error.
    if (auto* visual = dynamic_cast<FieldActorVisual*>(&actor))
        visual->ShowMotionPose(name, time);
}

void ObjectCommandCallbacks::PlayDefaultMotion(FieldActor& actor, const std::string& name) {
    ChangeMotion(actor, name, -1.0f);
}

void ObjectCommandCallbacks::PlayMotionOnce(FieldActor& actor, const std::string& name) {
    if (name.empty())
        return;
    // Speed is left unset on both paths, unlike in PlayRequestedMotion, which always passes one.
    if (auto* visual = dynamic_cast<FieldActorVisual*>(&actor))
        visual->PlayMotion(name, 0, std::nullopt, std::nullopt, nullptr);
    else
        actor.PlayMotion(name, false, std::nullopt);
}

void ObjectCommandCallbacks::PlayGuardedDefaultMotion(const ObjectScriptContext& context,
                                                      const std::string& name) {
    // The actor is looked up inside the try, so a missing binding is caught along with a failure
    // in the motion.
    try {
        PlayDefaultMotion(ObjectScriptCommands::BoundActor(context), name);
    } catch (const eng::NullReferenceException& error) {
        eng::Debug::LogWarning(
            fmt::format("The placed object's motion '{}' could not play: {}", name, error.what()));
    }
}

// Int register 2 must already hold the layer code; JumpToTile writes it on its first frame and
// calls this when landing on a lower layer.
void ObjectCommandCallbacks::SnapToTile(const ObjectScriptContext& context, const eng::Vector3& position) {
    eng::Vector3 tile = ObjectScriptCommands::WorldToTile(position);
    ObjectScriptCommands::PlaceOnTile(ObjectScriptCommands::BoundActor(context), tile, context.GetInt(2));
}

std::function<void()> ObjectCommandCallbacks::DelayedShowOrHide(FieldActor& actor, bool show, float seconds) {
    return [target = eng::Ref<FieldActor>(&actor), show, seconds] {
        if (FieldActor* live = target.get())
            ObjectScriptCommands::ShowOrHide(show, *live, seconds);
    };
}

// With base 0.6, a change of -0.5 gives 0.3 and 0.25 gives 0.7, while exactly 0.5 gives 0.6. A
// base between 0 and 1 keeps the result in that range.
float ObjectCommandCallbacks::ShadeLevel(float base, float change) {
    float delta = 0.0f;
    if (change == 0.5f)
        delta = 0.0f;
    else if (change < 0.0f)
        delta = std::max(-1.0f, change) * base;
    else
        delta = std::min(1.0f, change) * (1.0f - base);
    return base + delta;
}

std::function<void()> ObjectCommandCallbacks::SetLevel(FieldActor& actor, float level) {
    return [target = eng::Ref<FieldActor>(&actor), level] {
        if (FieldActor* live = target.get())
            live->SetParameter(level, false);
    };
}

std::function<void()> ObjectCommandCallbacks::DelayedTone(FieldCharacter& actor, bool reduced) {
    return [target = eng::Ref<FieldCharacter>(&actor), reduced] {
        // Looked up when the action runs, not when it is made, since the character may be gone by
        // then.
        FieldCharacter* live = target.get();
        if (live == nullptr)
            return;
        if (reduced)
            live->ApplyReducedTone();
        else
            live->ApplyFullTone();
    };
}

}  // namespace game

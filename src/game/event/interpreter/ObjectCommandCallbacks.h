#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/math/Vector.h"

namespace game {

class FieldActor;
class FieldCharacter;
class ObjectScriptContext;

// The motion a PlayMotion call asks for, made afresh on every call from its operands: the name (empty:
// none), whether it loops (1) or plays a counted pass (0), its playback speed (2 plays twice as fast) and
// its mirror flag (none: the clip's own).
struct MotionRequest {
    std::string Name;
    std::int32_t Loop = 0;
    float Speed = 1.0f;
    std::optional<bool> Flag;
};

// What the object commands do at once or hand to the event manager's timers: each deferred action holds an
// engine reference to its actor, taken when the command ran, and does nothing when the actor was destroyed
// in between (a map change); it never reads the context. The actions run at once read the context.
class ObjectCommandCallbacks {
public:
    ObjectCommandCallbacks() = delete;

    // The request's motion on the actor: on a visual actor FieldActorVisual::PlayMotion with mode 1 (loop) or
    // 0 (once) and the duration factor 1 / speed, then the mirror flag when one is given; on another actor
    // the base's motion request. A motion the actor lacks is a KeyNotFoundException, an actor without its
    // motions a NullReferenceException.
    static void PlayRequestedMotion(FieldActor& actor, const MotionRequest& request);
    // The request's motion on the actor when the timer fires.
    static std::function<void()> DelayedMotion(FieldActor& actor, MotionRequest request);
    // The named motion's pose at the time (below 0: its end) on a visual actor; nothing for the empty name or
    // another actor.
    static void ChangeMotion(FieldActor& actor, const std::string& name, float time);
    // The default motion of a jump without duration, and of the operand of a placement: ChangeMotion at -1.
    static void PlayDefaultMotion(FieldActor& actor, const std::string& name);
    // The jump motion of a jump with a duration: the named motion once; nothing for the empty name.
    static void PlayMotionOnce(FieldActor& actor, const std::string& name);
    // PlayDefaultMotion on the context's bound actor, where a null reference (no actor, or one raised by the
    // motion) only writes a warning line: the command goes on. Any other error passes through.
    static void PlayGuardedDefaultMotion(const ObjectScriptContext& context, const std::string& name);
    // The context's bound actor put on the tile under the position with the layer code of int register 2
    // (the target layer code a jump keeps there).
    static void SnapToTile(const ObjectScriptContext& context, const eng::Vector3& position);
    // Shows (fading in) or hides (fading out) the actor over the seconds when the timer fires.
    static std::function<void()> DelayedShowOrHide(FieldActor& actor, bool show, float seconds);
    // base + the change's share: 0.5 exactly keeps the base, a negative change moves towards 0 (reached at
    // -1), a positive one towards 1 (reached at 1); changes beyond -1 and 1 count as those.
    static float ShadeLevel(float base, float change);
    // The actor's level (its parameter, not applied by the map) set to the value.
    static std::function<void()> SetLevel(FieldActor& actor, float level);
    // The character's reduced (or full) tone.
    static std::function<void()> DelayedTone(FieldCharacter& actor, bool reduced);
};

}  // namespace game

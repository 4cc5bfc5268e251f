#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "game/field/actors/FieldActorHandle.h"
#include "game/ui/managers/IFacingSource.h"

namespace eng {
class Material;
class Renderer;
}  // namespace eng

namespace game {

class FieldActorCopy;
struct FieldGraphic;
class FieldObjectData;
class SpriteSetting;
class SpriteSwitcher;

// The base of everything that stands and moves on a field map. An actor moves in straight steps from one
// point to the next, each step lasting a time that comes from a speed kind, its position interpolated and
// snapped to whole units every frame; a queue of path points feeds the steps one after another. It also
// owns the four-way facing, the wrap of positions on looping maps, the permission hook that may refuse a
// step, and the show and hide fades. One tile is 16 units; y grows upwards; steps move x and y only.
//
// The operations its visual and character classes give a body (motions, hit selection, named values, the
// jump and its view flag, the hold flag) answer the least here: they come with those classes.
class FieldActor : public eng::MonoBehaviour, public IFacingSource {
public:
    using Path = std::vector<eng::Vector3>;
    using Listener = std::function<void(FieldActor&)>;
    using MaterialAction = std::function<void(eng::Material*, std::int32_t)>;

    // --- placement ---
    // Puts the actor at the position on the engine layer, facing the direction flags, at rest with no path;
    // forgets the remembered active states and sets the body height.
    virtual void Place(const eng::Vector3& position, std::int32_t layer, std::int32_t directionBits);
    // Placed where the other stands, on its layer kind, facing its four-way facing; takes its visual offset.
    void CopyPlacementFrom(const FieldActor& other);
    // Takes the other's world position and visual offset.
    virtual void CopyPositionFrom(const FieldActor& other);
    // Called once by the map builder's factories on the actor they have just made; the base does nothing.
    virtual void OnCreated() {}
    // The map data of the actor, handed over before its set-up.
    virtual void SetEntityData(std::shared_ptr<FieldObjectData> record) { entityRecord_ = std::move(record); }
    const std::shared_ptr<FieldObjectData>& GetEntityData() const { return entityRecord_; }
    // The object's size in pixels as its map data gives it; 16 x 16 for an actor that reads none.
    virtual eng::Vector2 GetObjectSize() const { return {16.0f, 16.0f}; }
    // Puts the body at the rules' body height (nothing without a body).
    void ApplyBodyHeight();
    float GetBodyHeight() const;
    // A copy of the body (as it was set up, not its run-time state) under the parent; with keepWorldPosition
    // it stands at the body's world x and y (z 0). Null, and nothing made, without a body or a parent.
    eng::GameObject* CloneBodyInto(eng::GameObject* parent, bool keepWorldPosition) const;
    // The component whose transform is the actor's visual; none in the base.
    virtual eng::Component* GetVisual() const { return nullptr; }
    // Whether the component's game object is active; false for none.
    static bool IsObjectActive(const eng::Component* component);
    // Re-parents the actor's visual under the holder's view root (world position not kept), and back.
    static void AttachVisualTo(FieldActor& holder, FieldActor& actor);
    static void RestoreVisualParent(FieldActor& actor);
    // Whether this actor lets the mover through in the direction; the base blocks.
    virtual bool LetsPass(const FieldActor& /*mover*/, const eng::Vector2& /*direction*/) const {
        return false;
    }
    // Whether this actor's trigger collider still blocks (the actors of solid map entities); the base's
    // does not.
    virtual bool BlocksAsTrigger() const { return false; }
    // Transports pass every collision shape.
    virtual bool IsTransport() const { return false; }
    // A contact value; the base ignores it.
    virtual void OnContact(std::int32_t /*value*/) {}
    // The world x and y the map view and the cameras watch; the base adds no offset.
    virtual eng::Vector2 GetReferencePosition() const;
    eng::Vector2 GetReferenceOffset() const;
    const eng::Vector3& GetExtraPoint() const { return extraPoint_; }
    void SetExtraPoint(const eng::Vector3& point) { extraPoint_ = point; }
    static std::string GetDefaultMotionName() { return std::string(); }
    // The drawing rank of the actor's kind among the map's small actors (anchored actors 10, parts actors
    // 42); 0 for the base.
    virtual std::int32_t GetSortValue() const { return 0; }
    std::int32_t GetMode() const { return mode_; }
    void SetMode(std::int32_t value) { mode_ = value; }
    virtual void ResetMode() { mode_ = 1; }

    // --- movement ---
    // Follows the points (the actor keeps and consumes this very list): nothing while stepping or for no
    // points; leading points the actor already stands on (wrapped) are dropped; then one step to the first.
    void MoveAlongPath(std::shared_ptr<Path> points, std::optional<std::int32_t> speedKind,
                       const std::string& motionName, bool loopMotion);
    // One step to the target (which the wrap of a looping map may shift); a duration of 0 takes the speed
    // kind's. Nothing while stepping. A refused or empty step only turns the actor towards the target.
    virtual void MoveTo(eng::Vector3& target, std::optional<std::int32_t> speedKind,
                        const std::string& motionName, bool loopMotion,
                        std::optional<eng::Vector2> stepVector, float duration);
    // The actor's draw state while the player steers it: 0 walks, 1 runs (an actor with no run of its own
    // ignores it).
    static void SetDrawState(FieldActor& actor, std::int32_t state) { actor.ApplyDrawState(state); }
    virtual void ApplyDrawState(std::int32_t /*state*/) {}
    // Where the step really goes; the base goes to the target.
    virtual eng::Vector3 ResolveStepTarget(const eng::Vector3& from, const eng::Vector3& target);
    virtual void OnStepFinished(FieldActor& actor);
    virtual void OnPositionChanged();
    // The per-frame step: advances the running step (or starts the next queued one) and the fade.
    void Update() override;
    // With stopStep the running step ends where the actor stands; the path is emptied.
    virtual void ClearPath(bool stopStep);
    virtual void SetWrapRect(const eng::Rect& rect) { wrapRect_ = rect; }
    virtual void Pause() { paused_ = true; }
    virtual void Resume() { paused_ = false; }

    // Whether the actor waits out a pause of its own that the field must not interrupt (not a step: a
    // request during a step is parked, not refused); none in the base.
    virtual bool IsBusy() const { return false; }
    bool IsStepping() const { return stepDuration_ > 0.0f; }
    // Set when the field event host runs an object routine with this actor.
    void MarkInRoutine() { inRoutine_ = true; }
    // The object routine that marked the actor clears the flag when it ends.
    void ClearInRoutine() { inRoutine_ = false; }
    bool IsInRoutine() const { return inRoutine_; }
    // The hidden flag alone (the target of an object swap): the actor stays active until it is hidden.
    void MarkHidden() { markedHidden_ = true; }
    bool IsMarkedHidden() const { return markedHidden_; }
    bool IsMoving() const { return IsStepping() || (path_ != nullptr && !path_->empty()); }
    // Whether the latest step request was refused: the actor stands, turned towards the step, and a queued
    // path is asked again every frame. Cleared by an accepted step and by a placement.
    bool IsStepRefused() const { return stepRefused_; }
    // Whether another actor refused that step (so it may move out of the way); never in the base.
    virtual bool IsStepRefusedByActor() const { return false; }
    bool HasQueuedPath() const { return path_ != nullptr && !path_->empty(); }
    // Elapsed over duration of the running step; 0 at rest.
    float GetStepProgress() const;
    void SetStepProgress(float fraction) { stepElapsed_ = fraction * stepDuration_; }
    float GetStepDuration() const { return stepDuration_; }
    const eng::Vector3& GetStepFrom() const { return stepFrom_; }
    const eng::Vector3& GetStepTo() const { return stepTo_; }
    // A number that changes whenever where the actor steps to, or whether it steps, may have changed (no two
    // changes of any actors share one), and the one the latest such change of any actor took: a cache of
    // where actors stand or go is up to date while both this and the transforms' epoch have not moved.
    std::uint64_t GetStepStamp() const { return stepStamp_; }
    static std::uint64_t StepEpoch() { return stepEpoch_; }
    float GetSpeedScale() const { return speedScale_; }
    void SetSpeedScale(float value) { speedScale_ = value; }
    const std::shared_ptr<Path>& GetPath() const { return path_; }
    bool IsPaused() const { return paused_; }
    bool GetCollisionEnabled() const { return collisionEnabled_; }
    void SetCollisionEnabled(bool value) { collisionEnabled_ = value; }
    bool ToggleCollision() { return collisionEnabled_ = !collisionEnabled_; }
    // Asked before every step while collisions are on; false refuses it.
    std::function<bool(FieldActor&, const eng::Vector3&)> stepPermission;
    std::function<void(FieldActor&)> positionChanged;
    // Called when a step is accepted (the actor has begun moving to GetStepTo).
    std::function<void(FieldActor&)> stepStarted;
    // The arming counter of the armed object that guards the actor (none when nothing guards it).
    std::function<std::int32_t()> armingCounter;

    // --- facing ---
    // A zero direction changes nothing; otherwise the most recent direction and the four-way facing.
    virtual void SetFacing(const eng::Vector2& direction, bool showPose);
    // The unit direction of the vector's x when x is not 0, else of its y ((0, 0) stays (0, 0)).
    static eng::Vector2 ToFourWay(const eng::Vector2& v);
    // The four-way facing (z 0): exactly one axis at 1 or -1, or zero.
    eng::Vector3 GetFacing() const override;
    // The sign (-1, 0, 1) of each axis of the most recent direction.
    eng::Vector2 GetRecentDirection() const;
    // Turns towards the object, across a looping map's seam when that is shorter.
    void FaceTowards(const eng::GameObject& target);

    // --- fades ---
    // With a duration: fades from 0 to 1 over it; with 0: shown at once. Shows the game object.
    virtual void FadeIn(float duration);
    // With a duration: fades from 1 to 0 over it, then hides the game object; with 0: hidden at once.
    virtual void FadeOut(float duration);
    // Advances a running fade; the end is taken one frame after the progress first passed 1.
    void UpdateFade();
    float GetFadeValue() const { return fadeValue_; }
    std::int32_t GetFadeState() const { return fadeState_; }
    // Ends a running fade at once: its end action runs (a fade-out also hides the object); the value stays.
    void CancelFade();
    void RunFadeOutAction();
    void SetFadeActions(std::function<void()> onFadeIn, std::function<void()> onFadeOut) {
        fadeInAction_ = std::move(onFadeIn);
        fadeOutAction_ = std::move(onFadeOut);
    }
    void SetFadeListener(IFieldFadeListener* listener) { fadeListener_ = listener; }
    IFieldFadeListener* GetFadeListener() const { return fadeListener_; }
    // The alpha of the effect companion's renderer material.
    virtual void ApplyAlpha(float alpha);
    // Replaces the alpha of the main colour of the renderer's material; nothing for no renderer.
    static void SetRendererAlpha(eng::Renderer* renderer, float alpha);
    // The alpha of the colour of the actor's renderer material; the base actor's is its fade value.
    virtual float GetMaterialAlpha() const { return fadeValue_; }
    // The action with each material the actor draws with and its layer (the effect companion's in the base).
    virtual void ForEachMaterial(const MaterialAction& action);

    // --- colour effect ---
    // Turns the effect colour on (black, opaque) or off over the duration; 0 does nothing.
    virtual void StartColorEffect(bool turnOn, float duration);
    virtual void UpdateColorEffect();
    // Writes the effect colour into the renderer's material: the alpha is the forced value (1 or 0) when
    // given, else the progress (reversed while turning off).
    void ApplyColorEffect(eng::Renderer* renderer, std::optional<bool> forced) const;
    bool IsColorEffectActive() const { return effectActive_; }
    // The actor's colour faded to the colour over the seconds (0: at once). The map layer renderer fades its
    // layers' colour; the other actors keep theirs.
    virtual void FadeColor(const eng::Color& /*colour*/, float /*seconds*/) {}

    // --- remembered active states ---
    // Records, under the bit (mod 32), whether the object is active itself.
    void RememberActive(std::int32_t bit);
    // With a recorded bit: shows or hides at once as recorded when `apply`, then forgets the bit.
    void RestoreActive(std::int32_t bit, bool apply);
    // Shows the effect on the effect companion.
    void SetEffect(SpriteSetting* effect);

    // --- listeners ---
    // Told (with the actor) when a step ends. A listener already added is not added again.
    void AddListener(const std::shared_ptr<Listener>& listener);
    void RemoveListener(const std::shared_ptr<Listener>& listener);
    void ClearListeners() { listeners_.clear(); }

    // Drops the hooks and the listeners.
    virtual void Release();

    // --- switches ---
    // A switch object whose map flag is on is activated (and stays so for the map's life).
    virtual void SetActivated() { activated_ = true; }
    bool IsActivated() const { return activated_; }

    // --- field graphics ---
    // While the visual is busy the graphic waits as the pending one and is shown when the visual becomes
    // free; otherwise the motion is reset and the graphic played at once.
    void ApplyGraphic(std::shared_ptr<const FieldGraphic> graphic);
    // Clearing the busy flag shows a pending graphic.
    void SetVisualBusy(bool busy);
    bool IsVisualBusy() const { return visualBusy_; }
    void SetPendingGraphic(std::shared_ptr<const FieldGraphic> graphic) {
        pendingGraphic_ = std::move(graphic);
    }
    // The graphic the actor shows (none before the first) and the one waiting for the visual.
    const std::shared_ptr<const FieldGraphic>& GetGraphic() const { return graphic_; }
    const std::shared_ptr<const FieldGraphic>& GetPendingGraphic() const { return pendingGraphic_; }
    // Resets the running motion; nothing in the base.
    virtual void ResetMotion() {}
    // Shows the graphic from now on (the base keeps it).
    virtual void PlayGraphic(std::shared_ptr<const FieldGraphic> graphic) { graphic_ = std::move(graphic); }
    // The appearance a re-skin gives: a colour and the graphic of the second character object (none for
    // none).
    void SetAppearance(const eng::Color& colour, std::shared_ptr<const FieldGraphic> second) {
        appearanceColour_ = colour;
        appearanceSource_ = std::move(second);
    }
    const eng::Color& GetAppearanceColour() const { return appearanceColour_; }
    const std::shared_ptr<const FieldGraphic>& GetAppearanceSource() const { return appearanceSource_; }
    // The height layer the actor stands on as an index (layer - 9), given when it changes layer.
    void SetLayerIndex(std::int32_t index) { layerIndex_ = index; }
    std::int32_t GetLayerIndex() const { return layerIndex_; }
    // The two values the layer materials are given with (ApplyActorLayerMaterials); answers whether they
    // changed.
    bool SetLayerValues(std::int32_t a, std::int32_t b) {
        const bool changed = layerValues_ != std::pair<std::int32_t, std::int32_t>{a, b};
        layerValues_ = {a, b};
        return changed;
    }
    const std::pair<std::int32_t, std::int32_t>& GetLayerValues() const { return layerValues_; }
    // --- an area's interactive object ---
    // The object is used with the value (kept as its pending value); answers true.
    virtual bool UseWith(std::int32_t value) {
        useValue_ = value;
        return true;
    }
    std::int32_t GetUseValue() const { return useValue_; }
    // --- the map's actor parameter ---
    // The float the current map gives its field actors (through the service hub's actor-parameter rule) and
    // whether it was handed over to be applied; an actor class that draws by it overrides this. The base
    // keeps both (0 and false before the first call).
    virtual void SetParameter(float value, bool apply) {
        parameter_ = value;
        parameterApplied_ = apply;
    }
    float GetParameter() const { return parameter_; }
    bool IsParameterApplied() const { return parameterApplied_; }
    // The object the player holds (none: nothing held, its indicator hidden).
    void SetHeldObject(FieldActor* object) { heldObject_ = object; }
    FieldActor* GetHeldObject() const { return heldObject_.get(); }

    // --- operations its visual and character classes give a body ---
    // Starts a named motion; the base has no motions.
    virtual void PlayMotion(const std::string& /*name*/, std::optional<bool> /*loop*/,
                            std::optional<float> /*speed*/) {}
    virtual bool IsMotionPlaying() const { return false; }
    // The motion of the facing (the empty name: the base has none).
    virtual std::string GetMotionNameForFacing(const eng::Vector2& /*facing*/) const { return std::string(); }
    // Hands a named value to the actor; the base keeps none.
    virtual void SetNamedValue(const std::string& /*name*/, float /*value*/) {}
    // The hit of a 2-D ray cast at the actor's position that counts for it: the first whose collider is not
    // the actor's own; none when there is none.
    virtual eng::RaycastHit2D SelectHit(const std::vector<eng::RaycastHit2D>& hits) const;
    // A jump to the target over the duration: the base makes it one step of that duration.
    virtual void JumpTo(const eng::Vector3& target, float duration, const std::string& motionName);
    // The flag of the actor's view that a jump sets while it runs.
    virtual void SetJumpViewFlag(bool value) { jumpViewFlag_ = value; }
    bool GetJumpViewFlag() const { return jumpViewFlag_; }
    // Set while an event controls the actor; the base works it out as clear.
    bool IsHeld() const { return held_; }
    void SetHeld(bool value) { held_ = value; }
    virtual void RefreshHeld() { held_ = false; }
    // The effect companion keeps its local x and y and is put just in front of the actor: local z
    // -(the actor's local z) - 1 (FieldActorCompanion.cpp). Nothing without a companion.
    void SyncCompanionDepth();
    // The visual's offset: the local position of the view root (kept here when there is none).
    void SetVisualOffset(const eng::Vector3& offset);
    eng::Vector3 GetVisualOffset() const;
    // A callback run with the actor at the end of each of its per-frame updates; none to remove it.
    void SetFrameCallback(Listener callback) { frameCallback_ = std::move(callback); }
    bool HasFrameCallback() const { return static_cast<bool>(frameCallback_); }
    // The route option flag tile routes are built with.
    bool routeFlag = false;

    // --- what a movement behaviour gives the actor it drives, and asks of it ---
    using BlockedCallback = std::function<void(FieldActor& other, const eng::Vector3& position)>;
    using StepTimeSource = std::function<float(std::optional<std::int32_t> speedLevel)>;
    // Told, with the other actor and where this one stands, when another actor stands in the way of a step
    // (the character classes report it; the base collides with nothing).
    BlockedCallback blockedCallback;
    // The field's event callback the move manager hands every actor it drives; the actor keeps it.
    Listener eventCallback;
    // Whether the actor accepts facing changes while a behaviour pauses it (its pending facing).
    bool turnFlag = true;
    // Lets go of what a behaviour gave the actor: the blocked report, marking time and, for a party actor,
    // the waiting flag and the step-time source.
    virtual void ReleaseBehaviour();
    // Turns the actor back to the facing it was last placed with, showing that pose.
    void RestorePose();
    // Marking time: while it is on the actor's visual keeps its walk going where the actor stands.
    virtual void SetIdleStepping(bool on) { idleStepping_ = on; }
    bool IsIdleStepping() const { return idleStepping_; }
    // Plays the walking motion towards the direction at the speed level's pace; the base has no motions.
    virtual void PlayWalkMotion(const eng::Vector2& /*direction*/, std::int32_t /*speedLevel*/) {}
    // The speed level the queued points are walked at.
    void SetSpeedLevel(std::int32_t level) { speedKind_ = level; }
    std::optional<std::int32_t> GetSpeedLevel() const { return speedKind_; }
    // How long the leader takes for a step at the speed level: the level's time at the leader's speed
    // factor, longer by the square root of 2 while the leader's own step is diagonal.
    static float GetStepTime(const FieldActor& leader, std::optional<std::int32_t> speedLevel);

    // --- the party role (the player and the companions that walk with it) ---
    void SetPartyRole(bool on) { partyRole_ = on; }
    bool IsPartyActor() const { return partyRole_; }
    // Set while a companion waits before it follows again.
    void SetWaiting(bool on) { waiting_ = on; }
    bool IsWaiting() const { return waiting_; }
    // Where a party actor's steps take their duration from (the leader's pace); none: its own speed level.
    void SetStepTimeSource(StepTimeSource source) { stepTimeSource_ = std::move(source); }
    bool HasStepTimeSource() const { return static_cast<bool>(stepTimeSource_); }
    // While stepping, the step takes the leader's step time at this actor's speed level, its fraction done
    // kept; then the leader's speed factor is taken.
    void RetimeStep(const FieldActor& leader);

    // --- the field's contacts and looks ---
    // The actor touches the player (a contact while it moves diagonally past it). Nothing is described of
    // what a contact does beyond its name: the base does nothing.
    virtual void ContactPlayer(FieldActor& /*player*/) {}
    // Whether the actor's step ends on an area object; a character shows it in its materials.
    virtual void SetOnAreaObject(bool on) { onAreaObject_ = on; }
    bool IsOnAreaObject() const { return onAreaObject_; }
    // Every renderer on the actor's own game object switched on or off.
    void SetRendererEnabled(bool enabled);
    // The area the actor is in, as the area entry tells the player: its kind and whether it is away from
    // the on-foot area; then the area's movement set-up, with the kind and the value of the area's setting
    // (none without one). The base keeps them; the actor's classes read them.
    void SetAreaKind(std::int32_t kind, bool awayFromFoot) {
        areaKind_ = kind;
        awayFromFoot_ = awayFromFoot;
    }
    void SetUpAreaMovement(std::int32_t kind, std::optional<float> value) {
        movementKind_ = kind;
        movementValue_ = value;
    }
    std::int32_t GetAreaKind() const { return areaKind_; }
    bool IsAwayFromFoot() const { return awayFromFoot_; }
    std::int32_t GetMovementKind() const { return movementKind_; }
    std::optional<float> GetMovementValue() const { return movementValue_; }

    // The transform that holds the actor's visual; its local position is the visual's offset.
    eng::Ref<eng::Transform> viewRoot;
    // Where the visual hung before another actor took it (AttachVisualTo); RestoreVisualParent puts it back
    // there.
    eng::Ref<eng::Transform> visualHome;
    // The body transform, put at the body height.
    eng::Ref<eng::Transform> body;
    // The companion that shows effect sprites; its renderer's material carries the actor's alpha.
    eng::Ref<SpriteSwitcher> effectCompanion;
    // The copies of the actor's sprites that subclasses keep in step with the body (none by default).
    eng::Ref<FieldActorCopy> actorCopy;
    // Through which the event-trigger checks see this actor (subclasses make it); detached by Release.
    std::shared_ptr<FieldActorHandle> triggerHandle;

    // The property of the effect shader's colour and of the main colour.
    static int EffectColorId();
    static int MainColorId();

protected:
    FieldActor() = default;
    // Every change of the step's target or duration is followed by this.
    void NoteStepChanged() { stepStamp_ = ++stepEpoch_; }

    eng::Vector3 frameStartPosition_{};
    eng::Vector3 recentDirection_{};
    eng::Vector2 facing_{0.0f, 0.0f};
    eng::Vector3 stepFrom_{};
    eng::Vector3 stepTo_{};
    float stepDuration_ = 0.0f;
    std::uint64_t stepStamp_ = ++stepEpoch_;
    inline static std::uint64_t stepEpoch_ = 0;
    bool inRoutine_ = false;
    bool markedHidden_ = false;
    float stepElapsed_ = 0.0f;
    std::optional<std::int32_t> speedKind_ = 0;
    std::string motionName_;
    std::shared_ptr<Path> path_ = std::make_shared<Path>();
    bool moving_ = false;
    bool paused_ = false;
    bool stepRefused_ = false;
    eng::Rect wrapRect_{};
    float speedScale_ = 1.0f;
    bool loopMotion_ = false;
    bool collisionEnabled_ = true;
    std::function<void()> fadeOutAction_;
    std::function<void()> fadeInAction_;
    float fadeDuration_ = 0.0f;
    float fadeValue_ = 0.0f;
    float fadeStartTime_ = 0.0f;
    float fadeProgress_ = 0.0f;
    std::int32_t fadeState_ = 0;
    eng::Color effectColor_{0.0f, 0.0f, 0.0f, 0.0f};
    bool effectActive_ = false;

private:
    std::shared_ptr<const FieldGraphic> graphic_;
    std::shared_ptr<const FieldGraphic> pendingGraphic_;
    eng::Color appearanceColour_{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<const FieldGraphic> appearanceSource_;
    std::int32_t layerIndex_ = 0;
    std::pair<std::int32_t, std::int32_t> layerValues_{0, 0};
    std::int32_t useValue_ = 0;
    float parameter_ = 0.0f;
    bool parameterApplied_ = false;
    eng::Ref<FieldActor> heldObject_;
    bool visualBusy_ = false;
    bool activated_ = false;
    std::vector<std::shared_ptr<Listener>> listeners_;
    Listener frameCallback_;
    eng::Vector3 visualOffset_{};
    bool jumpViewFlag_ = false;
    bool held_ = false;
    std::int32_t activeSavedMask_ = 0;
    std::int32_t activeStateMask_ = 0;
    eng::Vector3 extraPoint_{};
    IFieldFadeListener* fadeListener_ = nullptr;
    std::shared_ptr<FieldObjectData> entityRecord_;
    std::int32_t mode_ = 0;
    eng::Vector2 placedFacing_{0.0f, 0.0f};
    bool idleStepping_ = false;
    bool partyRole_ = false;
    bool waiting_ = false;
    StepTimeSource stepTimeSource_;
    bool onAreaObject_ = false;
    std::int32_t areaKind_ = 0;
    bool awayFromFoot_ = false;
    std::int32_t movementKind_ = 0;
    std::optional<float> movementValue_;
};

}  // namespace game

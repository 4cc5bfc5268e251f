#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

class FieldActor;
class TransportManager;
struct FieldGraphic;

// The camera that tilts the field map into a perspective view of the ground. The camera manager holds the one
// instance; the field map controller drives it: its view mode follows the controller's (0 flat, 1 tilted,
// 2 tilted and zoomed), it is ticked and projected every frame, and it keeps the actors it tracks (targets)
// and the player it shows.
//
// Its change between flat and tilted is one blend value from 0 (flat) to 1 (fully tilted). The transition
// state tells where a change stands: 0 flat and idle, 1 blending into the tilted view, 2 settled in the
// tilted view, 3 blending back out, 4 changing its zoom while tilted. A blend runs 1 / rate seconds, stepped
// by Tick; 1 and 4 end in 2, 3 ends in 0. The field of view follows the blend from 60 degrees (flat) to
// 35 (full tilt). Main thread only.
class PerspectiveFieldCamera : public eng::MonoBehaviour {
public:
    static constexpr float kFlatFieldOfView = 60.0f;
    static constexpr float kTiltedFieldOfView = 35.0f;
    static constexpr std::int32_t kStateFlat = 0;
    static constexpr std::int32_t kStateEntering = 1;
    static constexpr std::int32_t kStateSettled = 2;
    static constexpr std::int32_t kStateLeaving = 3;
    static constexpr std::int32_t kStateZooming = 4;

    std::string TypeName() const override { return "PerspectiveFieldCamera"; }

    // --- set-up and teardown ---
    // Set-up with the camera rig of the map scene (kept, not owned).
    void Attach(eng::Component* rig);
    eng::Component* GetRig() const { return rig_.get(); }
    // Both field-of-view values become 60.
    void ResetFieldOfView();
    // Stops tracking: the targets, the player and the area are let go; the state stays.
    void Suspend();
    // Suspend, then everything back to the constructed state (flat, no target key, no values, the marker
    // actor hidden without a graphic).
    void Teardown();
    void Release() { Teardown(); }

    // --- follow target and its values ---
    // The registered follow target by key (an area's view name), with a setting; ApplyTargetBounds takes the
    // bounds of the key's target (kept as the bounds key).
    void SetTarget(const std::string& key, std::int32_t setting = 0);
    void ApplyTargetBounds(const std::string& key);
    const std::string& GetTargetKey() const { return targetKey_; }
    const std::string& GetBoundsKey() const { return boundsKey_; }
    std::int32_t GetTargetSetting() const { return targetSetting_; }
    // A keyed value of the view (the first value of a map is set to 0 on entry).
    void SetValue(const std::string& key, float value);
    // The value of the key; 0 for a key never set.
    float GetValue(const std::string& key) const;
    // The first value whose key is not the current target's takes the value; nothing without one.
    void ApplyFloat(float value);

    // --- tracked actors ---
    // Registers the actor as a target (nothing when registered already); ArgumentException for a null or
    // destroyed actor.
    void AddTarget(FieldActor* actor);
    void RemoveTarget(FieldActor* actor);
    // AddTarget for each live actor of the list (dead entries are skipped); when `collect`, the collected
    // set is refreshed too (CollectTargets).
    void AddTargets(const std::vector<eng::Ref<FieldActor>>& actors, bool collect = false);
    // The live registered targets become the collected set that the projection places.
    void CollectTargets();
    bool HasTarget(const FieldActor* actor) const;
    // Lets every target go (a new map's targets follow).
    void ClearTargets() {
        targets_.clear();
        collected_.clear();
    }
    std::size_t GetTargetCount() const;
    std::size_t GetCollectedCount() const { return collected_.size(); }
    // The state of every target marker (0 plain).
    void SetMarkerState(std::int32_t state) { markerState_ = state; }
    std::int32_t GetMarkerState() const { return markerState_; }

    // --- the player and the area ---
    void AttachPlayer(FieldActor* player);
    void DetachPlayer(FieldActor* player);
    FieldActor* GetPlayer() const { return player_.get(); }
    // The other actors whose notices it follows while the view is tilted.
    void AttachActor(FieldActor* actor) { AddTarget(actor); }
    void DetachActor(FieldActor* actor) { RemoveTarget(actor); }
    void FocusOn(FieldActor* actor);
    FieldActor* GetFocus() const { return focus_.get(); }
    // The area the tilted view belongs to (its transports and the player); ClearArea drops it.
    void SetArea(TransportManager* areaState, FieldActor* player);
    void ClearArea();
    TransportManager* GetArea() const { return area_; }
    void SetHighlight(bool on) { highlight_ = on; }
    bool IsHighlighted() const { return highlight_; }
    void SetPanelShown(bool shown) { panelShown_ = shown; }
    bool IsPanelShown() const { return panelShown_; }

    // --- the marker actor ---
    // The camera's marker actor: made on first use as a child of the camera's object, hidden.
    FieldActor* GetMarkerActor();
    // The marker actor plays the graphic (none clears its look) and is then hidden at once.
    void PlayMarkerGraphic(std::shared_ptr<const FieldGraphic> graphic);

    // --- transitions ---
    // The view mode key (0 flat, 1 or 2 tilted) and the transition state.
    std::int32_t GetViewMode() const { return viewMode_; }
    std::int32_t GetTransitionState() const { return transition_; }
    // Leaves the tilted view over `duration` seconds (state 3), with the speed state s.
    void BeginLeave(std::int32_t speedState, float duration);
    // Enters the tilted view over `duration` seconds (state 1).
    void BeginEnter(std::int32_t speedState, float duration);
    // Settles in the tilted view at once (state 2).
    void EnterAtOnce(std::int32_t speedState);
    // Into the tilted view: at once (state 2) or blended at the rate (state 1, 1 / rate seconds).
    void BeginTransition(bool immediate, float rate);
    // A change of the settled view after a stop: out of the tilt where the stop is allowed (state 3), else a
    // zoom change that settles again (state 4); 1 / rate seconds.
    void BeginZoomChange(bool allowed, float rate);
    // The view mode and state 2 at once.
    void SetTransitionState(std::int32_t mode);
    // State back to 0 (flat, blend 0) and every target marker reset; the targets stay registered.
    void Reset();
    // Whether a change is under way (a blend runs or the state is not at rest).
    bool IsTransitionBusy() const;
    float GetBlend() const { return blend_; }
    void SetBlend(float blend);
    float GetFieldOfView() const { return fieldOfView_; }
    // Told when a blend into the tilted view ends, and (with the view mode) when one out of it ends.
    std::function<void()> onBlendInFinished;
    std::function<void(std::int32_t)> onBlendOutFinished;

    // --- geometry ---
    // The projection setting for kind 1 or 2 (others are an ArgumentException).
    void SetProjectionKind(std::int32_t kind);
    std::int32_t GetProjectionKind() const { return projectionKind_; }
    // The two ends the tilt interpolates between.
    void SetTiltRange(float low, float high);
    float GetTiltLow() const { return tiltLow_; }
    float GetTiltHigh() const { return tiltHigh_; }
    // x in [0, 1]: the tilt becomes lerp(low, high, x) x 60 and the field of view (1 - x) x 35 + x x 60.
    void SetZoomBlend(float x);
    float GetTilt() const { return tilt_; }
    // The sway object's local y = -6x; the pitch 2 x atan(6x / d) degrees (d the pivot distance).
    void SetPitchSway(float x);
    float GetSwayOffset() const { return swayOffset_; }
    float GetPitch() const { return pitch_; }
    // The pivot's roll (degrees).
    void SetRoll(float angle) { roll_ = angle; }
    float GetRoll() const { return roll_; }
    // The camera placed around the offset rotated by the angle (degrees).
    void PlaceForBank(float angle, const eng::Vector2& offset);
    const eng::Vector2& GetBankOffset() const { return bankOffset_; }
    // The frame of the tilt-dependent strip for the current tilt.
    void SelectTiltFrame(std::int32_t value);
    std::int32_t GetTiltFrame() const { return tiltFrame_; }
    void SetCaptureScale(float scale) { captureScale_ = scale; }
    float GetCaptureScale() const { return captureScale_; }
    void ApplyScale(eng::Component* target, float scale);
    float GetScale() const { return scale_; }
    void ScaleView(float factor) { viewScale_ = factor; }
    float GetViewScale() const { return viewScale_; }
    // The main billboard's altitude (a flying transport's take-off and landing).
    void SetMainAltitude(float altitude) { mainAltitude_ = altitude; }
    float GetMainAltitude() const { return mainAltitude_; }
    // The zoom blend last given to SetZoomBlend.
    float GetZoomBlend() const { return zoomBlend_; }
    void ApplyParameter(float value) { parameter_ = value; }
    float GetParameter() const { return parameter_; }

    // --- every frame ---
    // Steps a running blend by the frame time; the field map controller calls it once a frame.
    void Tick();
    // The view's offset this frame (the field's scroll position with z 0).
    void UpdateProjection(const eng::Vector3& offset) { projectionOffset_ = offset; }
    const eng::Vector3& GetProjectionOffset() const { return projectionOffset_; }

    // The pivot distance of the pitch sway.
    static constexpr float kPivotDistance = 180.0f;

private:
    void StartBlend(std::int32_t state, float seconds);
    void FinishBlend();

    eng::Ref<eng::Component> rig_;
    std::string targetKey_;
    std::string boundsKey_;
    std::int32_t targetSetting_ = 0;
    std::map<std::string, float> values_;
    std::vector<eng::Ref<FieldActor>> targets_;
    std::vector<eng::Ref<FieldActor>> collected_;
    std::int32_t markerState_ = 0;
    eng::Ref<FieldActor> player_;
    eng::Ref<FieldActor> focus_;
    eng::Ref<FieldActor> marker_;
    TransportManager* area_ = nullptr;
    bool highlight_ = false;
    bool panelShown_ = false;
    std::int32_t viewMode_ = 0;
    std::int32_t speedState_ = 0;
    std::int32_t transition_ = kStateFlat;
    float blend_ = 0.0f;
    float blendFrom_ = 0.0f;
    float blendTo_ = 0.0f;
    float blendSeconds_ = 0.0f;
    float blendElapsed_ = 0.0f;
    bool blending_ = false;
    float fieldOfView_ = kFlatFieldOfView;
    float fovAtFlat_ = kFlatFieldOfView;
    float fovAtFull_ = kTiltedFieldOfView;
    std::int32_t projectionKind_ = 0;
    float tiltLow_ = 0.0f;
    float tiltHigh_ = 0.0f;
    float tilt_ = 0.0f;
    float swayOffset_ = 0.0f;
    float pitch_ = 0.0f;
    float roll_ = 0.0f;
    eng::Vector2 bankOffset_;
    std::int32_t tiltFrame_ = 0;
    float captureScale_ = 1.0f;
    float scale_ = 1.0f;
    float viewScale_ = 1.0f;
    float parameter_ = 0.0f;
    float mainAltitude_ = 0.0f;
    float zoomBlend_ = 0.0f;
    eng::Vector3 projectionOffset_;
};

}  // namespace game

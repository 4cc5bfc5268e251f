#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/field/movement/RouteGrid.h"
#include "game/field/view/FieldControlHandler.h"

namespace eng {
class Animator;
class Transform;
}  // namespace eng

namespace game {

class FieldMapServices;
class FieldTouchMarker;
class RouteLineMesh;

// The parts the tap handler takes from its set-up object: the tap effect (an object with an animator), the
// destination marker and the route line.
class TapMoveParts : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Component> effect;
    eng::Ref<FieldTouchMarker> marker;
    eng::Ref<RouteLineMesh> routeLine;

    // The field's own set: an object under the parent holding the parts, each on its own child (the effect
    // with its accept and reject motions, the marker with its show and dismiss states and its pointer, the
    // route line with its mesh, template material and layer parent).
    static TapMoveParts* Build(eng::Transform* parent);
    // How long the tap effect's motions play.
    static constexpr float kEffectSeconds = 0.4f;

    std::string TypeName() const override { return "TapMoveParts"; }
};

// Walking by pointing: a press on the map picks the interactive object under the pointer (or the tile),
// plans a route from the actor's tile, shows it with a destination marker, and the release walks it; an
// object right next to the actor starts its event on the press. On arrival at an object its event starts.
// A held pointer re-plans at most every 0.1 s, and only once it is over another tile. A tile that cannot be
// reached shows the reject effect and plays the error sound. Movement input still steps tile by tile.
class TapMoveHandler : public TouchHandlerBase {
public:
    static constexpr float kRepeatSeconds = 0.1f;
    static constexpr float kTileSize = 16.0f;
    static constexpr float kEffectZ = -20.0f;
    static constexpr const char* kAcceptMotion = "tap_accept";
    static constexpr const char* kRejectMotion = "tap_reject";
    static constexpr float kNone = std::numeric_limits<float>::infinity();
    // The rule mode under which an object below is walked to from above, and the top floor's layer.
    static constexpr std::int32_t kFromAboveRuleMode = 1;
    static constexpr std::int32_t kUpperFloorLayer = 11;

    // TouchHandlerBase: the set-up object is a TapMoveParts (anything else leaves the parts unset).
    void Setup(eng::Object* configuration) override;
    void SetActor(FieldActor* actor) override;
    void Release() override;
    void SetActive(bool value) override;
    void StopControl() override { Cancel(false); }
    bool ToggleRun() override { return false; }
    std::int32_t GetSteerKind() const override { return 0; }
    void OnMove(const eng::Vector2& input) override;
    // The first touch (else the mouse's left button) as press, hold and release.
    void OnInputFrame() override;
    // The arrival of a walk, and the end of the tap effect once its animation has played out.
    void Update() override;

    void OnPointerDown(const eng::Vector2& screen);
    void OnPointerHeld(const eng::Vector2& screen);
    void OnPointerUp();

    // The gate's change notification cancels a walk the gate no longer allows.
    void WatchControlGate();
    void SelectTarget(FieldActor& target, const eng::Vector2& pointerTile, bool fromPress);
    void SelectPoint(const eng::Vector2& screen);
    // Sets the destination to the tile under the screen point and answers whether it can be walked to; the
    // floor is chosen on a multi-floor map.
    bool IsValidTile(const eng::Vector2& screen);
    void SetRoute(const std::vector<eng::Vector3>& points);
    void StartRouteTo(FieldActor& target);
    void StartPointRoute();
    void Interact(FieldActor& target);
    void OnArrived();
    void InteractCurrent();
    void RejectDestination();
    void PlayTapEffect(const eng::Vector3& position, const eng::Vector2& direction,
                       const std::string& motion);
    void CancelAt(const eng::Vector2& tile);
    void Cancel(bool keepPosition);
    void Cancel() { Cancel(false); }
    void ResetDestination() { destination_ = {kNone, kNone, kNone}; }
    void HideGuides();

    // (floor(W / 2 + x / 16), floor(H / 2 - y / 16), 0).
    eng::Vector3 WorldToTile(const eng::Vector3& world) const;
    eng::Vector3 GetDestinationCenter() const {
        return {destination_.x * kTileSize + 8.0f, destination_.y * kTileSize + 8.0f, destination_.z};
    }

    const eng::Vector3& GetDestination() const { return destination_; }
    const std::vector<eng::Vector3>& GetRoute() const { return route_; }
    FieldActor* GetTarget() const { return target_.get(); }
    const eng::Vector2& GetFacingVector() const { return facing_; }
    float GetRepeatTimer() const { return repeatTimer_; }
    bool IsEffectPlaying() const { return effectPlaying_; }
    bool HasArrivalAction() const { return static_cast<bool>(arrival_); }
    // How many routes the handler has planned (every call of the route search).
    std::int32_t GetPlanCount() const { return planCount_; }
    std::string TypeName() const override { return "TapMoveHandler"; }

protected:
    // The map the routes are planned on (the field map controller); null without one.
    virtual const FieldMapServices* MapServices() const;
    // The walk grid of each floor of the current map (the field map controller's GetFloorGrids).
    virtual std::vector<RouteGrid> FloorGrids(const eng::Vector3& tile) const;
    // The screen point on the field: through screen layer 1 and camera 0 when they are there.
    virtual eng::Vector2 ToWorldPoint(const eng::Vector2& screen) const;

private:
    eng::Vector2Int MapSize() const;
    eng::Rect LoopTiles() const;
    std::vector<eng::Vector3> PlanRoute(const eng::Vector3& start, const eng::Vector3& goal);
    // The press's search: the object under the pointer on the current level, else the tile.
    void Search(const eng::Vector2& screen, bool fromPress);
    bool OnCurrentLevel(FieldActor& candidate) const;
    // The approach cell's test on the grid of the object's floor: open there, or, for an exact-approach
    // object, closed there but open on a lower floor.
    static bool IsApproachCellOpen(const std::vector<RouteGrid>& grids, std::size_t floor,
                                   const eng::Vector3& cell, bool exact);
    // Under the rules of mode 1 (the hub's variant rules answer it) an object on the first floor (layer 9)
    // tapped by a walker on the top floor (layer 11) is reached from above: hidden while selected (the marker
    // shows its tile), and the walk's arrival starts the held object's event (InteractCurrent).
    bool IsReachedFromAbove(const FieldActor& target) const;
    // Un-highlights the held target, shows it again, drops its stop listener and the arrival action.
    void LetGoTarget();
    void SetArrival(std::function<void()> action);
    void CheckArrival();
    void ShowMarker(const eng::Vector3& position, bool arrow);
    void Walk(const std::vector<eng::Vector3>& points);
    eng::Vector3 ActorTile() const;

    eng::Ref<FieldTouchMarker> destMarker_;
    eng::Ref<RouteLineMesh> routeLine_;
    eng::Vector3 destination_{kNone, kNone, kNone};
    std::vector<eng::Vector3> route_;
    eng::Ref<eng::Component> effectObject_;
    eng::Ref<eng::Animator> effectAnimator_;
    bool effectPlaying_ = false;
    eng::Ref<FieldActor> target_;
    eng::Vector2 facing_{0.0f, 0.0f};
    float repeatTimer_ = 0.0f;
    std::array<eng::Vector3, 4> approachDirections_ = kDirections;
    bool pointerDown_ = false;
    std::int32_t planCount_ = 0;
    // Run once the actor's walk has ended (no step running and none queued), checked every frame.
    std::function<void()> arrival_;
    std::shared_ptr<std::function<void(FieldActor&)>> targetListener_;
};

}  // namespace game

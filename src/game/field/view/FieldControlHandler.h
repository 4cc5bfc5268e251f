#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/view/IFieldInputListener.h"

namespace game {

class FieldControlGate;
class FieldEventRunner;
class FieldMapContext;
class FieldMapController;

// Put on a trigger area's game object (layer 13): a hit on it stands for its owner.
class FieldTargetLink : public eng::MonoBehaviour {
public:
    eng::Ref<FieldActor> owner;
};

// An object whose extent reaches over several tiles (a counter): an interaction reaches over it to the tile
// behind.
struct ReachExtent {
    eng::Vector3 position;
    std::int32_t width = 1;
    std::int32_t height = 1;
};

// A listener of the field's input relay that turns the player's input into the controlled actor's movement
// and interactions. The base holds the actor and the field's services and offers the two searches every
// handler needs: the interactive object at a point, and how far an interaction reaches in each direction.
// Its input operations do nothing; it takes input only while active.
class FieldControlHandler : public eng::MonoBehaviour, public IFieldInputListener {
public:
    // The unit steps up, right, down and left.
    static constexpr std::array<eng::Vector3, 4> kDirections{eng::Vector3{0, 1, 0}, eng::Vector3{1, 0, 0},
                                                             eng::Vector3{0, -1, 0}, eng::Vector3{-1, 0, 0}};
    // How many tiles an interaction reaches in each direction before extents add to it.
    static constexpr std::array<std::int32_t, 4> kDefaultReach{1, 1, 1, 1};
    // The layer whose hits stand for their owner.
    static constexpr int kTriggerAreaLayer = 13;

    using TargetFilter = std::function<bool(FieldActor&)>;

    void SetServices(FieldMapController* camera, FieldEventRunner* eventRunner, FieldMapContext* mapContext,
                     FieldControlGate* controlGate);
    virtual void SetActor(FieldActor* actor) { actor_ = actor; }
    FieldActor* GetActor() const { return actor_.get(); }
    virtual void Release();
    virtual void SetActive(bool value) { active_ = value; }
    bool IsActive() const { return active_; }
    // Stops what the handler is doing; nothing in the base.
    virtual void StopControl() {}

    // The first targetable object (an active field actor; a layer-13 hit stands for its owner) a 2 x 2 box
    // at the point (wrapped into the loop rectangle) overlaps, in the order the cast gives, that the filter
    // accepts; null when none.
    FieldActor* FindTargetAt(const eng::Vector2& point, const TargetFilter& filter) const;
    // The tiles an interaction reaches up, right, down and left of the position: the defaults, plus the width
    // (across) or height (along) of each extent covering the tile next to it.
    std::array<std::int32_t, 4> GetReachCounts(const eng::Vector3& position) const;
    // The active object standing on the actor's own point (as a keeper placed on the tile the player talks
    // from), which an interaction takes before what the actor faces; null when none or without an actor.
    FieldActor* FindObjectAtActor() const;
    // The objects GetReachCounts looks at (none unless set).
    std::function<std::vector<ReachExtent>()> extentSource;

    bool IsAcceptingInput() const override { return active_; }

protected:
    virtual eng::Rect LoopRect() const;
    bool ControlAllowed() const;
    // Whether the camera keeps the actor from running (no camera: it may run).
    bool RunBlocked() const;
    // The walking step of one input: nothing for a zero input; a tile's step (16 x the input, each axis
    // rounded) once the gate allows control, the actor switched to its run state first with runFirst
    // unless running is blocked.
    void StepByInput(const eng::Vector2& input, bool runFirst);

    eng::Ref<FieldActor> actor_;
    FieldMapController* camera_ = nullptr;
    FieldEventRunner* eventRunner_ = nullptr;
    FieldMapContext* mapContext_ = nullptr;
    FieldControlGate* controlGate_ = nullptr;
    bool active_ = false;
};

// Walking by pad or keys: a direction steps the actor a tile that way; confirm talks to (or touches) what
// stands on the player's tile or in front of it within reach; the run button runs while held.
class PadWalkHandler : public FieldControlHandler {
public:
    void OnMove(const eng::Vector2& input) override;
    void OnButtonDown(int button) override;
    void OnButtonHeld(int button) override;
    void OnButtonUp(int button) override;
    // The confirm button's check; the actor it interacted with, or null.
    FieldActor* Check();
};

// The base of the pointer-driven handlers (their own pointer work comes with them): the run toggle. Used
// as it is, it is the pointer walking handler: it steps as the pad handler does, running while the toggle
// is on, and takes nothing from its set-up.
class TouchHandlerBase : public FieldControlHandler {
public:
    void OnMove(const eng::Vector2& input) override { StepByInput(input, runToggle_); }
    // The handler's set-up object (its effect object, marker and route display for the tap handler);
    // nothing here.
    virtual void Setup(eng::Object* /*configuration*/) {}
    void SetPointerOrigin(const eng::Vector2& point) { pointerOrigin_ = point; }
    const eng::Vector2& GetPointerOrigin() const { return pointerOrigin_; }
    virtual bool ToggleRun() {
        runToggle_ = !runToggle_;
        return true;
    }
    bool IsRunToggled() const { return runToggle_; }
    virtual std::int32_t GetSteerKind() const { return 0; }

protected:
    eng::Vector2 pointerOrigin_{0.0f, 0.0f};
    bool runToggle_ = false;
};

}  // namespace game

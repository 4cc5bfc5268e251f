#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/field/view/FieldControlHandler.h"
#include "game/field/view/TouchDragIndicator.h"

namespace game {

class IFieldObject;

// The touch walking of the field: a drag held past 0.2 s and longer than 80 screen units walks the player
// a tile at a time in the drag's eight-way direction, with the drag indicator showing the way; a touch
// released without such a drag talks to the object under the finger whose marker shows, or else to what
// the player faced when the touch began, if the player still faces it. It is the field's pointer-walking
// slot and reads the first touch (or the mouse's left button) in each input frame while it is active.
//
// The base's services stand for its collaborators: the event runner answers the two busy questions and
// starts the interaction, the map context hears of it, the control gate says whether touch interaction is
// allowed now and the field map controller gives the map kind and the loop area of the search.
class FieldTouchInteractController : public TouchHandlerBase {
public:
    static constexpr float kHoldSeconds = 0.2f;
    // The least drag length that steers, in screen units.
    static constexpr float kDragThreshold = 80.0f;
    // How far a drag must lean towards an axis (the cosine of its angle to it) to step along that axis.
    static constexpr float kAxisLean = 0.7f;

    // The field object that stands for a tapped actor, whose controller the player binds; optional.
    using ActorLinker = std::function<IFieldObject*(FieldActor&)>;

    void BeginTouch(const eng::Vector2& position);
    void UpdateDrag(const eng::Vector2& position);
    void EndTouch(const eng::Vector2& position, bool cancelled);
    // Switched off while on: the hold time, the indicator and the faced object are reset.
    void SetActive(bool value) override;
    // The first touch (else the mouse's left button) as begin, drag and end.
    void OnInputFrame() override;

    // The eight-way step of a drag vector: each axis the sign of its share when the drag leans over 0.7
    // towards it, else 0.
    static eng::Vector2 ToStepDirection(const eng::Vector2& drag);
    // The object the player faces, as the pad's confirm finds it: an active object on the player's own point
    // first, else the first active object one tile ahead; none without a player or map context.
    FieldActor* FindFacedObject() const;

    FieldActor* GetTapTarget() const { return tapTarget_.get(); }
    float GetHoldTime() const { return holdTime_; }
    bool IsTouching() const { return touching_; }

    eng::Ref<TouchDragIndicator> dragIndicator;
    ActorLinker actorLinker;

    std::string TypeName() const override { return "FieldTouchInteractController"; }

private:
    // The screen point on the field: through screen layer 1 and the main field camera when they are there.
    static eng::Vector2 ToWorldPoint(const eng::Vector2& screen);
    // Tapped objects count while their marker shows; an object without a marker is not held back by it.
    static bool IsTappable(FieldActor& candidate);
    void HideIndicator();

    eng::Ref<FieldActor> tapTarget_;
    float holdTime_ = 0.0f;
    bool touching_ = false;
};

}  // namespace game

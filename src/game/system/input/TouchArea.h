#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "game/system/input/PointerState.h"

namespace game {

// The press state of one on-screen object, from the pointer manager's pointers: the area picks the contact
// that touches it, tests whether its object is hit, and tracks a press from the frame the pointer is pressed
// on it while the pointer stays held, wherever it goes. Areas below the manager's top receiver order report
// no hit. The shapes (TouchArea2D, TouchArea3D, LatchedTouchArea) give the hit tests. Main thread only.
//
// Press tracking raises events for the components that listen: when a press begins, the press filters run
// over a fresh event record and the press listeners are told only when the filters set the record's
// `first` (an area without filters tells them always); when the press ends the release listeners are
// told. Listeners are kept in the order they were added; adding one twice tells it twice.
class TouchArea : public eng::MonoBehaviour {
public:
    // What a press filter sees of a beginning press.
    struct PressEvent {
        std::shared_ptr<void> first;
    };
    using Listener = std::function<void()>;
    using PressFilter = std::function<void(TouchArea&, PressEvent&)>;

    void AddPressListener(Listener listener) { pressListeners_.push_back(std::move(listener)); }
    void AddReleaseListener(Listener listener) { releaseListeners_.push_back(std::move(listener)); }
    void AddPressFilter(PressFilter filter) { pressFilters_.push_back(std::move(filter)); }

    // Priority of the area, written each frame by the owner of its gesture handlers.
    std::int32_t order = 0;
    // Scene setting: the claim mark written on the contacts the area takes; 0 claims nothing.
    std::int32_t claimId = 0;

    // The frame update (see the class comment).
    void Update() override;

    // Takes the pointer (pointer 0 of the manager when none is given), tests the hit and tracks the press.
    void SetPointer(std::shared_ptr<PointerState> pointer);
    // Press tracking: a press in progress ends when the pointer is no longer held; otherwise a hit with the
    // pointer pressed starts one.
    void UpdateState();
    // The contact search over the given pointers, in order: the index of the first one the area hits (its
    // claim written on it), or -1; it stops at a contact already claimed with this area's non-zero claim.
    std::int32_t FindContact(const std::vector<std::shared_ptr<PointerState>>& pointers);
    void Press();
    void Release();

    // Hit and the pointer pressed or held.
    bool IsTouched() const;
    // Hit and the pointer pressed.
    bool IsPressed() const;

    // The pointer manager's contact count and top receiver order (0 without a manager).
    static std::int32_t ContactCount();
    static std::int32_t TopOrder();

    virtual bool HitTestAt(eng::Vector2 position) = 0;
    virtual bool HitTest() = 0;

    bool pressing() const { return pressing_; }
    eng::Vector3 pressPosition() const { return pressPosition_; }
    eng::Vector3 releasePosition() const { return releasePosition_; }
    const std::shared_ptr<PointerState>& pointer() const { return pointer_; }
    bool hit() const { return hit_; }
    std::int32_t contactIndex() const { return contactIndex_; }
    // The pointer as the hit tests and gestures need it; a missing pointer is an error.
    const PointerState& RequiredPointer() const;

protected:
    TouchArea() = default;
    // Whether the area picks its contact by the search (2-D and 3-D areas) or always follows pointer 0.
    virtual bool SearchesContacts() const { return false; }

private:
    bool pressing_ = false;
    eng::Vector3 pressPosition_{};
    eng::Vector3 releasePosition_{};
    std::shared_ptr<PointerState> pointer_;
    bool hit_ = false;
    std::int32_t contactIndex_ = -1;
    std::vector<Listener> pressListeners_;
    std::vector<Listener> releaseListeners_;
    std::vector<PressFilter> pressFilters_;
};

}  // namespace game

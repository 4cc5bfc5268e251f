/*
 * Each frame Update turns the mouse or touch state into a phase, stores the pointer position for
 * that phase and hands it to Send, which calls the matching event on the listed receivers. The
 * list exists only between Awake and OnDestroy; outside that span adding, removing and sending do
 * nothing. Adding and removing first purge destroyed engine objects, and Send skips them, so their
 * raw pointers are not called.
 */
#include "game/core/common/PointerBroadcaster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace game {

namespace {
constexpr int kPress = 0;
constexpr int kDrag = 1;
constexpr int kRelease = 2;
constexpr int kNone = 3;
}  // namespace

void PointerBroadcaster::Awake() {
    listeners_ = std::make_unique<std::vector<Entry>>();
}

void PointerBroadcaster::OnDestroy() {
    linkedObject = nullptr;
    listeners_.reset();
}

void PointerBroadcaster::AddListener(PointerListener* listener) {
    if (!listeners_)
        return;
    DropDestroyed();
    if (std::any_of(listeners_->begin(), listeners_->end(),
                    [listener](const Entry& entry) { return entry.listener == listener; }))
        return;
    Entry entry;
    entry.listener = listener;
    // The cast tells whether the receiver is also an engine object. One that is not cannot be seen
    // to die, so it must be removed before it is freed.
    if (auto* object = dynamic_cast<eng::Object*>(listener)) {
        entry.isObject = true;
        entry.object = object;
    }
    listeners_->push_back(std::move(entry));
}

void PointerBroadcaster::RemoveListener(PointerListener* listener) {
    if (!listeners_)
        return;
    DropDestroyed();
    const auto found = std::find_if(listeners_->begin(), listeners_->end(),
                                    [listener](const Entry& entry) { return entry.listener == listener; });
    if (found != listeners_->end())
        listeners_->erase(found);
}

void PointerBroadcaster::DropDestroyed() {
    std::erase_if(*listeners_, [](const Entry& entry) { return entry.Gone(); });
}

int PointerBroadcaster::GetPhase() const {
    if (useMouse) {
        // The press is tested first because the button also counts as held on that frame; in the
        // other order a press would be reported as a drag.
        if (eng::Input::GetMouseButtonDown(0))
            return kPress;
        if (eng::Input::GetMouseButton(0))
            return kDrag;
        if (eng::Input::GetMouseButtonUp(0))
            return kRelease;
        return kNone;
    }
    if (eng::Input::touchCount() < 1)
        return kNone;
    switch (eng::Input::GetTouch(0).phase) {
        case eng::TouchPhase::Began:
            return kPress;
        case eng::TouchPhase::Moved:
        case eng::TouchPhase::Stationary:
            return kDrag;
        case eng::TouchPhase::Ended:
        case eng::TouchPhase::Canceled:
            return kRelease;
    }
    return kNone;
}

eng::Vector3 PointerBroadcaster::GetPointerPosition() const {
    if (useMouse) {
        const eng::Vector3 mouse = eng::Input::mousePosition();
        return {mouse.x, mouse.y, 0.0f};
    }
    if (eng::Input::touchCount() < 1)
        return {};
    return ToPosition3(eng::Input::GetTouch(0).position);
}

void PointerBroadcaster::Update() {
    switch (GetPhase()) {
        case kPress:
            // Stored before the send, so a listener that reads downPosition() in its callback gets
            // this press.
            downPosition_ = GetPointerPosition();
            Send(&PointerListener::OnPointerDown, downPosition_);
            break;
        case kDrag:
            dragPosition_ = GetPointerPosition();
            Send(&PointerListener::OnPointerDrag, dragPosition_);
            break;
        case kRelease:
            upPosition_ = GetPointerPosition();
            Send(&PointerListener::OnPointerUp, upPosition_);
            break;
        default:
            break;
    }
}

void PointerBroadcaster::ReleaseAll() {
    // Leaves the stored upPosition_ as it was.
    Send(&PointerListener::OnPointerUp, GetPointerPosition());
}

void PointerBroadcaster::Shutdown() {
    gameObject()->SetActive(false);
    eng::Object::Destroy(this);
}

float PointerBroadcaster::AngleBetween(eng::Vector2 a, eng::Vector2 b) {
    // In radians, the direction from point a to point b: (0, 0) to (0, 1) gives about 1.57.
    return std::atan2(b.y - a.y, b.x - a.x);
}

void PointerBroadcaster::Send(void (PointerListener::*event)(eng::Vector3), eng::Vector3 position) {
    // A callback may add or remove listeners or drop the list itself, so the list and its size are
    // checked on every pass; an iterator could dangle.
    for (std::size_t i = 0; listeners_ && i < listeners_->size(); ++i) {
        const Entry& entry = (*listeners_)[i];
        if (entry.listener != nullptr && !entry.Gone())
            (entry.listener->*event)(position);
    }
}

}  // namespace game

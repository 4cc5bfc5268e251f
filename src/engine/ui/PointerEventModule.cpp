/*
 * Turns touches and mouse buttons into pointer-down, pointer-up and click calls on UI components.
 * Update feeds Press and Release, which are linked by presses_, keyed by pointer id: Press
 * raycasts and notes the targets, and Release removes that entry and sends to them. A release
 * without a noted press therefore sends nothing. The templates above them find the handlers,
 * climbing from the object hit to its parents and skipping those that are inactive or disabled.
 */
#include "engine/ui/PointerEventModule.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace eng {

namespace {

// The mouse's pointer ids, by button.
constexpr int kMouseIds[] = {-1, -2, -3};

// The handlers of type H on the object that take events now: a behaviour must be active and enabled.
template <class H>
std::vector<H*> LiveHandlers(const GameObject* object) {
    std::vector<H*> live;
    if (object == nullptr || !object->activeInHierarchy())
        return live;
    for (Component* component : object->components()) {
        // A cross-cast: the handler interfaces do not derive from Component, so only the object's
        // runtime type tells whether it implements one.
        auto* handler = dynamic_cast<H*>(component);
        if (handler == nullptr)
            continue;
        // A component that is not a Behaviour has no enabled state to check and counts as live.
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(component);
            behaviour != nullptr && !behaviour->isActiveAndEnabled())
            continue;
        live.push_back(handler);
    }
    return live;
}

// The object itself or its nearest parent with a live handler of type H; null when none has one.
template <class H>
GameObject* NearestHandler(GameObject* object) {
    // An object whose handlers are all disabled is passed over, so the event can reach a parent.
    for (Transform* at = object != nullptr ? object->transform() : nullptr; at != nullptr; at = at->parent())
        if (!LiveHandlers<H>(at->gameObject()).empty())
            return at->gameObject();
    return nullptr;
}

// Sends the event to every live handler of type H on the object (copied first: a handler may change the
// object's components).
template <class H, class Send>
void SendTo(GameObject* object, Send&& send) {
    for (H* handler : LiveHandlers<H>(object))
        send(*handler);
}

}  // namespace

void PointerEventModule::Update() {
    const int touches = Input::touchCount();
    if (touches > 0) {
        for (int i = 0; i < touches; ++i) {
            const Touch touch = Input::GetTouch(i);
            if (touch.phase == TouchPhase::Began)
                Press(touch.fingerId, PointerEventData::InputButton::Left, touch.position);
            else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
                Release(touch.fingerId, PointerEventData::InputButton::Left, touch.position);
        }
        // The mouse is not read in a frame that has touches, so one contact is not also handled as
        // a mouse press.
        return;
    }
    const Vector3 mouse = Input::mousePosition();
    for (int button = 0; button < 3; ++button) {
        const auto which = static_cast<PointerEventData::InputButton>(button);
        if (Input::GetMouseButtonDown(button))
            Press(kMouseIds[button], which, {mouse.x, mouse.y});
        if (Input::GetMouseButtonUp(button))
            Release(kMouseIds[button], which, {mouse.x, mouse.y});
    }
}

void PointerEventModule::OnDisable() {
    // Forgets held presses, so a release that comes after the module was disabled sends neither
    // pointer-up nor click.
    presses_.clear();
}

void PointerEventModule::Press(int pointerId, PointerEventData::InputButton button, const Vector2& position) {
    PointerEventData event;
    event.button = button;
    event.pointerId = pointerId;
    event.position = position;
    event.pressPosition = position;
    GameObject* hit = EventSystem::RaycastTop(position);
    GameObject* down = NearestHandler<IPointerDownHandler>(hit);
    GameObject* click = NearestHandler<IPointerClickHandler>(hit);
    // Noted before the handlers run, so IsHeld is already true inside OnPointerDown. An entry is
    // made even when nothing was hit. Without a pointer-down handler the click object stands in,
    // so it can still get pointer-up.
    presses_[pointerId] = Held{down != nullptr ? down : click, click, position};
    SendTo<IPointerDownHandler>(down, [&](IPointerDownHandler& handler) { handler.OnPointerDown(event); });
}

void PointerEventModule::Release(int pointerId, PointerEventData::InputButton button,
                                 const Vector2& position) {
    const auto found = presses_.find(pointerId);
    if (found == presses_.end())
        return;
    // Copied and erased before any event goes out: handlers see the pointer as released, and one
    // that changes presses_ cannot disturb this release.
    const Held held = found->second;
    presses_.erase(found);
    PointerEventData event;
    event.button = button;
    event.pointerId = pointerId;
    event.position = position;
    event.pressPosition = held.pressPosition;
    SendTo<IPointerUpHandler>(held.pressTarget.get(),
                              [&](IPointerUpHandler& handler) { handler.OnPointerUp(event); });
    GameObject* click = held.clickTarget.get();
    // Compares handler objects, not the graphics hit: pressing a button's icon and releasing over
    // its label still clicks if both lead up to the button. The raycast runs after pointer-up was
    // sent, so changes made by those handlers count.
    if (click != nullptr && NearestHandler<IPointerClickHandler>(EventSystem::RaycastTop(position)) == click)
        SendTo<IPointerClickHandler>(click,
                                     [&](IPointerClickHandler& handler) { handler.OnPointerClick(event); });
}

}  // namespace eng

#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

struct EventSystemState {
    std::optional<bool> pointerOverOverride;
    Ref<GameObject> selected;
};

EventSystemState& State() {
    return Engine::Current().Service<EventSystemState>();
}

}  // namespace

bool EventSystem::IsPointerOverGameObject() {
    if (State().pointerOverOverride.has_value())
        return *State().pointerOverOverride;
    const Vector3 mouse = Input::mousePosition();
    return IsPointOverGraphic({mouse.x, mouse.y});
}

bool EventSystem::IsPointerOverGameObject(int /*pointerId*/) {
    return IsPointerOverGameObject();
}

GameObject* EventSystem::currentSelectedGameObject() {
    return State().selected.get();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    State().selected = selected;
}

void EventSystem::SetPointerOverOverride(std::optional<bool> value) {
    State().pointerOverOverride = value;
}

bool EventSystem::IsPointOverGraphic(const Vector2& screenPoint) {
    return RaycastTop(screenPoint) != nullptr;
}

GameObject* EventSystem::RaycastTop(const Vector2& screenPoint) {
    GameObject* top = nullptr;
    for (Graphic* graphic : FindObjectsOfType<Graphic>()) {
        if (!graphic->raycastTarget() || !graphic->isActiveAndEnabled())
            continue;
        auto* rect = dynamic_cast<RectTransform*>(graphic->transform());
        if (rect == nullptr)
            continue;
        const Rect local = rect->rect();
        const Vector3 origin = rect->position();
        const float left = origin.x + local.x;
        const float bottom = origin.y + local.y;
        if (screenPoint.x >= left && screenPoint.x <= left + local.width && screenPoint.y >= bottom &&
            screenPoint.y <= bottom + local.height)
            top = graphic->gameObject();
    }
    return top;
}

}  // namespace eng

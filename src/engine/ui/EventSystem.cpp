/*
 * Answers which graphic lies under a screen point and remembers the selected object. The pointer
 * queries end in RaycastTop, which gathers the graphics of the active objects afresh on each call,
 * unless an override has been set for IsPointerOverGameObject. The override and the selection live
 * in a service of the current engine, so they belong to that engine and not to the process.
 */
#include "engine/ui/EventSystem.h"

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// An empty override means the graphics decide, which differs from a forced false. The selection is
// a Ref, so it does not keep a bare pointer to a destroyed object.
struct EventSystemState {
    std::optional<bool> pointerOverOverride;
    Ref<GameObject> selected;
};

EventSystemState& State() {
    return Engine::Current().Service<EventSystemState>();
}

// Whether a component's class is a graphic, cast once per class: the cast of every component of the scene
// in every ray, most of them no graphic, was most of a ray's cost.
bool IsOfGraphicClass(Component* component) {
    // Shared by all engines, which is fine because the answer depends on the class alone. Should
    // one class have two type_info objects, it merely gets two entries with the same answer.
    static std::unordered_map<const std::type_info*, bool> known;
    // The dereference makes typeid report the component's actual class, not Component.
    const std::type_info* type = &typeid(*component);
    auto found = known.find(type);
    if (found == known.end())
        found = known.emplace(type, dynamic_cast<Graphic*>(component) != nullptr).first;
    return found->second;
}

// The graphics of the active game objects, as FindObjectsOfType<Graphic> lists them.
std::vector<Graphic*> ActiveGraphics() {
    std::vector<Graphic*> graphics;
    ForEachActiveGameObject([&graphics](GameObject* go) {
        for (Component* component : go->components())
            if (IsOfGraphicClass(component))
                graphics.push_back(dynamic_cast<Graphic*>(component));
        return true;
    });
    return graphics;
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
    for (Graphic* graphic : ActiveGraphics()) {
        if (!graphic->raycastTarget() || !graphic->isActiveAndEnabled())
            continue;
        auto* rect = dynamic_cast<RectTransform*>(graphic->transform());
        if (rect == nullptr)
            continue;
        const Rect local = rect->rect();
        const Vector3 origin = rect->position();
        // The local rectangle is offset from the pivot: x -50 and width 100 at world x 400 cover
        // 350 to 450, both edges included.
        const float left = origin.x + local.x;
        const float bottom = origin.y + local.y;
        if (screenPoint.x >= left && screenPoint.x <= left + local.width && screenPoint.y >= bottom &&
            screenPoint.y <= bottom + local.height)
            top = graphic->gameObject();
    }
    return top;
}

}  // namespace eng

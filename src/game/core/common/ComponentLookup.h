#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// A component lookup that takes a missing or destroyed object for "no component" instead of failing.
class ComponentLookup {
public:
    ComponentLookup() = delete;

    template <class T>
    static T* GetSafe(const eng::GameObject* gameObject) {
        return eng::Alive(gameObject) ? gameObject->GetComponent<T>() : nullptr;
    }
    // The component of T on the component's own game object.
    template <class T>
    static T* GetSafe(const eng::Component* component) {
        return eng::Alive(component) ? component->GetComponent<T>() : nullptr;
    }
};

}  // namespace game

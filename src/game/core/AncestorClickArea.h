#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

namespace game {

// A click area sized from the nearest scroll view above it: its box collider takes that ancestor's
// rectangle size, and clicks of its widget are raised as `clicked`.
class AncestorClickArea : public eng::MonoBehaviour {
public:
    // The first ancestor (from the parent up) with a component of type T; null at the top without one.
    template <class T>
    static T* FindInAncestors(const eng::Transform* transform) {
        for (eng::Transform* up = transform != nullptr ? transform->parent() : nullptr; up != nullptr;
             up = up->parent())
            if (T* found = up->gameObject()->GetComponent<T>())
                return found;
        return nullptr;
    }

    void Start() override;
    // Adds the click handler to the widget's click event.
    void Register();

    int tuningA = 150;
    eng::Ref<eng::Button> widget;
    eng::Ref<eng::BoxCollider2D> area;
    float tuningB = 1.2f;
    eng::UiEvent<> clicked;

    std::string TypeName() const override { return "AncestorClickArea"; }
};

}  // namespace game

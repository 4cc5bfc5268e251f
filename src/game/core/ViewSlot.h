#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// A view a manager made from a prefab, kept by its interface T (implemented by a component of the copy):
// it reads as null as soon as the component is destroyed. Main thread only.
template <class T>
class ViewSlot {
public:
    T* get() const { return component_ ? view_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    eng::Component* component() const { return component_.get(); }

    // Keeps the copy's T; a copy without one is destroyed and the slot left empty. Answers get().
    T* Take(eng::GameObject* copy) {
        view_ = copy != nullptr ? copy->GetComponent<T>() : nullptr;
        component_ = dynamic_cast<eng::Component*>(view_);
        if (!component_) {
            view_ = nullptr;
            if (copy != nullptr)
                eng::Object::Destroy(copy);
        }
        return get();
    }
    // Destroys the view's game object and empties the slot.
    void Destroy() {
        if (component_)
            eng::Object::Destroy(component_->gameObject());
        component_ = nullptr;
        view_ = nullptr;
    }

private:
    eng::Ref<eng::Component> component_;
    T* view_ = nullptr;
};

}  // namespace game

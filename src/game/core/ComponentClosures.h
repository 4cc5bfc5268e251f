#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// Closures that take a component from a game object when it is handed over (an object made or loaded
// later): one keeps it, one keeps it in its owner and binds it. Main thread only.
class ComponentClosures {
public:
    ComponentClosures() = delete;

    // Keeps the object's T in the slot (null when the object or its T is missing).
    template <class T>
    static std::function<void(eng::GameObject*)> Fetch(eng::Ref<T>& slot) {
        return [&slot](eng::GameObject* object) {
            slot = eng::Alive(object) ? object->GetComponent<T>() : nullptr;
        };
    }
    // Keeps the object's T in the owner's slot, then, when there is one, binds it with the integer and the
    // owner's callback.
    template <class T>
    static std::function<void(eng::GameObject*)> FetchAndBind(eng::Ref<T>& slot, std::int32_t value,
                                                              std::function<void()> callback) {
        return [&slot, value, callback = std::move(callback)](eng::GameObject* object) {
            slot = eng::Alive(object) ? object->GetComponent<T>() : nullptr;
            if (T* component = slot.get())
                component->Bind(value, callback);
        };
    }
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/BehaviourCalls.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class MonoBehaviour;
struct Scene;

namespace detail {
// The component as a T, or null: what a dynamic_cast gives, remembered by the component's dynamic type. The
// game asks its objects for components every frame, and a dynamic_cast that fails climbs the type's whole
// tree comparing type names. The answer is kept in a small table per T indexed by the type's address (a type
// that meets another's place takes it over, cast once more); a T found where a static_cast puts it is taken
// so, any other keeps being cast. A caller that meets many types asks for more places.
template <class T, std::uintptr_t kPlaces = 32>
T* ComponentAs(Component* c) {
    enum class Cast : std::uint8_t { None, Static, Dynamic };
    struct Known {
        const std::type_info* type;
        Cast cast;
    };
    thread_local Known known[kPlaces];
    if (c == nullptr)
        return nullptr;
    const std::type_info* type = &typeid(*c);
    const auto address = reinterpret_cast<std::uintptr_t>(type);
    Known& place = known[((address >> 3) ^ (address >> 9)) % kPlaces];
    if (place.type != type) {
        T* cast = dynamic_cast<T*>(c);
        place.type = type;
        place.cast = cast == nullptr ? Cast::None : Cast::Dynamic;
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>)
            if (cast != nullptr && cast == static_cast<T*>(c))
                place.cast = Cast::Static;
        return cast;
    }
    switch (place.cast) {
        case Cast::None:
            return nullptr;
        case Cast::Static:
            if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>)
                return static_cast<T*>(c);
            break;
        case Cast::Dynamic:
            break;
    }
    return dynamic_cast<T*>(c);
}
}  // namespace detail

// A node of a scene: a transform, a list of components and an active flag.
class GameObject final : public Object {
public:
    // Creates an active game object at the root of the active scene.
    static GameObject* Create(std::string name = "New Game Object");
    // The same, with a RectTransform for UI objects.
    static GameObject* CreateUI(std::string name = "New Game Object");
    // The first active game object with this name in the loaded scenes, or null.
    static GameObject* Find(const std::string& name);

    Transform* transform() const { return transform_; }
    GameObject* gameObject() { return this; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Changing to the value it already has does nothing (no notifications).
    void SetActive(bool value);

    int layer() const { return layer_; }
    void set_layer(int value) { layer_ = value; }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string value) { tag_ = std::move(value); }
    bool CompareTag(const std::string& value) const { return tag_ == value; }

    Scene scene() const;

    // Constructs T, attaches it and, when this object is active in the hierarchy, runs Awake and (if enabled)
    // OnEnable before returning. The frame loop learns here which of its calls T gives a body of its own.
    template <class T>
    requires std::derived_from<T, Component> T* AddComponent() {
        T* c = new T();
        Attach(c, detail::BehaviourCallsOf<T>());
        return c;
    }

    template <class T>
    T* GetComponent() const {
        for (Component* c : components_)
            if (auto* t = detail::ComponentAs<T>(c))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (auto* t = detail::ComponentAs<T>(c))
                out.push_back(t);
        return out;
    }
    // Depth-first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_)
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (Transform* child : transform_->children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t != nullptr; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>())
                return c;
        return nullptr;
    }

    const std::vector<Component*>& components() const { return components_; }
    // The behaviours among the components, in their order.
    const std::vector<MonoBehaviour*>& behaviours() const { return behaviours_; }
    // The calls (detail::BehaviourCall bits) any behaviour ever put on this object receives: a call none of
    // them has a body for need not walk them.
    std::uint8_t behaviourCalls() const { return behaviourCalls_; }
    std::string TypeName() const override { return "GameObject"; }

private:
    friend class Engine;
    friend class SceneSystem;
    GameObject() = default;
    void Attach(Component* c, std::uint8_t calls);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_)
            return;
        for (Component* c : components_)
            if (auto* t = detail::ComponentAs<T>(c))
                out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject()->CollectInChildren(out, includeInactive);
    }

    Transform* transform_ = nullptr;
    std::vector<Component*> components_;
    // The behaviours among components_, in the same order: activation walks these alone, never reading the
    // components that have no life-cycle.
    std::vector<MonoBehaviour*> behaviours_;
    std::uint8_t behaviourCalls_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    int layer_ = 0;
    std::string tag_ = "Untagged";
    int sceneHandle_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace eng

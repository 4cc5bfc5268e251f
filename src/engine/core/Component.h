#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;

// Something attached to a game object. The game object owns its components through the engine;
// a component belongs to exactly one game object for its whole life.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    Component() = default;
    // Called once the component is registered and on its game object, before any life-cycle call.
    virtual void OnAttached() {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
};

// A component that can be switched on and off.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    // Enabled and on a game object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    Behaviour() = default;
    // Called when the effective enabled state changes; MonoBehaviour turns this into life-cycle calls.
    virtual void EnabledChanged(bool /*nowEnabled*/) {}

private:
    friend class Engine;
    bool enabled_ = true;
};

}  // namespace eng

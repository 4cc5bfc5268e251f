#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include <fmt/core.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"

namespace game {

namespace detail {
// The per-type registration of MonoSingleton<T>. It lives outside the class so that the many managers
// deriving from it can name their own locals `instance` or `found` without shadowing warnings.
template <class T>
struct SingletonSlot {
    static inline eng::Ref<T> instance;
    static inline bool found = false;
};
}  // namespace detail

// Base of every manager that lives as a component: one instance per manager type, reachable from
// anywhere through Instance(). Derive as `class SoundManager : public MonoSingleton<SoundManager>`.
// Main thread only.
template <class T>
class MonoSingleton : public eng::MonoBehaviour {
public:
    // The known instance; otherwise searches the loaded scenes (warning each time) and remembers a match.
    // Answers a reference so that using a missing manager throws the engine's null-reference error instead
    // of touching memory.
    static const eng::Ref<T>& Instance() {
        if (Slot::found)
            return Slot::instance;
        return Search();
    }

    // Whether an instance is known, without searching or logging.
    static bool HasInstance() { return Slot::found; }

    // Calls `action` with the known instance; does nothing while none is known.
    static void IfExists(const std::function<void(T&)>& action) {
        if (!Slot::found)
            return;
        if (!action)
            throw eng::NullReferenceException("IfExists on " + ManagerTypeName() + " was given no action");
        action(*Slot::instance);
    }

    // The function's result for the known instance, or R's default value while none is known.
    template <class R>
    static R IfExistsGet(const std::function<R(T&)>& fn) {
        if (!Slot::found)
            return R{};
        if (!fn)
            throw eng::NullReferenceException("IfExistsGet on " + ManagerTypeName() +
                                              " was given no function");
        return fn(*Slot::instance);
    }

    // Derived managers that override Awake call this first.
    void Awake() override { RegisterInstance(); }
    // Derived managers that override OnDestroy call this (or ClearInstance) at the end.
    void OnDestroy() override { ClearInstance(); }

    // Registers this component as the instance, or destroys its game object at once when another
    // instance is already known. Answers whether this component is the instance.
    bool RegisterInstance() {
        T* self = static_cast<T*>(this);
        if (Slot::found) {
            if (Slot::instance == self)
                return true;
            eng::Object::DestroyImmediate(gameObject());
            return false;
        }
        EnsureResetRegistered();
        Slot::instance = self;
        Slot::found = true;
        return true;
    }

    // Forgets the instance when it is this component; a destroyed duplicate leaves it alone.
    virtual void ClearInstance() {
        if (Slot::instance == static_cast<T*>(this)) {
            Slot::instance = nullptr;
            Slot::found = false;
        }
    }

protected:
    MonoSingleton() = default;

private:
    using Slot = detail::SingletonSlot<T>;

    static std::string ManagerTypeName() { return eng::detail::DemangledName(typeid(T)); }

    // Registered on the slow paths only, so the known-instance path stays a flag test and a load.
    static void EnsureResetRegistered() {
        ENG_REGISTER_STATIC_RESET([] {
            Slot::instance = nullptr;
            Slot::found = false;
        });
    }

    static const eng::Ref<T>& Search() {
        EnsureResetRegistered();
        const std::string name = ManagerTypeName();
        eng::Debug::LogWarning(
            fmt::format("{}: no instance registered yet, searching the loaded scenes", name));
        Slot::instance = eng::FindObjectOfType<T>();
        if (!Slot::instance) {
            eng::Debug::LogWarning(fmt::format("{}: no active instance in the loaded scenes", name));
        } else {
            Slot::found = true;
        }
        return Slot::instance;
    }
};

}  // namespace game

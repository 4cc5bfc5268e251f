#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Errors.h"

namespace eng {

class Object;
class Engine;

namespace detail {
// One row of the current engine's object table. `serial` is unique for the whole process (never reused),
// so a stale reference can never match a later object placed in the same row.
struct SlotEntry {
    Object* object = nullptr;
    std::uint64_t serial = 0;  // 0: the row is free or its object is dead
};
// The table of the engine that is running now; null while no engine exists.
inline std::vector<SlotEntry>* g_slots = nullptr;

inline bool SlotAlive(std::uint32_t slot, std::uint64_t serial) {
    const std::vector<SlotEntry>* slots = g_slots;
    return serial != 0 && slots != nullptr && slot < slots->size() && (*slots)[slot].serial == serial;
}
}  // namespace detail

// Base of everything the engine owns: game objects, components and assets.
// Objects are created through the engine (GameObject::Create, AddComponent, asset loads), owned by it,
// and destroyed through Destroy / DestroyImmediate. A destroyed object reads as null through Ref and
// Alive() at once; its memory lives on until the end of the frame so raw pointers on the stack stay valid.
class Object {
public:
    enum class LifeState : std::uint8_t { Alive, DestroyPending, Dead };

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void set_name(std::string value) { name_ = std::move(value); }
    LifeState lifeState() const { return state_; }

    // Destroys at the end of this frame's update loops (or after `delay` seconds of scaled time).
    static void Destroy(Object* obj, float delay = 0.0f);
    // Destroys now: disable and destroy notifications run before this returns.
    static void DestroyImmediate(Object* obj);
    // Moves the object's root game object into the scene that survives scene loads.
    static void DontDestroyOnLoad(Object* obj);

    // The engine's type name of this object, for messages.
    virtual std::string TypeName() const;

protected:
    Object();

private:
    friend class Engine;
    template <class T>
    friend class Ref;

    int instanceId_ = 0;
    std::uint32_t slot_ = 0;
    std::uint64_t serial_ = 0;
    LifeState state_ = LifeState::Alive;
    std::string name_;
};

// The engine null test on a raw pointer: false for null and for destroyed objects.
inline bool Alive(const Object* obj) {
    return obj != nullptr && obj->lifeState() != Object::LifeState::Dead;
}

// The one way to keep an engine object beyond the current call. Reads as null once the target is
// destroyed; dereferencing a dead reference throws MissingReferenceException, an empty one
// NullReferenceException. Two dead-or-empty references compare equal (the engine's equality).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* target) {        // NOLINT(google-explicit-constructor)
        if (target != nullptr) {
            const Object* o = target;
            ptr_ = target;
            slot_ = o->slot_;
            serial_ = o->serial_;
        }
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}  // NOLINT(google-explicit-constructor)

    // The target, or nullptr when never set or destroyed.
    T* get() const { return detail::SlotAlive(slot_, serial_) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    // True when the reference was set to an object at some point (dead or alive).
    bool WasAssigned() const { return ptr_ != nullptr; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return static_cast<const Object*>(a.get()) == static_cast<const Object*>(b.get());
    }
    friend bool operator==(const Ref& a, const T* b) {
        const T* live = Alive(b) ? b : nullptr;
        return a.get() == live;
    }

private:
    T* Checked() const {
        T* p = get();
        if (p != nullptr)
            return p;
        if (ptr_ == nullptr)
            throw NullReferenceException("Object reference not set to an instance of an object");
        throw MissingReferenceException("The object of type '" + TypeNameOfDead() +
                                        "' has been destroyed but it is still being accessed");
    }
    std::string TypeNameOfDead() const;

    T* ptr_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint64_t serial_ = 0;
};

namespace detail {
std::string DemangledName(const std::type_info& type);
}

template <class T>
std::string Ref<T>::TypeNameOfDead() const {
    // The target may be a tombstone whose memory is already gone: use the static type only.
    return detail::DemangledName(typeid(T));
}

}  // namespace eng

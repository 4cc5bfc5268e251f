#pragma once

#include <cstdint>
#include <type_traits>

namespace eng {

class Collider2D;
class MonoBehaviour;

namespace detail {

// The life-cycle calls a behaviour's class gives a body of its own, one bit each: the frame loop's passes and
// the trigger contacts skip a behaviour whose call would be the empty one of MonoBehaviour.
enum BehaviourCall : std::uint8_t {
    kCallsFixedUpdate = 1u << 0,
    kCallsUpdate = 1u << 1,
    kCallsLateUpdate = 1u << 2,
    kCallsOnGUI = 1u << 3,
    kCallsTriggerEnter = 1u << 4,
    kCallsTriggerStay = 1u << 5,
    kCallsTriggerExit = 1u << 6,
    kCallsAll = 0x7f
};

// The engine's lists of enabled behaviours: every one (for the application's pause, focus and quit calls),
// and per pass of the frame the ones whose class gives that pass's call a body.
enum LoopList : std::uint8_t {
    kLoopAll,
    kLoopFixedUpdate,
    kLoopUpdate,
    kLoopLateUpdate,
    kLoopOnGUI,
    kLoopLists
};

// True when T's member of that name is MonoBehaviour's own: neither T nor a class between them declares one.
// A member that cannot be named from here (a private override, an overload set) counts as declared, so its
// behaviour keeps that call.
template <class T>
constexpr bool KeepsFixedUpdate = requires {
    requires std::is_same_v<decltype(&T::FixedUpdate), void (MonoBehaviour::*)()>;
};
template <class T>
constexpr bool KeepsUpdate = requires {
    requires std::is_same_v<decltype(&T::Update), void (MonoBehaviour::*)()>;
};
template <class T>
constexpr bool KeepsLateUpdate = requires {
    requires std::is_same_v<decltype(&T::LateUpdate), void (MonoBehaviour::*)()>;
};
template <class T>
constexpr bool KeepsOnGUI = requires {
    requires std::is_same_v<decltype(&T::OnGUI), void (MonoBehaviour::*)()>;
};
template <class T>
constexpr bool KeepsTriggerEnter = requires {
    requires std::is_same_v<decltype(&T::OnTriggerEnter2D), void (MonoBehaviour::*)(Collider2D*)>;
};
template <class T>
constexpr bool KeepsTriggerStay = requires {
    requires std::is_same_v<decltype(&T::OnTriggerStay2D), void (MonoBehaviour::*)(Collider2D*)>;
};
template <class T>
constexpr bool KeepsTriggerExit = requires {
    requires std::is_same_v<decltype(&T::OnTriggerExit2D), void (MonoBehaviour::*)(Collider2D*)>;
};

// The calls a behaviour of class T receives (every call for a class not derived from MonoBehaviour, which has
// none of them).
template <class T>
constexpr std::uint8_t BehaviourCallsOf() {
    if constexpr (!std::is_base_of_v<MonoBehaviour, T>) {
        return kCallsAll;
    } else {
        std::uint8_t calls = kCallsAll;
        if constexpr (KeepsFixedUpdate<T>)
            calls &= static_cast<std::uint8_t>(~kCallsFixedUpdate);
        if constexpr (KeepsUpdate<T>)
            calls &= static_cast<std::uint8_t>(~kCallsUpdate);
        if constexpr (KeepsLateUpdate<T>)
            calls &= static_cast<std::uint8_t>(~kCallsLateUpdate);
        if constexpr (KeepsOnGUI<T>)
            calls &= static_cast<std::uint8_t>(~kCallsOnGUI);
        if constexpr (KeepsTriggerEnter<T>)
            calls &= static_cast<std::uint8_t>(~kCallsTriggerEnter);
        if constexpr (KeepsTriggerStay<T>)
            calls &= static_cast<std::uint8_t>(~kCallsTriggerStay);
        if constexpr (KeepsTriggerExit<T>)
            calls &= static_cast<std::uint8_t>(~kCallsTriggerExit);
        return calls;
    }
}

}  // namespace detail
}  // namespace eng

#pragma once

#include <memory>

#include "engine/core/StaticReset.h"

namespace game {

// The one instance of a plain (non-component) class T, made on first use and kept until the engine shuts
// down (so each test starts with a fresh one). T needs a default constructor. Main thread only.
template <class T>
T& PlainSingleton() {
    static std::unique_ptr<T> slot;
    if (!slot) {
        ENG_REGISTER_STATIC_RESET([] { slot.reset(); });
        slot = std::make_unique<T>();
    }
    return *slot;
}

}  // namespace game

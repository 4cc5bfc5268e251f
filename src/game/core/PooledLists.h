#pragma once

#include <utility>

#include "game/core/ListPool.h"

namespace game {

// Borrows and returns a list of the process's list pool for the element type, as the per-redraw mesh
// rewrites do.
class PooledLists {
public:
    PooledLists() = delete;

    template <class E>
    static typename ListPool<E>::List Get() {
        return ListPool<E>::Get();
    }
    template <class E>
    static void Release(typename ListPool<E>::List list) {
        ListPool<E>::Release(std::move(list));
    }
};

}  // namespace game

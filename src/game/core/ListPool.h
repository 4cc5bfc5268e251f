#pragma once

#include <memory>
#include <vector>

#include "engine/core/StaticReset.h"
#include "game/core/ObjectPool.h"

namespace game {

// The process's pool of lists of one element type: a borrowed list is empty, a released one is emptied
// (keeping its capacity) before it is kept. Per-redraw code borrows one instead of allocating. Main thread
// only; emptied with the engine's statics.
template <class E>
class ListPool {
public:
    using List = std::unique_ptr<std::vector<E>>;

    ListPool() = delete;

    static List Get() { return Pool().Get(); }
    // A null list changes nothing.
    static void Release(List list) { Pool().Release(std::move(list)); }
    static std::size_t CountFree() { return Pool().CountFree(); }
    static void ResetStatics() { Pool() = MakePool(); }

private:
    static ObjectPool<List> MakePool() {
        return ObjectPool<List>([](List& list) { list->clear(); }, 0);
    }
    static ObjectPool<List>& Pool() {
        static ObjectPool<List> pool = [] {
            eng::StaticResetRegistry::Add([] { ResetStatics(); });
            return MakePool();
        }();
        return pool;
    }
};

}  // namespace game

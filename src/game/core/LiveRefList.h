#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Object.h"

namespace game {

// Lookups over a list of object references that may hold empty or destroyed entries: those entries are
// skipped, never returned. Positions are list positions (skipped entries keep theirs). Main thread only.
class LiveRefList {
public:
    LiveRefList() = delete;

    // The live entry at the position; none outside the list or when that entry is gone.
    template <class T>
    static T* At(const std::vector<eng::Ref<T>>& list, std::int32_t position) {
        if (position < 0 || static_cast<std::size_t>(position) >= list.size())
            return nullptr;
        T* item = list[static_cast<std::size_t>(position)].get();
        return eng::Alive(item) ? item : nullptr;
    }

    // The first live entry in list order for which the test holds; none when no entry passes.
    template <class T, class Test>
    static T* First(const std::vector<eng::Ref<T>>& list, Test&& test) {
        for (const eng::Ref<T>& ref : list) {
            T* item = ref.get();
            if (eng::Alive(item) && test(*item))
                return item;
        }
        return nullptr;
    }

    // The position of the first live entry for which the test holds; empty when no entry passes, so the
    // caller decides what a miss means (a default position or an error).
    template <class T, class Test>
    static std::optional<std::int32_t> PositionOfFirst(const std::vector<eng::Ref<T>>& list, Test&& test) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            T* item = list[i].get();
            if (eng::Alive(item) && test(*item))
                return static_cast<std::int32_t>(i);
        }
        return std::nullopt;
    }
};

}  // namespace game

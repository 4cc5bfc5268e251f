#pragma once

#include "engine/core/Errors.h"

namespace game {

// The one visitor of keyed tables: every key and value of a map, in the map's own order, handed to a
// two-argument callback. A callback's exception leaves the walk at once and reaches the caller; nothing
// of the map changes.
class DictionaryUtil {
public:
    DictionaryUtil() = delete;

    // A null map is the null-reference error before anything is visited; an empty callback visits and does
    // nothing.
    template <class Map, class Action>
    static void ForEach(const Map* map, const Action& action) {
        if (map == nullptr)
            throw eng::NullReferenceException("DictionaryUtil::ForEach: no map");
        for (const auto& [key, value] : *map) {
            if (IsSet(action))
                action(key, value);
        }
    }

private:
    template <class Action>
    static bool IsSet(const Action& action) {
        if constexpr (requires { static_cast<bool>(action); })
            return static_cast<bool>(action);
        else
            return true;
    }
};

}  // namespace game

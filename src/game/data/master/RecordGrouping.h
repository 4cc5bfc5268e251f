#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/master/MasterData.h"

namespace game {

// Groups every record of one master table by an int key, for the rule look-ups that build their tables of
// groups once. Main thread only; keeps no state.
class RecordGrouping {
public:
    // Walks T's records in table order: a key the dictionary lacks gets a new group from the factory, then
    // the adder puts the record into the group of its key. A second call adds every record again. The
    // cached list is the caller's and is not read. Nothing while the master data is not loaded;
    // ArgumentNullException without a key selector.
    template <class T, class G>
    static void GroupByKey(std::map<std::int32_t, G>& groups, const std::vector<const T*>& cached,
                           const std::function<std::int32_t(const T&)>& keyOf,
                           const std::function<G()>& makeGroup,
                           const std::function<void(std::int32_t, const T&)>& add) {
        (void)cached;
        if (!keyOf)
            throw eng::ArgumentNullException("GroupByKey was given no key selector");
        if (!MasterData::HasInstance())
            return;
        const auto* records = MasterData::Instance()->GetAll<T>();
        if (records == nullptr)
            return;
        for (const T& record : *records) {
            const std::int32_t key = keyOf(record);
            if (!groups.contains(key))
                groups.emplace(key, makeGroup ? makeGroup() : G{});
            if (add)
                add(key, record);
        }
    }
};

}  // namespace game

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace game {
class MasterRecord;
class OwnedItem;
}  // namespace game

namespace game::items {

// What the item details' member lists share: the hub's member order (`CharacterRulesHook::OrderIds`), a
// record's own name and an owned piece's type flags record. Main thread only.
class HubMemberOrder {
public:
    HubMemberOrder() = delete;

    // The hub's order of member ids (empty without a provider or hook).
    static std::vector<std::int32_t> OrderIds();
    // Stably sorts the records by the position of their id in the hub's order; ids it does not list come
    // first, in their previous order.
    template <class R>
    static void Sort(std::vector<const R*>& records) {
        const std::vector<std::int32_t> order = OrderIds();
        const auto position = [&order](const R* record) {
            const auto found = std::find(order.begin(), order.end(), record->GetId());
            return found == order.end() ? std::ptrdiff_t{-1} : std::distance(order.begin(), found);
        };
        std::stable_sort(records.begin(), records.end(),
                         [&position](const R* a, const R* b) { return position(a) < position(b); });
    }
    // The message text of the record's name key (text 0) with its variables; empty without a key or while
    // the message tables do not exist.
    static std::string RecordName(const MasterRecord& record);
    // The id of the type flags record (which members may equip it) of an owned piece: its equipment
    // record's for kind 2, its attachment record's column 3 for kind 3; 0 otherwise or without the record.
    static std::int32_t TypeFlagsIdOf(const OwnedItem& item);
};

}  // namespace game::items

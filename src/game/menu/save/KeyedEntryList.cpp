/*
 * Finds an entry's position by its key with a linear scan and defers actions through a coroutine
 * on this component.
 */
#include "game/menu/save/KeyedEntryList.h"

#include <utility>

#include "game/core/DeferredCallRoutine.h"

namespace game::save {

std::int32_t KeyedEntryList::IndexOf(const std::vector<const KeyedEntry*>& entries,
                                     const KeyedEntry& target) {
    const Test matches = HasTargetKey(target);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] != nullptr && matches(*entries[i]))
            return static_cast<std::int32_t>(i);
    // Also the answer for an empty list, so 0 does not prove a match: with keys 5 and 7, targets 5
    // and 9 both give 0.
    return 0;
}

KeyedEntryList::Test KeyedEntryList::HasTargetKey(const KeyedEntry& target) {
    return [key = target.key](const KeyedEntry& entry) { return entry.key == key; };
}

void KeyedEntryList::RunNextFrame(std::function<void()> action) {
    StartCoroutine(DeferredCallRoutine(std::move(action)));
}

}  // namespace game::save

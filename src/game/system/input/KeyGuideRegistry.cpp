/*
 * Keeps two lists of guide objects without duplicates and lays them out again on Refresh. Visible
 * ones are handled within the call, hidden entries by a coroutine that pauses once to spread the
 * work.
 */
#include "game/system/input/KeyGuideRegistry.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

void AddOnce(std::vector<eng::Ref<KeyGuideTarget>>& list, KeyGuideTarget* target) {
    if (!target)
        return;
    const bool known =
        std::any_of(list.begin(), list.end(), [&](const auto& ref) { return ref.get() == target; });
    if (!known)
        list.emplace_back(target);
}

bool IsShown(const eng::Ref<KeyGuideTarget>& target) {
    return target && target->isActiveAndEnabled();
}

}  // namespace

void KeyGuideRegistry::RegisterEntry(KeyGuideTarget* entry) {
    AddOnce(entries_, entry);
}

void KeyGuideRegistry::RegisterBar(KeyGuideTarget* bar) {
    AddOnce(bars_, bar);
}

void KeyGuideRegistry::Refresh() {
    // Only bars are pruned; destroyed entries stay listed until ClearEntries and are skipped
    // below.
    std::erase_if(bars_, [](const auto& bar) { return !bar; });
    std::vector<eng::Ref<KeyGuideTarget>> hidden;
    // Iterates over a copy, so a RelayoutGuide that registers another target cannot invalidate the
    // loop.
    for (const auto& entry : std::vector(entries_)) {
        if (!entry)
            continue;
        if (IsShown(entry))
            entry->RelayoutGuide();
        else
            hidden.push_back(entry);
    }
    for (const auto& bar : std::vector(bars_))
        if (IsShown(bar))
            bar->RelayoutGuide();
    StartCoroutine(RelayoutLater(std::move(hidden)));
}

// Takes the list by value, so the coroutine owns it across the pause.
eng::Routine KeyGuideRegistry::RelayoutLater(std::vector<eng::Ref<KeyGuideTarget>> entries) {
    int count = 0;
    for (const auto& entry : entries) {
        // Tested again, as an entry may be destroyed during the pause.
        if (entry)
            entry->RelayoutGuide();
        // Equality makes this pause once: of 25 entries, 10 come before it and 15 after. Destroyed
        // entries count too.
        if (++count == kEntriesFirstFrame)
            co_yield nullptr;
    }
}

}  // namespace game

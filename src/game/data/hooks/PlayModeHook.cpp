/*
 * Decides whether a menu entry is enabled, a provider's answer replacing the collection-count rule
 * entirely.
 */
#include "game/data/hooks/PlayModeHook.h"

namespace game {

bool PlayModeHook::IsMenuEntryEnabled(std::int32_t entry) const {
    if (Provider() != nullptr)
        return Provider()->IsMenuEntryEnabled(entry);
    return IsMenuEntryEnabledByDefault(entry);
}

bool PlayModeHook::IsMenuEntryEnabledByDefault(std::int32_t entry) const {
    if (entry != kCollectionEntry)
        return true;
    // Testing the source first keeps an unset one from throwing std::bad_function_call.
    return collectionCount_ && collectionCount_() > 0;
}

}  // namespace game

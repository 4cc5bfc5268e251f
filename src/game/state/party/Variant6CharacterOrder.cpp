/*
 * Copies the list and sorts the copy by character id, leaving the argument untouched.
 */
#include "game/state/party/Variant6CharacterOrder.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

Variant6CharacterOrder::Characters Variant6CharacterOrder::Sort(const Characters& characters) const {
    // Checked up front because the comparison dereferences both sides.
    if (std::any_of(characters.begin(), characters.end(),
                    [](const auto& character) { return character == nullptr; }))
        throw eng::ArgumentNullException("Variant6CharacterOrder::Sort: a list place holds no character");
    Characters sorted = characters;
    // Stability keeps ties in place: ids 3a, 1, 3b become 1, 3a, 3b.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->GetCharacterId() < b->GetCharacterId(); });
    return sorted;
}

}  // namespace game

/*
 * Answers index and search lookups over two shared lists, either of which may be missing. A
 * missing list behaves like an empty one: the count is 0, an index lookup throws and a search
 * gives null. Searches skip null elements and return plain pointers that do not keep the object
 * alive.
 */
#include "game/state/owned/PartyView.h"

#include <string>

#include "engine/core/Errors.h"
#include "game/data/master/FormationEntry.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

std::int32_t PartyView::CharacterCount() const {
    return characters_ != nullptr ? static_cast<std::int32_t>(characters_->size()) : 0;
}

const std::shared_ptr<OwnedCharacter>& PartyView::GetCharacterAt(std::int32_t index) const {
    if (index < 0 || index >= CharacterCount())
        throw eng::IndexOutOfRangeException("PartyView: no character at " + std::to_string(index) + " of " +
                                            std::to_string(CharacterCount()));
    return (*characters_)[static_cast<std::size_t>(index)];
}

OwnedCharacter* PartyView::FindCharacter(const BattleUnit* unit) const {
    if (unit == nullptr || characters_ == nullptr)
        return nullptr;
    const OwnedCharacter* own = unit->GetCharacter();
    // Characters are matched by address, so an equal copy held elsewhere is not found.
    for (const auto& character : *characters_)
        if (character != nullptr && character.get() == own)
            return character.get();
    return nullptr;
}

FormationEntry* PartyView::FindEntry(std::int32_t characterId) const {
    if (entries_ == nullptr)
        return nullptr;
    for (const auto& entry : *entries_)
        if (entry != nullptr && entry->GetCharacterId() == characterId)
            return entry.get();
    return nullptr;
}

}  // namespace game

/*
 * Answers lookups by walking the store's character list front to back, skipping empty places, so
 * of two characters with one id the earlier wins.
 */
#include "game/state/party/CharacterLookup.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

OwnedCharacter* CharacterLookup::Find(std::int32_t characterId) {
    for (const auto& character : UserDataManager::Instance().Characters())
        if (character != nullptr && character->GetId() == characterId)
            return character.get();
    return nullptr;
}

// The pointer is borrowed from the store's list, so callers check it for null and do not keep it.
OwnedCharacter* CharacterLookup::FindOrReport(std::int32_t characterId, std::string_view consequence) {
    OwnedCharacter* character = Find(characterId);
    if (character == nullptr)
        eng::Debug::LogError(fmt::format("No character has the id {}; {}", characterId, consequence));
    return character;
}

}  // namespace game

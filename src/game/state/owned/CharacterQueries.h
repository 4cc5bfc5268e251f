#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "game/state/owned/OwnedCharacter.h"

namespace game {

// The predicates the member screens use to find the list element of a character: by instance id, where an
// element's slot may be empty (the optional form) or always holds one.
class CharacterQueries {
public:
    CharacterQueries() = delete;

    // Whether the element's slot holds the reference's character: two empty slots match, an empty slot never
    // matches a character.
    static std::function<bool(const OwnedCharacter*)> SameCharacterOptional(const OwnedCharacter* reference) {
        const std::optional<std::int32_t> wanted = IdOf(reference);
        return [wanted](const OwnedCharacter* element) { return IdOf(element) == wanted; };
    }
    static std::function<bool(const OwnedCharacter&)> SameCharacter(const OwnedCharacter& reference) {
        const std::int32_t wanted = reference.GetId();
        return [wanted](const OwnedCharacter& element) { return element.GetId() == wanted; };
    }

private:
    static std::optional<std::int32_t> IdOf(const OwnedCharacter* character) {
        return character != nullptr ? std::optional<std::int32_t>(character->GetId()) : std::nullopt;
    }
};

}  // namespace game

/*
 * Forwards equipment notices and questions to the provider in slot PartyHookA and gives a fixed
 * answer when Provider() is null, so callers need no null check of their own. The class adds no
 * state and asks for the provider anew on every call. Its fixed answers equal the defaults in
 * EquipRuleProvider, so a provider that overrides nothing behaves like none at all; a default
 * changed in one place must be changed in the other.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "game/data/hooks/EquipRuleProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot PartyHookA. Without a provider the notices do nothing, every item may be offered and
// every other question answers false (the number question 1).
class EquipRuleHook final : public HookOf<EquipRuleProvider> {
public:
    // The method is const but the character is not: the provider may change the character during
    // the call.
    void OnEquipTrigger(OwnedCharacter& character, const OwnedItem& item) const {
        if (Provider() != nullptr)
            Provider()->OnEquipTrigger(character, item);
    }
    void OnUnequipped(OwnedCharacter& character, const OwnedItem& item) const {
        if (Provider() != nullptr)
            Provider()->OnUnequipped(character, item);
    }
    bool ShouldReoptimise(std::int32_t itemId) const {
        return Provider() != nullptr && Provider()->ShouldReoptimise(itemId);
    }
    bool CanEquipOverride(const OwnedCharacter& character, std::int32_t itemId) const {
        return Provider() != nullptr && Provider()->CanEquipOverride(character, itemId);
    }
    // The provider's answer; none without a provider or when it leaves the question to the game's rule.
    std::optional<bool> HasKind4Mark(const OwnedCharacter& character, std::int32_t itemId) const {
        // An optional holding false is a decision, unlike nullopt, so callers must test for
        // presence before reading the value.
        return Provider() != nullptr ? Provider()->HasKind4Mark(character, itemId) : std::nullopt;
    }
    bool MayOfferItem(const OwnedCharacter& actor, const OwnedItem& item) const {
        // Here the null test is joined with ||, so a missing provider gives true and is never
        // dereferenced.
        return Provider() == nullptr || Provider()->MayOfferItem(actor, item);
    }
    bool UsesDoubledRatings(const OwnedCharacter& character) const {
        return Provider() != nullptr && Provider()->UsesDoubledRatings(character);
    }
    // Takes a weapon record id, not an item id, and does not consult UsesDoubledRatings, which is
    // a separate question.
    bool DoublesRating(std::int32_t weaponRecordId) const {
        return Provider() != nullptr && Provider()->DoublesRating(weaponRecordId);
    }
    bool IsNotInK1(std::int32_t id) const { return Provider() != nullptr && Provider()->IsNotInK1(id); }
    bool IsInK2(std::int32_t id) const { return Provider() != nullptr && Provider()->IsInK2(id); }
    bool MatchesLinked(std::int32_t linkedId) const {
        return Provider() != nullptr && Provider()->MatchesLinked(linkedId);
    }
    std::int32_t GetNumber() const { return Provider() != nullptr ? Provider()->GetNumber() : 1; }
    bool HasAbility251(const OwnedCharacter& character) const {
        return Provider() != nullptr && Provider()->HasAbility251(character);
    }
    bool HasEquipped310(const OwnedCharacter& character) const {
        return Provider() != nullptr && Provider()->HasEquipped310(character);
    }
};

}  // namespace game

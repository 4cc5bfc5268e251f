/*
 * Answers whether characters have certain items equipped, and scales a value for one of those
 * items. Each item has a predicate on an equipment entry; Carries applies it to one character, and
 * the group checks stop at the first match. The list checks throw on a null character they reach,
 * whereas the party check skips a slot without one.
 */
#include "game/battle/core/BattleItemCallbacks.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

std::int32_t ItemIdOf(const BattleItemCallbacks::ItemEntry& entry) {
    if (entry.second == nullptr)
        throw eng::NullReferenceException("BattleItemCallbacks: an owned-item entry without its item");
    return entry.second->GetItemId();
}

bool AnyCarries(const BattleItemCallbacks::CharacterList& characters,
                const BattleItemCallbacks::ItemPredicate& predicate) {
    return std::any_of(characters.begin(), characters.end(), [&predicate](const OwnedCharacter* character) {
        if (character == nullptr)
            throw eng::NullReferenceException("BattleItemCallbacks: a missing character in the list");
        return BattleItemCallbacks::Carries(*character, predicate);
    });
}

}  // namespace

const BattleItemCallbacks::ItemPredicate& BattleItemCallbacks::IsGuardItem() {
    // The static is built on the first call and lives until the program ends, so the returned
    // reference stays usable. The other three predicates work the same way.
    static const ItemPredicate callback = [](const ItemEntry& entry) {
        return ItemIdOf(entry) == kGuardItemId;
    };
    return callback;
}

const BattleItemCallbacks::ItemPredicate& BattleItemCallbacks::IsSightItem() {
    static const ItemPredicate callback = [](const ItemEntry& entry) {
        return ItemIdOf(entry) == kSightItemId;
    };
    return callback;
}

const BattleItemCallbacks::ItemPredicate& BattleItemCallbacks::IsHasteItem() {
    static const ItemPredicate callback = [](const ItemEntry& entry) {
        return ItemIdOf(entry) == kHasteItemId;
    };
    return callback;
}

const BattleItemCallbacks::ItemPredicate& BattleItemCallbacks::IsTokenItem() {
    static const ItemPredicate callback = [](const ItemEntry& entry) {
        return ItemIdOf(entry) == kTokenItemId;
    };
    return callback;
}

bool BattleItemCallbacks::PartyCarriesTokenItem() {
    const UserDataManager& users = UserDataManager::Instance();
    const std::int32_t slots = static_cast<std::int32_t>(users.GetPartyEntries().size());
    for (std::int32_t slot = 0; slot < slots; ++slot) {
        const UserDataManager::CharacterPtr character = users.GetPartyCharacterAt(slot);
        if (character != nullptr && Carries(*character, IsTokenItem()))
            return true;
    }
    return false;
}

bool BattleItemCallbacks::Carries(const OwnedCharacter& character, const ItemPredicate& predicate) {
    // A character with no equipment gives false. An entry without its item makes the predicates
    // above throw, unless an earlier entry has already matched.
    for (const auto& [key, item] : character.Equipment())
        if (predicate(ItemEntry{key, item}))
            return true;
    return false;
}

bool BattleItemCallbacks::NoneCarriesGuardItem(const CharacterList* characters) {
    // A null list counts as nobody carrying the item, so the answer is true here and false in the
    // sight check.
    return characters == nullptr || !AnyCarries(*characters, IsGuardItem());
}

bool BattleItemCallbacks::SomeCarriesSightItem(const CharacterList* characters) {
    return characters != nullptr && AnyCarries(*characters, IsSightItem());
}

std::int32_t BattleItemCallbacks::ApplyHasteItem(const CharacterList* characters, std::int32_t value) {
    if (characters == nullptr || !AnyCarries(*characters, IsHasteItem()))
        return value;
    // The value is divided once, however many characters carry the item, and the cast drops the
    // fraction: 100 becomes 66 and 1 becomes 0.
    return static_cast<std::int32_t>(static_cast<double>(value) / 1.5);
}

}  // namespace game

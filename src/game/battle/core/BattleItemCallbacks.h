#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

class OwnedCharacter;
class OwnedItem;

// The battle windows' callbacks over the items a character carries (its owned-item table), each made once on
// first use and kept, and the rules over a list of characters that take them. The item id of an entry is its
// item record's id, 0 without one; an entry without an item is a NullReferenceException. Main thread only.
class BattleItemCallbacks {
public:
    using ItemEntry = std::pair<std::int32_t, std::shared_ptr<OwnedItem>>;
    using ItemPredicate = std::function<bool(const ItemEntry&)>;
    using CharacterList = std::vector<const OwnedCharacter*>;

    static constexpr std::int32_t kGuardItemId = 321;
    static constexpr std::int32_t kSightItemId = 328;
    static constexpr std::int32_t kHasteItemId = 322;
    static constexpr std::int32_t kTokenItemId = 329;

    static const ItemPredicate& IsGuardItem();
    static const ItemPredicate& IsSightItem();
    static const ItemPredicate& IsHasteItem();
    static const ItemPredicate& IsTokenItem();

    // True when some character of the party formation, slot by slot, carries item 329.
    static bool PartyCarriesTokenItem();

    // False when some character carries item 321; true otherwise, and for a missing list.
    static bool NoneCarriesGuardItem(const CharacterList* characters);
    // True when some character carries item 328; false for a missing list.
    static bool SomeCarriesSightItem(const CharacterList* characters);
    // The value divided by 1.5 and truncated towards zero when some character carries item 322; unchanged
    // otherwise.
    static std::int32_t ApplyHasteItem(const CharacterList* characters, std::int32_t value);

    static bool Carries(const OwnedCharacter& character, const ItemPredicate& predicate);
};

}  // namespace game

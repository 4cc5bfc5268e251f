#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/master/OwnedItemData.h"
#include "game/state/userdata/StoredItemList.h"

namespace game {

class OwnedCharacter;

// What the party rules read and change of the user data. The lists are the store's own, changed in place:
// the item list keeps who holds copies of each item beside its records, the second item list and storage are
// plain records (item id and count). UserDataManager implements it.
class PartyDataAccess {
public:
    using IdList = std::vector<std::int32_t>;

    virtual ~PartyDataAccess() = default;

    // Every stored character, active or not.
    virtual std::vector<std::shared_ptr<OwnedCharacter>>& GetCharacterList() = 0;
    virtual StoredItemList& GetItems() = 0;
    // Kind-1 items whose use record's int 2 is 2.
    virtual std::vector<OwnedItemData>& GetSecondItems() = 0;
    virtual std::vector<OwnedItemData>& GetStoredItems() = 0;
    // The ids the list screens keep in the player's order.
    virtual IdList& GetTrackedIds() = 0;
    virtual void SetMoney(std::int32_t value) = 0;
    virtual void SetMoneyTotal(std::int32_t value) = 0;
    // Appends the id to the registered-id list unless it is there.
    virtual void AddRegisteredId(std::int32_t id) = 0;
    // When the id is in the registered-id list: takes it out and resets the character the id belongs to.
    virtual void RemoveRegisteredId(std::int32_t id) = 0;
};

}  // namespace game

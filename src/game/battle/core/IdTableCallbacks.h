#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace game {

class IdBehaviourBase;
class IdPairRecord;
class MasterRecord;
class OwnedCharacter;
class OwnedItem;

// The callbacks of the id tables' value and behaviour rules: the cached ones (made once on first use and
// kept) over owned-item entries, condition behaviours, master records, record holders and characters, and the
// per-call tests that capture a record or an int. A missing element is a NullReferenceException unless a
// callback says otherwise. Main thread only.
class IdTableCallbacks {
public:
    using ItemEntry = std::pair<std::int32_t, std::shared_ptr<OwnedItem>>;
    // A stored entry of a character: the record it holds, none when empty.
    struct RecordHolder {
        const MasterRecord* record = nullptr;
    };

    static constexpr std::int32_t kChooserConditionId = 616;
    static constexpr std::int32_t kChainRecordId = 23;
    static constexpr std::int32_t kFirstChainKind = 625;
    static constexpr std::int32_t kSecondChainKind = 604;
    static constexpr std::int32_t kChainCharacterNumber = 13;

    // The entry's item id (its item record's id, 0 without one).
    static const std::function<std::int32_t(const ItemEntry&)>& ItemIdOf();
    // The behaviour is present and is that of condition 616; a missing one fails, without an error.
    static const std::function<bool(const IdBehaviourBase*)>& IsChooserBehaviour();
    // The record's id is 23.
    static const std::function<bool(const MasterRecord*)>& IsChainRecord();
    // The held record's int 4 is 625 (the first chain) or 604 (the second); an empty holder is an error.
    static const std::function<bool(const RecordHolder*)>& IsFirstChainEntry();
    static const std::function<bool(const RecordHolder*)>& IsSecondChainEntry();
    // A stored entry of a character whose value is at least the limit the character-list hook of the service
    // hub reports (the first chain's test, and the second's with the same body); a missing entry or hook is a
    // NullReferenceException.
    static const std::function<bool(const IdPairRecord*)>& ReachesLimitInFirstChain();
    static const std::function<bool(const IdPairRecord*)>& ReachesLimitInSecondChain();
    // The character stands in the party formation (by its instance id).
    static const std::function<bool(const OwnedCharacter*)>& IsInFormation();
    // The character's number is 13.
    static const std::function<bool(const OwnedCharacter*)>& IsChainCharacter();
    // The held record's id; 0 for an empty holder (a missing holder is an error).
    static const std::function<std::int32_t(const RecordHolder*)>& HeldRecordId();
    // A (key, value) entry's value.
    template <class K, class V>
    static const V& EntryValue(const std::pair<K, V>& entry) {
        return entry.second;
    }

    // --- per-call tests ---
    // The record has the captured record's id.
    static std::function<bool(const MasterRecord*)> SameId(const MasterRecord* captured);
    // The held record's int 3 is the captured record's int 7.
    static std::function<bool(const RecordHolder*)> LinksToInt7(const MasterRecord* captured);
    // The entry's item id is the int.
    static std::function<bool(const ItemEntry&)> IsItem(std::int32_t itemId);
    // The element is the character's number.
    static std::function<bool(std::int32_t)> IsCharacterNumber(const OwnedCharacter* character);
};

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace game {

class ContentRecord;
class ItemRecord;
class MasterRecord;
class OwnedItem;

// The developer scene's item page as its captured-item closure reaches it: the record it shows, the slot it
// edits, its item map, its view's value display and its effect object.
class CapturedItemOwner {
public:
    virtual ~CapturedItemOwner() = default;
    virtual const MasterRecord* GetCurrentRecord() const = 0;
    virtual std::int32_t GetCurrentSlot() const = 0;
    virtual std::map<std::int32_t, std::shared_ptr<OwnedItem>>& Items() = 0;
    virtual void ShowValue(std::int32_t value) = 0;
    virtual void HideEffectObject() = 0;
};

// The developer scene's small callbacks: a pair's value and whether it has one, and the test whether a record
// links to a captured one (its int 3 is the captured record's id, int 0). The stateless one is made once and
// kept.
class DebugSceneCallbacks {
public:
    using RecordPredicate = std::function<bool(const MasterRecord*)>;

    template <class K, class V>
    static const V& SelectPairValue(const std::pair<K, V>& pair) {
        return pair.second;
    }
    // Whether the pair's value is there: an optional that holds one, a pointer that is not null.
    template <class K, class V>
    static bool PairHasValue(const std::pair<K, V>& pair) {
        return static_cast<bool>(pair.second);
    }
    // A missing record, captured or tested, is a NullReferenceException when the test runs.
    static RecordPredicate IsLinkedToCaptured(const MasterRecord* captured);
    // The closure over an item's two records, a value and the owner: writes the id of the owner's current
    // record to the console, stores a new owned item of the two records (count 1) under the owner's current
    // slot (replacing what was there), shows the value on the owner's view and hides its effect object. A
    // missing owner or current record is a NullReferenceException when it runs.
    static std::function<void()> ApplyCapturedItem(const ContentRecord* item, const ItemRecord* detail,
                                                   std::int32_t value, CapturedItemOwner* owner);
};

}  // namespace game

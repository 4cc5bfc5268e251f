#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class IconStrip;
class MasterRecord;

// A text label the battle windows reset to their default look: hidden, empty, in the normal text colour.
// A missing label is skipped. Main thread only.
class RecordNameLabel : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> label;

    void Reset();
    // Reset, then shown again.
    void ResetAndShow();

    std::string TypeName() const override { return "RecordNameLabel"; }
};

// A panel naming a master record (its name, text 0 with the variables substituted) with the icons the
// running variant gives for the record's icon key (int 3; the hub's icon rule, none without a provider). A
// panel that holds one answers the value and icon operations its own way. Main thread only.
class BattleRecordPanel : public eng::MonoBehaviour {
public:
    static constexpr int kIconKeyColumn = 3;

    // Handed to the value operation at every Clear.
    std::int32_t value = 0;
    // Int 3 of the record shown last.
    std::int32_t key = 0;
    eng::Ref<RecordNameLabel> nameView;
    eng::Ref<IconStrip> iconRow;

    // The name label reset and shown, the icons cleared, then the value operation with value.
    void Clear();
    // The record's name and its icon numbers handed to the icon operation, whose answer is returned; none
    // (the label and the icons as they were) for an id without a record.
    std::optional<std::int32_t> ShowRecord(std::int32_t id);
    // The icon row shows one icon per number.
    void SetIcons(const std::vector<std::int32_t>& numbers);

    std::string TypeName() const override { return "BattleRecordPanel"; }

protected:
    // The value operation: nothing by default.
    virtual void OnValue(std::int32_t /*shownValue*/) {}
    // The icon operation: SetIcons, answering how many icons show.
    virtual std::int32_t OnIcons(const std::vector<std::int32_t>& numbers);
    // The record the panel names: the content table's by default.
    virtual const MasterRecord* FindRecord(std::int32_t id) const;
};

// One item of a keyed item list: the key it stands for, and its own reset (nothing by default).
class KeyedItem : public eng::MonoBehaviour {
public:
    std::int32_t key = 0;

    virtual void ResetItem() {}

    std::string TypeName() const override { return "KeyedItem"; }
};

// A list of items of which only those standing for a set of entries show, with one button that runs the
// bound callback. Main thread only.
class KeyedItemList : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Button> button;
    std::vector<eng::Ref<KeyedItem>> items;
    std::function<void()> callback;

    void HideAll();
    // Every item reset, the callback kept, and the button's run-time listeners replaced by one that runs
    // the callback when it is set.
    void Bind(std::function<void()> onClick);
    // Every item hidden, then for each entry in order the first item whose key is the entry's id (int 0)
    // shown; a null entry or one no item stands for is skipped.
    void ShowMatching(const std::vector<const MasterRecord*>& entries);

    std::string TypeName() const override { return "KeyedItemList"; }
};

}  // namespace game

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Component;
}

namespace game {
class IconLabelView;
class IconStrip;
class IdPairRecord;
class OwnedItem;
}  // namespace game

namespace game::lists {

class RecordListRowView;

// One row of the party and character list screens: the name of a record entry (with its caption and value)
// or of an owned item, a strip of small icons after the name, and its colour (normal or highlighted, or any
// the screen gives). A null entry or item is kept and changes nothing else. Main thread only.
class RecordListRow : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Component> extra;
    eng::Ref<RecordListRowView> view;
    eng::Ref<IconStrip> icons;

    // The view reset, the name and the extra label shown, the icons cleared.
    void Reset();
    // The entry's linked name (its variables filled), the caption and value shown, the value that of the
    // entry's value record (empty without one).
    void SetEntry(std::shared_ptr<IdPairRecord> entry);
    // The item's name (its variables filled); the caption and value hidden.
    void SetItem(std::shared_ptr<OwnedItem> item);
    void SetColor(std::uint32_t packed);
    void SetHighlighted(bool highlighted);
    void SetNameVisible(bool visible);
    void SetValueVisible(bool visible);
    // The icons shown by their numbers; the count shown (0 without a strip).
    std::int32_t SetIcons(const std::vector<std::int32_t>& numbers);

    const std::shared_ptr<IdPairRecord>& entry() const { return entry_; }
    const std::shared_ptr<OwnedItem>& item() const { return item_; }
    eng::GameObject* PartA() const;
    eng::GameObject* PartB() const;
    IconLabelView* NamePart() const;

    std::string TypeName() const override { return "lists::RecordListRow"; }

private:
    std::shared_ptr<IdPairRecord> entry_;
    std::shared_ptr<OwnedItem> item_;
};

}  // namespace game::lists

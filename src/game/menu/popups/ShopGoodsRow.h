#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class IconLabelView;
class OwnedItem;
class RecordHolder;
class ShopGoodsRowView;

// One row of the pointer shop's goods list: a goods entry to buy (its price and the owned counts) or an
// owned item to sell (its sell price and counts), drawn normal, highlighted or dimmed (what cannot be
// traded; it stays selectable). It keeps the entry's id and the text shown for a taught ability. Main
// thread only.
class ShopGoodsRow : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<ShopGoodsRowView> view;
    eng::Ref<IconLabelView> nameLabel;

    // The row's button wired to the callback (with this row).
    void Setup(std::function<void(ShopGoodsRow&)> callback);
    // A buy-list row: the name, the unit price and counts; a taught ability (kind 4) shows the value of
    // what it teaches in place of the owned count and, unless each member buys their own, the owned mark
    // when the party holds it.
    void SetProduct(const RecordHolder& goods, std::int32_t ownedCount, std::int32_t secondCount,
                    bool enabled);
    // A sell-list row: the item's name, sell price and counts.
    void SetOwnedItem(const OwnedItem& item, bool enabled);
    // The animator's selected flag.
    void SetSelected(bool on);
    // The selected flag again after the animator was re-enabled.
    void RestoreSelected();
    // The name and price in the highlight colour, else normal while enabled, else dimmed.
    void SetStyle(bool highlighted);
    void MarkEnabled();
    eng::GameObject* GetCursorAnchor() const;

    std::int32_t id() const { return id_; }
    bool enabled() const { return enabled_; }
    bool selected() const { return selected_; }
    const std::string& descriptionText() const { return descriptionText_; }

    std::string TypeName() const override { return "ShopGoodsRow"; }

    void OnEnable() override { RestoreSelected(); }

private:
    void ColourNameAndPrice(std::int32_t entry);

    std::string descriptionText_;
    std::int32_t id_ = 0;
    bool enabled_ = false;
    bool selected_ = false;
};

}  // namespace game

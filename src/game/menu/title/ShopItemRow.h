#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {
class IconLabelView;
class OwnedItem;
class RecordHolder;
}  // namespace game

namespace game::title {

class ShopItemRowView;

// One row of the shop list: the article's icon and name, its price and counts, the owned mark, coloured
// by whether it can be traded and whether it is highlighted. It keeps the article's id and description for
// the list. Filled from a shop entry (buying) or an owned item (selling). Main thread only.
class ShopItemRow : public eng::MonoBehaviour {
public:
    // The row's click target: its row number and what a click does (installed by the list).
    struct ClickTarget {
        std::int32_t index = 0;
        std::int32_t accepts = 1;
        std::function<void()> onClick;

        // A click as the pointer delivers it: ignored while the target takes none.
        void Click() const {
            if (accepts != 0 && onClick)
                onClick();
        }
    };

    // Prefab settings.
    ClickTarget click;
    eng::Ref<ShopItemRowView> view;
    eng::Ref<IconLabelView> iconLabel;

    void Reset();
    // Enabled or not, then not highlighted.
    void Enable(bool enabled);
    // The name, price and value texts in the highlight colour when on; otherwise normal, or dimmed while
    // the row is disabled.
    void SetHighlighted(bool on);
    // A row of the buy list: the entry's price, the owned and equipped counts; a kind-4 article shows its
    // value in place of the owned count and, unless each member buys their own, the owned mark when the
    // party holds it already.
    void SetShopRecord(const RecordHolder& entry, std::int32_t owned, std::int32_t equipped, bool enabled);
    // A row of the sell list: the item's sell price, owned and equipped counts.
    void SetOwnedItem(const OwnedItem& item, bool enabled);

    eng::GameObject* CursorAnchor() const;
    eng::GameObject* ParkedAnchor() const;
    eng::GameObject* ExtraPart() const;
    bool enabled() const { return enabled_; }
    const std::string& description() const { return description_; }
    void set_description(std::string text) { description_ = std::move(text); }
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t id) { id_ = id; }

    std::string TypeName() const override { return "title::ShopItemRow"; }

private:
    void ColourTexts(std::int32_t entry);

    std::string description_;
    std::int32_t id_ = 0;
    bool enabled_ = false;
};

}  // namespace game::title

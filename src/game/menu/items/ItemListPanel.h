#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/managers/ItemRowRecord.h"

namespace eng {
class Text;
}

namespace game {
class OwnedItem;
}

namespace game::items {

// The item page's list of owned items, so far its list rules: which owned items are listed, their rows in the
// player's stored order, the cursor remembered per list state (clamped to the rows), and the swap of two
// entries that stores the new order. The screen's scrolling list, cursors and slides come with the item
// page's controller. Main thread only.
class ItemListPanel : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kUnlistedState = 2;
    // The list state whose remembered cursor names the described row.
    static constexpr std::int32_t kUseListState = 1;
    // The sort options of the item screen's bar.
    static constexpr std::int32_t kSortByName = 3;
    static constexpr std::int32_t kSortByKind = 4;
    static constexpr std::int32_t kSortByCount = 5;
    static constexpr std::int32_t kSortByReading = 6;

    // Prefab setting.
    eng::Ref<eng::Text> description;

    // Listed: state not 2, count not 0 and not all of it in use.
    static std::vector<std::shared_ptr<OwnedItem>> Filter(
        const std::vector<std::shared_ptr<OwnedItem>>& items);
    // One row per item, those of the stored order first (ids no longer listed skipped), then the rest in the
    // items' own order.
    static std::vector<ItemRowRecord> BuildRows(const std::vector<std::shared_ptr<OwnedItem>>& items,
                                                const std::vector<std::int32_t>& order);
    // The index within the rows: past the end the final row, never below 0.
    static std::int32_t ClampCursor(std::int32_t index, std::size_t rowCount);

    // The ordinary owned items in the order of a sort option: 3 and 6 by name, 4 by kind, 5 by count (most
    // first); ties, and any other option, keep the list's own order.
    static std::vector<std::shared_ptr<OwnedItem>> SortedItems(std::int32_t option);
    // Stores the listed items in the option's order as the player's order (in the user data too) and
    // rebuilds the rows.
    void SortBy(std::int32_t option);

    // Rebuilds the rows of the ordinary items from the user data and its stored order.
    void BuildUseList();
    // Exchanges the two rows, stores the rows' ids as the player's order and keeps it in the user data.
    void SwapEntries(std::size_t first, std::size_t second);
    // The remembered cursor of the state, clamped to the rows (0 when none is remembered).
    std::int32_t RestoreCursor(std::int32_t state) const;
    void StoreCursor(std::int32_t state, std::int32_t index) { remembered_[state] = index; }
    // A text of the page's own in the description area; the next automatic description leaves it.
    void SetDescription(const std::string& text);
    // The cursor row's description again (its extra text when it has one and extra texts are shown).
    void RefreshDescription();
    void SetShowExtraText(bool on) { showExtraText_ = on; }
    bool descriptionLocked() const { return descriptionLocked_; }

    const std::vector<ItemRowRecord>& rows() const { return rows_; }
    const std::vector<std::int32_t>& storedOrder() const { return order_; }

    std::string TypeName() const override { return "ItemListPanel"; }

private:
    std::vector<ItemRowRecord> rows_;
    std::vector<std::int32_t> order_;
    std::map<std::int32_t, std::int32_t> remembered_;
    bool showExtraText_ = false;
    bool descriptionLocked_ = false;
};

}  // namespace game::items

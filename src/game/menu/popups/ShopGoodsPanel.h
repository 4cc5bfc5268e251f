#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class CaptionPanel;
class MenuCursor;
class OwnedItem;
class RecordHolder;
class ShopCommandBar;
class ShopGoodsPanelView;
class ShopGoodsRow;

// The list half of the pointer shop: the shop's goods (buying) or the party's items (selling), the command
// bar, a cursor, the description line with its toggle between the record's description and the parameter
// lines, a decide button and the empty-list label. Rows are made on demand and reused (never destroyed). A
// click on a row selects it; a click on the row already selected decides, as the decide button does. A row
// whose id has no goods record (an owned item the shop does not sell, a damaged table) is still selected,
// with an empty description and no toggle. Main thread only.
class ShopGoodsPanel : public eng::MonoBehaviour {
public:
    using IdCallback = std::function<void(std::int32_t id)>;
    using PrefabCopier = std::function<eng::GameObject*(const std::string& key, eng::GameObject* parent)>;

    static constexpr const char* kPrefabGroup = "ui_menu_window";
    // The suffix of the goods row's key after the shop type's prefix.
    static constexpr const char* kRowSuffix = "_pointer_row";
    static constexpr std::int32_t kCursorSound = 2;

    // Prefab settings.
    eng::Ref<ShopGoodsPanelView> view;
    eng::Ref<CaptionPanel> captionPanel;
    eng::Ref<ShopCommandBar> commandBar;
    // What makes a copy of the prefab of a key of the group (CopyNamedPrefab when empty).
    PrefabCopier prefabCopier;

    // The labels readied, the command bar wired to the handler, one row made, then (a frame later) the cursor
    // made hidden and the decide button and the toggle wired.
    eng::Routine Initialize(std::function<void(std::int32_t command)> commandCallback, std::int32_t type);
    void OpenBuyList(const std::vector<RecordHolder>& goods, std::int32_t money, bool select,
                     std::int32_t rememberedId, IdCallback decide, IdCallback cursorMoved);
    void OpenSellList(const std::vector<std::shared_ptr<OwnedItem>>& items, bool select,
                      std::int32_t rememberedId, IdCallback decide, IdCallback cursorMoved);
    // Every goods entry in a row, dimmed where the money or the stack limit forbids it; with `select` the
    // cursor on the remembered entry (else the first).
    void ShowBuyList(const std::vector<RecordHolder>& goods, std::int32_t money, bool select,
                     std::int32_t rememberedId);
    // Every owned item in a row, dimmed where it cannot be sold; with `select` the cursor on the remembered
    // item, or one row up when it is gone. An empty list hides the cursor and greys the decide button.
    void ShowSellList(const std::vector<std::shared_ptr<OwnedItem>>& items, bool select,
                      std::int32_t rememberedId);
    void Select(ShopGoodsRow& row, bool silent);
    void OnRowClicked(ShopGoodsRow& row) { Select(row, false); }
    void NotifyDecide(std::int32_t id) const;
    void SetRowSelected(std::size_t index, bool on);
    // The cursor (when given) follows the row; with `scroll` the list scrolls the row into view on side 1
    // (top) or 2 (bottom), side 0 asking the list which side it is out of view on. Nothing once the panel's
    // cursor is gone.
    void FollowAndScroll(ShopGoodsRow& row, MenuCursor* pointer, bool scroll, std::int32_t side);
    void SetToggleIcon(bool on);
    void SetToggleInteractable(bool on);
    // The item's parameter lines in description mode when it has any, else its description; empty without
    // an item.
    void SetDescription(const OwnedItem* item, bool mode);
    void ResetRowStyles();
    void ResetDescriptionMode() { descriptionMode_ = true; }
    void SetShopType(std::int32_t type);
    void SetMode(std::int32_t command);
    // A new row of the shop type under the parent, cleared and wired to OnRowClicked; null when the prefab is
    // missing or has no row.
    ShopGoodsRow* CreateRow(eng::GameObject* parent, std::int32_t type);
    // The row kept as the next of the list, placed the view's row pitch below the one before it.
    void AppendRow(ShopGoodsRow* row);
    void PrecreateRow(std::int32_t type);

    std::size_t RowCount() const { return rows_.size(); }
    ShopGoodsRow* RowAt(std::size_t index) const;
    MenuCursor* cursor() const { return cursor_.get(); }
    std::int32_t CursorIndex() const;
    std::int32_t shopType() const { return shopType_; }
    bool descriptionMode() const { return descriptionMode_; }
    bool filled() const { return filled_; }
    // Forgets the last fill, so the next one keeps the list where it is.
    void ClearFilled() { filled_ = false; }

    std::string TypeName() const override { return "ShopGoodsPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    ShopGoodsRow* RowForIndex(std::size_t index);
    void SetCursorIndex(std::int32_t index);
    void SetCursorVisible(bool visible);
    void SetDecideInteractable(bool on);
    void ToggleDescription();
    ShopGoodsRow* FirstShownRow() const;

    IdCallback decide_;
    IdCallback cursorMoved_;
    std::function<void(std::int32_t)> commandCallback_;
    std::vector<eng::Ref<ShopGoodsRow>> rows_;
    eng::Ref<MenuCursor> cursor_;
    std::int32_t shopType_ = 1;
    bool filled_ = false;
    bool descriptionMode_ = true;
};

}  // namespace game

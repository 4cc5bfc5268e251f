/*
 * Fills one reusable row of the shop list from a goods record or an owned item, and keeps the id,
 * description, enabled flag and selected flag that later calls read back. SetProduct and
 * SetOwnedItem overwrite the first three but leave the selection alone. Colour is worked out from
 * the enabled flag, so a fill has to come before SetStyle for the dimming to be right. The click
 * callback receives the row itself and can therefore read whatever entry the row holds at that
 * moment.
 */
#include "game/menu/popups/ShopGoodsRow.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordHolder.h"
#include "game/menu/popups/AnimatedButton.h"
#include "game/menu/popups/ShopGoodsRowView.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/TextMarkup.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
// Items (kind 1) and taught abilities (kind 4) are never equipped, so their rows hide the second count.
constexpr std::int32_t kRowItemKind = 1;
constexpr std::int32_t kRowTaughtKind = 4;
// The row animator's selected flag.
constexpr const char* kRowSelectedParameter = "Selected";

// A linear search through the party's held ids, run once for each taught row that is filled under
// the shared-ownership rule.
bool RowHoldsTaughtArticle(std::int32_t itemId) {
    const auto& held = UserDataManager::Instance().HeldAbilityItemIds();
    return std::find(held.begin(), held.end(), itemId) != held.end();
}
}  // namespace

// Adds a listener and removes none, so it belongs to the row's creation and not to each refill.
// Without a view, button or inner button the callback is dropped silently.
void ShopGoodsRow::Setup(std::function<void(ShopGoodsRow&)> callback) {
    ShopGoodsRowView* parts = view.get();
    if (parts == nullptr || !parts->button || !parts->button->button)
        return;
    // The listener holds a Ref and tests it at click time, so a click arriving after the row is
    // gone does nothing.
    eng::Ref<ShopGoodsRow> self(this);
    parts->button->button->onClick.AddListener([self, callback = std::move(callback)] {
        if (self && callback)
            callback(*self);
    });
}

void ShopGoodsRow::ColourNameAndPrice(std::int32_t entry) {
    if (IconLabelView* label = nameLabel.get())
        label->SetColor(UiColorTable::Get(entry));
    if (ShopGoodsRowView* parts = view.get())
        UiExtensions::SetColorSafe(parts->priceLabel.get(), UiColorTable::GetColor(entry));
}

void ShopGoodsRow::SetProduct(const RecordHolder& goods, std::int32_t ownedCount, std::int32_t secondCount,
                              bool enabled) {
    // Stored even when the view is missing, because SetStyle later picks between normal and dimmed
    // from it.
    enabled_ = enabled;
    TextMarkup::SetTextStripped(nameLabel.get(), goods.GetName(), false);
    ColourNameAndPrice(enabled ? UiColorTable::kNormalText : UiColorTable::kDimmed);
    const std::int32_t kind = goods.GetRecordKind();
    if (ShopGoodsRowView* parts = view.get()) {
        if (kind == kRowTaughtKind && !ConfigManager::IsVariantRuleC()) {
            // Ownership is looked up by the goods record's own id, while the cost below comes from
            // the ability named by its target id. The two ids are not interchangeable.
            const bool held = RowHoldsTaughtArticle(goods.GetRecordId());
            UiExtensions::SetObjectActive(parts->ownedMark.get(), held);
            // Only visibility changes here; the caption's text was put in by the row view's Clear.
            UiExtensions::SetComponentActive(parts->ownedLabel.get(), held);
        }
        UiViewUtil::SetNumber(parts->priceLabel.get(), goods.GetUnitPrice());
        UiViewUtil::SetNumber(parts->countLabel.get(), ownedCount);
        UiViewUtil::SetNumber(parts->secondCountLabel.get(), secondCount);
        if (kind == kRowTaughtKind) {
            const AbilityRecord* taught =
                MasterData::HasInstance() ? MasterData::Instance()->Get<AbilityRecord>(goods.GetTargetId())
                                          : nullptr;
            // A missing ability or absent master data gives an empty value, not a 0, and the label
            // still takes the place of the owned count.
            UiExtensions::SetTextSafe(parts->valueLabel.get(), taught != nullptr
                                                                   ? std::to_string(taught->GetCostPool())
                                                                   : std::string());
            UiExtensions::SetComponentActive(parts->valueLabel.get(), true);
            UiExtensions::SetComponentActive(parts->countLabel.get(), false);
        } else {
            // Both labels are set in either branch because rows are reused: a row that last showed
            // kind 4 must get its count back and lose its value.
            UiExtensions::SetComponentActive(parts->valueLabel.get(), false);
            UiExtensions::SetComponentActive(parts->countLabel.get(), true);
        }
        UiExtensions::SetComponentActive(parts->secondCountLabel.get(),
                                         kind != kRowItemKind && kind != kRowTaughtKind);
    }
    id_ = goods.GetRecordId();
    descriptionText_ = goods.GetDescription();
}

void ShopGoodsRow::SetOwnedItem(const OwnedItem& item, bool enabled) {
    enabled_ = enabled;
    TextMarkup::SetTextStripped(nameLabel.get(), item.GetDisplayName(), false);
    ColourNameAndPrice(enabled ? UiColorTable::kNormalText : UiColorTable::kDimmed);
    if (ShopGoodsRowView* parts = view.get()) {
        UiViewUtil::SetNumber(parts->priceLabel.get(), item.GetStatG());
        UiViewUtil::SetNumber(parts->countLabel.get(), item.GetCount());
        UiViewUtil::SetNumber(parts->secondCountLabel.get(), item.CountIdListEntries());
        const std::int32_t kind = item.GetKind();
        if (kind == kRowItemKind || kind == kRowTaughtKind)
            UiExtensions::SetComponentActive(parts->secondCountLabel.get(), false);
    }
    // Id and description are kept outside the view test, so a row without a view still identifies
    // its entry.
    id_ = item.GetId();
    descriptionText_ = item.GetDescription();
}

void ShopGoodsRow::SetSelected(bool on) {
    if (ShopGoodsRowView* parts = view.get(); parts != nullptr && parts->button)
        AnimatorUtil::SetBoolSafe(parts->button->animator.get(), kRowSelectedParameter, on);
    // Remembered even when there is no button to animate, so RestoreSelected can apply it on a
    // later enable.
    selected_ = on;
}

// Replays only a true flag; an unselected row leaves the animator untouched.
void ShopGoodsRow::RestoreSelected() {
    if (selected_)
        SetSelected(true);
}

// Highlight wins over dimming. A row with enabled_ false turns kHighlight on SetStyle(true) and
// returns to kDimmed on SetStyle(false), since the enabled flag itself is not changed.
void ShopGoodsRow::SetStyle(bool highlighted) {
    ColourNameAndPrice(highlighted ? UiColorTable::kHighlight
                                   : (enabled_ ? UiColorTable::kNormalText : UiColorTable::kDimmed));
}

void ShopGoodsRow::MarkEnabled() {
    // The flag has to be set before SetStyle reads it, or a dimmed row would be painted dimmed
    // again. Any highlight is dropped too.
    enabled_ = true;
    SetStyle(false);
}

eng::GameObject* ShopGoodsRow::GetCursorAnchor() const {
    const ShopGoodsRowView* parts = view.get();
    return parts != nullptr ? parts->cursorAnchor.get() : nullptr;
}

}  // namespace game

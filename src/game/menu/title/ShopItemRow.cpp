/*
 * Fills a shop row from either a shop entry or an owned item and recolours it as its state
 * changes. Both fill paths store the enabled flag, write the name and numbers, choose which count
 * texts show, and keep the article's id and description for later reading. Colouring goes through
 * one helper, and the stored flag decides how the row looks once its highlight is removed. Rows
 * are reused, so a visibility set for one article stays until a fill or a reset sets it again.
 */
#include "game/menu/title/ShopItemRow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordHolder.h"
#include "game/menu/title/ShopItemRowView.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/TextMarkup.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game::title {

namespace {
// Articles of kind 1 (items) and 4 (taught abilities) are never equipped, so their rows hide that count;
// a kind-4 article shows the value of what it teaches in place of an owned count.
constexpr std::int32_t kItemKind = 1;
constexpr std::int32_t kTaughtKind = 4;

void SetNumber(eng::Text* text, std::int64_t value) {
    UiExtensions::SetTextSafe(text, std::to_string(value));
}
// A linear search of the party's held ids; an id that is not among them simply gives false.
bool HoldsTaughtArticle(std::int32_t itemId) {
    const auto& held = UserDataManager::Instance().HeldAbilityItemIds();
    return std::find(held.begin(), held.end(), itemId) != held.end();
}
}  // namespace

void ShopItemRow::Reset() {
    if (ShopItemRowView* parts = view.get())
        parts->ResetAndShow();
}

void ShopItemRow::Enable(bool enabled) {
    enabled_ = enabled;
    // The flag must be stored before this call, because SetHighlighted reads it to choose between
    // the normal and the dimmed colour.
    SetHighlighted(false);
}

// Colours the name, price and value together. The owned and equipped counts are left out, so they
// keep the normal colour the view's reset gave them even in a dimmed or highlighted row.
void ShopItemRow::ColourTexts(std::int32_t entry) {
    if (IconLabelView* label = iconLabel.get())
        label->SetColor(UiColorTable::Get(entry));
    if (ShopItemRowView* parts = view.get()) {
        UiExtensions::SetColorSafe(parts->priceText.get(), UiColorTable::GetColor(entry));
        UiExtensions::SetColorSafe(parts->valueText.get(), UiColorTable::GetColor(entry));
    }
}

void ShopItemRow::SetHighlighted(bool on) {
    ColourTexts(on ? UiColorTable::kHighlight : enabled_ ? UiColorTable::kNormalText : UiColorTable::kDimmed);
}

void ShopItemRow::SetShopRecord(const RecordHolder& entry, std::int32_t owned, std::int32_t equipped,
                                bool enabled) {
    enabled_ = enabled;
    TextMarkup::SetTextStripped(iconLabel.get(), entry.GetName(), false);
    ColourTexts(enabled ? UiColorTable::kNormalText : UiColorTable::kDimmed);
    const std::int32_t kind = entry.GetRecordKind();
    ShopItemRowView* parts = view.get();
    if (parts != nullptr) {
        // Only this case touches the mark and its label. For other articles they stay as they
        // were, and it is the view's reset that hides the mark.
        if (kind == kTaughtKind && !ConfigManager::IsVariantRuleC()) {
            const bool held = HoldsTaughtArticle(entry.GetRecordId());
            UiExtensions::SetObjectActive(parts->ownedMark.get(), held);
            UiExtensions::SetComponentActive(parts->statusLabel.get(), held);
        }
        SetNumber(parts->priceText.get(), entry.GetUnitPrice());
        SetNumber(parts->ownedText.get(), owned);
        SetNumber(parts->equippedText.get(), equipped);
        if (kind == kTaughtKind) {
            // The taught ability is found by the entry's target id, not by the entry's own id.
            // Missing master data and an unknown target both end in an empty value text.
            const AbilityRecord* taught =
                MasterData::HasInstance() ? MasterData::Instance()->Get<AbilityRecord>(entry.GetTargetId())
                                          : nullptr;
            UiExtensions::SetTextSafe(parts->valueText.get(), taught != nullptr
                                                                  ? std::to_string(taught->GetCostPool())
                                                                  : std::string());
            UiExtensions::SetComponentActive(parts->valueText.get(), true);
            UiExtensions::SetComponentActive(parts->ownedText.get(), false);
        } else {
            UiExtensions::SetComponentActive(parts->valueText.get(), false);
            UiExtensions::SetComponentActive(parts->ownedText.get(), true);
        }
        // A kind 2 article shows its equipped count, while kinds 1 and 4 hide it although the
        // number was written above.
        UiExtensions::SetComponentActive(parts->equippedText.get(), kind != kItemKind && kind != kTaughtKind);
    }
    // Set outside the view check, so the list can still report the row's id and description when
    // the row has no view.
    id_ = entry.GetRecordId();
    description_ = entry.GetDescription();
}

void ShopItemRow::SetOwnedItem(const OwnedItem& item, bool enabled) {
    enabled_ = enabled;
    TextMarkup::SetTextStripped(iconLabel.get(), item.GetDisplayName(), false);
    ColourTexts(enabled ? UiColorTable::kNormalText : UiColorTable::kDimmed);
    if (ShopItemRowView* parts = view.get()) {
        SetNumber(parts->priceText.get(), item.GetStatG());
        SetNumber(parts->ownedText.get(), item.GetCount());
        SetNumber(parts->equippedText.get(), item.CountIdListEntries());
        UiExtensions::SetComponentActive(parts->ownedText.get(), true);
        const std::int32_t kind = item.GetKind();
        UiExtensions::SetComponentActive(parts->equippedText.get(), kind != kItemKind && kind != kTaughtKind);
    }
    id_ = item.GetId();
    description_ = item.GetDescription();
}

// Null when the row has no view or the view has no such part, so callers must check the result;
// the two getters below behave alike.
eng::GameObject* ShopItemRow::CursorAnchor() const {
    const ShopItemRowView* parts = view.get();
    return parts != nullptr ? parts->cursorAnchor.get() : nullptr;
}

eng::GameObject* ShopItemRow::ParkedAnchor() const {
    const ShopItemRowView* parts = view.get();
    return parts != nullptr ? parts->parkedAnchor.get() : nullptr;
}

eng::GameObject* ShopItemRow::ExtraPart() const {
    const ShopItemRowView* parts = view.get();
    return parts != nullptr ? parts->extraPart.get() : nullptr;
}

}  // namespace game::title

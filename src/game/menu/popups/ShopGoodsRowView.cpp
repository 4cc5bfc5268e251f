/*
 * Puts a goods row's labels into a known blank state before the row is filled. Clear blanks and
 * hides, and ShowCounts turns the price and counts back on, so Reset must run them in that order.
 */
#include "game/menu/popups/ShopGoodsRowView.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
// The owned caption's place in the message key table (the key shop's rows show the same).
constexpr std::int32_t kGoodsOwnedCaptionPlace = 203;
}  // namespace

void ShopGoodsRowView::Clear() {
    const std::uint32_t normal = UiColorTable::Get(UiColorTable::kNormalText);
    for (eng::Text* label : {priceLabel.get(), countLabel.get(), secondCountLabel.get(), valueLabel.get()})
        UiViewUtil::ResetLabel(label, normal);
    UiViewUtil::ResetLabel(ownedLabel.get(), normal);
    // Written after the reset, which would otherwise empty it. The label stays hidden until a
    // row's fill shows it.
    UiViewUtil::SetTextByKeyFormatted(ownedLabel.get(), MessageKeys::At(kGoodsOwnedCaptionPlace));
    UiExtensions::SetObjectActive(ownedMark.get(), false);
}

void ShopGoodsRowView::Reset() {
    Clear();
    ShowCounts();
}

void ShopGoodsRowView::ShowCounts() {
    // The value label is left out, so it stays hidden until a taught ability is set.
    for (eng::Text* label : {priceLabel.get(), countLabel.get(), secondCountLabel.get()})
        UiExtensions::SetComponentActive(label, true);
}

}  // namespace game

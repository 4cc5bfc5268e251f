/*
 * Puts a shop row's texts and marks back to a neutral state, from which filling the row then shows
 * what the article needs.
 */
#include "game/menu/title/ShopItemRowView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::title {

namespace {
// The status label's text: the article is owned already.
constexpr std::int32_t kOwnedTextPlace = 203;
}  // namespace

void ShopItemRowView::Reset() {
    const eng::Color normal = UiColorTable::GetColor(UiColorTable::kNormalText);
    for (eng::Text* text : {priceText.get(), ownedText.get(), equippedText.get(), valueText.get()})
        UiExtensions::SetColorSafe(text, normal);
    // Hidden by default; filling the row from a kind-4 shop entry turns it on.
    UiExtensions::SetComponentActive(valueText.get(), false);
    UiViewUtil::ResetLabel(statusLabel.get(), UiColorTable::Get(UiColorTable::kNormalText));
    UiExtensions::SetObjectActive(ownedMark.get(), false);
    // The text is the same for each article, so it is set here and filling a row only switches the
    // label's visibility.
    UiViewUtil::SetTextByKey(statusLabel.get(), MessageKeys::At(kOwnedTextPlace));
}

void ShopItemRowView::ResetAndShow() {
    Reset();
    UiExtensions::SetComponentActive(priceText.get(), true);
}

}  // namespace game::title

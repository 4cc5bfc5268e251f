/*
 * Writes the fixed captions of the shop's goods panel and sets which labels and toggle are visible
 * at the start. Init resets first and writes afterwards, because the reset empties the same
 * labels. Description text is not written here; only its label is cleared and shown.
 */
#include "game/menu/popups/ShopGoodsPanelView.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace game {

namespace {
// The places of the empty-list and decide captions in the message key table.
constexpr std::int32_t kGoodsEmptyCaptionPlace = MessageKeys::ItemListEmpty;
constexpr std::int32_t kGoodsDecideCaptionPlace = MessageKeys::GuideDecide;
}  // namespace

void ShopGoodsPanelView::ClearLabels() {
    const std::uint32_t normal = UiColorTable::Get(UiColorTable::kNormalText);
    for (eng::Text* label : {decideLabel.get(), descriptionLabel.get(), emptyLabel.get()})
        UiViewUtil::ResetLabel(label, normal);
    SetToggleVisible(false);
    UiExtensions::SetTextSafe(toggleLabel.get(), "");
}

void ShopGoodsPanelView::Init() {
    ClearLabels();
    // The caption is written while the label stays hidden from ClearLabels, so showing it later
    // for an empty list needs no text work.
    UiViewUtil::SetTextByKeyFormatted(emptyLabel.get(), MessageKeys::At(kGoodsEmptyCaptionPlace));
    if (decideLabel) {
        UiViewUtil::Show(decideLabel.get());
        UiViewUtil::SetTextByKeyFormatted(decideLabel.get(), MessageKeys::At(kGoodsDecideCaptionPlace));
    }
    UiViewUtil::Show(descriptionLabel.get());
}

void ShopGoodsPanelView::ShowToggle() {
    SetToggleVisible(true);
}

void ShopGoodsPanelView::SetToggleVisible(bool visible) {
    UiExtensions::SetComponentActive(toggleButton.get(), visible);
}

// Each link is tested before it is followed: the list, its scroll rect, then the content. A caller
// must handle null, since a gap in any of them gives no parent for rows.
eng::GameObject* ShopGoodsPanelView::Content() const {
    const VerticalListScroller* list = scrollList.get();
    if (list == nullptr || !list->scrollRect || !list->scrollRect->content)
        return nullptr;
    return list->scrollRect->content->gameObject();
}

}  // namespace game

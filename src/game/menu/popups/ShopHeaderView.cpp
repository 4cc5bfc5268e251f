/*
 * Puts the header's labels into their starting state. Init runs Clear first and then shows the
 * parts again, because Clear hides and empties every label, the money caption included.
 */
#include "game/menu/popups/ShopHeaderView.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void ShopHeaderView::Clear() {
    const std::uint32_t normal = UiColorTable::Get(UiColorTable::kNormalText);
    UiViewUtil::ResetLabel(titleLabel.get(), normal);
    UiViewUtil::ResetLabel(moneyCaption.get(), UiColorTable::Get(UiColorTable::kCaption));
    UiViewUtil::ResetLabel(moneyLabel.get(), normal);
    UiViewUtil::ResetLabel(helpLabel.get(), normal);
}

void ShopHeaderView::Init() {
    // Has to come first: run after the Show calls, it would hide the labels again and wipe the
    // caption.
    Clear();
    UiViewUtil::Show(titleLabel.get());
    ShowMoneyCaption();
    ShowButtonLabel();
}

void ShopHeaderView::ShowMoneyCaption() {
    UiViewUtil::Show(moneyCaption.get());
    UiViewUtil::Show(moneyLabel.get());
    // Clear empties the caption as well as hiding it, so the text is written again here from the
    // message key.
    UiViewUtil::SetTextByKeyFormatted(moneyCaption.get(), MessageKeys::At(MessageKeys::MoneyCaption));
}

void ShopHeaderView::ShowButtonLabel() {
    UiViewUtil::Show(helpLabel.get());
    UiViewUtil::SetText(helpLabel.get(), "");
}

}  // namespace game

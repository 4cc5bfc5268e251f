/*
 * Puts the quantity popup's labels into their starting state. Init blanks them through Clear and
 * only then shows them again, an order that matters because Clear hides what was shown before it.
 * The fixed captions take their text from places in the message key table, while the prompt, the
 * count, the total and the value are shown empty for other code to fill.
 */
#include "game/menu/popups/QuantityPopupView.h"

#include <cstdint>

#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/system/messages/TextMarkup.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
// The places of the fixed captions in the message key table (the key shop's count picker shows the same
// texts): the total, the count and the owned count.
constexpr std::int32_t kQuantityMoneyCaptionPlace = 193;
constexpr std::int32_t kQuantitySecondCaptionPlace = 196;
constexpr std::int32_t kQuantityValueCaptionPlace = 203;

void ShowCaption(eng::Text* label, std::int32_t place) {
    UiViewUtil::Show(label);
    UiViewUtil::SetTextByKeyFormatted(label, MessageKeys::At(place));
}
}  // namespace

// The name is not reset here: it is an IconLabelView with a Clear of its own, which Init calls.
// The two answer labels keep what they hold.
void QuantityPopupView::Clear() {
    const std::uint32_t normal = UiColorTable::Get(UiColorTable::kNormalText);
    for (eng::Text* label : {promptLabel.get(), countLabel.get(), totalLabel.get(), secondCaption.get(),
                             valueCaption.get(), valueLabel.get()})
        UiViewUtil::ResetLabel(label, normal);
    UiViewUtil::ResetLabel(moneyCaption.get(), UiColorTable::Get(UiColorTable::kCaption));
}

void QuantityPopupView::Init() {
    Clear();
    if (IconLabelView* name = nameLabel.get())
        name->Clear();
    UiViewUtil::Show(promptLabel.get());
    ShowCountCaptions();
    UiViewUtil::Show(countLabel.get());
    UiViewUtil::Show(totalLabel.get());
    ShowValueCaption();
}

void QuantityPopupView::SetName(const std::string& text) {
    TextMarkup::SetTextStripped(nameLabel.get(), text, false);
}

void QuantityPopupView::ShowCountCaptions() {
    ShowCaption(moneyCaption.get(), kQuantityMoneyCaptionPlace);
    ShowCaption(secondCaption.get(), kQuantitySecondCaptionPlace);
}

void QuantityPopupView::ShowValueCaption() {
    ShowCaption(valueCaption.get(), kQuantityValueCaptionPlace);
    UiViewUtil::Show(valueLabel.get());
}

}  // namespace game

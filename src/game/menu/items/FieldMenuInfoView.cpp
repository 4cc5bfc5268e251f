/*
 * Writes the side panel's labels and values into its text components. Setup has to come first: it
 * resets everything to hidden and empty and then turns on the labels and values, while the setters
 * change text only and never visibility. The counter differs from the rest, as Reset alone decides
 * whether it shows, by the configured variant.
 */
#include "game/menu/items/FieldMenuInfoView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::items {

namespace {
void ShowWithText(eng::Text* label, std::int32_t place) {
    UiExtensions::SetTextSafe(label, FixedText::Get(place));
    UiExtensions::SetComponentActive(label, true);
}
}  // namespace

void FieldMenuInfoView::Reset() {
    for (eng::Text* label :
         {timeLabel.get(), moneyLabel.get(), locationLabel.get(), locationLabel2.get(), counterLabel.get()})
        UiViewUtil::ResetLabel(label, UiColorTable::Get(UiColorTable::kCaption));
    for (eng::Text* value :
         {timeFirst.get(), timeSecond.get(), moneyValue.get(), locationValue.get(), counterValue.get()})
        UiViewUtil::ResetLabel(value, UiColorTable::Get(UiColorTable::kNormalText));
    // The counter's label, value, part and object are switched together here, so that no half of
    // the counter stays visible in another variant. Setup has no later step for them.
    const bool counter = ConfigManager::GetVariantId() == kCounterVariant;
    if (counter)
        ShowWithText(counterLabel.get(), kCounterPlace);
    UiExtensions::SetComponentActive(counterLabel.get(), counter);
    UiExtensions::SetComponentActive(counterValue.get(), counter);
    UiExtensions::SetComponentActive(counterPart.get(), counter);
    UiExtensions::SetObjectActive(counterObject.get(), counter);
}

void FieldMenuInfoView::Setup() {
    // Reset must run before the Show calls, because it hides the very texts they turn on.
    Reset();
    ShowTimeLabel();
    ShowMoneyLabel();
    ShowLocationLabels();
}

void FieldMenuInfoView::ShowTimeLabel() {
    ShowWithText(timeLabel.get(), kTimePlace);
    UiExtensions::SetComponentActive(timeFirst.get(), true);
    UiExtensions::SetComponentActive(timeSecond.get(), true);
}

void FieldMenuInfoView::ShowMoneyLabel() {
    ShowWithText(moneyLabel.get(), kMoneyPlace);
    UiExtensions::SetComponentActive(moneyValue.get(), true);
}

void FieldMenuInfoView::ShowLocationLabels() {
    ShowWithText(locationLabel.get(), kLocationPlace);
    ShowWithText(locationLabel2.get(), kLocationPlace2);
    UiExtensions::SetComponentActive(locationValue.get(), true);
}

void FieldMenuInfoView::SetTime(const std::string& text) {
    // Only the first colon splits: "12:34" gives "12" and "34", and "1:02:03" would give "1" and
    // "02:03". Without a colon, substr(0, npos) keeps the whole text as the first part and the
    // second is emptied, so no old digits remain.
    const std::size_t colon = text.find(':');
    SetTimeFirst(text.substr(0, colon));
    SetTimeSecond(colon == std::string::npos ? std::string() : text.substr(colon + 1));
}

void FieldMenuInfoView::SetTimeFirst(const std::string& text) {
    UiExtensions::SetTextSafe(timeFirst.get(), text);
}

void FieldMenuInfoView::SetTimeSecond(const std::string& text) {
    UiExtensions::SetTextSafe(timeSecond.get(), text);
}

void FieldMenuInfoView::SetMoney(const std::string& text) {
    UiExtensions::SetTextSafe(moneyValue.get(), text);
}

void FieldMenuInfoView::SetLocation(const std::string& text) {
    UiExtensions::SetTextSafe(locationValue.get(), text);
}

void FieldMenuInfoView::SetCounter(const std::string& text) {
    UiExtensions::SetTextSafe(counterValue.get(), text);
}

}  // namespace game::items

/*
 * Keeps a count and its limits and pushes every change to the view. Open prepares the view and the
 * buttons, Setup loads an article, and UpdateInput then steps the count each frame. Keys and
 * buttons meet in Increase and Decrease, which refresh the texts but not the arrows, so each
 * caller follows them with RefreshArrows. The purchase rules come from an optional hook and matter
 * only when the total is not plain.
 */
#include "game/menu/title/QuantityPicker.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/ValueScaleHook.h"
#include "game/data/hooks/ValueScaleProvider.h"
#include "game/menu/owned/CountKeys.h"
#include "game/menu/title/QuantityPickerView.h"
#include "game/state/party/ShopRules.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::title {

namespace {
// May give null, so each caller tests the result before using it.
const ValueScaleHook* PurchaseRules() {
    return ServiceHub::Instance().Hook<ValueScaleHook>();
}
}  // namespace

void QuantityPicker::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void QuantityPicker::Open() {
    QuantityPickerView* parts = view.get();
    // Comes first because it hides labels that the calls below show again.
    parts->Reset();
    if (IconLabelView* name = parts->nameLabel.get(); eng::Alive(name)) {
        name->Clear();
        name->SetColor(UiColorTable::Get(UiColorTable::kHighlight));
    }
    UiExtensions::SetComponentActive(parts->captionLabel.get(), true);
    parts->ShowFixedCaptions();
    for (eng::Text* label : {parts->countText.get(), parts->totalText.get(), parts->footerCaption.get(),
                             parts->footerValue.get()})
        UiExtensions::SetComponentActive(label, true);
    UiViewUtil::SetTextByKey(parts->footerCaption.get(), MessageKeys::At(kFooterPlace));
    RegisterButtons();
}

void QuantityPicker::Setup(const std::string& name, std::int32_t unitPrice, std::int32_t maximum,
                           std::int32_t footerNumber, std::int32_t captionPlace, bool plainTotal,
                           DecideHandler onDecide, bool clearValues, std::int32_t owned,
                           std::int32_t holdingLimit) {
    unitPrice_ = unitPrice;
    maximum_ = maximum;
    onDecide_ = std::move(onDecide);
    plainTotal_ = plainTotal;
    owned_ = owned;
    holdingLimit_ = holdingLimit;
    // Set together with the price and the total mode before RefreshTexts, which computes the total
    // from all three.
    count_ = maximum != 0 ? 1 : 0;
    QuantityPickerView* parts = view.get();
    TextMarkup::SetTextStripped(parts->nameLabel.get(), name, true);
    UiViewUtil::SetNumber(parts->unitPriceText.get(), unitPrice_);
    RefreshTexts();
    // ShowFixedCaptions has shown both total markers; these two calls leave just the one that fits
    // the mode.
    UiExtensions::SetComponentActive(parts->plainTotalMarker.get(), plainTotal_);
    UiExtensions::SetComponentActive(parts->ruleTotalMarker.get(), !plainTotal_);
    // Must come after the count and unit price are written, since it blanks them. The total stays,
    // and the next step writes the count again.
    if (clearValues)
        parts->ClearValueTexts(true);
    UiViewUtil::SetNumber(parts->footerValue.get(), footerNumber);
    RefreshArrows();
    UiViewUtil::SetTextByKey(parts->captionLabel.get(), MessageKeys::At(captionPlace));
    gameObject()->SetActive(true);
}

void QuantityPicker::SetCaption(bool alternative) {
    view->SetCaption(alternative);
}

void QuantityPicker::Hide() {
    gameObject()->SetActive(false);
}

std::int32_t QuantityPicker::GetTotal() const {
    // The plain product also serves as the fallback when no rules are present.
    std::int32_t total = ValueScaleProvider::Product(unitPrice_, count_);
    if (!plainTotal_)
        if (const ValueScaleHook* rules = PurchaseRules(); rules != nullptr)
            total = rules->Scale(unitPrice_, count_);
    return std::min(total, ConfigManager::GetMasterConstantA());
}

void QuantityPicker::Increase() {
    // Nothing can be taken at a maximum of 0, not even one step ahead under the growing rules.
    if (maximum_ == 0)
        return;
    ++count_;
    if (ConfigManager::GetVariantId() != kGrowingVariant || plainTotal_) {
        // At a maximum of 5 a step from 5 gives 6 and is cut back to 5.
        count_ = std::min(count_, maximum_);
    } else {
        const ValueScaleHook* rules = PurchaseRules();
        const std::int32_t room = holdingLimit_ - owned_;
        // The step is already taken and is undone below unless the rules and the remaining room
        // allow it. With 95 owned and a limit of 99 the room is 4: a step to 3 may set the maximum
        // to 4, while a step to 4 leaves the maximum alone and a step to 5 is taken back. Without
        // rules the count never rises here.
        if (rules != nullptr && rules->Test(unitPrice_, count_) && count_ <= room) {
            if (rules->Test(unitPrice_, count_ + 1) && count_ < room)
                maximum_ = count_ + 1;
        } else {
            --count_;
        }
    }
    RefreshTexts();
}

void QuantityPicker::Decrease() {
    // The floor is 1, or 0 when the maximum is 0, so a count of 0 does not become -1.
    count_ = std::max(count_ - 1, maximum_ == 0 ? 0 : 1);
    RefreshTexts();
}

void QuantityPicker::RefreshArrows() {
    // With a maximum of 5, count 1 allows only plus and count 5 only minus; a maximum of 1 allows
    // neither.
    mayDecrease_ = count_ > 1;
    mayIncrease_ = count_ < maximum_;
    view->ShowArrows(mayDecrease_, mayIncrease_);
}

void QuantityPicker::RefreshTexts() {
    UiViewUtil::SetNumber(view->countText.get(), count_);
    UiViewUtil::SetNumber(view->totalText.get(), GetTotal());
}

void QuantityPicker::UpdateInput(bool handleMoves) {
    if (handleMoves) {
        const bool pressed = CountKeys::AnyDirectionPressed();
        // Restarting on each press brings the interval back to its full length, so speed gained in
        // one hold does not carry over to the next.
        if (pressed)
            repeatTimer_.Reset();
        repeatTimer_.Tick([this] { MoveCursor(); }, pressed ? 0.0f : RepeatTimer::kStartInterval,
                          ShopRules::repeatStep, ShopRules::repeatFloor);
    }
    // Comes after the moves, so a step made in this frame is part of the count handed over.
    if (CountKeys::Pressed(InputAction::Decide))
        Decide();
}

void QuantityPicker::Decide() {
    if (maximum_ == 0) {
        PlaySe(kRefuseSound);
        return;
    }
    if (onDecide_)
        onDecide_(count_);
    PlaySe(kStepSound);
}

void QuantityPicker::MoveCursor() {
    // When no step was made there is neither a sound nor an arrow update.
    if (!CountKeys::StepHeld([this] { Decrease(); }, [this] { Increase(); }))
        return;
    RefreshArrows();
    PlaySe(kStepSound);
}

void QuantityPicker::RegisterButtons() {
    const eng::Ref<QuantityPicker> self(this);
    if (eng::Button* button = decideButton.get(); eng::Alive(button)) {
        // Open may run many times; clearing first keeps one click from counting twice. It also
        // drops listeners added elsewhere.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (self)
                self->Decide();
        });
    }
    if (eng::Button* button = minusButton.get(); eng::Alive(button)) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            // Tests the flag from the last RefreshArrows, so the button works only while its arrow
            // is shown.
            if (!self || !self->mayDecrease_)
                return;
            self->Decrease();
            self->RefreshArrows();
            self->PlaySe(kStepSound);
        });
    }
    if (eng::Button* button = plusButton.get(); eng::Alive(button)) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (!self || !self->mayIncrease_)
                return;
            self->Increase();
            self->RefreshArrows();
            self->PlaySe(kStepSound);
        });
    }
}

}  // namespace game::title

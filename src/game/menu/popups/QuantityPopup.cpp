/*
 * Lets the player choose how many units to buy or sell and hands the count to the stored decide
 * action. Initialize wires the buttons and hold areas, and Open sets up one trade. Holding an
 * arrow goes through Hold to StepUp or StepDown, which change count_, rewrite the labels and then
 * refresh the arrows. The arrows' interactable state is what stops a held repeat at a limit, so it
 * has to follow each change of count_ or maximum_.
 */
#include "game/menu/popups/QuantityPopup.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/ValueScaleHook.h"
#include "game/data/hooks/ValueScaleProvider.h"
#include "game/menu/popups/QuantityPopupView.h"
#include "game/state/party/ShopRules.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/PressHoldEvents.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
// May give null; GetTotal then falls back to the plain product, and the growing branch of
// Increment accepts no further unit.
const ValueScaleHook* PriceHook() {
    return ServiceHub::Instance().Hook<ValueScaleHook>();
}
}  // namespace

void QuantityPopup::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void QuantityPopup::Initialize() {
    QuantityPopupView* parts = view.get();
    if (parts == nullptr)
        return;
    parts->Init();
    // A click on an arrow alone counts nothing: the hold areas over them do.
    for (eng::Button* arrow : {parts->upArrow.get(), parts->downArrow.get()})
        if (arrow != nullptr) {
            arrow->onClick.RemoveAllListeners();
            arrow->onClick.AddListener([] {});
        }
    // The listeners hold a checked reference because a widget may still call them after the popup
    // is gone. Those on the hold areas and answers are added without removing earlier ones, so a
    // second run would double them.
    eng::Ref<QuantityPopup> self(this);
    for (PressHoldEvents* area : {parts->upHold.get(), parts->downHold.get()})
        if (area != nullptr)
            area->pressed.AddListener([self] {
                if (self)
                    self->ArmRepeat();
            });
    if (PressHoldEvents* area = parts->upHold.get())
        area->held.AddListener([self] {
            if (self)
                self->HoldUp();
        });
    if (PressHoldEvents* area = parts->downHold.get())
        area->held.AddListener([self] {
            if (self)
                self->HoldDown();
        });
    if (eng::Button* answer = parts->firstAnswer.get())
        answer->onClick.AddListener([self] {
            if (self)
                self->Cancel();
        });
    if (eng::Button* answer = parts->secondAnswer.get())
        answer->onClick.AddListener([self] {
            if (self)
                self->Decide();
        });
}

void QuantityPopup::Open(const std::string& name, std::int32_t unitPrice, std::int32_t maximum,
                         std::int32_t value, bool sell, const std::string& promptKey,
                         const std::string& firstCaptionKey, const std::string& secondCaptionKey,
                         DecideAction decide, CancelAction cancel, std::int32_t ownedCount,
                         std::int32_t stackCap) {
    unitPrice_ = unitPrice;
    // A maximum below 0 (money above the cap, a stack over its limit) allows nothing, like 0.
    maximum_ = std::max(0, maximum);
    // Starts at one unit when anything can be traded: a maximum of 10 gives 1, a maximum of 0
    // gives 0, which Decide refuses.
    count_ = std::min(1, maximum_);
    sell_ = sell;
    ownedCount_ = ownedCount;
    stackCap_ = stackCap;
    decide_ = std::move(decide);
    cancel_ = std::move(cancel);
    if (QuantityPopupView* parts = view.get()) {
        parts->SetName(name);
        UiViewUtil::SetNumber(parts->valueLabel.get(), value);
        UiViewUtil::SetTextByKeyFormatted(parts->promptLabel.get(), promptKey);
        UiViewUtil::SetTextByKeyFormatted(parts->firstAnswerLabel.get(), firstCaptionKey);
        UiViewUtil::SetTextByKeyFormatted(parts->secondAnswerLabel.get(), secondCaptionKey);
    }
    WriteCounts();
    RefreshArrows();
    gameObject()->SetActive(true);
}

void QuantityPopup::WriteCounts() {
    if (QuantityPopupView* parts = view.get()) {
        UiViewUtil::SetNumber(parts->countLabel.get(), count_);
        UiViewUtil::SetNumber(parts->totalLabel.get(), GetTotal());
    }
}

std::int32_t QuantityPopup::GetTotal() const {
    std::int32_t total = 0;
    // The price hook applies to purchases only; a sale uses the plain product.
    if (sell_) {
        total = ValueScaleProvider::Product(unitPrice_, count_);
    } else {
        const ValueScaleHook* hook = PriceHook();
        total = hook != nullptr ? hook->Scale(unitPrice_, count_)
                                : ValueScaleProvider::Product(unitPrice_, count_);
    }
    // The cap holds for both directions: if it were 1000, a total of 1200 would be shown as 1000.
    return std::min(total, ConfigManager::GetMasterConstantA());
}

void QuantityPopup::Increment() {
    ++count_;
    if (ConfigManager::GetVariantId() == kGrowingMaximumVariant && !sell_) {
        const ValueScaleHook* hook = PriceHook();
        const std::int32_t room = stackCap_ - ownedCount_;
        const auto accepts = [&](std::int32_t units) {
            return hook != nullptr && hook->Test(unitPrice_, units);
        };
        // The new count stays only if the hook accepts it and the stack has room; the maximum then
        // moves one ahead if the next unit passes too. With room for 4 and a hook that accepts up
        // to 3 units, going from 1 to 2 sets the maximum to 3; going on to 3 leaves it there, and
        // the up arrow turns off.
        if (accepts(count_) && count_ <= room) {
            if (accepts(count_ + 1) && count_ < room)
                maximum_ = count_ + 1;
        } else {
            --count_;
        }
    } else if (count_ >= maximum_) {
        // With a maximum of 5, a step from 5 reaches 6 and is set back to 5.
        count_ = maximum_;
    }
    WriteCounts();
}

void QuantityPopup::StepUp() {
    PlaySe(kStepSound);
    Increment();
    // Has to come after Increment, which can move the maximum as well as the count.
    RefreshArrows();
}

void QuantityPopup::StepDown() {
    PlaySe(kStepSound);
    DecrementQuietly();
    RefreshArrows();
}

void QuantityPopup::DecrementQuietly() {
    // One unit is the floor here. The sound and the arrow refresh are left to StepDown.
    count_ = std::max(1, count_ - 1);
    WriteCounts();
}

void QuantityPopup::RefreshArrows() {
    QuantityPopupView* parts = view.get();
    if (parts == nullptr || !parts->upArrow || !parts->downArrow)
        return;
    parts->downArrow->set_interactable(count_ > 1);
    parts->upArrow->set_interactable(count_ < maximum_);
}

void QuantityPopup::HoldUp() {
    Hold(true);
}

void QuantityPopup::HoldDown() {
    Hold(false);
}

void QuantityPopup::Hold(bool up) {
    QuantityPopupView* parts = view.get();
    eng::Button* arrow = parts != nullptr ? (up ? parts->upArrow.get() : parts->downArrow.get()) : nullptr;
    if (arrow == nullptr || !arrow->interactable())
        return;
    float start = kRepeatStart;
    // The first step of a press restarts the timer and passes a start of 0 in place of
    // kRepeatStart. A disabled arrow returns before this and leaves firstStep_ as it is.
    if (firstStep_) {
        firstStep_ = false;
        repeatTimer_.Reset();
        start = 0.0f;
    }
    repeatTimer_.Tick([this, up] { up ? StepUp() : StepDown(); }, start, ShopRules::repeatStep,
                      ShopRules::repeatFloor);
}

void QuantityPopup::Cancel() {
    // Only the stored action runs; like Decide, this does not hide the popup itself.
    if (cancel_)
        cancel_();
}

void QuantityPopup::Decide() {
    // Nothing to trade (a maximum of 0) or a count past what may be traded: refused, the popup stays.
    if (count_ < 1 || count_ > maximum_) {
        PlaySe(kRefusalSound);
        return;
    }
    if (decide_)
        decide_(count_);
}

}  // namespace game

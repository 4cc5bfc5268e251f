/*
 * Runs a popup for choosing a count: it shows the starting count, steps it from the plus and minus
 * buttons and hands the result to a callback. Initialize binds the listeners, and Open then fills
 * in the callbacks, labels and limits those listeners read. Stepping goes from a held event
 * through HoldStep to StepUp or StepDown, which change the inherited count and refresh the
 * buttons. Both directions share one repeat timer and one first-press flag. The answer buttons
 * only run callbacks; hiding the popup takes a separate call to Hide.
 */
#include "game/menu/lists/QuantityPopup.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/menu/lists/QuantityPopupView.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/PressHoldEvents.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::lists {

namespace {

// The language whose answer buttons stand the other way round.
constexpr std::int32_t kSwappedAnswersLanguage = 1;

}  // namespace

// Stays silent when no sound manager exists, so stepping works without one.
void QuantityPopup::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

QuantityPopupView& QuantityPopup::View() const {
    if (!view)
        throw eng::NullReferenceException("QuantityPopup: the popup has no view");
    return *view;
}

void QuantityPopup::Initialize() {
    View().ResetAndShow();
    BindEvents();
}

// Clears each event before adding to it, so a second call does not make one press step twice.
// Missing parts are skipped, but a missing view throws.
void QuantityPopup::BindEvents() {
    QuantityPopupView& parts = View();
    for (eng::Button* button : {parts.plusButton.get(), parts.minusButton.get()})
        if (button != nullptr) {
            button->onClick.RemoveAllListeners();
            // A click alone steps nothing: the press and hold do.
            button->onClick.AddListener([] {});
        }
    for (PressHoldEvents* press : {parts.plusPress.get(), parts.minusPress.get()})
        if (press != nullptr) {
            press->pressed.RemoveAllListeners();
            press->held.RemoveAllListeners();
            // The press only raises the flag; the step itself comes from the next held event that
            // finds the button down.
            press->pressed.AddListener([this] { firstPress_ = true; });
        }
    if (PressHoldEvents* press = parts.plusPress.get())
        press->held.AddListener(
            [this, press] { HoldStep(View().plusButton.get(), press->IsDown(), &QuantityPopup::StepUp); });
    if (PressHoldEvents* press = parts.minusPress.get())
        press->held.AddListener(
            [this, press] { HoldStep(View().minusButton.get(), press->IsDown(), &QuantityPopup::StepDown); });
    if (eng::Button* button = parts.buttonA.get()) {
        button->onClick.RemoveAllListeners();
        // The action is looked up at click time, so Open can swap the two answers without binding
        // again. Before the first Open it is empty and a click does nothing.
        button->onClick.AddListener([this] {
            if (firstButtonAction_)
                firstButtonAction_();
        });
    }
    if (eng::Button* button = parts.buttonB.get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] {
            if (secondButtonAction_)
                secondButtonAction_();
        });
    }
}

// Returning early leaves firstPress_ set, so the immediate step is not lost if the first held
// event comes while the button is not down.
void QuantityPopup::HoldStep(eng::Button* button, bool down, void (QuantityPopup::*stepFn)()) {
    if (button == nullptr || !down)
        return;
    float start = kRepeatStart;
    // The first tick after a press restarts the timer with a start delay of 0 instead of 0.23,
    // which gives the immediate step. Later ticks of the same hold pass 0.23 again.
    if (firstPress_) {
        firstPress_ = false;
        repeat_.Reset();
        start = 0.0f;
    }
    repeat_.Tick([this, stepFn] { (this->*stepFn)(); }, start, kRepeatShrink, kRepeatFloor);
}

void QuantityPopup::Open(const std::string& title, const std::string& captionKey,
                         const std::string& secondKey, std::int32_t startCount, std::int32_t shownMaximum,
                         std::function<void(std::int32_t)> decide, std::function<void()> cancel) {
    onDecide_ = std::move(decide);
    onCancel_ = std::move(cancel);
    QuantityPopupView& parts = View();
    // The second key has no label of its own here.
    Setup(title, captionKey, secondKey, startCount, shownMaximum, parts.title.get(), parts.captionLabel.get(),
          nullptr, parts.countLabel.get(), parts.maximumLabel.get());
    // The count and its limit both take startCount, while shownMaximum_ serves the plus button's
    // state. Opened with 3 and 3, plus is off and minus on; one step down to 2 enables both, and
    // at 1 minus goes off.
    count = startCount;
    maximum = startCount;
    shownMaximum_ = shownMaximum;
    if (IconLabelView* part = parts.title.get())
        part->SetHighlighted(false);
    parts.gameObject()->SetActive(true);
    const auto cancelAnswer = [this] {
        if (onCancel_)
            onCancel_();
    };
    // Reads count when clicked, so the callback receives the stepped number rather than the one
    // the popup opened with.
    const auto decideAnswer = [this] {
        if (onDecide_)
            onDecide_(count);
    };
    // Read on each Open, so a language change takes effect the next time the popup opens. The same
    // flag must pick both labels and actions, or a button would show one answer and run the other.
    const bool swapped = ConfigManager::Instance().GetLanguageId() == kSwappedAnswersLanguage;
    eng::Text* cancelLabel = swapped ? parts.buttonALabel.get() : parts.buttonBLabel.get();
    eng::Text* decideLabel = swapped ? parts.buttonBLabel.get() : parts.buttonALabel.get();
    UiViewUtil::SetTextByKeyFormatted(cancelLabel, MessageKeys::At(kCancelKey));
    UiViewUtil::SetTextByKeyFormatted(decideLabel, MessageKeys::At(kDecideKey));
    firstButtonAction_ = swapped ? std::function<void()>(cancelAnswer) : std::function<void()>(decideAnswer);
    secondButtonAction_ = swapped ? std::function<void()>(decideAnswer) : std::function<void()>(cancelAnswer);
    RefreshButtons();
}

void QuantityPopup::Hide() {
    View().gameObject()->SetActive(false);
}

// Needs count and shownMaximum_ to be current, so it runs last in Open and after each step. If
// either button is missing, the other keeps its state too.
void QuantityPopup::RefreshButtons() {
    QuantityPopupView& parts = View();
    eng::Button* plus = parts.plusButton.get();
    eng::Button* minus = parts.minusButton.get();
    if (plus == nullptr || minus == nullptr)
        return;
    minus->set_interactable(count != 1);
    plus->set_interactable(shownMaximum_ != count);
}

void QuantityPopup::StepUp() {
    PlaySe(kStepSound);
    Increment(View().countLabel.get());
    RefreshButtons();
}

void QuantityPopup::StepDown() {
    PlaySe(kStepSound);
    Decrement(View().countLabel.get());
    RefreshButtons();
}

}  // namespace game::lists

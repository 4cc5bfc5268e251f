#include "game/menu/owned/TransferCountPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/owned/CountKeys.h"
#include "game/menu/owned/TransferCountPopupView.h"
#include "game/system/input/InputAction.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game {

void TransferCountPopup::Initialize() {
    onDecide_ = nullptr;
    onCancel_ = nullptr;
    if (eng::Alive(view.get()))
        view->Initialize();
    RegisterButtons();
    Hide();
}

void TransferCountPopup::RegisterButtons() {
    // The buttons stay clickable at the bounds: a click there plays the step sound and keeps the count.
    const eng::Ref<TransferCountPopup> self(this);
    if (eng::Alive(minusButton.get())) {
        minusButton->onClick.RemoveAllListeners();
        minusButton->onClick.AddListener([self] {
            if (!self)
                return;
            self->Decrease();
            self->PlaySe(kStepSound);
        });
    }
    if (eng::Alive(plusButton.get())) {
        plusButton->onClick.RemoveAllListeners();
        plusButton->onClick.AddListener([self] {
            if (!self)
                return;
            self->Increase();
            self->PlaySe(kStepSound);
        });
    }
    if (eng::Alive(decideButton.get())) {
        decideButton->onClick.RemoveAllListeners();
        decideButton->onClick.AddListener([self] {
            if (self)
                self->Decide();
        });
    }
}

void TransferCountPopup::Open(const std::string& name, const std::string& captionKeyA,
                              const std::string& captionKeyB, std::int32_t startCount, std::int32_t held,
                              DecideAction onDecide, std::function<void()> onCancel) {
    onDecide_ = std::move(onDecide);
    onCancel_ = std::move(onCancel);
    TransferCountPopupView* parts = view.get();
    const bool hasView = eng::Alive(parts);
    Setup(name, captionKeyA, captionKeyB, startCount, held, hasView ? parts->nameLabel.get() : nullptr,
          hasView ? parts->captionA.get() : nullptr, hasView ? parts->captionB.get() : nullptr,
          hasView ? parts->countLabel.get() : nullptr, hasView ? parts->heldLabel.get() : nullptr);
    count = startCount;
    maximum = startCount;
    held_ = held;
    if (hasView) {
        if (eng::Alive(parts->nameLabel.get()))
            parts->nameLabel->SetHighlighted(true);
        UiExtensions::SetColorSafe(parts->countLabel.get(),
                                   UiColorTable::GetColor(UiColorTable::kNormalText));
        parts->Show();
    }
    open_ = true;
    RefreshArrows();
}

void TransferCountPopup::Hide() {
    open_ = false;
    if (eng::Alive(view.get()))
        view->Hide();
}

void TransferCountPopup::Tick() {
    if (!open_)
        return;
    // Any direction pressed this frame restarts the repeat and steps at once; up and down only restart it.
    const bool fresh = CountKeys::AnyDirectionPressed();
    if (fresh)
        repeatTimer_.Reset();
    repeatTimer_.Tick([this] { MoveCount(); }, fresh ? 0.0f : RepeatTimer::kStartInterval, kRepeatStep,
                      kRepeatFloor);
    if (CountKeys::Pressed(InputAction::Decide)) {
        Decide();
    } else if (CountKeys::Pressed(InputAction::Cancel)) {
        const std::function<void()> action = onCancel_;
        Hide();
        if (action)
            action();
    }
}

void TransferCountPopup::Decide() {
    const DecideAction action = onDecide_;
    const std::int32_t chosen = count;
    Hide();
    if (action)
        action(chosen);
}

void TransferCountPopup::MoveCount() {
    if (CountKeys::StepHeld([this] { Decrease(); }, [this] { Increase(); }))
        PlaySe(kStepSound);
}

void TransferCountPopup::Increase() {
    Increment(eng::Alive(view.get()) ? view->countLabel.get() : nullptr);
    RefreshArrows();
}

void TransferCountPopup::Decrease() {
    Decrement(eng::Alive(view.get()) ? view->countLabel.get() : nullptr);
    RefreshArrows();
}

void TransferCountPopup::RefreshArrows() {
    if (!eng::Alive(view.get()))
        return;
    UiExtensions::SetObjectActive(view->minusArrow.get(), count != 1);
    // Shown only while a plus step can still raise the count: the maximum may lie below the held amount.
    UiExtensions::SetObjectActive(view->plusArrow.get(), count < maximum);
}

void TransferCountPopup::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game

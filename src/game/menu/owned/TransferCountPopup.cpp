#include "game/menu/owned/TransferCountPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {
bool CountPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
bool CountHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
std::string CountText(const std::string& key) {
    return MessageTable::HasInstance() && !key.empty() ? MessageTable::Instance()->Get(key, true)
                                                       : std::string();
}
}  // namespace

void TransferCountPopup::Initialize() {
    onDecide_ = nullptr;
    onCancel_ = nullptr;
    Hide();
}

void TransferCountPopup::Open(const std::string& name, const std::string& captionKeyA,
                              const std::string& captionKeyB, std::int32_t count, std::int32_t maximum,
                              std::int32_t held, DecideAction onDecide, std::function<void()> onCancel) {
    maximum_ = std::max(maximum, 1);
    count_ = std::clamp(count, 1, maximum_);
    onDecide_ = std::move(onDecide);
    onCancel_ = std::move(onCancel);
    UiExtensions::SetTextSafe(nameLabel.get(), name);
    UiExtensions::SetTextSafe(captionA.get(), CountText(captionKeyA));
    UiExtensions::SetTextSafe(captionB.get(), CountText(captionKeyB));
    UiExtensions::SetTextSafe(heldLabel.get(), std::to_string(held));
    repeatTimer_.Reset();
    open_ = true;
    UiExtensions::SetObjectActive(root.get(), true);
    ShowCount();
}

void TransferCountPopup::Hide() {
    open_ = false;
    UiExtensions::SetObjectActive(root.get(), false);
}

void TransferCountPopup::Tick() {
    if (!open_)
        return;
    const bool fresh = CountPressed(InputAction::Left) || CountPressed(InputAction::Right);
    repeatTimer_.TickMenu(fresh, [this] {
        if (CountHeld(InputAction::Left))
            Decrease();
        else if (CountHeld(InputAction::Right))
            Increase();
    });
    if (CountPressed(InputAction::Decide)) {
        const DecideAction action = onDecide_;
        Hide();
        if (action)
            action(count_);
    } else if (CountPressed(InputAction::Cancel)) {
        const std::function<void()> action = onCancel_;
        Hide();
        if (action)
            action();
    }
}

void TransferCountPopup::Increase() {
    count_ = std::min(count_ + 1, maximum_);
    ShowCount();
}

void TransferCountPopup::Decrease() {
    count_ = std::max(count_ - 1, 1);
    ShowCount();
}

void TransferCountPopup::ShowCount() {
    UiExtensions::SetTextSafe(countLabel.get(), std::to_string(count_));
    UiExtensions::SetObjectActive(minusArrow.get(), count_ > 1);
    UiExtensions::SetObjectActive(plusArrow.get(), count_ < maximum_);
}

}  // namespace game

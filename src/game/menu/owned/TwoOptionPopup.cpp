#include "game/menu/owned/TwoOptionPopup.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::owned {

namespace {
constexpr std::int32_t kOptionCount = 2;

bool PopupPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
bool PopupHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
}  // namespace

void TwoOptionPopup::Awake() {
    if (options.size() < static_cast<std::size_t>(kOptionCount)) {
        eng::Debug::LogError("owned::TwoOptionPopup: '" + gameObject()->name() + "' has " +
                             std::to_string(options.size()) + " options, it needs two");
        return;
    }
    cursor_ = MenuCursor::Create(options[1].cursorAnchor.get(), false);
    ready_ = eng::Alive(cursor_.get());
}

void TwoOptionPopup::Update() {
    if (ready_)
        UpdateInput();
}

void TwoOptionPopup::Reset() {
    if (!ready_)
        return;
    cursor_->SetIndex(1);
    cursor_->SetDimmed(false);
    PlaceCursor();
}

void TwoOptionPopup::PlaceCursor() {
    const std::int32_t index = cursor_->Index();
    if (index < 0 || index >= static_cast<std::int32_t>(options.size()))
        return;
    eng::GameObject* anchor = options[static_cast<std::size_t>(index)].cursorAnchor.get();
    cursor_->Follow(anchor);
    cursor_->AttachTo(anchor, false);
}

void TwoOptionPopup::SetLabel(std::size_t option, const std::string& text) {
    if (option < options.size())
        UiExtensions::SetTextSafe(options[option].label.get(), text);
}

void TwoOptionPopup::SetFirstOption(const std::string& label, std::function<void()> action) {
    SetLabel(0, label);
    firstAction_ = std::move(action);
}

void TwoOptionPopup::SetSecondOption(const std::string& label, std::function<void()> action) {
    SetLabel(1, label);
    secondAction_ = std::move(action);
}

void TwoOptionPopup::SetSecondOptionVisible(bool visible) {
    if (options.size() > 1)
        UiExtensions::SetObjectActive(options[1].object.get(), visible);
}

void TwoOptionPopup::SetMessage(const std::string& text) {
    UiExtensions::SetTextSafe(message.get(), text);
}

std::optional<std::string> TwoOptionPopup::GetMessage() const {
    if (!eng::Alive(message.get()))
        return std::nullopt;
    return message->text();
}

void TwoOptionPopup::UpdateInput() {
    eng::GameObject* second = options[1].object.get();
    if (eng::Alive(second) && second->activeSelf()) {
        // A constant repeat: the timer is never reset and never speeds up, so a press moves at once and a
        // held key every 0.23 s.
        const bool pressed = PopupPressed(InputAction::Left) || PopupPressed(InputAction::Right);
        repeatTimer_.Tick([this] { OnRepeat(); }, pressed ? 0.0f : RepeatTimer::kStartInterval, 0.0f, 0.0f);
    } else {
        cursor_->SetIndex(0);
        PlaceCursor();
    }
    if (PopupPressed(InputAction::Decide)) {
        const std::function<void()> action = cursor_->Index() != 0 ? secondAction_ : firstAction_;
        if (action)
            action();
        PlaySe(kMoveSound);
    } else if (PopupPressed(InputAction::Cancel)) {
        const std::function<void()> action = secondAction_;
        if (action)
            action();
        PlaySe(kCancelSound);
    }
}

void TwoOptionPopup::OnRepeat() {
    const MenuCursor::OnMoved moved = [this](std::int32_t) { PlaceCursor(); };
    if (PopupHeld(InputAction::Left))
        cursor_->Prev(moved, kOptionCount, true);
    else if (PopupHeld(InputAction::Right))
        cursor_->Next(moved, kOptionCount, true);
    else
        return;
    PlaySe(kMoveSound);
}

void TwoOptionPopup::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game::owned

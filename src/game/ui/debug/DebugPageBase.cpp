/*
 * Holds what the debug pages share: strict number parsing, button binding that tolerates a missing
 * button, and one question popup per page, kept in popup_. ShowChoicePopup creates or reuses that
 * popup, choosing an option ends in ClosePopup, and Update mirrors the popup's shown state onto
 * the overlay's page panel. UpdatePopup passes the page's input step on to the popup.
 */
#include "game/ui/debug/DebugPageBase.h"

#include <charconv>
#include <system_error>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/UiExtensions.h"
#include "game/ui/debug/DebugOverlay.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ChoicePopup.h"

namespace game {

ChoicePopup* DebugPageBase::MakePopup() {
    return PrefabFactory::HasInstance() ? PrefabFactory::Instance()->Create<ChoicePopup>() : nullptr;
}

std::optional<std::int32_t> DebugPageBase::ParseWhole(const std::string& text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing characters: "12a" parses as 12 but stops before the "a", so
    // nothing is returned. from_chars also refuses a leading space or plus sign and reports a
    // number outside 32 bits as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void DebugPageBase::BindButton(const eng::Ref<eng::Button>& button, std::function<void()> action) {
    if (button)
        button->onClick.AddListener(std::move(action));
}

void DebugPageBase::Update() {
    if (!DebugOverlay::HasInstance())
        return;
    eng::Component* panel = DebugOverlay::Instance()->pagePanel.get();
    if (!eng::Alive(panel))
        return;
    // An empty popup_ counts as not shown, so the panel goes off at the first Update after
    // ClosePopup.
    const bool wanted = popup_ && popup_->shown();
    if (panel->gameObject()->activeSelf() != wanted)
        panel->gameObject()->SetActive(wanted);
}

void DebugPageBase::ShowChoicePopup(const std::string& message, const std::string& caption,
                                    std::function<void()> first, std::function<void()> second) {
    const bool created = !popup_;
    if (created) {
        ChoicePopup* made = MakePopup();
        // Thrown before popup_ is set, so a failed attempt leaves the page without a popup and the
        // next call tries again.
        if (made == nullptr)
            throw eng::NullReferenceException(
                "DebugPageBase::ShowChoicePopup: no choice popup could be made");
        if (DebugOverlay::HasInstance())
            if (eng::GameObject* layer = DebugOverlay::Instance()->popupParent.get())
                made->transform()->SetParent(layer->transform(), false);
        made->transform()->set_localPosition({});
        made->SetCursor(0);
        popup_ = made;
    }
    ChoicePopup& popup = *popup_;
    popup.SetMessage(message);
    UiExtensions::SetTextSafe(popup.caption.get(), caption);
    if (first) {
        popup.SetFirstOptionVisible(true);
        // The action runs while popup_ is still set, so it can reach the popup; if it throws,
        // ClosePopup is not reached and the popup stays.
        popup.SetFirstOption(kYesLabel, [this, first = std::move(first)] {
            first();
            ClosePopup();
        });
    } else {
        popup.SetFirstOptionVisible(false);
    }
    if (second) {
        popup.SetSecondOptionVisible(true);
        popup.SetSecondOption(kNoLabel, [this, second = std::move(second)] {
            second();
            ClosePopup();
        });
    } else {
        popup.SetSecondOptionVisible(false);
    }
    // A reused popup is open and bound already: opening it again would move its cursor back.
    if (created)
        popup.Open();
}

void DebugPageBase::ClosePopup() {
    if (!popup_)
        return;
    // The pointer is saved because popup_ is cleared before the popup is taken down. From then on
    // IsPopupOpen answers false and a nested ClosePopup returns at once.
    ChoicePopup* popup = popup_.get();
    popup_ = nullptr;
    if (popup->shown())
        popup->HideAndDestroy();
    else
        eng::Object::Destroy(popup->gameObject());
}

void DebugPageBase::HidePopupOptions() {
    if (!popup_)
        return;
    popup_->SetFirstOptionVisible(false);
    popup_->SetSecondOptionVisible(false);
}

void DebugPageBase::UpdatePopup() {
    if (popup_)
        popup_->Update(true);
}

}  // namespace game

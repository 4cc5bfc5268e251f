/*
 * Passes the shop screen's calls on to two prefab parts: texts, placeholder, description and
 * marker go to the view, rows and input to the command list. The panel keeps no copy of what it
 * passes on, so a call made while its part is missing is lost, not replayed later. Initialize must
 * come before the texts are set, since resetting the view empties its labels. It is also the one
 * method here that throws.
 */
#include "game/menu/title/CommandPanel.h"

#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/menu/title/CommandList.h"
#include "game/menu/title/CommandPanelView.h"
#include "game/ui/managers/MenuOverlayController.h"

namespace game::title {

void CommandPanel::Initialize() {
    if (CommandPanelView* parts = view.get())
        parts->ResetAndShow();
    if (CommandList* list = commandList.get())
        list->Initialize();
    // The backdrop covers the whole screen whatever the panel's own place: the rectangle of the menu
    // overlay, which holds the menu focus, gives the screen's size.
    CommandPanelView* parts = view.get();
    eng::RectTransform* backdrop = parts != nullptr ? parts->backdrop.get() : nullptr;
    MenuOverlayController* root =
        MenuOverlayController::HasInstance() ? MenuOverlayController::Instance().get() : nullptr;
    // The overlay's transform has to be a RectTransform; a plain Transform gives null here and
    // ends in the exception below, just as a missing overlay does.
    auto* screen = root != nullptr ? dynamic_cast<eng::RectTransform*>(root->transform()) : nullptr;
    if (backdrop == nullptr || screen == nullptr)
        throw eng::NullReferenceException(
            "CommandPanel: no backdrop or no screen rectangle to stretch it over");
    const eng::Vector3 at = backdrop->position();
    // Only x and y go to zero. The old z is kept, so the backdrop's depth does not change.
    backdrop->set_position({0.0f, 0.0f, at.z});
    backdrop->set_sizeDelta(screen->sizeDelta());
}

void CommandPanel::SetRowsClickable(std::int32_t value) {
    if (CommandList* list = commandList.get())
        list->SetRowsClickable(value);
}

void CommandPanel::RefreshCommands(bool resetCursor) {
    if (CommandList* list = commandList.get())
        list->Refresh(resetCursor);
}

void CommandPanel::UpdateCommands() {
    if (CommandList* list = commandList.get())
        list->UpdateInput();
}

void CommandPanel::FocusCommand(std::int32_t kind) {
    if (CommandList* list = commandList.get())
        list->Focus(kind);
}

void CommandPanel::SetOnCommand(std::function<void(std::int32_t kind)> callback) {
    // The list holds a single callback, so a second call replaces the first.
    if (CommandList* list = commandList.get())
        list->onDecide = std::move(callback);
}

void CommandPanel::SetCaption(const std::string& text) {
    if (CommandPanelView* parts = view.get())
        UiExtensions::SetTextSafe(parts->captionLabel.get(), text);
}

void CommandPanel::SetMoney(std::int64_t money) {
    // Plain decimal digits without grouping: 12345 is shown as "12345".
    if (CommandPanelView* parts = view.get())
        UiExtensions::SetTextSafe(parts->moneyLabel.get(), std::to_string(money));
}

void CommandPanel::SetDescription(const std::string& text) {
    CommandPanelView* parts = view.get();
    if (parts == nullptr)
        return;
    UiExtensions::SetTextSafe(parts->descriptionLabel.get(), text);
    // Overrides an earlier SetPlaceholderVisible call: an empty text brings the placeholder up,
    // any other text takes it down.
    parts->SetPlaceholderVisible(text.empty());
}

void CommandPanel::SetPlaceholderVisible(bool visible) {
    if (CommandPanelView* parts = view.get())
        parts->SetPlaceholderVisible(visible);
}

void CommandPanel::SetDescriptionVisible(bool visible) {
    if (CommandPanelView* parts = view.get())
        parts->SetDescriptionVisible(visible);
}

void CommandPanel::MoveMarker(bool toB) {
    if (CommandPanelView* parts = view.get())
        parts->MoveMarkerTo(toB ? parts->anchorB.get() : parts->anchorA.get());
}

}  // namespace game::title

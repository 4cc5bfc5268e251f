/*
 * Sets up the shared anchored-list helper for a view with fixed options and remembers which option
 * to open on.
 */
#include "game/ui/message/MessageConfirmWindow.h"

#include "engine/core/GameObject.h"
#include "game/ui/message/MessageWindow.h"

namespace game {

void MessageConfirmWindow::Initialize() {
    AnchoredListWindow::Steps steps;
    // The index is read when the view opens, not when the step is built, so it is the one from the
    // latest Show.
    steps.open = [this](IChoiceListView& view) {
        view.Open(initialIndex_);
        view.BindRowClicks();
    };
    steps.close = [](IChoiceListView& view) { view.Hide(); };
    steps.made = [](IChoiceListView& view) {
        view.Initialize();
        view.Hide();
    };
    window_.Initialize(*this, TypeName(), kPrefabGroup, kPrefabKey,
                       viewParent ? viewParent.get() : gameObject(), std::move(steps));
}

void MessageConfirmWindow::Show(std::int32_t initialIndex) {
    initialIndex_ = initialIndex;
    window_.Request(MessageWindow::HasInstance() ? MessageWindow::Instance()->GetConfirmAnchor() : nullptr);
}

}  // namespace game

/*
 * Supplies the shared anchored-list helper with this window's own steps for making, opening and
 * closing its view, and fills the option texts once a request is accepted.
 */
#include "game/ui/message/MessageChoiceWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ui/message/MessageWindow.h"

namespace game {

namespace {
eng::Transform* ChoiceAnchor() {
    return MessageWindow::HasInstance() ? MessageWindow::Instance()->GetChoiceAnchor() : nullptr;
}
}  // namespace

void MessageChoiceWindow::Initialize() {
    AnchoredListWindow::Steps steps;
    // Rows get their indices before the clicks are bound, and the cursor starts on entry 0.
    steps.open = [](IChoiceListView& view) {
        view.IndexRows();
        view.BindRowClicks();
        view.Open(0);
    };
    steps.close = [](IChoiceListView& view) { view.Hide(); };
    steps.made = [](IChoiceListView& view) {
        view.Initialize();
        view.Hide();
        if (eng::Transform* anchor = ChoiceAnchor())
            view.PlaceAtTarget(anchor->gameObject());
    };
    window_.Initialize(*this, TypeName(), kPrefabGroup, kPrefabKey,
                       viewParent ? viewParent.get() : gameObject(), std::move(steps));
}

// Texts are filled only after Request accepts; a refused request leaves the view untouched.
void MessageChoiceWindow::Show(const std::vector<std::string>& texts) {
    if (window_.Request(ChoiceAnchor()))
        view()->ShowEntries(texts);
}

}  // namespace game

#include "game/ui/debug/DebugConfirmDialog.h"

#include "engine/core/Errors.h"
#include "game/core/UiExtensions.h"

namespace game {

void DebugConfirmDialog::Setup(std::function<void()> first, std::function<void()> second) {
    if (!first || !second)
        throw eng::ArgumentNullException("DebugConfirmDialog::Setup needs both actions");
    Hide();
    firstButton->onClick.AddListener([this, action = std::move(first)] {
        action();
        Hide();
    });
    secondButton->onClick.AddListener([this, action = std::move(second)] {
        action();
        Hide();
    });
}

void DebugConfirmDialog::Show() {
    UiExtensions::SetComponentActive(this, true);
}

void DebugConfirmDialog::Hide() {
    UiExtensions::SetComponentActive(this, false);
}

}  // namespace game

/*
 * Passes texts, button bindings and the icon's animation on to the panel's parts, keeping no state
 * of its own. Each method deals with a missing part itself, so a screen can use a panel that lacks
 * some of them.
 */
#include "game/menu/popups/IconChoicePanel.h"

#include <utility>

#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/SpriteAnimationRow.h"

namespace game {

namespace {
// A missing label and a blank one both give an empty string, so callers cannot tell them apart.
std::string LabelTextOrEmpty(const eng::Text* label) {
    return eng::Alive(label) ? label->text() : std::string();
}
}  // namespace

std::string IconChoicePanel::GetFirstText() const {
    return LabelTextOrEmpty(firstText.get());
}

std::string IconChoicePanel::GetSecondText() const {
    return LabelTextOrEmpty(secondText.get());
}

void IconChoicePanel::SetFirstText(const std::string& text) {
    UiExtensions::SetTextSafe(firstText.get(), text);
}

void IconChoicePanel::SetSecondText(const std::string& text) {
    UiExtensions::SetTextSafe(secondText.get(), text);
}

// Without the button the action is dropped and never runs.
void IconChoicePanel::SetFirstButton(const std::string& label, Action action) {
    if (firstButton)
        firstButton->Bind(label, std::move(action));
}

void IconChoicePanel::SetSecondButton(const std::string& label, Action action) {
    if (secondButton)
        secondButton->Bind(label, std::move(action));
}

void IconChoicePanel::SetFirstButtonActive(bool active) {
    UiExtensions::SetComponentActive(firstButton.get(), active);
}

void IconChoicePanel::SetSecondButtonActive(bool active) {
    UiExtensions::SetComponentActive(secondButton.get(), active);
}

// The group and id choose the graphics, while the animation stays kIconAnimation.
void IconChoicePanel::PlayIcon(std::int32_t graphicsGroup, std::int32_t graphicsId) {
    if (icon)
        icon->SetFrame(graphicsGroup, graphicsId, kIconAnimation, nullptr);
}

}  // namespace game

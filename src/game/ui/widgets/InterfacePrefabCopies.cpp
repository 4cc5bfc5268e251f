#include "game/ui/widgets/InterfacePrefabCopies.h"

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/system/input/KeyGuideRegistry.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {
// The popups' parts are their own; their actions, cursor and open state are run-time state.
void RegisterPopupCopiers() {
    using eng::ComponentCopiers;
    ComponentCopiers::RegisterParts<LabeledButton>({}, &LabeledButton::button, &LabeledButton::label);
    ComponentCopiers::RegisterParts<IconLabelView>({}, &IconLabelView::icon, &IconLabelView::label,
                                                   &IconLabelView::iconFrame);
    ComponentCopiers::RegisterParts<ButtonPopup>({}, &ButtonPopup::message, &ButtonPopup::caption,
                                                 &ButtonPopup::firstButton, &ButtonPopup::secondButton,
                                                 &ButtonPopup::extra, &ButtonPopup::subCaption);
    // The option's own `enabled` setting (not the behaviour's flag of that name).
    ComponentCopiers::RegisterParts<ChoiceOption>(
        [](const ChoiceOption& original, ChoiceOption& copy) { copy.enabled = original.enabled; },
        &ChoiceOption::label, &ChoiceOption::cursorAnchor, &ChoiceOption::clickTarget);
    ComponentCopiers::RegisterParts<ChoicePopup>({}, &ChoicePopup::caption, &ChoicePopup::message,
                                                 &ChoicePopup::keyGuide, &ChoicePopup::options);
}

void RegisterCopiers() {
    static const bool registered = [] {
        // The cursor's parts are its own; its index, dimming and repeat timer are run-time state the copy
        // starts without.
        eng::ComponentCopiers::RegisterParts<MenuCursor>(
            [](const MenuCursor& original, MenuCursor& copy) {
                copy.useAlternateAnchor = original.useAlternateAnchor;
            },
            &MenuCursor::graphic, &MenuCursor::constraint, &MenuCursor::payload, &MenuCursor::animator);
        RegisterPopupCopiers();
        return true;
    }();
    (void)registered;
}
}  // namespace

eng::GameObject* CopyInterfacePrefab(const eng::GameObject* prefab, eng::Transform* parent) {
    RegisterCopiers();
    return eng::Instantiate(prefab, parent);
}

}  // namespace game

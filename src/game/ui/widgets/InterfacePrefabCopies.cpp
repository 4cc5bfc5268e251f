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
    eng::ComponentCopiers::Register<LabeledButton>(
        [](const LabeledButton& original, LabeledButton& copy) {
            copy.button = original.button;
            copy.label = original.label;
            copy.set_enabled(original.enabled());
        },
        [](LabeledButton& copy, const eng::CloneContext& context) {
            context.RemapRef(copy.button);
            context.RemapRef(copy.label);
        });
    eng::ComponentCopiers::Register<IconLabelView>(
        [](const IconLabelView& original, IconLabelView& copy) {
            copy.icon = original.icon;
            copy.label = original.label;
            copy.iconFrame = original.iconFrame;
            copy.set_enabled(original.enabled());
        },
        [](IconLabelView& copy, const eng::CloneContext& context) {
            context.RemapRef(copy.icon);
            context.RemapRef(copy.label);
            context.RemapRef(copy.iconFrame);
        });
    eng::ComponentCopiers::Register<ButtonPopup>(
        [](const ButtonPopup& original, ButtonPopup& copy) {
            copy.message = original.message;
            copy.caption = original.caption;
            copy.firstButton = original.firstButton;
            copy.secondButton = original.secondButton;
            copy.extra = original.extra;
            copy.subCaption = original.subCaption;
            copy.set_enabled(original.enabled());
        },
        [](ButtonPopup& copy, const eng::CloneContext& context) {
            context.RemapRef(copy.message);
            context.RemapRef(copy.caption);
            context.RemapRef(copy.firstButton);
            context.RemapRef(copy.secondButton);
            context.RemapRef(copy.extra);
            context.RemapRef(copy.subCaption);
        });
    // The option's own `enabled` setting hides the behaviour's flag of that name.
    eng::ComponentCopiers::Register<ChoiceOption>(
        [](const ChoiceOption& original, ChoiceOption& copy) {
            copy.label = original.label;
            copy.cursorAnchor = original.cursorAnchor;
            copy.clickTarget = original.clickTarget;
            copy.enabled = original.enabled;
            copy.set_enabled(static_cast<const eng::MonoBehaviour&>(original).enabled());
        },
        [](ChoiceOption& copy, const eng::CloneContext& context) {
            context.RemapRef(copy.label);
            context.RemapRef(copy.cursorAnchor);
            context.RemapRef(copy.clickTarget);
        });
    eng::ComponentCopiers::Register<ChoicePopup>(
        [](const ChoicePopup& original, ChoicePopup& copy) {
            copy.caption = original.caption;
            copy.message = original.message;
            copy.keyGuide = original.keyGuide;
            copy.options = original.options;
            copy.set_enabled(original.enabled());
        },
        [](ChoicePopup& copy, const eng::CloneContext& context) {
            context.RemapRef(copy.caption);
            context.RemapRef(copy.message);
            context.RemapRef(copy.keyGuide);
            for (eng::Ref<ChoiceOption>& option : copy.options)
                context.RemapRef(option);
        });
}

void RegisterCopiers() {
    static const bool registered = [] {
        // The cursor's parts are its own (pointed at their copies); its index, dimming and repeat timer are
        // run-time state the copy starts without.
        eng::ComponentCopiers::Register<MenuCursor>(
            [](const MenuCursor& original, MenuCursor& copy) {
                copy.graphic = original.graphic;
                copy.constraint = original.constraint;
                copy.payload = original.payload;
                copy.animator = original.animator;
                copy.useAlternateAnchor = original.useAlternateAnchor;
                copy.set_enabled(original.enabled());
            },
            [](MenuCursor& copy, const eng::CloneContext& context) {
                context.RemapRef(copy.graphic);
                context.RemapRef(copy.constraint);
                context.RemapRef(copy.payload);
                context.RemapRef(copy.animator);
            });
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

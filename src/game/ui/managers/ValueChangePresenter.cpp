/*
 * Passes a parameter type's name and a signed value to the view. Init clears the view before
 * writing the title, because clearing empties that label too.
 */
#include "game/ui/managers/ValueChangePresenter.h"

#include "game/state/owned/ParamRules.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void ValueChangePresenter::Init() {
    if (!view)
        return;
    view->Clear();
    Refresh();
}

void ValueChangePresenter::Refresh() {
    if (view)
        UiViewUtil::SetTextByKeyFormatted(view->titleLabel.get(), ParamRules::GetNameKey(type));
}

void ValueChangePresenter::SetValue(std::int32_t value) {
    if (type == 0 || !view)
        return;
    view->SetValueText(value);
    view->SetValueColour(value);
}

}  // namespace game

/*
 * Brings the panel back to a blank state in two strengths: Reset blanks and hides the labels, and
 * Clear builds on it to leave them ready for new texts.
 */
#include "game/menu/title/PickTargetPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::title {

void PickTargetPanel::Reset() {
    if (IconLabelView* view = iconLabel.get())
        view->Clear();
    const std::uint32_t normal = UiColorTable::Get(UiColorTable::kNormalText);
    for (const eng::Ref<eng::Text>* label :
         {&firstPart, &secondPart, &thirdPart, &furtherLabelA, &furtherLabelB, &valueLabel})
        UiViewUtil::ResetLabel(label->get(), normal);
}

void PickTargetPanel::Clear() {
    Reset();
    // Has to follow Reset, which hides these same labels.
    for (const eng::Ref<eng::Text>* label :
         {&furtherLabelB, &firstPart, &secondPart, &furtherLabelA, &valueLabel})
        UiExtensions::SetComponentActive(label->get(), true);
    // Only the component is enabled; the label's object stays as Reset left it.
    if (eng::Text* third = thirdPart.get())
        third->set_enabled(true);
}

}  // namespace game::title

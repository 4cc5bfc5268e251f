#include "game/menu/lists/PageIndicator.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace game::lists {

void PageIndicator::SetPages(std::int32_t current, std::int32_t total) {
    UiExtensions::SetTextSafe(currentText.get(), std::to_string(current));
    UiExtensions::SetTextSafe(totalText.get(), std::to_string(total));
    UiExtensions::SetComponentActive(currentText.get(), true);
    UiExtensions::SetComponentActive(totalText.get(), true);
}

void PageIndicator::Reset() {
    for (eng::Text* text : {currentText.get(), totalText.get()}) {
        UiExtensions::SetComponentActive(text, false);
        UiExtensions::SetColorSafe(text, UiColorTable::GetColor(UiColorTable::kNormalText));
    }
}

namespace {
bool Usable(const eng::Ref<eng::Animator>& animator) {
    return animator && animator->isActiveAndEnabled();
}
}  // namespace

void PageIndicator::PlayForward() {
    if (Usable(forwardArrow) && Usable(backwardArrow))
        forwardArrow->SetTrigger(kArrowTrigger);
}

void PageIndicator::PlayBackward() {
    if (Usable(backwardArrow))
        backwardArrow->SetTrigger(kArrowTrigger);
}

void PageIndicator::ShowKeyGuides() {
    constexpr int kBackwardSlot = 9;
    constexpr int kForwardSlot = 10;
    if (backwardKeys)
        backwardKeys->Show(MessageRequest("", 0, {&InputAction::FromSlot(kBackwardSlot)}), false);
    if (forwardKeys)
        forwardKeys->Show(MessageRequest("", 0, {&InputAction::FromSlot(kForwardSlot)}), false);
}

}  // namespace game::lists

/*
 * Drives the page display of a list: number texts, decorations, arrow animations and key guides,
 * each reached through a reference on the component. Setup brings the display to a known state by
 * clearing it and then switching parts on, after which SetPages only has to write the two numbers
 * and keep them shown. The arrows and key guides work apart from this and can be triggered without
 * changing the numbers.
 */
#include "game/menu/lists/PageIndicator.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::lists {

// Until somebody assigns the arrows, PlayForward and PlayBackward do nothing on an indicator made
// here.
PageIndicator* PageIndicator::Build(eng::GameObject* object) {
    auto* indicator = object->AddComponent<PageIndicator>();
    const auto child = [object](const std::string& name) {
        eng::GameObject* made = eng::GameObject::CreateUI(name);
        made->transform()->SetParent(object->transform(), false);
        return made;
    };
    for (std::size_t i = 0; i < indicator->decorations.size(); ++i)
        indicator->decorations[i] = child("Decoration" + std::to_string(i + 1));
    indicator->currentText = child("Current")->AddComponent<eng::Text>();
    indicator->separatorText = child("Separator")->AddComponent<eng::Text>();
    indicator->totalText = child("Total")->AddComponent<eng::Text>();
    return indicator;
}

void PageIndicator::Setup() {
    // Clearing has to come first: run later, it would hide decorations 2 and 4 again. Decorations
    // 1 and 3 stay hidden.
    Clear();
    ShowDecoration(2);
    ShowDecoration(4);
    ShowCurrent();
    ShowTotal();
    ShowSeparator();
}

void PageIndicator::Clear() {
    for (const std::int32_t number : {1, 3, 2, 4})
        UiExtensions::SetObjectActive(decorations[static_cast<std::size_t>(number - 1)].get(), false);
    for (eng::Text* text : {currentText.get(), totalText.get(), separatorText.get()})
        UiViewUtil::ResetLabel(text, UiColorTable::Get(UiColorTable::kNormalText));
}

// The numbers are written as given, with no clamping and no shift from a zero-based index, so the
// caller passes what the player should read. The separator is left to Setup.
void PageIndicator::SetPages(std::int32_t current, std::int32_t total) {
    UiExtensions::SetTextSafe(currentText.get(), std::to_string(current));
    UiExtensions::SetTextSafe(totalText.get(), std::to_string(total));
    ShowCurrent();
    ShowTotal();
}

void PageIndicator::ShowSeparator() {
    UiExtensions::SetComponentActive(separatorText.get(), true);
    UiExtensions::SetTextSafe(separatorText.get(), FixedText::Get(MessageKeys::ValueSeparator));
}

void PageIndicator::ShowDecoration(std::int32_t number) {
    // Numbers count from 1 while the array counts from 0: 4 reaches the last element, index 3, and
    // 0 or 5 is stopped here before it can index outside the array.
    if (number >= 1 && number <= static_cast<std::int32_t>(kDecorationCount))
        UiExtensions::SetObjectActive(decorations[static_cast<std::size_t>(number - 1)].get(), true);
}

void PageIndicator::ShowCurrent() {
    UiExtensions::SetComponentActive(currentText.get(), true);
}

void PageIndicator::ShowTotal() {
    UiExtensions::SetComponentActive(totalText.get(), true);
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

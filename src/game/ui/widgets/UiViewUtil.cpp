/*
 * Gives screens short helpers for showing parts, setting label texts and starting animations. The
 * keyed animations run from ShowKeyedArrow through PlayKeyedAnimation to CheckState, with one key
 * indexing both the trigger and the state table. The class keeps no state of its own.
 */
#include "game/ui/widgets/UiViewUtil.h"

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"

namespace game {

void UiViewUtil::Show(eng::Component* component) {
    UiExtensions::SetComponentActive(component, true);
}

void UiViewUtil::Hide(eng::Component* component) {
    UiExtensions::SetComponentActive(component, false);
}

void UiViewUtil::ShowObject(eng::GameObject* gameObject) {
    UiExtensions::SetObjectActive(gameObject, true);
}

void UiViewUtil::HideObject(eng::GameObject* gameObject) {
    UiExtensions::SetObjectActive(gameObject, false);
}

void UiViewUtil::ResetLabel(eng::Text* label, std::uint32_t packedColour) {
    if (!eng::Alive(label))
        return;
    // The label stays hidden afterwards, so the caller shows it again once it has a text.
    UiExtensions::SetComponentActive(label, false);
    UiExtensions::SetColorSafe(label, UiColorTable::Unpack(packedColour));
    UiExtensions::SetTextSafe(label, "");
}

void UiViewUtil::SetText(eng::Text* label, const std::string& text) {
    UiExtensions::SetTextSafe(label, text);
}

void UiViewUtil::SetNumber(eng::Text* label, std::int32_t number) {
    UiExtensions::SetTextSafe(label, std::to_string(number));
}

void UiViewUtil::SetTextByKey(eng::Text* label, const std::string& aliasKey) {
    // Without a message table the label keeps its old text instead of being emptied.
    if (!MessageTable::HasInstance())
        return;
    UiExtensions::SetTextSafe(label, MessageTable::Instance()->GetText(aliasKey));
}

void UiViewUtil::SetTextByKeyFormatted(eng::Text* label, const std::string& messageKey) {
    if (!MessageTable::HasInstance())
        return;
    UiExtensions::SetTextSafe(label, MessageTable::Instance()->Get(messageKey, true));
}

bool UiViewUtil::CheckState(const eng::Animator* animator, int stateHash) {
    // The animator must not be null here; PlayKeyedAnimation checks it first. An inactive or
    // disabled one is not queried and counts as state 0.
    const int current =
        animator->isActiveAndEnabled() ? animator->GetCurrentAnimatorStateInfo(0).shortNameHash : 0;
    return current == stateHash;
}

void UiViewUtil::PlayKeyedAnimation(eng::Animator* animator, std::int32_t key) {
    if (!eng::Alive(animator))
        return;
    // Shown before the state check, because CheckState does not read the real state of a disabled
    // animator.
    UiExtensions::SetComponentActive(animator, true);
    if (key < 0 || key >= static_cast<std::int32_t>(kAnimationTriggers.size()))
        throw eng::KeyNotFoundException("UiViewUtil: there is no animation key " + std::to_string(key));
    const auto at = static_cast<std::size_t>(key);
    // Key 1, for example, returns here while "Closed" is showing and otherwise fires "Close"; the
    // two tables must therefore stay in the same order.
    if (CheckState(animator, eng::Animator::StringToHash(kAnimationStates[at])))
        return;
    animator->SetTrigger(kAnimationTriggers[at]);
}

void UiViewUtil::ShowKeyedArrow(eng::GameObject* arrow, bool shown, std::int32_t key) {
    if (!eng::Alive(arrow))
        return;
    UiExtensions::SetObjectActive(arrow, shown);
    // The key matters only when showing, so hiding an arrow accepts any key without an exception.
    if (shown)
        PlayKeyedAnimation(arrow->GetComponent<eng::Animator>(), key);
}

}  // namespace game

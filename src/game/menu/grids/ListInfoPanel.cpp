/*
 * Blanks a list's side panel and can then show its labels with the heading filled in. Both steps
 * go through UiViewUtil on the panel's prefab references, and no state beyond those parts is kept.
 */
#include "game/menu/grids/ListInfoPanel.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {

// The message the heading shows.
constexpr std::int32_t kHeadingMessage = MessageKeys::MoneyCaption;

// The indicators are held as plain components, so the object to hide is reached through the
// component. A missing or destroyed one gives null, which is passed on to HideObject.
eng::GameObject* ObjectOf(eng::Component* component) {
    return eng::Alive(component) ? component->gameObject() : nullptr;
}

}  // namespace

void ListInfoPanel::Reset() {
    UiViewUtil::HideObject(firstObject.get());
    UiViewUtil::HideObject(secondObject.get());
    const std::uint32_t normal = UiColorTable::Get(UiColorTable::kNormalText);
    UiViewUtil::ResetLabel(firstLabel.get(), normal);
    UiViewUtil::ResetLabel(headingLabel.get(), UiColorTable::Get(UiColorTable::kCaption));
    UiViewUtil::ResetLabel(thirdLabel.get(), normal);
    UiViewUtil::ResetLabel(fourthLabel.get(), normal);
    UiViewUtil::HideObject(ObjectOf(upperIndicator.get()));
    UiViewUtil::HideObject(ObjectOf(lowerIndicator.get()));
}

void ListInfoPanel::ResetAndShowHeading() {
    // The reset has to come first: it hides and empties the labels, so run later it would wipe the
    // heading again.
    Reset();
    for (eng::Text* label : {firstLabel.get(), headingLabel.get(), thirdLabel.get(), fourthLabel.get()})
        UiViewUtil::Show(label);
    UiViewUtil::SetTextByKey(headingLabel.get(), MessageKeys::At(kHeadingMessage));
}

}  // namespace game

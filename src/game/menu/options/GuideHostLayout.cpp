/*
 * Colours, fills and switches the three texts of the menu frame. Init hides and colours them
 * first, then shows them and loads parts 0 and 1 from the message table; part 2 gets its text from
 * SetCaption.
 */
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/options/GuideHostParts.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {
eng::Text* TextOf(const eng::Ref<eng::Component>& part) {
    // Gives null for an empty reference and for a component that is not a Text.
    return dynamic_cast<eng::Text*>(part.get());
}
}  // namespace

void GuideHostLayout::Init() {
    ResetTexts();
    ShowTexts();
}

void GuideHostLayout::ResetTexts() {
    SetTextsVisible(false);
    UiExtensions::SetColorSafe(TextOf(parts[2]), UiColorTable::GetColor(UiColorTable::kNormalText));
    UiExtensions::SetColorSafe(TextOf(parts[1]), UiColorTable::GetColor(UiColorTable::kCaption));
    UiExtensions::SetColorSafe(TextOf(parts[0]), UiColorTable::GetColor(UiColorTable::kCaption));
}

void GuideHostLayout::ShowTexts() {
    SetTextsVisible(true);
    // Without a message table the texts are already visible but keep whatever they held before.
    if (!MessageTable::HasInstance())
        return;
    UiExtensions::SetTextSafe(TextOf(parts[0]),
                              MessageTable::Instance()->Get(MessageKeys::At(MessageKeys::MenuHeader), true));
    UiExtensions::SetTextSafe(TextOf(parts[1]),
                              MessageTable::Instance()->Get(MessageKeys::At(MessageKeys::ColonMark), true));
}

void GuideHostLayout::SetTextsVisible(bool visible) {
    for (const auto& part : parts)
        UiExtensions::SetComponentActive(part.get(), visible);
}

void GuideHostLayout::SetCaption(const std::string& text) {
    // The direct reference is preferred, with part 2 as the fallback; the colour is set through
    // part 2 alone.
    UiExtensions::SetTextSafe(locationCaption ? locationCaption.get() : TextOf(parts[2]), text);
}

}  // namespace game

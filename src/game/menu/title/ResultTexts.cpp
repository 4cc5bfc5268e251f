/*
 * Message reads and writes, place lookups and label updates for screens, each passed on to the
 * shared message table, colour table or UI helpers, with nothing kept here. Texts and variables
 * meet in the one message table, so a variable has to be set before the text that uses it is read.
 */
#include "game/menu/title/ResultTexts.h"

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::title {

std::string MessageText(const std::string& key, bool substitute) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, substitute) : std::string();
}

std::string PlaceText(std::int32_t place) {
    return MessageText(MessageKeys::At(place), true);
}

void SetMessageVariable(const std::string& name, const std::string& value) {
    if (MessageTable::HasInstance())
        MessageTable::Instance()->SetVariable(name, value);
}

void SetShown(eng::Component* part, bool shown) {
    UiExtensions::SetComponentActive(part, shown);
}

void ShowText(eng::Text* label, const std::string& text, std::int32_t colourEntry) {
    if (!eng::Alive(label))
        return;
    // Colour and text go in before the label is activated, so it never becomes visible with its
    // previous contents.
    UiExtensions::SetColorSafe(label, UiColorTable::GetColor(colourEntry));
    UiExtensions::SetTextSafe(label, text);
    UiExtensions::SetComponentActive(label, true);
}

void ResetText(eng::Text* label, std::int32_t colourEntry) {
    UiViewUtil::ResetLabel(label, UiColorTable::Get(colourEntry));
}

}  // namespace game::title

/*
 * Resets and shows the save point's caption label, with Refresh bringing it to its starting look
 * whatever it showed before.
 */
#include "game/menu/party/SavePointCaption.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/FixedText.h"

namespace game {

void SavePointCaption::Clear() {
    eng::Text* text = label.get();
    UiExtensions::SetComponentActive(text, false);
    UiExtensions::SetTextSafe(text, "");
    UiExtensions::SetColorSafe(text, UiColorTable::GetColor(0));
}

void SavePointCaption::Show() {
    eng::Text* text = label.get();
    UiExtensions::SetComponentActive(text, true);
    UiExtensions::SetTextSafe(text, FixedText::Get(kCaptionText));
}

void SavePointCaption::Refresh() {
    // Clearing comes first because Show sets no colour: without it, a colour set earlier would
    // stay.
    Clear();
    Show();
}

}  // namespace game

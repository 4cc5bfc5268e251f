/*
 * Shows and hides the settings header's tab objects and caption. The tab setters are independent
 * of one another, so a caller that opens one tab has to hide the others itself.
 */
#include "game/menu/title/TitleSettingsHeader.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game {

void TitleSettingsHeader::Reset() {
    if (eng::Text* text = caption.get()) {
        text->set_text("");
        text->set_color(UiColorTable::GetColor(UiColorTable::kNormalText));
        UiExtensions::SetObjectActive(text->gameObject(), false);
    }
    SetLanguageTabShown(false);
    SetDisplayTabShown(false);
    SetKeyConfigTabShown(false);
}

void TitleSettingsHeader::Initialize() {
    Reset();
    // Reset has just hidden the caption, so it is switched on again here. It stays empty until
    // SetCaption gives it a text.
    if (eng::Text* text = caption.get())
        UiExtensions::SetObjectActive(text->gameObject(), true);
}

void TitleSettingsHeader::SetLanguageTabShown(bool shown) {
    UiExtensions::SetObjectActive(languageTab.get(), shown);
}

void TitleSettingsHeader::SetDisplayTabShown(bool shown) {
    UiExtensions::SetObjectActive(displayTab.get(), shown);
}

void TitleSettingsHeader::SetKeyConfigTabShown(bool shown) {
    UiExtensions::SetObjectActive(keyConfigTab.get(), shown);
}

void TitleSettingsHeader::SetCaption(const std::string& text) {
    if (eng::Text* label = caption.get())
        label->set_text(text);
}

}  // namespace game

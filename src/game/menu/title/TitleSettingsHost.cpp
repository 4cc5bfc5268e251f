#include "game/menu/title/TitleSettingsHost.h"

#include "game/core/MessageKeys.h"
#include "game/menu/title/TitleSettingsHeader.h"
#include "game/system/messages/FixedText.h"

namespace game {

void TitleSettingsHost::Initialize(TitleMenu* title) {
    if (TitleSettingsHeader* head = header.get())
        head->Initialize();
    TitleOverlayPanel::Initialize(title);
}

void TitleSettingsHost::OpenTab(std::int32_t command) {
    openedCommand_ = command;
    TitleSettingsHeader* head = header.get();
    const bool keys = command == kPadKeysCommand || command == kKeyboardKeysCommand;
    // The tabs that are not opened go first, so the window never shows two at once.
    if (head != nullptr) {
        if (!keys)
            head->SetKeyConfigTabShown(false);
        if (command != kLanguageCommand)
            head->SetLanguageTabShown(false);
        if (command != kDisplayCommand)
            head->SetDisplayTabShown(false);
    }
    SetShown(true);
    if (head == nullptr)
        return;
    if (keys)
        head->SetKeyConfigTabShown(true);
    else if (command == kLanguageCommand)
        head->SetLanguageTabShown(true);
    else if (command == kDisplayCommand)
        head->SetDisplayTabShown(true);
}

void TitleSettingsHost::SetCaptionForCommand(std::int32_t command) {
    if (TitleSettingsHeader* head = header.get())
        head->SetCaption(CaptionForCommand(command));
}

std::string TitleSettingsHost::CaptionForCommand(std::int32_t command) {
    switch (command) {
        case kPadKeysCommand:
            return FixedText::Get(MessageKeys::TitlePadKeys);
        case kKeyboardKeysCommand:
            return FixedText::Get(MessageKeys::TitleKeyboardKeys);
        case kLanguageCommand:
            return FixedText::Get(MessageKeys::TitleLanguage);
        case kDisplayCommand:
            return FixedText::Get(MessageKeys::TitleDisplay);
        default:
            return {};
    }
}

}  // namespace game

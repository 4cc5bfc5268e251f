#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/menu/title/TitlePanels.h"

namespace game {

class TitleMenu;
class TitleSettingsHeader;

// The title's settings window: opened by the Settings group's commands on one of its tabs (16 and 17 key
// configuration for the pad or the keyboard, 18 language, 19 display); its header shows the opened tab and a
// caption naming it. Cancel closes it.
class TitleSettingsHost : public TitleOverlayPanel {
public:
    static constexpr std::int32_t kPadKeysCommand = 16;
    static constexpr std::int32_t kKeyboardKeysCommand = 17;
    static constexpr std::int32_t kLanguageCommand = 18;
    static constexpr std::int32_t kDisplayCommand = 19;

    // Prefab settings; may be missing.
    eng::Ref<TitleSettingsHeader> header;

    // The header initialised, then the title remembered and the window hidden.
    void Initialize(TitleMenu* title);
    // The tab of a Settings command: the other tabs hidden, the window shown over the title, then its tab
    // shown. Another command only shows the window.
    void OpenTab(std::int32_t command);
    // The header's caption for a Settings command; the empty text for any other command.
    void SetCaptionForCommand(std::int32_t command);
    // The caption's text of a command.
    static std::string CaptionForCommand(std::int32_t command);
    std::int32_t openedCommand() const { return openedCommand_; }

    std::string TypeName() const override { return "TitleSettingsHost"; }

private:
    std::int32_t openedCommand_ = 0;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

class TitleMenu;

// A panel that opens over the title, hiding the title's parts, and closes on cancel: the title's parts come
// back (which returns the title to its main menu) and the close action runs. The title's settings window and
// text viewer take this form.
class TitleOverlayPanel : public eng::MonoBehaviour {
public:
    std::function<void()> onClosed;

    // Remembers the title and hides the panel.
    void Initialize(TitleMenu* title);
    // Shows or hides the panel; the title's parts take the opposite.
    void SetShown(bool shown);
    // The owner's per-frame step: cancel closes it (sound 902).
    void Step();
    bool isShown() const { return shown_; }

protected:
    virtual void PlaySe(std::int32_t id);
    TitleMenu* title() const { return title_.get(); }

private:
    eng::Ref<TitleMenu> title_;
    bool shown_ = false;
};

// The title's settings window: opened by the Settings group's commands on one of its tabs (key
// configuration for the pad or the keyboard, display, language). Its tabs and caption do nothing yet.
class TitleSettingsHost : public TitleOverlayPanel {
public:
    // The tab of a Settings command (16-19): the window is shown over the title.
    void OpenTab(std::int32_t command);
    void SetCaptionForCommand(std::int32_t /*command*/) {}
    std::int32_t openedCommand() const { return openedCommand_; }

    std::string TypeName() const override { return "TitleSettingsHost"; }

private:
    std::int32_t openedCommand_ = 0;
};

}  // namespace game

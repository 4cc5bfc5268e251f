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

}  // namespace game

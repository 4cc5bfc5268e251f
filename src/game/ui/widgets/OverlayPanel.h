#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

// A panel that shows itself together with one content object (for the factory's parts, the shared dimmer
// behind them) and destroys itself when it closes. Main thread only.
class OverlayPanel : public eng::MonoBehaviour {
public:
    bool shown() const { return shown_; }
    void set_shown(bool value) { shown_ = value; }
    eng::GameObject* panelContent() const { return panelContent_.get(); }
    void SetPanelContent(eng::GameObject* content) { panelContent_ = content; }

    // Shows the panel and its content.
    void ShowAndLock();
    // Only when shown: hides both, then destroys the panel's object. (Callers' Close.)
    void HideAndDestroy();

    std::string TypeName() const override { return "OverlayPanel"; }

private:
    bool shown_ = false;
    eng::Ref<eng::GameObject> panelContent_;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace eng {
class GameObject;
}

namespace game {

class ActionPromptOverlay;

// Owns the action prompt overlay over every scene: at start (once the object registry and the asset loader
// are up) it makes the overlay from its prefab
// (`ui_popup_panels` / `action_prompt`) under the parent, initialises it and closes it at once; every frame
// it steps it; it opens and closes it on request. A prefab that never loads is one error naming it, and every
// request then does nothing. Main thread only.
class ActionPromptOverlayHost : public MonoSingleton<ActionPromptOverlayHost> {
public:
    static constexpr const char* kGroup = "ui_popup_panels";
    static constexpr const char* kPanelName = "action_prompt";

    // Scene setting: where the overlay goes (the host itself when unset).
    eng::Ref<eng::GameObject> parent;

    void Start() override;
    void Update() override;
    // Nothing before the overlay is made.
    void Open(std::function<void()> onInput, std::int32_t action);
    void Close();
    bool IsOpen() const;
    ActionPromptOverlay* overlay() const { return overlay_.get(); }

    std::string TypeName() const override { return "ActionPromptOverlayHost"; }

private:
    eng::Routine LoadRoutine();

    eng::Ref<ActionPromptOverlay> overlay_;
};

}  // namespace game

#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/hosts/ContinueScreenSlot.h"

namespace game {

class IContinueScreen;

// The continue screen of the battle scene: loaded like the main scene's (ContinueScreenSlot), shown and
// hidden, updated whenever there is a screen; its owner sets its two actions.
class BattleContinueScreenHost : public MonoSingleton<BattleContinueScreenHost> {
public:
    eng::Ref<eng::Component> parent;

    eng::Routine LoadRoutine();
    // Clears the loaded flag, runs LoadRoutine, sets the flag and calls the action (also after a failed
    // load, which leaves no screen).
    eng::Routine LoadRoutineWith(std::function<void()> done);
    void Show();
    void Hide();
    void Update() override;
    bool IsOpen() const;
    bool IsLoaded() const { return loaded_; }
    void SetContinueAction(std::function<void()> action);
    void SetTitleAction(std::function<void()> action);

    IContinueScreen* screen() const { return slot_.Get(); }
    IContinueScreen* Attach(eng::GameObject* made) { return slot_.Attach(made); }

    std::string TypeName() const override { return "BattleContinueScreenHost"; }

private:
    ContinueScreenSlot slot_;
    bool loaded_ = false;
};

}  // namespace game

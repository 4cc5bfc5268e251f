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

// Loads the continue screen under its parent and drives it: open, close, update, and the two answers the
// screen offers. Continuing applies the newest save (SaveManager::ContinueLatest) and reveals the screen over
// one second; with no save to continue from, or one that does not read, nothing is revealed, the screen
// stays and the result callback hears false. Going back to the title changes the main scene state to 14
// and reveals the same way.
class ContinueScreenHost : public MonoSingleton<ContinueScreenHost> {
public:
    static constexpr float kRevealSeconds = 1.0f;
    static constexpr int kTitleState = 14;

    eng::Ref<eng::Component> parent;
    // Told how a continue or the way to the title ended (true once revealed, false when it could not start).
    std::function<void(bool)> onResult;

    // The UI scene root starts it: the inner routine, then the screen's two actions set to this host's.
    eng::Routine LoadRoutine();
    // The screen made under the parent from the name table's prefab, its set-up run, then its follow-up; a
    // frame; the end. A prefab that does not come or holds no continue screen ends it with an error.
    eng::Routine LoadRoutineB();
    void Show();
    void Hide();
    // Only while open.
    void Tick();
    bool IsOpen() const;
    void SetContinueAction(std::function<void()> action);
    void SetTitleAction(std::function<void()> action);
    void ContinueFromLatestSave();
    void ReturnToTitle();

    IContinueScreen* screen() const;
    // Keeps the object's continue screen as the host's screen; null (and no screen kept) when it has none.
    IContinueScreen* Attach(eng::GameObject* made);

    std::string TypeName() const override { return "ContinueScreenHost"; }

private:
    void Reveal();

    ContinueScreenSlot slot_;
};

}  // namespace game

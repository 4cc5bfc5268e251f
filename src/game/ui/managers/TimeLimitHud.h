#pragma once

#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/core/ViewSlot.h"
#include "game/ui/managers/ICountdownView.h"
#include "game/ui/managers/ITimeLimitFrame.h"

namespace eng {
class GameObject;
}

namespace game {

// The field's display of the main countdown: a frame made under the parent and the read-out made under the
// frame's content, both from the time-limit group's prefabs (the read-out's key is the group's own name).
// The field sets it up with its map view, steps it every frame and has it put the read-out back under the
// frame before it shows its scene. Each step follows the configuration's display flag (the read-out put
// back under the frame when the flag changed since the last step), then the countdown rule of
// CountdownOverlayHost::StepCountdown. A game whose name table names no frame logs one line and shows
// nothing; without its parts every call does nothing. Main thread only.
class TimeLimitHud : public MonoSingleton<TimeLimitHud> {
public:
    static constexpr const char* kPrefabGroup = "ui_timer";
    static constexpr const char* kFrameKey = "TimeLimitFrame";

    // Scene setting: the frame is made under it (under the display itself when unset).
    eng::Ref<eng::GameObject> parent;

    // Makes the frame and the read-out (their prefabs loaded over frames when they are not loaded yet), sets
    // the read-out up and hides it; nothing once they are made.
    void Setup();
    void Tick();
    // The read-out put under the frame's content again.
    void Reattach();

    ICountdownView* display() const { return display_.get(); }
    ITimeLimitFrame* frame() const { return frame_.get(); }
    // Takes the parts of copies made elsewhere (tests, tools), as Setup would.
    void Adopt(eng::GameObject* frameCopy, eng::GameObject* displayCopy);

    std::string TypeName() const override { return "TimeLimitHud"; }

private:
    eng::Routine SetupRoutine();

    ViewSlot<ITimeLimitFrame> frame_;
    ViewSlot<ICountdownView> display_;
    bool cachedFlag_ = false;
    bool settingUp_ = false;
};

}  // namespace game

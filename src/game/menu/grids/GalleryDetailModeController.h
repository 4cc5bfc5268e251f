#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/system/modes/SceneSetRoot.h"
#include "game/system/scenes/ModeController.h"

namespace game {

class GalleryModeScreen;

// The gallery set's viewer (SceneSetControllerA, set state 2; owner SceneSetHostA). Before it reports ready
// it writes the cache's highest index (the picture table's rows minus 1), starts the cache's loading again
// and makes and initialises its screen from the cache's prefab (`detail`). Entering the state opens the
// screen and, once the current picture has arrived or cannot, fades it in over 0.4 s; each frame of the
// state is a frame of the screen. The screen's back is the close routine (a 0.6 s fade to black, then the
// list's state 1). Main thread only.
class GalleryDetailModeController final : public ModeController, public SceneSetRootA {
public:
    static constexpr int kState = 2;
    static constexpr int kGridState = 1;
    static constexpr float kFadeInSeconds = 0.4f;
    static constexpr float kFadeOutSeconds = 0.6f;

    eng::Ref<eng::GameObject> screenObject;
    eng::Ref<eng::Transform> screenParent;

    GalleryDetailModeController() : ModeController(kState) {}

    void OnStateUpdate(int state) override;

    // The fade back to the list (state 1): the caller starts it.
    static eng::Routine BackToGrid(GalleryDetailModeController& controller);
    // The highest valid picture index: the picture table's rows minus 1 (-1 for an empty table).
    static std::int32_t HighestIndex();

    GalleryModeScreen* Screen() const { return screenComponent_ ? screen_ : nullptr; }
    std::string TypeName() const override { return "GalleryDetailModeController"; }

protected:
    void CreateView() override;
    eng::Routine LoadRoutine() override;
    void EnterOwnState() override;
    void ExitOwnState() override;
    void ReleaseView() override;

private:
    // Waits until the cache has the current picture or cannot have it, then fades in.
    eng::Routine WaitThenFadeIn();

    GalleryModeScreen* screen_ = nullptr;
    eng::Ref<eng::Component> screenComponent_;
};

}  // namespace game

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

// The gallery set's list (SceneSetControllerA, set state 1; owner SceneSetHostA). It makes its screen from
// the gallery cache's prefab (`grid`) under its screen parent and initialises it before it reports ready,
// so the set enters state 1 only with the screen there (a prefab that cannot arrive is an error naming it;
// the controller still reports ready and shows nothing). Entering the state opens the screen and fades it
// in over 0.4 s; each frame of the state is a frame of the screen. The screen's choice is the decide routine
// (a 0.6 s fade to black, then the viewer's state 2), its back the cancel (state 3, the set's leave).
// Without a SceneSetHostA owner nothing is queued and nothing is ready. Main thread only.
class GalleryGridModeController final : public ModeController, public SceneSetRootA {
public:
    static constexpr int kState = 1;
    static constexpr int kDetailState = 2;
    static constexpr int kLeaveState = 3;
    static constexpr float kFadeInSeconds = 0.4f;
    static constexpr float kFadeOutSeconds = 0.6f;
    static constexpr std::int32_t kMusicId = 69;

    // Scene settings.
    eng::Ref<eng::GameObject> screenObject;
    eng::Ref<eng::Transform> screenParent;
    std::int32_t musicId = kMusicId;

    GalleryGridModeController() : ModeController(kState) {}

    // The screen's frame, whatever the state it is told (the set tells it only while it shows).
    void OnStateUpdate(int state) override;

    // The fade to the viewer (state 2): the caller starts it.
    static eng::Routine OpenDetail(GalleryGridModeController& controller);
    // Asks the owner for state 3 (the leave), with no parameters.
    static void Close(GalleryGridModeController& controller);

    // The screen made from the prefab; null before it is made, when it could not be, or once it has gone.
    GalleryModeScreen* Screen() const { return screenComponent_ ? screen_ : nullptr; }
    std::string TypeName() const override { return "GalleryGridModeController"; }

protected:
    // Hides the screen object and plays the gallery's music.
    void CreateView() override;
    eng::Routine LoadRoutine() override;
    void EnterOwnState() override;
    void ExitOwnState() override;
    void ReleaseView() override;

private:
    GalleryModeScreen* screen_ = nullptr;
    eng::Ref<eng::Component> screenComponent_;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/system/modes/SceneSetRoot.h"
#include "game/system/scenes/ModeController.h"

namespace game {

class GalleryDetailScreen;
class GalleryGridScreen;
class GalleryScreen;

// The gallery set's two screens (SceneSetControllerA; owner SceneSetHostA): the grid (set state 1) and the
// detail (set state 2). Each builds its screen from the gallery cache's prefab under its screen parent
// before it reports ready, so the set enters state 1 only with both screens there (a prefab that cannot
// arrive is an error naming it; the controller still reports ready and shows nothing). Moving between them
// fades to black over 0.6 s and then changes the set's state; the screen shown fades in over 0.4 s. Back from
// the grid asks for state 3, the set's leave. Without a SceneSetHostA owner nothing is queued and nothing is
// ready. Main thread only.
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

    // The grid screen's frame, whatever the state it is told (the set tells it only while it shows).
    void OnStateUpdate(int state) override;

    // The fade to the detail (state 2): the caller starts it.
    static eng::Routine OpenDetail(GalleryGridModeController& controller);
    // Asks the owner for state 3 (the leave), with no parameters.
    static void Close(GalleryGridModeController& controller);

    // The key-driven grid; null when the prefab made another screen.
    GalleryGridScreen* Screen() const;
    // The screen the prefab made, of either family.
    GalleryScreen* View() const { return screen_.get(); }
    std::string TypeName() const override { return "GalleryGridModeController"; }

protected:
    // Hides the screen object and plays the gallery's music.
    void CreateView() override;
    eng::Routine LoadRoutine() override;
    void EnterOwnState() override;
    void ExitOwnState() override;
    void ReleaseView() override { screen_ = nullptr; }

private:
    eng::Ref<GalleryScreen> screen_;
};

class GalleryDetailModeController final : public ModeController, public SceneSetRootA {
public:
    static constexpr int kState = 2;
    static constexpr int kGridState = 1;
    // How long the fade-in waits for a picture that neither arrives nor fails.
    static constexpr int kPictureWaitFrames = 600;
    static constexpr float kFadeInSeconds = 0.4f;
    static constexpr float kFadeOutSeconds = 0.6f;

    eng::Ref<eng::GameObject> screenObject;
    eng::Ref<eng::Transform> screenParent;

    GalleryDetailModeController() : ModeController(kState) {}

    void OnStateUpdate(int state) override;

    // The fade back to the grid (state 1): the caller starts it.
    static eng::Routine BackToGrid(GalleryDetailModeController& controller);
    // The highest valid picture index: the picture table's rows minus 1 (-1 for an empty table).
    static std::int32_t HighestIndex();

    // The key-driven detail; null when the prefab made another screen.
    GalleryDetailScreen* Screen() const;
    GalleryScreen* View() const { return screen_.get(); }
    std::string TypeName() const override { return "GalleryDetailModeController"; }

protected:
    void CreateView() override;
    // Sets the cache's highest index, starts the cache's loading again and builds the detail screen.
    eng::Routine LoadRoutine() override;
    void EnterOwnState() override;
    void ExitOwnState() override;
    void ReleaseView() override { screen_ = nullptr; }

private:
    // Waits until the cache has the current picture, or it cannot come, or kPictureWaitFrames have passed,
    // then fades in (a picture still missing is logged by its id).
    eng::Routine WaitThenFadeIn();

    eng::Ref<GalleryScreen> screen_;
};

}  // namespace game

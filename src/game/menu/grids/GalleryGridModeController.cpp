/*
 * Runs the picture list as one mode of a scene set. LoadRoutine makes a hidden screen and hangs
 * two callbacks on it: a choice fades out to the viewer, while back asks the owner to leave at
 * once. Entering opens the screen and leaving hides it, so one instance serves repeated visits.
 * The chosen picture is not passed along here, because it travels in the shared asset cache.
 */
#include "game/menu/grids/GalleryGridModeController.h"

#include <fmt/format.h>

#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/menu/grids/GalleryModeSupport.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/scenes/GalleryModeScreen.h"
#include "game/system/scenes/SceneSetHostA.h"
#include "game/system/sound/SoundManager.h"

namespace game {

void GalleryGridModeController::CreateView() {
    UiExtensions::SetObjectActive(screenObject.get(), false);
    // The music is asked for here and not in EnterOwnState, so entering the list from the viewer
    // does not request it again.
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlayMusic(musicId, 0);
}

eng::Routine GalleryGridModeController::LoadRoutine() {
    const eng::Ref<GalleryGridModeController> self(this);
    co_yield GalleryModeSupport::WaitForScreenPrefabs();
    // The controller may have been destroyed during the wait, so no member is touched before this
    // test.
    if (!self)
        co_return;
    screen_ = GalleryModeSupport::MakeScreen(RecentAssetCache::kGridScreenName,
                                             screenParent ? screenParent.get() : transform());
    screenComponent_ = dynamic_cast<eng::Component*>(screen_);
    if (screen_ == nullptr)
        co_return;
    // The callbacks hold a tracked reference instead of a bare this, so a call arriving after the
    // controller has gone does nothing.
    screen_->chosen = [self] {
        if (self)
            self->StartCoroutine(OpenDetail(*self.get()));
    };
    screen_->back = [self] {
        if (self)
            Close(*self.get());
    };
    screen_->Init();
    screen_->Hide();
}

void GalleryGridModeController::EnterOwnState() {
    // Unlike the viewer, the list fades in without waiting for any picture.
    StartCoroutine(RevealRoutine(kFadeInSeconds));
    UiExtensions::SetObjectActive(screenObject.get(), true);
    if (GalleryModeScreen* screen = Screen()) {
        screen->Open();
        Log::Instance().Write(LogLevel::General, fmt::format("Gallery: grid shown, {} pictures",
                                                             RecentAssetCache::PictureCount()));
    }
}

void GalleryGridModeController::OnStateUpdate(int state) {
    ModeController::OnStateUpdate(state);
    if (GalleryModeScreen* screen = Screen())
        screen->Frame();
}

void GalleryGridModeController::ExitOwnState() {
    UiExtensions::SetObjectActive(screenObject.get(), false);
    if (GalleryModeScreen* screen = Screen())
        screen->Hide();
}

// Both members are cleared together, since Screen() tests one and returns the other.
void GalleryGridModeController::ReleaseView() {
    screen_ = nullptr;
    screenComponent_ = nullptr;
}

eng::Routine GalleryGridModeController::OpenDetail(GalleryGridModeController& controller) {
    return GalleryModeSupport::FadeOutToState(eng::Ref<ModeController>(&controller),
                                              controller.GetOwnerAs<SceneSetHostA>(), kDetailState,
                                              kFadeOutSeconds);
}

void GalleryGridModeController::Close(GalleryGridModeController& controller) {
    if (auto* owner = controller.GetOwnerAs<SceneSetHostA>())
        owner->ChangeSetState(kLeaveState);
}

}  // namespace game

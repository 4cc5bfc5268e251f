/*
 * Runs the full-size picture view as one mode of a scene set. LoadRoutine prepares the cache,
 * waits for the prefabs and makes a hidden screen. Entering the mode opens that screen and fades
 * it in once the current picture's loading has ended either way, and leaving hides it again. The
 * other methods reach the screen through Screen(), which gives null once the component has gone,
 * so a failed load leaves a mode that does nothing but fade.
 */
#include "game/menu/grids/GalleryDetailModeController.h"

#include <fmt/format.h>

#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/menu/grids/GalleryModeSupport.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/scenes/GalleryModeScreen.h"
#include "game/system/scenes/SceneSetHostA.h"

namespace game {

void GalleryDetailModeController::CreateView() {
    UiExtensions::SetObjectActive(screenObject.get(), false);
}

std::int32_t GalleryDetailModeController::HighestIndex() {
    return RecentAssetCache::PictureCount() - 1;
}

eng::Routine GalleryDetailModeController::LoadRoutine() {
    // The routine outlives its yields, so this reference shows whether the controller was
    // destroyed during one.
    const eng::Ref<GalleryDetailModeController> self(this);
    RecentAssetCache& cache = RecentAssetCache::Instance();
    // The highest index is set before loading starts below; 24 pictures give 23.
    cache.maxIndex = HighestIndex();
    co_yield nullptr;
    cache.LoadFixedAssets();
    co_yield GalleryModeSupport::WaitForScreenPrefabs();
    if (!self)
        co_return;
    screen_ = GalleryModeSupport::MakeScreen(RecentAssetCache::kDetailScreenName,
                                             screenParent ? screenParent.get() : transform());
    // The raw pointer cannot tell when the screen is destroyed, so its component is tracked beside
    // it for Screen() to test.
    screenComponent_ = dynamic_cast<eng::Component*>(screen_);
    if (screen_ == nullptr)
        co_return;
    screen_->back = [self] {
        if (self)
            self->StartCoroutine(BackToGrid(*self.get()));
    };
    screen_->Init();
    // The screen stays hidden until EnterOwnState opens it.
    screen_->Hide();
}

void GalleryDetailModeController::EnterOwnState() {
    UiExtensions::SetObjectActive(screenObject.get(), true);
    if (GalleryModeScreen* screen = Screen())
        screen->Open();
    StartCoroutine(WaitThenFadeIn());
}

eng::Routine GalleryDetailModeController::WaitThenFadeIn() {
    const RecentAssetCache& cache = RecentAssetCache::Instance();
    // A failed picture ends the wait too; otherwise the fade-in would never start and the screen
    // would stay covered.
    while (!cache.IsCurrentLoaded() && !cache.IsCurrentFailed())
        co_yield nullptr;
    if (cache.IsCurrentLoaded())
        Log::Instance().Write(LogLevel::General,
                              fmt::format("Gallery: picture {} shown full size", cache.currentIndex + 1));
    co_yield RevealRoutine(kFadeInSeconds);
}

void GalleryDetailModeController::OnStateUpdate(int state) {
    ModeController::OnStateUpdate(state);
    // The screen gets frames only in state 2, after the base class has had its update.
    if (GalleryModeScreen* screen = state == kState ? Screen() : nullptr)
        screen->Frame();
}

void GalleryDetailModeController::ExitOwnState() {
    UiExtensions::SetObjectActive(screenObject.get(), false);
    if (GalleryModeScreen* screen = Screen())
        screen->Hide();
}

void GalleryDetailModeController::ReleaseView() {
    screen_ = nullptr;
    screenComponent_ = nullptr;
}

eng::Routine GalleryDetailModeController::BackToGrid(GalleryDetailModeController& controller) {
    return GalleryModeSupport::FadeOutToState(eng::Ref<ModeController>(&controller),
                                              controller.GetOwnerAs<SceneSetHostA>(), kGridState,
                                              kFadeOutSeconds);
}

}  // namespace game

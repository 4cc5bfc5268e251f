/*
 * Runs the gallery's grid and detail screens, each a mode controller that builds its screen from a
 * cached prefab and shows or hides it as the set's state changes. The detail's LoadRoutine sets
 * the cache loading, and both LoadRoutines wait for it before they build. The screens report
 * choices through callbacks that ask the owner for another state, after a fade to black when
 * moving between the two. Routines and callbacks may outlive their controller, so they hold
 * references they can test before use.
 */
#include "game/system/gallery/GalleryModeControllers.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/gallery/GalleryScreens.h"
#include "game/system/scenes/SceneSetHostA.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {
// The fade to black, then the owner's change to the state (no parameters).
eng::Routine FadeOutToState(eng::Ref<ModeController> controller, SceneSetHostA* owner, int state,
                            float seconds) {
    // Either object may be destroyed while the fade runs. The raw owner pointer could not show
    // that; the reference can be tested afterwards.
    eng::Ref<SceneSetHostA> host(owner);
    co_yield ModeController::CoverRoutine(seconds);
    if (controller && host)
        host->ChangeSetState(state);
}

// The screen of the prefab under the parent, initialised; null (with an error naming the prefab) when the
// prefab is not there or has no such screen.
template <class Screen>
Screen* BuildScreen(const char* prefabName, const char* screenName, eng::Transform* parent) {
    const eng::GameObject* prefab = RecentAssetCache::Instance().GetFixedAsset<eng::GameObject>(
        RecentAssetCache::kScreenGroup, prefabName);
    if (prefab == nullptr) {
        eng::Debug::LogError(fmt::format("Gallery: the screen prefab '{}' / '{}' is not loaded",
                                         RecentAssetCache::kScreenGroup, prefabName));
        return nullptr;
    }
    eng::GameObject* instance = eng::Instantiate(prefab, parent);
    auto* screen = instance->GetComponent<Screen>();
    if (screen == nullptr) {
        eng::Debug::LogError(fmt::format("Gallery: the screen prefab '{}' / '{}' has no {}",
                                         RecentAssetCache::kScreenGroup, prefabName, screenName));
        return nullptr;
    }
    // Initialize runs before the caller attaches its callbacks and hides the screen.
    screen->Initialize();
    return screen;
}

// Waits until the screen prefabs have loaded, or one of them cannot (named by one error; the screen that
// needs it is then not built).
eng::Routine WaitForScreenPrefabs() {
    const RecentAssetCache& cache = RecentAssetCache::Instance();
    while (!cache.AreFixedAssetsLoaded()) {
        // Without this exit a prefab that failed would keep the loop, and the LoadRoutine waiting
        // on it, from ever ending.
        if (const std::string failed = cache.FailedFixedAsset(); !failed.empty()) {
            eng::Debug::LogError(fmt::format("Gallery: the screen prefab '{}' did not load", failed));
            co_return;
        }
        co_yield nullptr;
    }
}
}  // namespace

// --- the grid ------------------------------------------------------------------------------------------

void GalleryGridModeController::CreateView() {
    UiExtensions::SetObjectActive(screenObject.get(), false);
    // Without a sound manager the gallery simply opens without music.
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlayMusic(musicId, 0);
}

eng::Routine GalleryGridModeController::LoadRoutine() {
    // Taken before the first wait, while the controller surely exists. After the wait it may be
    // gone, and touching screen_ or screenParent would then read a destroyed object.
    const eng::Ref<GalleryGridModeController> self(this);
    co_yield WaitForScreenPrefabs();
    if (!self)
        co_return;
    // Asks for the base GalleryScreen, so a prefab of either family is accepted; Screen() later
    // tells whether it is the key-driven one. Without a screenParent the controller's own
    // transform is the parent.
    screen_ = BuildScreen<GalleryScreen>(RecentAssetCache::kGridScreenName, "gallery screen",
                                         screenParent ? screenParent.get() : transform());
    if (screen_) {
        // The callback holds self instead of this because the screen keeps it for later. The fade
        // runs as a coroutine of the controller, not of the screen.
        screen_->chosen = [self] {
            if (self)
                self->StartCoroutine(OpenDetail(*self.get()));
        };
        screen_->back = [self] {
            if (self)
                Close(*self.get());
        };
        // Built hidden; EnterOwnState opens it when the set reaches this state.
        screen_->Hide();
    }
}

GalleryGridScreen* GalleryGridModeController::Screen() const {
    // The cast also yields null while no screen is built, so callers need only one test.
    return dynamic_cast<GalleryGridScreen*>(screen_.get());
}

void GalleryGridModeController::EnterOwnState() {
    // The grid fades in at once, while the detail first waits for its picture.
    StartCoroutine(RevealRoutine(kFadeInSeconds));
    UiExtensions::SetObjectActive(screenObject.get(), true);
    if (screen_) {
        screen_->Open();
        Log::Instance().Write(LogLevel::General, fmt::format("Gallery: grid shown, {} pictures",
                                                             RecentAssetCache::PictureCount()));
    }
}

void GalleryGridModeController::OnStateUpdate(int state) {
    ModeController::OnStateUpdate(state);
    if (screen_)
        screen_->Tick();
}

void GalleryGridModeController::ExitOwnState() {
    UiExtensions::SetObjectActive(screenObject.get(), false);
    if (screen_)
        screen_->Hide();
}

// A plain function, not a coroutine: the controller reference is turned into a testable one during
// the call, and no bare reference is carried into the fade.
eng::Routine GalleryGridModeController::OpenDetail(GalleryGridModeController& controller) {
    return FadeOutToState(eng::Ref<ModeController>(&controller), controller.GetOwnerAs<SceneSetHostA>(),
                          kDetailState, kFadeOutSeconds);
}

void GalleryGridModeController::Close(GalleryGridModeController& controller) {
    // Leaves at once, with no fade of its own, and does nothing when the owner is not a
    // SceneSetHostA.
    if (auto* owner = controller.GetOwnerAs<SceneSetHostA>())
        owner->ChangeSetState(kLeaveState);
}

// --- the detail ----------------------------------------------------------------------------------------

void GalleryDetailModeController::CreateView() {
    UiExtensions::SetObjectActive(screenObject.get(), false);
}

std::int32_t GalleryDetailModeController::HighestIndex() {
    // Indices count from 0, so a table of 20 pictures gives 19.
    return RecentAssetCache::PictureCount() - 1;
}

eng::Routine GalleryDetailModeController::LoadRoutine() {
    const eng::Ref<GalleryDetailModeController> self(this);
    RecentAssetCache& cache = RecentAssetCache::Instance();
    // The limit is set before LoadFixedAssets starts the loading. Until the self check below, the
    // routine touches only the cache, a singleton, so it does not depend on the controller still
    // being there.
    cache.maxIndex = HighestIndex();
    co_yield nullptr;
    cache.LoadFixedAssets();
    co_yield WaitForScreenPrefabs();
    if (!self)
        co_return;
    screen_ = BuildScreen<GalleryScreen>(RecentAssetCache::kDetailScreenName, "gallery screen",
                                         screenParent ? screenParent.get() : transform());
    if (screen_) {
        screen_->back = [self] {
            if (self)
                self->StartCoroutine(BackToGrid(*self.get()));
        };
        screen_->Hide();
    }
}

GalleryDetailScreen* GalleryDetailModeController::Screen() const {
    return dynamic_cast<GalleryDetailScreen*>(screen_.get());
}

void GalleryDetailModeController::EnterOwnState() {
    UiExtensions::SetObjectActive(screenObject.get(), true);
    if (screen_)
        screen_->Open();
    // The screen is opened before the fade-in, so after BackToGrid's counterpart OpenDetail it is
    // prepared while still covered in black.
    StartCoroutine(WaitThenFadeIn());
}

eng::Routine GalleryDetailModeController::WaitThenFadeIn() {
    // Ends at the first of three events: picture loaded, picture failed, or 600 frames gone, about
    // 10 seconds at 60 frames a second.
    const RecentAssetCache& cache = RecentAssetCache::Instance();
    // A picture whose load never ends must not keep the screen covered.
    for (int frame = 0; frame < kPictureWaitFrames && !cache.IsCurrentLoaded() && !cache.IsCurrentFailed();
         ++frame)
        co_yield nullptr;
    // Only a load and a timeout are logged here; a failed picture passes without a message. All
    // three outcomes go on to the reveal. The logged number counts from 1, so index 0 is picture
    // 1.
    if (cache.IsCurrentLoaded())
        Log::Instance().Write(LogLevel::General,
                              fmt::format("Gallery: picture {} shown full size", cache.currentIndex + 1));
    else if (!cache.IsCurrentFailed())
        eng::Debug::LogError(
            fmt::format("Gallery: picture {} did not arrive in time; the screen is shown without it",
                        cache.currentIndex + 1));
    co_yield RevealRoutine(kFadeInSeconds);
}

void GalleryDetailModeController::OnStateUpdate(int state) {
    ModeController::OnStateUpdate(state);
    // Unlike the grid, the detail ticks its screen only when told its own state, 2.
    if (state == kState && screen_)
        screen_->Tick();
}

void GalleryDetailModeController::ExitOwnState() {
    UiExtensions::SetObjectActive(screenObject.get(), false);
    if (screen_)
        screen_->Hide();
}

// Built like OpenDetail: the owner is looked up at the call, and the returned routine does nothing
// for the controller until it is started on it.
eng::Routine GalleryDetailModeController::BackToGrid(GalleryDetailModeController& controller) {
    return FadeOutToState(eng::Ref<ModeController>(&controller), controller.GetOwnerAs<SceneSetHostA>(),
                          kGridState, kFadeOutSeconds);
}

}  // namespace game

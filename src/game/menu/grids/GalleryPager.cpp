/*
 * Keeps the gallery viewer's current page and runs the coroutines that load its picture. Pages
 * count from 0 and records from 1, so ids are converted on the way in and out. Init must run
 * before ShowPage, since it reads the highest page and the height limit. ShowPage loads without a
 * fade, while HandleInput goes through Step to a routine that covers the screen, runs the same
 * loading routine and reveals the result. Both paths share one coroutine handle, so starting
 * either stops the one still running.
 */
#include "game/menu/grids/GalleryPager.h"

#include <utility>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/UiFader.h"
#include "game/system/scenes/ModeController.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
eng::RectTransform* PagerRectOf(eng::Component* component) {
    return component != nullptr ? dynamic_cast<eng::RectTransform*>(component->transform()) : nullptr;
}
}  // namespace

void GalleryPager::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

eng::Vector2 GalleryPager::FittedSize(eng::Vector2 size, float maximumHeight) {
    // A limit of 0, as when Init found no picture rectangle, leaves the size alone and avoids
    // dividing by zero. With a limit of 400, a picture of 1000 x 800 gives the factor 2 and
    // becomes 500 x 400, while 300 x 200 stays as it is.
    if (size.y > maximumHeight && maximumHeight > 0.0f) {
        const float factor = size.y / maximumHeight;
        return {size.x / factor, size.y / factor};
    }
    return size;
}

void GalleryPager::Init(std::function<void(std::int32_t)> pageShown) {
    pageShown_ = std::move(pageShown);
    highestPage_ = RecentAssetCache::Instance().maxIndex;
    for (eng::GameObject* part :
         {picture ? picture->gameObject() : nullptr, previousArrow.get(), nextArrow.get()})
        if (eng::Alive(part))
            part->SetActive(false);
    // Must be read before PageRoutine resizes the picture, or a fitted size would be taken as the
    // limit.
    if (eng::RectTransform* rect = PagerRectOf(picture.get()))
        maximumHeight_ = rect->sizeDelta().y;
    for (eng::GameObject* part :
         {picture ? picture->gameObject() : nullptr, previousArrow.get(), nextArrow.get()})
        if (eng::Alive(part))
            part->SetActive(true);
    page_ = 0;
}

void GalleryPager::ShowPage(std::int32_t recordId) {
    page_ = recordId - 1;
    // From here on the cache's current value is the page shown, not the record id the list wrote.
    RecentAssetCache::Instance().currentIndex = page_;
    Refresh();
}

void GalleryPager::Refresh() {
    if (running_ && !running_.IsFinished())
        StopCoroutine(running_);
    running_ = StartCoroutine(PageRoutine());
}

void GalleryPager::HandleInput() {
    if (!InputManager::HasInstance() || !UiFader::HasInstance() ||
        !UiFader::Instance()->IsRevealedAfterFade())
        return;
    InputManager& input = *InputManager::Instance();
    if (input.IsInput(InputAction::FromSlot(7)))
        Step(-1);
    else if (input.IsInput(InputAction::FromSlot(8)))
        Step(1);
}

void GalleryPager::NextPage() {
    if (page_ < highestPage_)
        ++page_;
}

void GalleryPager::PreviousPage() {
    if (page_ > 0)
        --page_;
}

void GalleryPager::Step(std::int32_t delta) {
    const std::int32_t before = page_;
    if (delta < 0)
        PreviousPage();
    else
        NextPage();
    // At either end the page has not changed, so there is no sound, fade or reload.
    if (page_ == before)
        return;
    if (running_ && !running_.IsFinished())
        StopCoroutine(running_);
    running_ = StartCoroutine(PageTurnRoutine());
}

void GalleryPager::UpdateArrows() {
    // Both arrows are switched on first, so each branch below only has to switch off the ones that
    // lead nowhere.
    UiViewUtil::ShowKeyedArrow(previousArrow.get(), true, 1);
    UiViewUtil::ShowKeyedArrow(nextArrow.get(), true, 1);
    // Tested before page 0, because a single page is both the first and the final one and needs
    // both arrows hidden.
    if (highestPage_ <= 0) {
        UiViewUtil::ShowKeyedArrow(previousArrow.get(), false, 1);
        UiViewUtil::ShowKeyedArrow(nextArrow.get(), false, 1);
        arrowState_ = kSinglePage;
    } else if (page_ == 0) {
        UiViewUtil::ShowKeyedArrow(previousArrow.get(), false, 1);
        arrowState_ = kFirstPage;
    } else if (page_ == highestPage_) {
        UiViewUtil::ShowKeyedArrow(nextArrow.get(), false, 1);
        arrowState_ = kFinalPage;
    } else {
        arrowState_ = kMiddlePage;
    }
}

eng::Routine GalleryPager::PageRoutine() {
    const eng::Ref<GalleryPager> self(this);
    busy_ = true;
    UpdateArrows();
    RecentAssetCache& cache = RecentAssetCache::Instance();
    cache.currentIndex = page_;
    cache.RequestCurrent();
    // Ends also when the picture cannot load (the cache names the record in its error).
    co_yield cache.WaitCurrentLoaded();
    // The pager may be destroyed during the wait, so no member is touched before this check.
    if (!self)
        co_return;
    // The lookup takes the record id, one above the page: page 4 shows record 5.
    eng::Sprite* sprite = cache.LoadedSprite(page_ + 1);
    if (picture) {
        picture->set_sprite(sprite);
        if (sprite != nullptr) {
            picture->SetNativeSize();
            if (eng::RectTransform* rect = PagerRectOf(picture.get()))
                rect->set_sizeDelta(
                    FittedSize({sprite->rect().width, sprite->rect().height}, maximumHeight_));
        }
    }
    busy_ = false;
    if (pageShown_)
        pageShown_(page_ + 1);
}

eng::Routine GalleryPager::PageTurnRoutine() {
    const eng::Ref<GalleryPager> self(this);
    busy_ = true;
    PlaySe(CommonSe::Confirm);
    co_yield ModeController::CoverRoutine(kCoverSeconds);
    if (!self)
        co_return;
    co_yield PageRoutine();
    if (!self)
        co_return;
    // PageRoutine cleared the flag when it ended; it is raised again so that IsBusy holds until
    // the reveal is over.
    busy_ = true;
    co_yield ModeController::RevealRoutine(kRevealSeconds);
    if (self)
        busy_ = false;
}

}  // namespace game

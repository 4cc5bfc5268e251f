/*
 * Shows one gallery picture at a time and turns pages behind a screen fade. position_ counts from
 * 0 up to and including limit_, while picture ids are position_ + 1. ShowPage and Refresh run
 * ShowRoutine directly; Next and Previous move position_ first and wrap the same routine in a fade
 * out and in. ShowRoutine shares its position with the list through RecentAssetCache's
 * currentIndex, so the list reopens on the picture last viewed. Setup must come first, as it
 * supplies the page limit and the height limit.
 */
#include "game/menu/items/PicturePager.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/input/UiFader.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {
eng::RectTransform* PictureRect(const eng::Image* image) {
    // Null comes back both for a missing image and for a transform that is not a RectTransform, so
    // callers need a single check.
    return image != nullptr ? dynamic_cast<eng::RectTransform*>(image->transform()) : nullptr;
}
}  // namespace

void PicturePager::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void PicturePager::Setup(PictureShown onShown) {
    onShown_ = std::move(onShown);
    limit_ = RecentAssetCache::Instance().maxIndex;
    UiExtensions::SetComponentActive(picture.get(), false);
    UiExtensions::SetObjectActive(previousArrowObject.get(), false);
    UiExtensions::SetObjectActive(nextArrowObject.get(), false);
    // The height limit is the picture's laid-out height, so it has to be read before ShowSprite
    // overwrites that size.
    if (const eng::RectTransform* rect = PictureRect(picture.get()))
        maxHeight_ = rect->sizeDelta().y;
    ShowAll();
    BindArrows();
}

void PicturePager::BindArrows() {
    UiExtensions::SetObjectActive(previousArrowObject.get(), true);
    UiExtensions::SetObjectActive(nextArrowObject.get(), true);
    const eng::Ref<PicturePager> self(this);
    if (previousArrow) {
        // Old listeners go first; otherwise a second Setup would make one click turn two pages.
        previousArrow->onClick.RemoveAllListeners();
        previousArrow->onClick.AddListener([self] {
            if (PicturePager* pager = self.get())
                pager->Previous();
        });
    }
    if (nextArrow) {
        nextArrow->onClick.RemoveAllListeners();
        nextArrow->onClick.AddListener([self] {
            if (PicturePager* pager = self.get())
                pager->Next();
        });
    }
}

void PicturePager::ShowPage(std::int32_t id) {
    // The id is not range-checked here, so callers must pass 1 to limit_ + 1; id 1 becomes
    // position 0.
    position_ = id - 1;
    StartShowing(ShowRoutine());
}

void PicturePager::Refresh() {
    StartShowing(ShowRoutine());
}

void PicturePager::Next() {
    // limit_ is itself a valid position: with limit_ 4 there are five pages, and the step from 3
    // to 4 is the last one allowed.
    if (position_ >= limit_)
        return;
    ++position_;
    StartShowing(PageTurnRoutine());
}

void PicturePager::Previous() {
    if (position_ <= 0)
        return;
    --position_;
    StartShowing(PageTurnRoutine());
}

void PicturePager::StartShowing(eng::Routine routine) {
    // On an inactive pager nothing starts, but position_ keeps its new value, and a later Refresh
    // shows that page.
    if (isActiveAndEnabled())
        showing_ = StartCoroutine(std::move(routine));
}

void PicturePager::UpdateArrows() {
    UiExtensions::SetObjectActive(previousArrowObject.get(), true);
    UiExtensions::SetObjectActive(nextArrowObject.get(), true);
    // A limit of 0 means a single page, so neither arrow has anywhere to go.
    if (limit_ == 0) {
        UiExtensions::SetObjectActive(previousArrowObject.get(), false);
        UiExtensions::SetObjectActive(nextArrowObject.get(), false);
        return;
    }
    // With limit_ 4, position 0 hides the previous arrow, 4 hides the next one, and 1 to 3 keep
    // both.
    if (position_ == 0)
        UiExtensions::SetObjectActive(previousArrowObject.get(), false);
    if (position_ == limit_)
        UiExtensions::SetObjectActive(nextArrowObject.get(), false);
}

eng::Routine PicturePager::ShowRoutine() {
    const eng::Ref<PicturePager> self(this);
    UpdateArrows();
    RecentAssetCache& cache = RecentAssetCache::Instance();
    // The id is fixed before the wait, so the sprite lookup, the log and onShown_ all speak of the
    // same picture even if position_ moves meanwhile.
    const std::int32_t id = position_ + 1;
    // The index must be set before the request, which loads whatever picture is current in the
    // cache.
    cache.currentIndex = position_;
    cache.RequestCurrent();
    // A picture whose load never ends must not hold the viewer: the wait is bounded.
    for (int frame = 0; frame < kPictureWaitFrames && !cache.IsCurrentLoaded() && !cache.IsCurrentFailed();
         ++frame)
        co_yield nullptr;
    if (cache.IsCurrentLoaded())
        co_yield cache.WaitCurrentLoaded();
    // The pager may be gone after the waits above; from here on its members are used, so this test
    // has to come first.
    if (!self)
        co_return;
    eng::Sprite* sprite = cache.LoadedSprite(id);
    if (sprite != nullptr) {
        UiExtensions::SetObjectActive(placeholder.get(), false);
        ShowSprite(sprite);
        Log::Instance().Write(LogLevel::General, fmt::format("Gallery: the viewer shows picture {}", id));
    } else {
        // Named by its asset group and name when its record gives them, so the missing file can be found.
        const RecentAssetCache::PictureRecord* record = cache.CurrentRecord();
        const std::string asset = record != nullptr
                                      ? fmt::format(" ({}/{})", record->GetString(0), record->GetString(1))
                                      : std::string();
        eng::Debug::LogError(
            fmt::format("Gallery: picture {}{} did not arrive; the viewer shows its placeholder", id, asset));
        // The old sprite is removed so the previous picture does not stay behind the placeholder.
        if (picture)
            picture->set_sprite(nullptr);
        UiExtensions::SetObjectActive(placeholder.get(), true);
    }
    // Raised for a failed picture too, so the listener follows the page and not the success of the
    // load.
    if (onShown_)
        onShown_(id);
}

eng::Routine PicturePager::PageTurnRoutine() {
    const eng::Ref<PicturePager> self(this);
    PlaySe(CommonSe::Confirm);
    if (UiFader::HasInstance()) {
        UiFader::Instance()->CrossFadeToColor(kFadeOutSeconds);
        // The fader is looked up again each frame, so the loop ends instead of hanging if the
        // fader disappears during the fade.
        while (UiFader::HasInstance() && !UiFader::Instance()->IsAtTarget())
            co_yield nullptr;
    }
    if (!self)
        co_return;
    // The fade in waits for the whole nested routine, so the picture and arrows change while the
    // screen is covered.
    co_yield ShowRoutine();
    if (UiFader::HasInstance()) {
        UiFader::Instance()->CrossFade(kFadeInSeconds);
        while (UiFader::HasInstance() && !UiFader::Instance()->IsTransparent())
            co_yield nullptr;
    }
}

void PicturePager::ShowSprite(eng::Sprite* sprite) {
    eng::Image* image = picture.get();
    if (image == nullptr || sprite == nullptr)
        return;
    eng::Vector2 size{sprite->rect().width, sprite->rect().height};
    // Only the height is limited, and pictures are shrunk but never enlarged. A 1200 by 1500
    // sprite with a limit of 1000 gives scale 1.5 and a size of 800 by 1000. A limit of 0 switches
    // this off and avoids dividing by zero.
    if (size.y > maxHeight_ && maxHeight_ > 0.0f) {
        const float scale = size.y / maxHeight_;
        size = {size.x / scale, maxHeight_};
    }
    image->set_sprite(sprite);
    // SetNativeSize resets the rect to the sprite's full size, so the limited size must be written
    // after it.
    image->SetNativeSize();
    if (eng::RectTransform* rect = PictureRect(image))
        rect->set_sizeDelta(size);
}

void PicturePager::ShowAll() {
    // Both arrows come on regardless of position; UpdateArrows hides the unusable ones when a page
    // is shown.
    UiExtensions::SetComponentActive(picture.get(), true);
    UiExtensions::SetObjectActive(previousArrowObject.get(), true);
    UiExtensions::SetObjectActive(nextArrowObject.get(), true);
}

}  // namespace game

/*
 * Runs the picture grid and the full-size detail view over one shared RecentAssetCache, whose
 * currentIndex says which picture both mean. The grid moves a cursor of its own and writes it to
 * the cache only on Decide, while the detail pages currentIndex directly, so a reopened grid lands
 * on the last picture paged to. Input is read in Tick, and only between Open and the next pick or
 * Hide. A pick clears the open flag before its callback runs, so a callback that reopens the
 * screen leaves it open.
 */
#include "game/system/gallery/GalleryScreens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {
void PlayGallerySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// The label of a picture row (its text 2, a message key); the empty text without one.
std::string PictureLabel(const RecentAssetCache::PictureRecord* record) {
    // A missing record and an empty key both give an empty label; without a message table the raw
    // key is shown instead.
    if (record == nullptr || record->GetString2().empty())
        return {};
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(record->GetString2(), false)
                                       : record->GetString2();
}

// The index one step on from `index` over 0..max, round at both ends.
std::int32_t Wrap(std::int32_t index, std::int32_t step, std::int32_t max) {
    // The remainder of a negative number is negative in C++, so count is added before the second
    // remainder. With max 7, index 1 and step -3: -2 % 8 is -2, plus 8 is 6. Needs max >= 0, since
    // max -1 would divide by zero; callers check first.
    const std::int32_t count = max + 1;
    return ((index + step) % count + count) % count;
}
}  // namespace

// --- the grid ------------------------------------------------------------------------------------------

void GalleryGridScreen::Initialize() {
    cursor_ = 0;
    open_ = false;
}

void GalleryGridScreen::Open() {
    const RecentAssetCache& cache = RecentAssetCache::Instance();
    // A current index outside 0 to maxIndex falls back to the first picture, so the cursor starts
    // in range.
    cursor_ = cache.maxIndex >= 0 && cache.currentIndex >= 0 && cache.currentIndex <= cache.maxIndex
                  ? cache.currentIndex
                  : 0;
    open_ = true;
    gameObject()->SetActive(true);
    ShowCaption();
}

void GalleryGridScreen::Hide() {
    open_ = false;
    gameObject()->SetActive(false);
}

void GalleryGridScreen::Move(std::int32_t step) {
    const std::int32_t max = RecentAssetCache::Instance().maxIndex;
    // With one picture or none there is nowhere to go, so no sound plays either.
    if (max <= 0)
        return;
    cursor_ = Wrap(cursor_, step, max);
    PlayGallerySe(CommonSe::Cursor);
    ShowCaption();
}

void GalleryGridScreen::ShowCaption() {
    if (!caption)
        return;
    RecentAssetCache& cache = RecentAssetCache::Instance();
    // CurrentRecord reads the cache's own index, so that index is lent to the cursor for the
    // lookup and put back; otherwise merely moving the cursor would change the current picture.
    const std::int32_t current = cache.currentIndex;
    cache.currentIndex = cursor_;
    caption->set_text(PictureLabel(cache.CurrentRecord()));
    cache.currentIndex = current;
}

void GalleryGridScreen::Tick() {
    if (!open_ || !InputManager::HasInstance())
        return;
    InputManager& input = *InputManager::Instance();
    if (input.IsInput(InputAction::Cancel)) {
        open_ = false;
        PlayGallerySe(CommonSe::Cancel);
        if (back)
            back();
        return;
    }
    if (input.IsInput(InputAction::Decide)) {
        RecentAssetCache& cache = RecentAssetCache::Instance();
        // In an empty gallery Decide is silent and the screen stays open for Cancel.
        if (cache.maxIndex < 0)
            return;
        open_ = false;
        // Must be set before `chosen` runs, as the detail screen shows whatever currentIndex
        // names.
        cache.currentIndex = cursor_;
        PlayGallerySe(CommonSe::Confirm);
        if (chosen)
            chosen();
        return;
    }
    // One direction per frame: Right wins over Left, then Down, then Up.
    if (input.IsInput(InputAction::Right))
        Move(1);
    else if (input.IsInput(InputAction::Left))
        Move(-1);
    else if (input.IsInput(InputAction::Down))
        Move(kColumns);
    else if (input.IsInput(InputAction::Up))
        Move(-kColumns);
}

// --- the detail ----------------------------------------------------------------------------------------

void GalleryDetailScreen::Initialize() {
    open_ = false;
}

void GalleryDetailScreen::Open() {
    open_ = true;
    gameObject()->SetActive(true);
    ShowCurrent();
}

void GalleryDetailScreen::Hide() {
    open_ = false;
    gameObject()->SetActive(false);
}

void GalleryDetailScreen::ShowCurrent() {
    RecentAssetCache& cache = RecentAssetCache::Instance();
    cache.RequestCurrent();
    // Cleared at once so the previous picture does not stand under the new caption while the load
    // runs.
    if (picture)
        picture->set_sprite(nullptr);
    if (caption)
        caption->set_text(PictureLabel(cache.CurrentRecord()));
    // An earlier wait still running would put its own picture over the newer one when it resumed.
    if (showing_ && !showing_.IsFinished())
        StopCoroutine(showing_);
    // Record ids start at 1 and indices at 0, so index 0 waits for key 1.
    showing_ = StartCoroutine(ShowWhenLoaded(cache.currentIndex + 1));
}

eng::Routine GalleryDetailScreen::ShowWhenLoaded(std::int32_t key) {
    const eng::Ref<GalleryDetailScreen> self(this);
    co_yield RecentAssetCache::Instance().WaitCurrentLoaded();
    // The wait can outlast the screen or its being open, as Hide does not stop the coroutine, so
    // all of it is tested again on resuming.
    if (self && self->open_ && self->picture)
        self->picture->set_sprite(RecentAssetCache::Instance().LoadedSprite(key));
}

void GalleryDetailScreen::Tick() {
    if (!open_)
        return;
    RecentAssetCache& cache = RecentAssetCache::Instance();
    if (!InputManager::HasInstance())
        return;
    InputManager& input = *InputManager::Instance();
    if (input.IsInput(InputAction::Cancel)) {
        open_ = false;
        PlayGallerySe(CommonSe::Cancel);
        if (back)
            back();
        return;
    }
    const std::int32_t step = input.IsInput(InputAction::Right)  ? 1
                              : input.IsInput(InputAction::Left) ? -1
                                                                 : 0;
    if (step == 0 || cache.maxIndex <= 0)
        return;
    // Written straight to the cache, because ShowCurrent takes the request, the caption and the
    // key from there.
    cache.currentIndex = Wrap(cache.currentIndex, step, cache.maxIndex);
    PlayGallerySe(CommonSe::Cursor);
    ShowCurrent();
}

}  // namespace game

/*
 * Runs the gallery viewer around its pager: the pager owns the page and the arrow state, and this
 * screen follows with title, overlay and key guide. Open takes a record id from the cache and
 * hands it to the pager, which reports back through OnPageShown once the page is up. Frame lets
 * the pager read its input first, then handles overlay and cancel, and last compares arrow states
 * so that the guide is touched only on a change. Init must come before Open, since it gives the
 * pager its callback and limits.
 */
#include "game/menu/grids/GalleryViewerScreen.h"

#include <fmt/format.h>

#include "game/core/log/Log.h"

#include "game/data/master/MasterData.h"
#include "game/data/master/RecordDictionary.h"
#include "game/menu/grids/GalleryGuideRequest.h"
#include "game/menu/grids/GalleryPager.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace game {

void GalleryViewerScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}
std::string GalleryViewerScreen::RecordName(std::int32_t recordId) {
    if (!MasterData::HasInstance())
        return {};
    const auto* records = MasterData::Instance()->GetAll<RecentAssetCache::PictureRecord>();
    const RecentAssetCache::PictureRecord* record = records != nullptr ? records->Find(recordId) : nullptr;
    // An unknown record, or one without a message key, has an empty name. When there is no message
    // table the key itself is returned.
    if (record == nullptr || record->GetString2().empty())
        return {};
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(record->GetString2(), true)
                                       : record->GetString2();
}

void GalleryViewerScreen::Init() {
    // The parts stay off from here until Open switches them on.
    if (partsRoot)
        partsRoot->SetActive(false);
    if (titleLabel) {
        titleLabel->gameObject()->SetActive(false);
        titleLabel->set_text({});
        titleLabel->gameObject()->SetActive(true);
    }
    SetOverlayVisible(false);
    SetOverlayVisible(true);
    if (pager)
        pager->Init([this](std::int32_t recordId) { OnPageShown(recordId); });
    if (guideBar) {
        guideBar->Clear();
        BuildGuide();
    }
}

void GalleryViewerScreen::BuildGuide() {
    guideBar->SetEntries({GalleryGuideRequest(MessageKeys::GalleryPageGuide, 0, {7, 8}),
                          GalleryGuideRequest(MessageKeys::GalleryOverlayGuide, 0, {1}),
                          GalleryGuideRequest(MessageKeys::Back, 0, {2})});
}

void GalleryViewerScreen::SetOverlayVisible(bool visible) {
    for (const eng::Ref<eng::GameObject>& part : overlayParts)
        if (part)
            part->SetActive(visible);
}

void GalleryViewerScreen::Open() {
    // Must be read before ShowPage, which overwrites the cache's value with the page index: record
    // 5 is read here and 4 is left behind. A record id therefore has to be written to the cache
    // again before the next Open.
    const std::int32_t recordId = RecentAssetCache::Instance().currentIndex;
    // Each opening starts with the overlay shown, even if it was hidden when the viewer was last
    // left.
    overlayShown_ = true;
    gameObject()->SetActive(true);
    if (titleLabel)
        titleLabel->set_text(RecordName(recordId));
    if (partsRoot)
        partsRoot->SetActive(true);
    SetOverlayVisible(true);
    if (pager)
        pager->ShowPage(recordId);
}

void GalleryViewerScreen::OnPageShown(std::int32_t recordId) {
    if (titleLabel)
        titleLabel->set_text(RecordName(recordId));
    // The log counts pages from 1: with a highest page of 9, record 3 is written as page 3 of 10.
    Log::Instance().Write(LogLevel::General, fmt::format("Gallery: page {} of {} shown", recordId,
                                                         pager ? pager->highestPage() + 1 : 0));
}

void GalleryViewerScreen::Frame() {
    if (pager)
        pager->HandleInput();
    if (InputManager::HasInstance() && UiFader::HasInstance() && UiFader::Instance()->IsRevealedAfterFade()) {
        InputManager& input = *InputManager::Instance();
        // If both actions arrive in the same frame, the overlay toggle wins and cancel is not
        // looked at.
        if (input.IsInput(InputAction::FromSlot(1))) {
            overlayShown_ = !overlayShown_;
            SetOverlayVisible(overlayShown_);
            // Showing the overlay switches on all its parts, so the pager sets its arrows again
            // and hides any that leads nowhere.
            if (overlayShown_ && pager)
                pager->UpdateArrows();
            PlaySe(CommonSe::Confirm);
        } else if (input.IsInput(InputAction::FromSlot(2))) {
            PlaySe(CommonSe::Cancel);
            if (back)
                back();
        }
    }
    // Both states start at 0, so the guide keeps the entries from BuildGuide until the pager has
    // set its arrows for the first time.
    if (pager && pager->arrowState() != guideState_) {
        guideState_ = pager->arrowState();
        UpdatePageGuide(guideState_);
    }
}

void GalleryViewerScreen::UpdatePageGuide(std::int32_t arrowState) {
    // The page request sorts first in the bar: it is the first entry.
    KeyGuideEntry* entry = guideBar ? guideBar->GetEntry(0) : nullptr;
    if (entry == nullptr)
        return;
    switch (arrowState) {
        case GalleryPager::kSinglePage:
            entry->Hide(false);
            break;
        // On the first page only action 8, the step forward, is named; the final page names only
        // action 7.
        case GalleryPager::kFirstPage:
            entry->Show(GalleryGuideRequest(MessageKeys::GalleryPageGuide, 0, {8}), false);
            break;
        case GalleryPager::kMiddlePage:
            entry->Show(GalleryGuideRequest(MessageKeys::GalleryPageGuide, 0, {7, 8}), false);
            break;
        case GalleryPager::kFinalPage:
            entry->Show(GalleryGuideRequest(MessageKeys::GalleryPageGuide, 0, {7}), false);
            break;
        default:
            break;
    }
}

void GalleryViewerScreen::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace game

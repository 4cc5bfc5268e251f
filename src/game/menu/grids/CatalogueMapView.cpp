/*
 * Shows one page image of an entry, with markers placed over it, and the revealed and total
 * counts. ShowPage picks the image, works out a scale from the page and area records, and passes
 * the entry's points to PlaceMarkers. A zero scale is the signal between these steps that no
 * marker can be placed. Markers are pooled in markers_, reused from page to page and added to when
 * a page needs more. Setup must run first, since it loads the sprites and the marker part.
 */
#include "game/menu/grids/CatalogueMapView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterRecord.h"
#include "game/field/setup/CatalogueResources.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::grids {

namespace {

// The first record whose int 1 is the id, or null.
const MasterRecord* FirstWithKey(const CatalogueMapView::Records& records, std::int32_t id) {
    // An unset record source reads as no match, so PageScale logs it like a missing record.
    if (!records)
        return nullptr;
    for (const MasterRecord* record : records())
        if (record != nullptr && record->GetInt(1) == id)
            return record;
    return nullptr;
}

void LogMissing(const std::string& what) {
    Log::Instance().WriteWarning(LogLevel::General, "CatalogueMapView: " + what);
}

}  // namespace

void CatalogueMapView::Setup(setup::CatalogueResources* resources) {
    if (resources == nullptr)
        throw eng::NullReferenceException("CatalogueMapView: Setup was given no resources");
    markers_.clear();
    // Has to be resolved before the loop below, because CreateMarker throws without it.
    markerAsset_ = resources->GetPart(kMarkerAssetKey);
    for (std::int32_t i = 0; i < kInitialMarkers; ++i)
        markers_.emplace_back(CreateMarker());
    cursor_ = MenuCursor::Create(cursorParent.get(), false);
    if (cursor_)
        cursor_->gameObject()->SetActive(false);
    UiExtensions::SetObjectActive(cursorCompanion.get(), false);
    // FillSprites adds to the map it is given, so images from an earlier Setup are removed first.
    sprites_.clear();
    resources->FillSprites(sprites_);
    // The new markers have no position yet and stay hidden until a page with points is shown.
    HideMarkers();
    UiExtensions::SetTextSafe(headerLabel.get(),
                              MessageTable::HasInstance()
                                  ? MessageTable::Instance()->GetText(MessageKeys::At(kHeaderKey))
                                  : MessageKeys::At(kHeaderKey));
}

eng::GameObject* CatalogueMapView::CreateMarker() {
    if (!markerAsset_)
        throw eng::NullReferenceException(
            fmt::format("CatalogueMapView: the marker part '{}' is not loaded", kMarkerAssetKey));
    // Without a container the marker is created with no parent.
    return eng::Instantiate(markerAsset_.get(), markerContainer ? markerContainer->transform() : nullptr);
}

// Falls back to the placeholder image and logs the missing id. The result is null when the
// placeholder is absent too.
eng::Sprite* CatalogueMapView::SpriteOf(std::int32_t imageId) const {
    auto found = sprites_.find(imageId);
    if (found != sprites_.end())
        return found->second;
    LogMissing(fmt::format("no sprite for page image {}", imageId));
    found = sprites_.find(kPlaceholderImage);
    return found != sprites_.end() ? found->second : nullptr;
}

// Follows two links: the page record whose int 1 is the image id names an area in its int 3, and
// that area's ints 3 and 4 give width and height. A missing record gives a zero scale, so the page
// still shows, just without markers.
eng::Vector2 CatalogueMapView::PageScale(std::int32_t imageId) const {
    const MasterRecord* page = FirstWithKey(pageRecords, imageId);
    if (page == nullptr) {
        LogMissing(fmt::format("no page record for page image {}", imageId));
        return {0.0f, 0.0f};
    }
    const MasterRecord* area = FirstWithKey(areaRecords, page->GetInt(3));
    if (area == nullptr) {
        LogMissing(fmt::format("no area record {} for page image {}", page->GetInt(3), imageId));
        return {0.0f, 0.0f};
    }
    // Converted to float before the arithmetic, so the fraction of the scale is kept.
    return {static_cast<float>(area->GetInt(3)) * kCellUnits / kReferenceSize,
            static_cast<float>(area->GetInt(4)) * kCellUnits / kReferenceSize};
}

void CatalogueMapView::ShowPage(std::int32_t page, const setup::OverrideFlags* entry) {
    // Only the markers go; the image and the cover stay as they were.
    if (entry == nullptr) {
        HideMarkers();
        return;
    }
    const auto count = static_cast<std::int32_t>(entry->pageImageIds.size());
    if (!entry->GetFlagA() || count == 0) {
        // Unrevealed, or an entry without pages: the placeholder under the cover.
        UiExtensions::SetSpriteSafe(pageImage.get(), SpriteOf(kPlaceholderImage));
        HideMarkers();
        // The cover depends on the flag alone: a revealed entry without pages shows the bare
        // placeholder.
        UiExtensions::SetObjectActive(cover.get(), !entry->GetFlagA());
        return;
    }
    // The count is at least 1 here, as clamp needs a valid range. Page 5 of 3 becomes 2, but the
    // caller's own page number is not corrected.
    page = std::clamp(page, 0, count - 1);
    const std::int32_t imageId = entry->pageImageIds[static_cast<std::size_t>(page)];
    // Without GetFlagB the record lookup is skipped, so no marker shows and no warning is logged.
    const eng::Vector2 scale = entry->GetFlagB() ? PageScale(imageId) : eng::Vector2{0.0f, 0.0f};
    UiExtensions::SetSpriteSafe(pageImage.get(), SpriteOf(imageId));
    const std::vector<eng::Vector2>* points = entry->GetPagePoints(static_cast<std::size_t>(page));
    // Null points become an empty list, which hides the markers left from the previous page.
    PlaceMarkers(points != nullptr ? *points : std::vector<eng::Vector2>{}, scale);
    UiExtensions::SetObjectActive(cover.get(), false);
}

void CatalogueMapView::PlaceMarkers(const std::vector<eng::Vector2>& points, const eng::Vector2& scale) {
    // Without a measured area the points cannot be placed: no marker shows.
    if (points.empty() || scale.x == 0.0f || scale.y == 0.0f) {
        HideMarkers();
        return;
    }
    // With a scale of 8, a coordinate of 100 gives 12.5 and becomes 12, while 108 gives 13.5 and
    // becomes 14.
    const auto scaled = [&scale](const eng::Vector2& point) {
        // Rounded half to even, the current rounding mode's nearbyint.
        return eng::Vector2{std::nearbyint(point.x / scale.x), std::nearbyint(point.y / scale.y)};
    };
    // With 5 markers and 3 points, the first three are placed and shown and the other two are
    // moved to the origin and hidden, ready for reuse.
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        eng::GameObject* marker = markers_[i].get();
        if (marker == nullptr)
            continue;
        if (i < points.size()) {
            PlaceMarker(marker, scaled(points[i]));
            marker->SetActive(true);
        } else {
            PlaceMarker(marker, {0.0f, 0.0f});
            marker->SetActive(false);
        }
    }
    // Runs only when points are left over: 7 points on 5 markers add two, and the pool then stays
    // at 7. The start index is read once, so growing the vector inside the loop does not disturb
    // it.
    for (std::size_t i = markers_.size(); i < points.size(); ++i) {
        eng::GameObject* marker = CreateMarker();
        PlaceMarker(marker, scaled(points[i]));
        markers_.emplace_back(marker);
    }
}

// Scales a point from reference units to the image's present size. On an image half of
// kReferenceSize wide and high, the point (40, 40) lands at (20, -20); y is negated because points
// count downwards and local y goes up. Without an image rectangle the size is zero and the marker
// sits at the origin.
void CatalogueMapView::PlaceMarker(eng::GameObject* marker, const eng::Vector2& point) const {
    eng::Vector2 size{0.0f, 0.0f};
    if (pageImage)
        if (auto* rect = dynamic_cast<eng::RectTransform*>(pageImage->transform()))
            size = rect->sizeDelta();
    marker->transform()->set_localPosition(
        {size.x / kReferenceSize * point.x, -(size.y / kReferenceSize * point.y), 0.0f});
}

void CatalogueMapView::HideMarkers() {
    for (const auto& marker : markers_)
        if (marker)
            marker->SetActive(false);
}

void CatalogueMapView::SetCounts(std::int32_t total, std::int32_t revealed) {
    UiExtensions::SetTextSafe(revealedLabel.get(), std::to_string(revealed));
    UiExtensions::SetTextSafe(totalLabel.get(), std::to_string(total));
}

void CatalogueMapView::SetCursorVisible(bool visible) {
    if (cursor_)
        UiExtensions::SetComponentActive(cursor_.get(), visible);
    UiExtensions::SetObjectActive(cursorCompanion.get(), visible);
}

// An enabled cursor under an inactive parent does not count, hence both tests.
bool CatalogueMapView::IsCursorEnabled() const {
    return cursor_ && cursor_->gameObject()->activeInHierarchy() && cursor_->enabled();
}

// Afterwards SpriteOf finds no image and CreateMarker throws, so Setup has to run again before
// another page is shown.
void CatalogueMapView::Dispose() {
    markerAsset_ = nullptr;
    markers_.clear();
    sprites_.clear();
}

}  // namespace game::grids

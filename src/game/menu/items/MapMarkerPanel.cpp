/*
 * Fills a reusable pool of markers from the map's entries and moves the cursor and highlight among
 * them. Init hides the picture and prepares the cursor, Show makes the picture visible and calls
 * PlaceMarkers, and Focus then searches the placed markers by id and kind. The pool only grows: a
 * fill switches all its markers off, then takes them again from slot 0. The current entry's
 * highlight comes from PlaceMarkers, while the highlighted list holds those that Focus lit and
 * must put out again.
 */
#include "game/menu/items/MapMarkerPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/MapMarker.h"
#include "game/ui/widgets/MapMarkerIcon.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::items {

void MapMarkerPanel::Init() {
    if (eng::Image* image = mapImage.get(); eng::Alive(image))
        UiExtensions::SetObjectActive(image->gameObject(), false);
    UiExtensions::SetObjectActive(secondPart.get(), false);
    // Init runs at each opening of the screen, so the cursor is made only when none exists yet.
    if (!cursor && eng::Alive(cursorParent.get())) {
        cursor = MenuCursor::Create(cursorParent.get(), false);
        // The cursor lies over its target: clicks go through it.
        if (cursor && cursor->graphic)
            cursor->graphic->set_raycastTarget(false);
    }
    UiExtensions::SetComponentActive(cursor.get(), false);
    highlighted.clear();
}

void MapMarkerPanel::Show(eng::Sprite* mapSprite, const std::shared_ptr<const MapEntry>& current,
                          const std::vector<std::shared_ptr<const MapEntry>>& extras,
                          const std::vector<std::shared_ptr<const MapEntry>>& places,
                          const MapSpriteDictionary* sprites, bool showAll) {
    if (eng::Image* image = mapImage.get(); eng::Alive(image)) {
        UiExtensions::SetSpriteSafe(image, mapSprite);
        UiExtensions::SetObjectActive(image->gameObject(), true);
    }
    UiExtensions::SetObjectActive(secondPart.get(), true);
    PlaceMarkers(current, extras, places, sprites, showAll);
}

MapMarker* MapMarkerPanel::CreateMarker(eng::GameObject* parent) const {
    const MapMarker* original = markerTemplate.get();
    if (!eng::Alive(original) || !eng::Alive(parent))
        return nullptr;
    // The copier has to be registered before Instantiate copies the template.
    MapMarker::RegisterCopier();
    eng::GameObject* made = eng::Instantiate(original->gameObject(), parent->transform());
    return made != nullptr ? made->GetComponent<MapMarker>() : nullptr;
}

MapMarker* MapMarkerPanel::MarkerAt(std::size_t slot, bool drawBelow) {
    if (slot < markers.size())
        return markers[slot].get();
    // PlaceMarkers raises the slot by one per placed marker, so a slot beyond the pool equals its
    // size and the marker appended below lands at exactly that index.
    MapMarker* made = CreateMarker(markerParent.get());
    if (made == nullptr)
        return nullptr;
    // Earlier siblings draw first, so an unvisited place's new marker lies under the others.
    if (drawBelow)
        made->transform()->SetAsFirstSibling();
    markers.emplace_back(made);
    return made;
}

void MapMarkerPanel::PlaceMarkers(const std::shared_ptr<const MapEntry>& current,
                                  const std::vector<std::shared_ptr<const MapEntry>>& extras,
                                  const std::vector<std::shared_ptr<const MapEntry>>& places,
                                  const MapSpriteDictionary* sprites, bool showAll) {
    // Markers left over from a longer earlier fill stay off: after ten markers, a fill of six
    // turns only slots 0 to 5 on again.
    for (const eng::Ref<MapMarker>& marker : markers)
        UiExtensions::SetComponentActive(marker.get(), false);
    std::size_t slot = 0;
    for (const std::shared_ptr<const MapEntry>& entry : places) {
        if (entry == nullptr || (!showAll && !entry->visited))
            continue;
        MapMarker* marker = MarkerAt(slot, !entry->visited);
        // Without a live marker the whole placement ends here, the points included; markers
        // already placed stay shown.
        if (!eng::Alive(marker))
            return;
        marker->PlaceEntry(*entry, sprites);
        marker->placeId = entry->placeId;
        marker->group = entry->group;
        marker->SetArrowAngle(0.0f);
        marker->SetHighlight(false);
        UiExtensions::SetComponentActive(marker, true);
        ++slot;
    }
    // The current entry takes index 0 and extras[i] takes i + 1. A null current entry still holds
    // index 0, so the positions of the extras don't shift.
    std::vector<std::shared_ptr<const MapEntry>> points{current};
    points.insert(points.end(), extras.begin(), extras.end());
    // Counts down to 0 without the unsigned index wrapping. The id is k, not a running count of
    // shown points: with two extras of which the first is hidden, the markers get 2 and 0,
    // matching the positions in the full point list.
    for (std::size_t k = points.size(); k-- > 0;) {
        const std::shared_ptr<const MapEntry>& entry = points[k];
        if (entry == nullptr || !entry->shown)
            continue;
        MapMarker* marker = MarkerAt(slot, false);
        if (!eng::Alive(marker))
            return;
        marker->PlaceExtraEntry(*entry, sprites, static_cast<std::int32_t>(k));
        // Clears the turn left by an earlier use; a current entry whose direction is outside the
        // angle table keeps this 0.
        marker->SetArrowAngle(0.0f);
        const bool isCurrentEntry = current != nullptr && entry == current;
        if (isCurrentEntry) {
            // Has to follow PlaceExtraEntry, because Place clears the flag.
            marker->isCurrent = true;
            marker->SetArrowDirection(entry->direction);
        }
        marker->SetHighlight(isCurrentEntry);
        marker->placeId = entry->placeId;
        marker->group = entry->group;
        UiExtensions::SetComponentActive(marker, true);
        ++slot;
    }
}

bool MapMarkerPanel::IsTarget(const MapMarker& marker, std::int32_t value, bool kind) {
    // Both parts are needed, since a point at position 3 and a place with id 3 carry the same
    // number.
    return marker.id == value && marker.kindFlag == kind;
}

bool MapMarkerPanel::IsSameEntry(const MapMarker& marker, const MapMarker& target) {
    return &marker != &target && IsTarget(marker, target.id, target.kindFlag);
}

void MapMarkerPanel::Focus(std::int32_t value, bool kind) {
    MenuCursor* shownCursor = cursor.get();
    if (!eng::Alive(shownCursor))
        return;
    // The previous focus is put out before the search, so a value without a marker leaves none of
    // the old highlights lit.
    for (const eng::Ref<MapMarker>& marker : highlighted)
        if (eng::Alive(marker.get()))
            marker->SetHighlight(false);
    highlighted.clear();
    focused_ = nullptr;
    MapMarker* target = nullptr;
    for (const eng::Ref<MapMarker>& marker : markers) {
        if (eng::Alive(marker.get()) && IsTarget(*marker, value, kind)) {
            target = marker.get();
            break;
        }
    }
    if (target == nullptr) {
        UiExtensions::SetComponentActive(shownCursor, false);
        return;
    }
    // The current entry's marker is already lit by PlaceMarkers. Kept out of the list, it isn't
    // switched off when the focus moves on: going from it to place 7 and back darkens only place
    // 7.
    if (!target->isCurrent)
        highlighted.emplace_back(target);
    focused_ = target;
    UiExtensions::SetComponentActive(shownCursor, true);
    MapMarkerIcon* holder = target->parts.get();
    // The holder's cursor anchor is preferred; without a live one the cursor follows the marker
    // object itself.
    shownCursor->Follow(eng::Alive(holder) && eng::Alive(holder->cursorAnchor.get())
                            ? holder->cursorAnchor.get()
                            : target->gameObject());
    for (const eng::Ref<MapMarker>& marker : markers)
        if (eng::Alive(marker.get()) && IsSameEntry(*marker, *target))
            highlighted.push_back(marker);
    for (const eng::Ref<MapMarker>& marker : highlighted)
        if (eng::Alive(marker.get()))
            marker->SetHighlight(true);
}

void MapMarkerPanel::HideCursorIfAny() {
    UiExtensions::SetComponentActive(cursor.get(), false);
}

}  // namespace game::items

/*
 * Shows the map picture, places markers on it and marks the selected one. Initialize hides
 * everything and makes the cursor; Setup then shows the picture and fills the markers from the
 * records. The markers form a pool that grows as needed and is refilled from slot 0 on each build.
 * SelectMarker finds a marker by the id and kind it was set up with, moves the cursor to it and
 * keeps the lit markers in a list so that the next selection can put them out.
 */
#include "game/menu/grids/MapScreenView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/UiExtensions.h"
#include "game/menu/grids/MapMarker.h"
#include "game/menu/grids/MapScreenEntry.h"
#include "game/menu/grids/MapScreenPlace.h"
#include "game/ui/widgets/MapMarkerIcon.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

void MapScreenView::Initialize() {
    if (eng::Image* image = pictureImage.get(); eng::Alive(image))
        UiExtensions::SetObjectActive(image->gameObject(), false);
    UiExtensions::SetObjectActive(markerParent.get(), false);
    // The cursor is made only if there is none yet, so a repeated Initialize keeps the existing
    // one.
    if (!cursor && eng::Alive(cursorParent.get()))
        cursor = MenuCursor::Create(cursorParent.get(), false);
    UiExtensions::SetComponentActive(cursor.get(), false);
    highlighted.clear();
}

void MapScreenView::Setup(eng::Sprite* sprite, const std::shared_ptr<const MapScreenPlace>& currentPlace,
                          const std::vector<std::shared_ptr<const MapScreenPlace>>& places,
                          const std::vector<std::shared_ptr<const MapScreenEntry>>& entries,
                          IMapIconSource* iconSet, bool showAll) {
    if (eng::Image* image = pictureImage.get(); eng::Alive(image)) {
        UiExtensions::SetSpriteSafe(image, sprite);
        UiExtensions::SetObjectActive(image->gameObject(), true);
    }
    UiExtensions::SetObjectActive(markerParent.get(), true);
    BuildMarkers(currentPlace, places, entries, iconSet, showAll);
}

grids::MapMarker* MapScreenView::CreateMarker(eng::GameObject* parent) const {
    const grids::MapMarker* original = markerTemplate.get();
    if (!eng::Alive(original) || !eng::Alive(parent))
        return nullptr;
    eng::GameObject* made = eng::Instantiate(original->gameObject(), parent->transform());
    return made != nullptr ? made->GetComponent<grids::MapMarker>() : nullptr;
}

// Returns the pooled marker of a slot or makes the next one. A new marker is appended, so slot
// must not go beyond markers.size(); BuildMarkers keeps to this by raising it by one after each
// marker it fills.
grids::MapMarker* MapScreenView::MarkerAt(std::size_t slot, bool drawBelow) {
    if (slot < markers.size())
        return markers[slot].get();
    grids::MapMarker* made = CreateMarker(markerParent.get());
    if (made == nullptr)
        return nullptr;
    if (drawBelow)
        made->transform()->SetAsFirstSibling();
    markers.emplace_back(made);
    return made;
}

void MapScreenView::BuildMarkers(const std::shared_ptr<const MapScreenPlace>& currentPlace,
                                 const std::vector<std::shared_ptr<const MapScreenPlace>>& places,
                                 const std::vector<std::shared_ptr<const MapScreenEntry>>& entries,
                                 IMapIconSource* iconSet, bool showAll) {
    // The new build may need fewer markers than the last, and those left over must not stay
    // visible.
    for (const eng::Ref<grids::MapMarker>& marker : markers)
        UiExtensions::SetComponentActive(marker.get(), false);
    // One count runs through both loops: two entries shown take slots 0 and 1, and the first place
    // shown takes slot 2.
    std::size_t slot = 0;
    for (const std::shared_ptr<const MapScreenEntry>& entry : entries) {
        if (entry == nullptr || (!showAll && !entry->listed))
            continue;
        grids::MapMarker* marker = MarkerAt(slot, !entry->listed);
        // The build ends at the first slot without a living marker; those filled before it stay
        // shown.
        if (!eng::Alive(marker))
            return;
        marker->SetupEntry(*entry, iconSet);
        marker->groupId = entry->groupId;
        marker->linkId = entry->linkId;
        // A reused marker may still be turned or animated from its earlier record, so both are
        // reset.
        marker->SetRotation(0.0f);
        marker->SetAnimating(false);
        UiExtensions::SetComponentActive(marker, true);
        ++slot;
    }
    // The current place first, then the places; walked from the last so that the party's own marker is
    // the last made and draws above the others.
    std::vector<std::shared_ptr<const MapScreenPlace>> all{currentPlace};
    all.insert(all.end(), places.begin(), places.end());
    // The test comes before the decrement, so the unsigned index stops after 0. With two places
    // the order is 2, 1, 0, and 0 is the current place.
    for (std::size_t k = all.size(); k-- > 0;) {
        const std::shared_ptr<const MapScreenPlace>& place = all[k];
        if (place == nullptr || !place->shown)
            continue;
        grids::MapMarker* marker = MarkerAt(slot, false);
        if (!eng::Alive(marker))
            return;
        // The index in the joined list goes in as the id, not the slot, so hidden places leave
        // gaps but do not shift the others. The rows of places count from the current place in the
        // same way, which lets SelectMarker match them.
        marker->SetupPlace(*place, iconSet, static_cast<std::int32_t>(k));
        marker->SetRotation(0.0f);
        // Compared by pointer, so another place with equal values does not count as the party's.
        if (place == currentPlace) {
            marker->current = true;
            marker->SetDirection(place->facing);
            marker->SetAnimating(true);
        } else {
            marker->SetAnimating(false);
        }
        marker->groupId = place->groupId;
        marker->linkId = place->linkId;
        UiExtensions::SetComponentActive(marker, true);
        ++slot;
    }
}

void MapScreenView::SelectMarker(std::int32_t id, bool kind) {
    MenuCursor* shownCursor = cursor.get();
    if (!eng::Alive(shownCursor))
        return;
    // The earlier selection is put out first, so nothing stays lit when no marker matches below.
    for (const eng::Ref<grids::MapMarker>& marker : highlighted)
        if (eng::Alive(marker.get()))
            marker->SetAnimating(false);
    highlighted.clear();
    grids::MapMarker* found = nullptr;
    for (const eng::Ref<grids::MapMarker>& marker : markers) {
        // Both are compared because a place's id is a list position and can equal an entry's id.
        if (eng::Alive(marker.get()) && marker->id == id && marker->kind == kind) {
            found = marker.get();
            break;
        }
    }
    if (found == nullptr) {
        HideCursor();
        return;
    }
    // The party's own marker is not added here, since the next selection would stop its animation.
    if (!found->current)
        highlighted.emplace_back(found);
    UiExtensions::SetComponentActive(shownCursor, true);
    MapMarkerIcon* icon = found->icon.get();
    // Without a living icon the cursor follows the marker's own object.
    shownCursor->Follow(eng::Alive(icon) ? icon->cursorAnchor.get() : found->gameObject());
    for (const eng::Ref<grids::MapMarker>& marker : markers)
        if (eng::Alive(marker.get()) && marker->linkId != 0 && marker->linkId == found->groupId)
            highlighted.push_back(marker);
    for (const eng::Ref<grids::MapMarker>& marker : highlighted)
        if (eng::Alive(marker.get()))
            marker->SetAnimating(true);
}

void MapScreenView::HideCursor() {
    UiExtensions::SetComponentActive(cursor.get(), false);
}

}  // namespace game

/*
 * Opens the map viewer by passing one set of data to the marker panel and the entry list, and
 * links them with a callback that turns a list selection into a marker focus. The markers are
 * placed before the list is filled, so that a selection finds its marker. Close and Open share the
 * closed flag: Close acts once until the next Open clears it.
 */
#include "game/menu/items/MapViewerScreen.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "game/menu/items/CaptionPair.h"
#include "game/menu/items/MapEntryDetailPane.h"
#include "game/menu/items/MapListPanel.h"
#include "game/menu/items/MapListRow.h"
#include "game/menu/items/MapMarkerPanel.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"

namespace game::items {

void MapViewerScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void MapViewerScreen::Open(eng::Sprite* mapSprite, MapViewerData mapData, std::int32_t placeId) {
    // The data is moved in first because the panels below are filled from data_, not from the
    // parameter.
    data_ = std::move(mapData);
    closed_ = false;
    // The button keeps its listener across openings, so it is bound only the first time.
    if (!backBound_ && eng::Alive(backButton.get())) {
        backBound_ = true;
        const eng::Ref<MapViewerScreen> self(this);
        backButton->onClick.AddListener([self] {
            if (self)
                self->Close();
        });
    }
    if (eng::Alive(captions.get()))
        captions->Reset();
    MapMarkerPanel* markersShown = markerPanel.get();
    if (eng::Alive(markersShown)) {
        markersShown->Init();
        markersShown->Show(mapSprite, data_.current, data_.extras, data_.places, &data_.sprites,
                           data_.showAll);
    }
    MapListPanel* list = listPanel.get();
    if (!eng::Alive(list))
        return;
    list->Init();
    // May hold no panel; the callback then does nothing and the list works alone.
    const eng::Ref<MapMarkerPanel> focusTarget(markersShown);
    list->Fill(data_.current, data_.extras, data_.places, true, [focusTarget](std::int32_t value, bool kind) {
        if (focusTarget)
            focusTarget->Focus(value, kind);
    });
    // With several places of the same place id the first one wins; without a match the current
    // entry stays chosen, which may be null.
    std::shared_ptr<const MapEntry> preselect = data_.current;
    for (const std::shared_ptr<const MapEntry>& place : data_.places) {
        if (place != nullptr && place->placeId == placeId) {
            preselect = place;
            break;
        }
    }
    list->SelectEntry(preselect);
}

void MapViewerScreen::Close() {
    if (closed_)
        return;
    // Set before the callback, so a Close called from inside it returns at once.
    closed_ = true;
    PlaySe(CommonSe::Cancel);
    if (closed)
        closed();
}

MapAttributePairs MapViewerScreen::AttributePairs(const MapEntry& entry) {
    MapAttributePairs pairs;
    // Attributes 12 and 40 give the pairs (0, 12) and (1, 40).
    for (std::size_t i = 0; i < entry.attributes.size(); ++i)
        pairs.emplace(static_cast<std::int32_t>(i), entry.attributes[i]);
    return pairs;
}

void MapViewerScreen::ShowDetail(MapEntryDetailPane* pane, const MapListRow* row) {
    if (!eng::Alive(pane))
        return;
    // The raw pointer is borrowed from the row, whose shared pointer keeps the entry alive during
    // the fill.
    const MapEntry* entry = row != nullptr && row->kindFlag ? row->entry.get() : nullptr;
    if (entry == nullptr) {
        pane->SetShown(false);
        return;
    }
    pane->SetShown(true);
    pane->SetTitle(row->labelText);
    for (std::size_t i = 0; i < entry->numbers.size(); ++i)
        pane->SetNumberText(i, std::to_string(entry->numbers[i]));
    pane->ShowAttributes(AttributePairs(*entry));
}

}  // namespace game::items

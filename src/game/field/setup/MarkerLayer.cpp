/*
 * Sorts catalogue markers into one layer per area key. AddMarkers takes the points an entry holds
 * for an area, makes or finds a marker for each, and passes new ones to Add, where the layer takes
 * ownership. The kind lists hold raw pointers into that owned list, so they must be emptied
 * together with it.
 */
#include "game/field/setup/MarkerLayer.h"

#include "game/data/master/MasterRecord.h"

namespace game {

void MarkerLayer::Add(std::unique_ptr<setup::MapMarker> marker) {
    if (marker == nullptr)
        return;
    // The kind is tested before the move below, which leaves the parameter null.
    if (auto* entry = dynamic_cast<setup::EntryMarker*>(marker.get()))
        entryMarkers.push_back(entry);
    else if (auto* group = dynamic_cast<setup::GroupMarker*>(marker.get()))
        groupMarkers.push_back(group);
    all.push_back(std::move(marker));
}

setup::GroupMarker* MarkerLayer::FindGroup(std::int32_t id) const {
    for (setup::GroupMarker* group : groupMarkers)
        if (group->id == id)
            return group;
    return nullptr;
}

void MarkerLayer::Clear() {
    entryMarkers.clear();
    groupMarkers.clear();
    all.clear();
}

MarkerLayer& MarkerCatalogue::LayerOf(std::int32_t areaKey) {
    std::unique_ptr<MarkerLayer>& layer = layers[areaKey];
    if (layer == nullptr)
        layer = std::make_unique<MarkerLayer>(areaKey);
    return *layer;
}

void MarkerCatalogue::AddMarkers(setup::OverrideFlags& entry, std::int32_t areaKey,
                                 const std::string& groupName, bool groupFlag) {
    // Runs before the point check, so an area gets a layer even when the entry has no points
    // there.
    MarkerLayer& layer = LayerOf(areaKey);
    const std::vector<const MasterRecord*>* points = entry.GetPoints(areaKey);
    if (points == nullptr)
        return;
    for (const MasterRecord* point : *points) {
        const eng::Vector2 position{static_cast<float>(point->GetInt(3)),
                                    static_cast<float>(point->GetInt(4))};
        // Group ids 7, 7 and 0 give one group marker, with AddEntry called twice, and one entry
        // marker.
        const std::int32_t groupId = point->GetInt(1);
        if (groupId != 0) {
            setup::GroupMarker* group = layer.FindGroup(groupId);
            if (group == nullptr) {
                auto made = std::make_unique<setup::GroupMarker>();
                made->Setup(groupId, groupName, groupFlag);
                // The first point of a group fixes its position, name and flag; later points
                // change none of them.
                made->SetPosition(position);
                group = made.get();
                layer.Add(std::move(made));
            }
            group->AddEntry(&entry);
            continue;
        }
        auto marker = std::make_unique<setup::EntryMarker>();
        marker->SetEntry(&entry);
        marker->SetPosition(position);
        layer.Add(std::move(marker));
    }
}

void MarkerCatalogue::Dispose() {
    lookup.clear();
    for (const std::unique_ptr<setup::OverrideFlags>& entry : entries)
        entry->Clear();
    entries.clear();
    for (auto& [key, layer] : layers)
        layer->Clear();
    layers.clear();
    further.clear();
}

}  // namespace game

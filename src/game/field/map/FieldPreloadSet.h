#pragma once

#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/MapObjectPrototype.h"
#include "game/system/sound/AssetRequestBatch.h"
#include "game/system/tasks/ITask.h"

namespace game {

// The shared field resources loaded before the field starts and kept until it ends: a map-object prototype
// per object asset group record, the music of every field area that names one (table50 `musicId`), and the
// map view of the field's common map. A request that ends failed is logged and skipped: the field's
// start-up never waits on it.
class FieldPreloadSet {
public:
    // The common map: its group (whose catalogue lists it) and its name.
    static constexpr const char* kCommonGroup = "field_common";
    static constexpr const char* kCommonMapName = "common";

    // A sequential runner of the three loads (prototypes, sounds, map view), as one task.
    static TaskPtr BuildLoadTask(const std::shared_ptr<FieldPreloadSet>& set);
    // Empties the lists and releases the map view.
    void Clear();

    std::vector<std::shared_ptr<MapObjectPrototype>> prototypes;
    std::vector<std::shared_ptr<AssetRequestBatch>> soundEntries;
    std::shared_ptr<FieldMapView> mapView;

    static eng::Routine LoadPrototypes(std::shared_ptr<FieldPreloadSet> set);
    static eng::Routine LoadSoundEntries(std::shared_ptr<FieldPreloadSet> set);
    static eng::Routine LoadMapView(std::shared_ptr<FieldPreloadSet> set);
};

}  // namespace game

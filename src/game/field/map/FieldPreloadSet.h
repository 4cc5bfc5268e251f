#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Errors.h"
#include "game/core/IPreparable.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/MapObjectPrototype.h"
#include "game/system/sound/AssetRequestBatch.h"
#include "game/system/tasks/ITask.h"

namespace game {

// The shared field resources loaded before the field starts and kept until it ends: a map-object prototype
// per object asset group record, the music of every field area that names one (table50 `musicId`), and the
// map view of the field's common map. A request that ends failed is logged and skipped: the field's
// start-up never waits on it. The prototype and sound loads each keep a pending list of preparables and
// move the ready ones over once a frame (MoveReadyItems) until none is pending. A load that runs again
// makes no second prototype of a record the set holds already.
class FieldPreloadSet {
public:
    using PreparableList = std::vector<std::shared_ptr<IPreparable>>;

    // Empties `moved`; appends every ready item of `pending` that is a T to `ready` and to `moved`, in list
    // order, and then takes the first occurrence of each moved item out of `pending` (an item listed twice
    // moves twice and both copies leave). Items not ready stay. A ready item of another type could never
    // move: it leaves `pending` with one error naming its type, so the wait on the list still ends. A
    // missing item is the null-reference error, thrown before `pending` changes.
    template <class T>
    static void MoveReadyItems(PreparableList& pending, std::vector<std::shared_ptr<T>>& ready,
                               PreparableList& moved) {
        moved.clear();
        PreparableList foreign;
        for (const std::shared_ptr<IPreparable>& item : pending) {
            if (item == nullptr)
                throw eng::NullReferenceException(
                    "FieldPreloadSet::MoveReadyItems: a pending item is missing");
            if (!item->IsReady())
                continue;
            if (std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(item)) {
                ready.push_back(std::move(typed));
                moved.push_back(item);
            } else {
                foreign.push_back(item);
            }
        }
        for (const std::shared_ptr<IPreparable>& item : moved)
            RemoveFirst(pending, item);
        for (const std::shared_ptr<IPreparable>& item : foreign) {
            ReportForeignItem(TypeNameOf(*item));
            RemoveFirst(pending, item);
        }
    }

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

private:
    static void RemoveFirst(PreparableList& list, const std::shared_ptr<IPreparable>& item) {
        const auto found = std::find(list.begin(), list.end(), item);
        if (found != list.end())
            list.erase(found);
    }
    static std::string TypeNameOf(const IPreparable& item);
    static void ReportForeignItem(const std::string& typeName);
};

}  // namespace game

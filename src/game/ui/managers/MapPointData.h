#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "game/ui/managers/MapCell.h"
#include "game/ui/managers/MapLabel.h"

namespace game {

class MasterRecord;
class RecordDictionaryBase;

// One point of the area map: a place read from a master record (ints 0 to 5: id, group id, kind, x, y, icon
// code) or an entity of the field placed at its map position. `param` is the icon the overlay shows for it,
// `mode` its second icon (always 2). A point with a group id above 0 has a title (text 0 of its group
// record), the member records of its group (int 11 equal to the group id) and the points linked to it (whose
// kind equals its group id). Main thread only.
class MapPointData {
public:
    MapPointData();
    explicit MapPointData(std::int32_t iconCode);
    explicit MapPointData(const MasterRecord& record);

    // Above group id 0: the title from the group record of that id (KeyNotFoundException naming the id when
    // the table has none), every candidate whose int 11 equals the group id appended to the members, and a
    // new empty link list. In any case the point is visible, flag A = `flag`, flag B cleared.
    void Setup(const std::vector<const MasterRecord*>& candidates, const RecordDictionaryBase& groups,
               bool flag);
    // For a group id other than 0: appends every point (in array order, itself included) whose kind equals
    // the group id to the links, creating the list when the point has none. Null entries are skipped.
    void CollectLinks(const std::vector<MapPointData*>& points);
    // One cell per record, in list order, while the point has its cell list.
    void AddCells(const std::vector<const MasterRecord*>& records);
    // Empties and drops the members, links and cells.
    void ClearLists();

    void SetLabelA(std::int32_t a, std::int32_t b);
    void SetLabelB(std::int32_t a, std::int32_t b);
    MapPointData& WithLabelA(std::int32_t a, std::int32_t b);
    MapPointData& WithLabelB(std::int32_t a, std::int32_t b);

    const MapLabel& GetLabelA() const { return labelA; }
    const MapLabel& GetLabelB() const { return labelB; }
    bool GetFlagA() const { return flagA; }
    void SetFlagA(bool value) { flagA = value; }
    bool GetFlagB() const { return flagB; }
    void SetFlagB(bool value) { flagB = value; }

    std::int32_t id = 0;
    std::int32_t groupId = 0;
    std::int32_t kind = 0;
    std::int32_t param = 0;
    std::int32_t mode = 2;
    std::string title;
    eng::Vector2 position{0.0f, 0.0f};
    std::int32_t markerValue = 0;
    bool visible = false;
    bool flagA = false;
    bool flagB = false;
    // Absent lists are none: a point made without a record has no members, one with a group id of 0 or less
    // no links, a cleared one none of the three.
    std::optional<std::vector<const MasterRecord*>> members;
    MapLabel labelA;
    MapLabel labelB;
    std::optional<std::vector<MapCell>> cells;
    std::optional<std::vector<MapPointData*>> links;
};

}  // namespace game

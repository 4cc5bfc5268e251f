#pragma once

#include <cstdint>
#include <memory>

#include "game/state/field/FieldGraphicsStateRecord.h"

namespace game {
class MasterRecord;
}

namespace game::field {

// A field location in six integers (first value, map id, extra value, point id, x, y): what the map graphics
// keep of where the field stands and what every save writes into the location state's graphics record (the
// six values in the same order). The field fills it from a point record or a map entity; a new game starts
// from NewGame (map 1, point 1, the rest 0). Not the master table's game::LocationRecord. Main thread only.
class LocationRecord {
public:
    LocationRecord() = default;
    LocationRecord(const LocationRecord&) = default;
    LocationRecord& operator=(const LocationRecord&) = default;
    virtual ~LocationRecord() = default;

    // Map 1, extra value 0, point 1, position (0, 0), first value 0.
    static LocationRecord NewGame();
    // The six values of a saved graphics record, and back.
    static LocationRecord FromGraphicsState(const FieldGraphicsStateRecord& record);
    FieldGraphicsStateRecord ToGraphicsState() const;

    // From a point record: the map is its int column 1, the position its columns 3 and 4, the point id its
    // id, taken only when above 0. A missing record changes nothing.
    void FillFromPoint(const MasterRecord* point);
    // From a map entity: the map the caller names, the entity's position, and the extra value from its
    // record's int column 11 (0 without a record).
    void FillFromEntity(std::int32_t map, std::int32_t entityX, std::int32_t entityY,
                        const MasterRecord* record);

    // Copies every value into the target; a missing target stays missing.
    virtual void CopyTo(LocationRecord* target) const;
    // The first value from the source, or into the target; nothing when it is missing.
    void CopyFirstFrom(const LocationRecord* source);
    void CopyFirstFrom(const std::shared_ptr<const LocationRecord>& source);
    void CopyFirstTo(LocationRecord* target) const;

    std::int32_t first() const { return first_; }
    void set_first(std::int32_t value) { first_ = value; }
    std::int32_t mapId() const { return mapId_; }
    void set_mapId(std::int32_t value) { mapId_ = value; }
    std::int32_t extraValue() const { return extraValue_; }
    void set_extraValue(std::int32_t value) { extraValue_ = value; }
    std::int32_t pointId() const { return pointId_; }
    void set_pointId(std::int32_t value) { pointId_ = value; }
    std::int32_t x() const { return x_; }
    std::int32_t y() const { return y_; }
    void SetPosition(std::int32_t newX, std::int32_t newY) {
        x_ = newX;
        y_ = newY;
    }

    friend bool operator==(const LocationRecord& a, const LocationRecord& b) {
        return a.first_ == b.first_ && a.mapId_ == b.mapId_ && a.extraValue_ == b.extraValue_ &&
               a.pointId_ == b.pointId_ && a.x_ == b.x_ && a.y_ == b.y_;
    }

    static constexpr int kPointMapColumn = 1;
    static constexpr int kPointXColumn = 3;
    static constexpr int kPointYColumn = 4;
    static constexpr int kEntityExtraColumn = 11;

private:
    std::int32_t first_ = 0;
    std::int32_t mapId_ = 0;
    std::int32_t extraValue_ = 0;
    std::int32_t pointId_ = 0;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
};

}  // namespace game::field

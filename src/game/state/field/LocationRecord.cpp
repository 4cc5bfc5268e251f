/*
 * Moves a field location between its live form, the saved graphics record and other locations, and
 * fills it from a point record or a map entity. The fill methods replace only the values their
 * source knows, so what a location held before shows through in the rest.
 */
#include "game/state/field/LocationRecord.h"

#include "game/data/master/MasterRecord.h"

namespace game::field {

LocationRecord LocationRecord::NewGame() {
    LocationRecord record;
    record.mapId_ = 1;
    record.pointId_ = 1;
    return record;
}

// The numbered save fields map to first value, map, extra value, point, x and y in that order.
// ToGraphicsState must use the same order, or a saved location comes back with its values swapped.
LocationRecord LocationRecord::FromGraphicsState(const FieldGraphicsStateRecord& record) {
    LocationRecord location;
    location.first_ = record.graphicsValue1;
    location.mapId_ = record.graphicsValue2;
    location.extraValue_ = record.graphicsValue3;
    location.pointId_ = record.graphicsValue4;
    location.x_ = record.graphicsValue5;
    location.y_ = record.graphicsValue6;
    return location;
}

FieldGraphicsStateRecord LocationRecord::ToGraphicsState() const {
    FieldGraphicsStateRecord record;
    record.graphicsValue1 = first_;
    record.graphicsValue2 = mapId_;
    record.graphicsValue3 = extraValue_;
    record.graphicsValue4 = pointId_;
    record.graphicsValue5 = x_;
    record.graphicsValue6 = y_;
    return record;
}

// The first value and the extra value keep what they held before.
void LocationRecord::FillFromPoint(const MasterRecord* point) {
    if (point == nullptr)
        return;
    mapId_ = point->GetInt(kPointMapColumn);
    SetPosition(point->GetInt(kPointXColumn), point->GetInt(kPointYColumn));
    // A record with id 0 or below still sets map and position, but the earlier point id stays.
    if (point->GetId() > 0)
        pointId_ = point->GetId();
}

// The point id and the first value are left as they were, so after a point fill the location still
// names that point.
void LocationRecord::FillFromEntity(std::int32_t map, std::int32_t entityX, std::int32_t entityY,
                                    const MasterRecord* record) {
    mapId_ = map;
    SetPosition(entityX, entityY);
    extraValue_ = record != nullptr ? record->GetInt(kEntityExtraColumn) : 0;
}

void LocationRecord::CopyTo(LocationRecord* target) const {
    if (target == nullptr)
        return;
    target->mapId_ = mapId_;
    target->extraValue_ = extraValue_;
    target->pointId_ = pointId_;
    target->SetPosition(x_, y_);
    target->first_ = first_;
}

void LocationRecord::CopyFirstFrom(const LocationRecord* source) {
    if (source != nullptr)
        first_ = source->first_;
}

void LocationRecord::CopyFirstFrom(const std::shared_ptr<const LocationRecord>& source) {
    CopyFirstFrom(source.get());
}

void LocationRecord::CopyFirstTo(LocationRecord* target) const {
    if (target != nullptr)
        target->first_ = first_;
}

}  // namespace game::field

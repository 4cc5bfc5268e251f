/*
 * Exercises a value record of six integers that is copied whole or by its first value, filled from
 * master rows, and turned into the saved graphics record and back. Two types share one name:
 * LocationRecord alone is the field record under test, game::LocationRecord is the master row that
 * fills it. Several fills run on the same record one after another, so later checks rely on what
 * earlier ones left in place.
 */
#include "game/state/field/LocationRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/master/LocationRecord.h"
#include "game/state/field/FieldLocationState.h"
#include "support/EngineTest.h"

namespace {

using game::field::LocationRecord;

// All six values differ, so two members swapped in a copy or conversion would show.
LocationRecord Filled() {
    LocationRecord record;
    record.set_first(9);
    record.set_mapId(4);
    record.set_extraValue(3);
    record.set_pointId(2);
    record.SetPosition(11, -12);
    return record;
}

class LocationRecordTest : public EngineTest {};

TEST_F(LocationRecordTest, CopiesGoIntoAPresentTargetOnlyAndTheFirstValueAlone) {
    const LocationRecord source = Filled();
    LocationRecord target;
    source.CopyTo(&target);
    EXPECT_EQ(target, source);
    source.CopyTo(nullptr);  // a missing target stays missing

    LocationRecord other;
    other.CopyFirstFrom(&source);
    EXPECT_EQ(other.first(), 9);
    EXPECT_EQ(other.mapId(), 0);
    // A null source, as a plain or a shared pointer, leaves the first value at 9.
    other.CopyFirstFrom(static_cast<const LocationRecord*>(nullptr));
    other.CopyFirstFrom(std::shared_ptr<const LocationRecord>());
    EXPECT_EQ(other.first(), 9);
    LocationRecord third;
    // A source that is present with a first value of 0 does overwrite the 9, so zero is not
    // treated as missing.
    other.CopyFirstFrom(std::make_shared<const LocationRecord>(third));
    EXPECT_EQ(other.first(), 0);
    source.CopyFirstTo(&third);
    source.CopyFirstTo(nullptr);
    EXPECT_EQ(third.first(), 9);
    EXPECT_EQ(third.x(), 0);
}

TEST_F(LocationRecordTest, ThePointAndTheEntityFillTheirValues) {
    LocationRecord record = Filled();
    // id 6, three texts, int columns 1-16: the map in column 1, the position in columns 3 and 4.
    const auto point = game::LocationRecord().CreateFromLine("6,a,b,c,21,99,30,40,0,0,0,0,0,0,0,0,0,0,0,0");
    // The point supplies map, position and id. The extra value is not part of it and keeps the 3
    // from Filled.
    record.FillFromPoint(point.get());
    EXPECT_EQ(record.mapId(), 21);
    EXPECT_EQ(record.x(), 30);
    EXPECT_EQ(record.y(), 40);
    EXPECT_EQ(record.pointId(), 6);
    EXPECT_EQ(record.extraValue(), 3);
    // A point without an id above 0 keeps the point id.
    const auto unnumbered = game::LocationRecord().CreateFromLine("0,a,b,c,22,0,1,2,0,0,0,0,0,0,0,0,0,0,0,0");
    record.FillFromPoint(unnumbered.get());
    EXPECT_EQ(record.mapId(), 22);
    EXPECT_EQ(record.pointId(), 6);
    // A null point changes nothing, while a null entity further down still writes values.
    record.FillFromPoint(nullptr);
    EXPECT_EQ(record.mapId(), 22);

    // The 77 is in int column 11, the one the extra value is read from.
    const auto entity = game::LocationRecord().CreateFromLine("1,a,b,c,0,0,0,0,0,0,0,0,0,0,77,0,0,0,0,0");
    // Map and position come from the arguments, and only the extra value from the entity row.
    record.FillFromEntity(5, 7, 8, entity.get());
    EXPECT_EQ(record.mapId(), 5);
    EXPECT_EQ(record.x(), 7);
    EXPECT_EQ(record.y(), 8);
    EXPECT_EQ(record.extraValue(), 77);
    // Without an entity the extra value goes back to 0, so no value of an earlier entity lingers.
    record.FillFromEntity(5, 7, 8, nullptr);
    EXPECT_EQ(record.extraValue(), 0);
}

TEST_F(LocationRecordTest, TheSavedGraphicsRecordHoldsTheSixValuesInOrderAndANewGameStartsOnMapAndPointOne) {
    const game::FieldGraphicsStateRecord saved = Filled().ToGraphicsState();
    // The order is first value, map, extra value, point, x, y. Saved data depends on it, so
    // members must not change places.
    EXPECT_EQ(saved, (game::FieldGraphicsStateRecord{9, 4, 3, 2, 11, -12}));
    EXPECT_EQ(LocationRecord::FromGraphicsState(saved), Filled());

    game::FieldLocationState& state = game::FieldLocationState::Instance();
    state.StartNewGame(3, 0, 1, 0);
    ASSERT_NE(state.graphics, nullptr);
    EXPECT_EQ(*state.graphics, (game::FieldGraphicsStateRecord{0, 1, 0, 1, 0, 0}));
}

}  // namespace

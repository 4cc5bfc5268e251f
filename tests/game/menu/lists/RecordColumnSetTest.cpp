/*
 * Loads one record into a component that copies its id and three of its integer columns, then
 * checks that a null record is refused.
 */
#include "game/menu/lists/RecordColumnSet.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/data/master/LocationRecord.h"
#include "support/EngineTest.h"

namespace {

class RecordColumnSetTest : public EngineTest {};

TEST_F(RecordColumnSetTest, TakesTheIdAndIntColumnsTwoToFourAndRefusesAMissingRecord) {
    auto* columns = eng::GameObject::Create("Entry")->AddComponent<game::RecordColumnSet>();
    // The integers after the three texts run 1, 2, 3 and so on, so a column read one place off
    // would show a wrong number.
    const auto record = game::LocationRecord().CreateFromLine("8,a,b,c,1,2,3,4,5,0,0,0,0,0,0,0,0,0,0,0");
    columns->LoadFromRecord(record.get());
    EXPECT_EQ(columns->id, 8);
    EXPECT_EQ(columns->column2, 2);
    EXPECT_EQ(columns->column3, 3);
    EXPECT_EQ(columns->column4, 4);
    EXPECT_THROW(columns->LoadFromRecord(nullptr), eng::NullReferenceException);
    // The refused call must not have touched the values loaded before.
    EXPECT_EQ(columns->id, 8);
}

}  // namespace

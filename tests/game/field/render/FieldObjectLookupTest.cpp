/*
 * Writes small master tables, loads them, and checks that field object data built from matching
 * ids picks up its names, appearance, map texts and transport values from the right columns. No
 * lookup is replaced here, so the real path from table to data member is exercised. The tables
 * must be written before LoadAll, and LoadAll must succeed before the first Create.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/render/MapLinkData.h"
#include "game/field/render/NamedObjectData.h"
#include "game/field/render/TransportActorData.h"
#include "game/field/render/WalkerData.h"

namespace {

using game::FieldObjectData;
using game::MapObjectDef;

// The map object data reads its names, appearances, map texts and transport values from the master tables.
class FieldObjectLookupTest : public CopiedDataTest {};

TEST_F(FieldObjectLookupTest, NamesAppearancesMapsAndTransportsComeFromTheirTables) {
    WriteTable("table30", "id,objectName\n30,gate\n");
    WriteTable("table12", "id,appearanceName,int01\n40,Ferry_Man,0\n");
    // The link's key comes from text0 and its name from text1, so the two cells hold different
    // texts and a swap would show.
    WriteTable("location",
               "id,text0,text1,text2,int01,int02,int03,int04,int05,int06,int07,int08,int09,int10,mapId,int12,"
               "int13,int14,int15,int16\n"
               "50,location.harbour,harbour,,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0\n");
    // The transport values are int10, int09 and int15, in that order: 100, 90, 150. The first two
    // are not in column order.
    WriteTable("table50",
               "id,int01,table56Id,int03,int04,musicId,int06,objectKind,int08,text0,int09,int10,count,int12,"
               "int13,int14,int15\n"
               "5,0,0,0,0,0,0,3,0,,90,100,0,0,0,0,150\n");
    ASSERT_TRUE(LoadAll());

    MapObjectDef settings(21);
    settings.nameValue = 30;
    settings.kindMasterId = 40;
    settings.targetMapId = 50;
    settings.masterId = 5;
    EXPECT_EQ(FieldObjectData::Create<game::NamedObjectData>(settings)->nameKey, "gate");
    const auto link = FieldObjectData::Create<game::MapLinkData>(settings);
    EXPECT_EQ(link->targetMapKey, "location.harbour");
    EXPECT_EQ(link->targetMapName, "harbour");
    const auto walker = FieldObjectData::Create<game::WalkerData>(settings);
    EXPECT_EQ(walker->appearanceName, "Ferry_Man");
    EXPECT_EQ(walker->appearanceKey, "ferry_man");
    const auto transport = FieldObjectData::Create<game::TransportActorData>(settings);
    EXPECT_EQ((std::array{transport->recordValue1, transport->recordValue2, transport->recordValue3}),
              (std::array{100, 90, 150}));

    // Ids one past the written rows: a missing name or map text leaves the member absent, while a
    // missing appearance stops the walker from being built.
    settings.nameValue = 31;
    settings.targetMapId = 51;
    EXPECT_FALSE(FieldObjectData::Create<game::NamedObjectData>(settings)->nameKey.has_value());
    EXPECT_FALSE(FieldObjectData::Create<game::MapLinkData>(settings)->targetMapKey.has_value());
    settings.kindMasterId = 41;
    EXPECT_THROW(FieldObjectData::Create<game::WalkerData>(settings), eng::KeyNotFoundException);
}

}  // namespace

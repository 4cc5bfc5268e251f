#include "game/field/render/FieldObjectData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/field/render/CoveredTilesData.h"
#include "game/field/render/FieldObjectSeams.h"
#include "game/field/render/RouteData.h"
#include "game/field/render/TileAreaData.h"
#include "game/field/render/WalkerData.h"
#include "support/EngineTest.h"

namespace {

using game::FieldObjectData;
using game::MapObjectDef;

class FieldObjectDataTest : public EngineTest {};

TEST_F(FieldObjectDataTest, TheRootTakesItsMembersFromTheSettings) {
    MapObjectDef settings(7);
    settings.type = 3;
    settings.tilePosition = {32.0f, 16.0f};
    settings.worldPosition = {8.0f, -4.0f, 249.0f};
    settings.width = 48;
    settings.height = 32;
    settings.pinToOrigin = true;
    const auto data = FieldObjectData::Create<FieldObjectData>(settings);
    EXPECT_EQ(data->id, 7);
    EXPECT_EQ(data->kind, 3);
    EXPECT_EQ(data->direction, 0) << "no direction flags";
    EXPECT_FLOAT_EQ(data->durationFrames, 60.0f) << "the settings' 1 second";
    EXPECT_EQ(data->size.x, 48.0f);
    EXPECT_EQ(data->origin.z, 249.0f);
    EXPECT_TRUE(data->byteValue);
    EXPECT_FALSE(data->isEnabled) << "an absent flag read present-and-true";
    EXPECT_EQ(data->markerValue, 0);
}

TEST_F(FieldObjectDataTest, TheIdListAdmitsItsIdsAndNoListAdmitsEvery) {
    MapObjectDef settings(1);
    settings.idList = "3,5";
    const auto listed = FieldObjectData::Create<FieldObjectData>(settings);
    EXPECT_TRUE(listed->AcceptsId(3));
    EXPECT_TRUE(listed->AcceptsId(5));
    EXPECT_FALSE(listed->AcceptsId(4));
    const auto open = FieldObjectData::Create<FieldObjectData>(MapObjectDef(2));
    EXPECT_FALSE(open->idList.has_value());
    EXPECT_TRUE(open->AcceptsId(4));
}

TEST_F(FieldObjectDataTest, AnIdTextThatIsNotAListOfNumbersIsAFormatErrorNamingIt) {
    for (const std::string bad : {"3,x", "3,,5", "3,", "99999999999", "4;5"}) {
        MapObjectDef settings(1);
        settings.idList = bad;
        try {
            FieldObjectData::Create<FieldObjectData>(settings);
            ADD_FAILURE() << "'" << bad << "' was taken";
        } catch (const eng::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find("'" + bad + "'"), std::string::npos) << e.what();
        }
    }
    // A list already set is kept when a new text is refused.
    FieldObjectData data;
    data.SetIdList("3,5");
    EXPECT_THROW(data.SetIdList("3,x"), eng::FormatException);
    EXPECT_FALSE(data.AcceptsId(4));
    EXPECT_TRUE(data.AcceptsId(5));
}

TEST_F(FieldObjectDataTest, AreasCoverTheirTilesRowByRowAndRoundHalfTilesToEven) {
    MapObjectDef settings(1);
    settings.tilePosition = {32.0f, 16.0f};
    settings.worldPosition = {100.0f, 50.0f, 0.0f};
    settings.width = 48;
    settings.height = 32;
    const auto covered = FieldObjectData::Create<game::CoveredTilesData>(settings);
    const std::vector<eng::Vector2> expected{{2, 1}, {3, 1}, {4, 1}, {2, 2}, {3, 2}, {4, 2}};
    EXPECT_EQ(covered->tiles, expected);
    EXPECT_EQ(covered->area, (eng::Rect{76.0f, 34.0f, 48.0f, 32.0f}));
    EXPECT_TRUE(covered->isSolid) << "absent reads as true";

    struct TileCase {
        std::int32_t width;
        float tiles;
    };
    for (const TileCase c :
         {TileCase{40, 2.0f}, TileCase{56, 4.0f}, TileCase{24, 2.0f}, TileCase{16, 1.0f}}) {
        settings.width = c.width;
        EXPECT_EQ(game::TileAreaData::ToTileArea(settings).width, c.tiles) << c.width << " pixels";
    }
}

TEST_F(FieldObjectDataTest, ARouteHasAPointEveryTileBetweenItsVertices) {
    MapObjectDef settings(1);
    settings.worldPosition = {100.0f, 200.0f, 5.0f};
    settings.polygon = {{0, 0}, {32, 0}, {32, 32}, {0, 32}};
    settings.polyline = {{0, 0}, {64, 0}};
    const auto closed = FieldObjectData::Create<game::RouteData>(settings);
    EXPECT_TRUE(closed->isClosed) << "the polygon wins";
    const std::vector<eng::Vector3> square{{100, 200, 5}, {116, 200, 5}, {132, 200, 5}, {132, 184, 5},
                                           {132, 168, 5}, {116, 168, 5}, {100, 168, 5}, {100, 184, 5}};
    EXPECT_EQ(closed->points, square);

    settings.polygon.clear();
    const auto open = FieldObjectData::Create<game::RouteData>(settings);
    EXPECT_FALSE(open->isClosed);
    EXPECT_EQ(open->points.size(), 5u) << "both ends and three points between, nothing back to the start";
    open->Rebuild({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(open->points.back(), (eng::Vector3{64.0f, 0.0f, 0.0f}));

    settings.polyline = {{0, 0}, {1.0e9f, 0}};
    EXPECT_THROW(FieldObjectData::Create<game::RouteData>(settings), eng::ArgumentException)
        << "an edge longer than any map is broken data";
}

TEST_F(FieldObjectDataTest, AWalkerNeedsItsAppearanceAndWalksAtLeastOneStep) {
    MapObjectDef settings(12);
    settings.kindMasterId = 40;
    settings.copyE = 15;
    settings.speedKind = 2;
    settings.stepCount = 0;
    EXPECT_THROW(
        {
            try {
                FieldObjectData::Create<game::WalkerData>(settings);
            } catch (const eng::KeyNotFoundException& e) {
                EXPECT_NE(std::string(e.what()).find("40"), std::string::npos) << e.what();
                throw;
            }
        },
        eng::KeyNotFoundException);

    game::FieldObjectSeams::Current().appearanceName = [](std::int32_t id) {
        return id == 40 ? std::optional<std::string>("Villager_A") : std::nullopt;
    };
    const auto walker = FieldObjectData::Create<game::WalkerData>(settings);
    EXPECT_EQ(walker->appearanceName, "Villager_A");
    EXPECT_EQ(walker->appearanceKey, "villager_a");
    EXPECT_EQ(walker->stepCount, 1);
    EXPECT_EQ(walker->moveKind, 7);
    EXPECT_FLOAT_EQ(walker->speed, 1.575f);
    EXPECT_TRUE(walker->isEnabled) << "absent reads as true here";
    EXPECT_EQ(walker->slotIndex, -1);
    EXPECT_FALSE(walker->nameKey.has_value()) << "no object-name record";
    EXPECT_FLOAT_EQ(game::WalkerData::SpeedOfKind(1), 3.15f);
    EXPECT_FLOAT_EQ(game::WalkerData::SpeedOfKind(0), 0.0f);
}

}  // namespace

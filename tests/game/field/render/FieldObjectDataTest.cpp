/*
 * Fills MapObjectDef settings by hand, hands them to FieldObjectData::Create for one data kind at
 * a time, and compares the resulting members with worked values. Kinds that need a name, an
 * appearance, a map text or a transport record reach it through the replaceable functions in
 * FieldObjectSeams::Current(), so those must be in place before Create is called. The plain
 * fixture leaves that to the test, while FieldObjectKindsTest installs fakes for all four in
 * SetUp. Later tests start from DistinctSettings, whose ids match the fakes, and change a few
 * fields to reach defaults, rounding and missing records.
 */
#include "game/field/actors/FieldObjectData.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/field/render/CoveredTilesData.h"
#include "game/field/render/DirectionDefaultData.h"
#include "game/field/render/DirectionalRectData.h"
#include "game/field/render/DualAreaData.h"
#include "game/field/render/EventActorData.h"
#include "game/field/render/FieldObjectSeams.h"
#include "game/field/render/FlagData.h"
#include "game/field/render/MapLinkData.h"
#include "game/field/render/NamedValueData.h"
#include "game/field/render/NpcData.h"
#include "game/field/render/PairValueNamedData.h"
#include "game/field/render/PlainActorData.h"
#include "game/field/render/QuadValueData.h"
#include "game/field/render/RectValueData.h"
#include "game/field/render/RefValueData.h"
#include "game/field/render/RouteData.h"
#include "game/field/render/SimpleActorData.h"
#include "game/field/render/SingleValueNamedData.h"
#include "game/field/render/StepValueData.h"
#include "game/field/render/TextQuadData.h"
#include "game/field/render/TileAreaData.h"
#include "game/field/render/TileSizeData.h"
#include "game/field/render/TransportActorData.h"
#include "game/field/render/ValueData.h"
#include "game/field/render/ValuePairData.h"
#include "game/field/render/WalkerData.h"
#include "support/EngineTest.h"

namespace {

using game::FieldObjectData;
using game::MapObjectDef;

// Adds no lookups of its own, so a test on this fixture that expects a walker to be built has to
// install appearanceName itself first.
class FieldObjectDataTest : public EngineTest {};

// The members do not share names with their settings: type arrives as kind, worldPosition as
// origin, and pinToOrigin as byteValue. Width and height are whole pixels that become a float
// size. The duration is converted from seconds to frames at 60 a second, so 1 second gives 60.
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

// An absent list and a list that lacks an id are opposite cases: the first admits 4, the second
// refuses it. Code that treats a missing list as an empty one would shut out every id.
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
    // The texts cover a part that is no number, an empty part in the middle, an empty part at the
    // end, a number above the 32-bit maximum of 2147483647, and a wrong separator. A parser that
    // skips empty parts or stops quietly at the first bad character would let some of them
    // through.
    for (const std::string bad : {"3,x", "3,,5", "3,", "99999999999", "4;5"}) {
        MapObjectDef settings(1);
        settings.idList = bad;
        // The exception is caught by hand because its message is checked too: it has to quote the
        // whole text, not just the part that failed. An exception of another type is not caught
        // here and fails the test.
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
    // Refusing 4 afterwards proves that the list was not dropped, since no list would admit it.
    // Admitting 5 proves that the old list was not replaced by the 3 that parses before the bad
    // part. SetIdList therefore has to parse the whole text before it stores anything.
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
    // A tile is 16 pixels, so tilePosition 32, 16 is tile 2, 1 and the 48 by 32 size spans 3 by 2
    // tiles. The order matters to this comparison: x runs fastest, then y goes up by one.
    const std::vector<eng::Vector2> expected{{2, 1}, {3, 1}, {4, 1}, {2, 2}, {3, 2}, {4, 2}};
    EXPECT_EQ(covered->tiles, expected);
    // The pixel area is centred on worldPosition: x is 100 - 48 / 2 = 76 and y is 50 - 32 / 2 =
    // 34.
    EXPECT_EQ(covered->area, (eng::Rect{76.0f, 34.0f, 48.0f, 32.0f}));
    EXPECT_TRUE(covered->isSolid) << "absent reads as true";

    struct TileCase {
        std::int32_t width;
        float tiles;
    };
    // 40 pixels are 2.5 tiles and go down to 2, while 56 are 3.5 and go up to 4, because a half
    // goes to the even neighbour. 24 pixels are 1.5 tiles and give 2. Rounding halves upward would
    // give 3 for the first case, and dropping the rest would give 3 for the second.
    for (const TileCase c :
         {TileCase{40, 2.0f}, TileCase{56, 4.0f}, TileCase{24, 2.0f}, TileCase{16, 1.0f}}) {
        settings.width = c.width;
        EXPECT_EQ(game::TileAreaData::ToTileArea(settings).width, c.tiles) << c.width << " pixels";
    }
}

TEST_F(FieldObjectDataTest, ARouteHasAPointEveryTileBetweenItsVertices) {
    MapObjectDef settings(1);
    settings.worldPosition = {100.0f, 200.0f, 5.0f};
    // Both shapes are set on purpose, so that the closed route shows which one takes precedence
    // when a map object carries the two.
    settings.polygon = {{0, 0}, {32, 0}, {32, 32}, {0, 32}};
    settings.polyline = {{0, 0}, {64, 0}};
    const auto closed = FieldObjectData::Create<game::RouteData>(settings);
    EXPECT_TRUE(closed->isClosed) << "the polygon wins";
    // Vertices are pixel offsets from the origin with y pointing down, so offset 32 lands at world
    // y 200 - 32 = 168. Each 32-pixel edge gives its start and one point 16 pixels on, which makes
    // 8 points for four edges. The first vertex is not repeated at the end, and z is the origin's
    // throughout.
    const std::vector<eng::Vector3> square{{100, 200, 5}, {116, 200, 5}, {132, 200, 5}, {132, 184, 5},
                                           {132, 168, 5}, {116, 168, 5}, {100, 168, 5}, {100, 184, 5}};
    EXPECT_EQ(closed->points, square);

    settings.polygon.clear();
    const auto open = FieldObjectData::Create<game::RouteData>(settings);
    EXPECT_FALSE(open->isClosed);
    EXPECT_EQ(open->points.size(), 5u) << "both ends and three points between, nothing back to the start";
    // Rebuild lays the same line out from a new origin, so the vertices have to be kept after
    // Create. The old points must be replaced rather than added to; the last one is then 0 + 64 =
    // 64.
    open->Rebuild({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(open->points.back(), (eng::Vector3{64.0f, 0.0f, 0.0f}));

    // At one point for every 16 pixels this edge would ask for 62.5 million points, so the length
    // has to be checked before the points are made.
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
    // The inner catch looks at the message and then throws the exception on, so that EXPECT_THROW
    // can still check its type. Without the rethrow the outer check would see no exception and
    // fail.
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

    // Answers for id 40 alone. The same settings that were refused above now succeed, which shows
    // that the missing appearance was the cause and that the lookup is asked again on each Create.
    game::FieldObjectSeams::Current().appearanceName = [](std::int32_t id) {
        return id == 40 ? std::optional<std::string>("Villager_A") : std::nullopt;
    };
    const auto walker = FieldObjectData::Create<game::WalkerData>(settings);
    EXPECT_EQ(walker->appearanceName, "Villager_A");
    // The key is the appearance name in lower case, so the two differ only in their capitals.
    EXPECT_EQ(walker->appearanceKey, "villager_a");
    // The settings ask for 0 steps and the walker gets 1, the smallest count it may have.
    EXPECT_EQ(walker->stepCount, 1);
    EXPECT_EQ(walker->moveKind, 7);
    // Speed kind 2 is half as fast as kind 1: 3.15 / 2 = 1.575. Kind 0 does not move at all.
    EXPECT_FLOAT_EQ(walker->speed, 1.575f);
    EXPECT_TRUE(walker->isEnabled) << "absent reads as true here";
    EXPECT_EQ(walker->slotIndex, -1);
    EXPECT_FALSE(walker->nameKey.has_value()) << "no object-name record";
    EXPECT_FLOAT_EQ(game::WalkerData::SpeedOfKind(1), 3.15f);
    EXPECT_FLOAT_EQ(game::WalkerData::SpeedOfKind(0), 0.0f);
}

TEST_F(FieldObjectDataTest, AWalkerTakesItsMovementFromTheSettings) {
    game::FieldObjectSeams::Current().appearanceName = [](std::int32_t) {
        return std::optional<std::string>("Villager_A");
    };
    MapObjectDef settings(12);
    settings.kindMasterId = 40;
    // Nothing but the appearance id is given here, so these are the defaults a walker falls back
    // on: movement kind 0, and 1 step per move rather than 0.
    const auto standing = FieldObjectData::Create<game::WalkerData>(settings);
    EXPECT_EQ(standing->movementKind, 0) << "without settings a walker stands";
    EXPECT_EQ(standing->stepsPerMove, 1);

    settings.movementKind = 3;
    settings.moveAreaId = 60;
    settings.speedLevel = 2;
    settings.moveInterval = 1.5f;
    settings.stepsPerMove = 3;
    settings.turnBack = true;
    settings.givesWay = true;
    settings.randomStart = true;
    const auto walker = FieldObjectData::Create<game::WalkerData>(settings);
    EXPECT_EQ(walker->movementKind, 3);
    EXPECT_EQ(walker->areaOrRouteId, 60);
    EXPECT_EQ(walker->speedLevel, 2);
    EXPECT_FLOAT_EQ(walker->interval, 1.5f);
    EXPECT_EQ(walker->stepsPerMove, 3);
    EXPECT_TRUE(walker->turnBack);
    EXPECT_TRUE(walker->givesWay);
    EXPECT_TRUE(walker->randomStart);
    // These two were left unset while the three flags above were set, so a flag read from a
    // neighbouring setting would show up here.
    EXPECT_FALSE(walker->fixedFacing);
    EXPECT_FALSE(walker->steppingFlag);

    // Values that would stall the walker read as no wait and one step.
    settings.moveInterval = -2.0f;
    settings.stepsPerMove = 0;
    const auto stalled = FieldObjectData::Create<game::WalkerData>(settings);
    EXPECT_EQ(stalled->interval, 0.0f);
    EXPECT_EQ(stalled->stepsPerMove, 1);
}

// Settings whose every value differs, so a member copied from the wrong one shows.
MapObjectDef DistinctSettings() {
    // The object's own id, 21, is what the missing-record test looks for in error messages. The
    // ids 5, 30, 40 and 50 below are the ones the fakes of FieldObjectKindsTest answer, so
    // changing one here without its fake turns a found record into a missing one.
    MapObjectDef settings(21);
    settings.masterId = 5;
    settings.nameValue = 30;
    settings.kindMasterId = 40;
    settings.countValue = 7;
    settings.valueA = 11;
    settings.valueB = 12;
    settings.valueC = 13;
    settings.valueD = 14;
    settings.targetMapId = 50;
    settings.entryPoint = 3;
    settings.textA = "first";
    settings.textB = "second";
    settings.textC = "third";
    settings.textD = "fourth";
    settings.slice1 = 1;
    settings.slice2 = 2;
    settings.slice3 = 3;
    settings.slice4 = 4;
    settings.slice5 = 5;
    settings.slice6 = 6;
    // One of the two size limits is given and the other left alone, so MovingActorData has to show
    // 64 for tiledWidth and kNoLimit for tiledHeight.
    settings.limitA = 64;
    settings.eventFlag = true;
    // Both sizes end on half a tile: 40 / 16 = 2.5 and 56 / 16 = 3.5.
    settings.width = 40;
    settings.height = 56;
    settings.tilePosition = {24.0f, 8.0f};
    settings.worldPosition = {100.0f, 50.0f, 0.0f};
    return settings;
}

// Puts fakes behind the four record lookups. Each fake knows a single id and returns nullopt for
// the rest, so a test reaches the missing-record path just by changing an id in its settings.
class FieldObjectKindsTest : public FieldObjectDataTest {
protected:
    void SetUp() override {
        // The base set-up goes first, so nothing it does can replace the fakes installed after it.
        FieldObjectDataTest::SetUp();
        auto& seams = game::FieldObjectSeams::Current();
        seams.objectName = [](std::int32_t id) {
            return id == 30 ? std::optional<std::string>("gate") : std::nullopt;
        };
        seams.appearanceName = [](std::int32_t id) {
            return id == 40 ? std::optional<std::string>("Ferry_Man") : std::nullopt;
        };
        seams.mapTexts = [](std::int32_t id) {
            // The key comes first and the shown name second. MapLinkData relies on that order, and
            // swapping the two would still compile because both are strings.
            return id == 50 ? std::optional<std::array<std::string, 2>>({{"harbour", "The Harbour"}})
                            : std::nullopt;
        };
        seams.transportValues = [](std::int32_t id) {
            return id == 5 ? std::optional<std::array<std::int32_t, 3>>({{100, 90, 150}}) : std::nullopt;
        };
    }
};

TEST_F(FieldObjectKindsTest, EachKindTakesItsOwnMembersFromTheSettings) {
    // The kinds have unrelated members, so a row holds a function that builds its kind and checks
    // it, rather than a list of expected values. The kind text serves as the label in a failure.
    struct KindCase {
        const char* kind;
        std::function<void(const MapObjectDef&)> check;
    };
    using game::FieldObjectData;
    const std::vector<KindCase> cases{
        {"QuadValueData",
         [](const MapObjectDef& s) {
             const auto d = FieldObjectData::Create<game::QuadValueData>(s);
             EXPECT_EQ((std::array{d->value1, d->value2, d->value3, d->value4}),
                       (std::array{11, 12, 13, 14}));
             EXPECT_EQ(d->nameKey, "gate") << "its named base is set up first";
         }},
        {"PairValueNamedData",
         [](const MapObjectDef& s) {
             const auto d = FieldObjectData::Create<game::PairValueNamedData>(s);
             EXPECT_EQ((std::array{d->value1, d->value2}), (std::array{11, 12}));
         }},
        {"SingleValueNamedData and NamedValueData",
         [](const MapObjectDef& s) {
             // These two names are alike but their sources are not: SingleValueNamedData reads
             // valueA, which is 11, and NamedValueData reads valueB, which is 12.
             EXPECT_EQ(FieldObjectData::Create<game::SingleValueNamedData>(s)->value, 11);
             EXPECT_EQ(FieldObjectData::Create<game::NamedValueData>(s)->value, 12) << "a different member";
         }},
        {"MapLinkData",
         [](const MapObjectDef& s) {
             const auto d = FieldObjectData::Create<game::MapLinkData>(s);
             EXPECT_EQ(d->targetMapId, 50);
             EXPECT_EQ(d->targetMapName, "The Harbour") << "string column 1";
             EXPECT_EQ(d->targetMapKey, "harbour") << "string column 0";
             EXPECT_EQ(d->entryPoint, 3);
         }},
        {"ValuePairData",
         [](const MapObjectDef& s) {
             const auto d = FieldObjectData::Create<game::ValuePairData>(s);
             EXPECT_EQ((std::array{d->count, d->value}), (std::array{7, 11}));
             EXPECT_EQ(FieldObjectData::Create<game::ValuePairData>(MapObjectDef(1))->count, 1)
                 << "the settings' default";
         }},
        {"RectValueData",
         [](const MapObjectDef& s) {
             const auto d = FieldObjectData::Create<game::RectValueData>(s);
             EXPECT_EQ(d->value, 11);
             // Centred on worldPosition like the other pixel areas: 100 - 40 / 2 = 80 and 50 - 56
             // / 2 = 22.
             EXPECT_EQ(d->area, (eng::Rect{80.0f, 22.0f, 40.0f, 56.0f}));
         }},
        {"RefValueData",
         [](const MapObjectDef& s) {
             // The shared settings are const and carry no link, so the object is added to a copy.
             // The check is on identity: the data has to refer to the very object that was
             // created, not to a duplicate of it.
             MapObjectDef linked = s;
             eng::GameObject* target = eng::GameObject::Create("Lever");
             linked.linkedObject = target;
             const auto d = FieldObjectData::Create<game::RefValueData>(linked);
             EXPECT_EQ((std::array{d->value1, d->value2}), (std::array{11, 12}));
             EXPECT_EQ(d->linkedObject.get(), target);
         }},
        {"TextQuadData",
         [](const MapObjectDef& s) {
             const auto d = FieldObjectData::Create<game::TextQuadData>(s);
             EXPECT_EQ((std::array{d->text1, d->text2, d->text3, d->text4}),
                       (std::array<std::string, 4>{"first", "second", "third", "fourth"}));
         }},
        {"ValueData and FlagData",
         [](const MapObjectDef& s) {
             const auto d = FieldObjectData::Create<game::ValueData>(s);
             EXPECT_EQ((std::array{d->value1, d->value2}), (std::array{11, 12}));
             EXPECT_TRUE(FieldObjectData::Create<game::FlagData>(s)->flag);
         }},
        {"MovingActorData",
         [](const MapObjectDef& s) {
             const auto d = FieldObjectData::Create<game::MovingActorData>(s);
             EXPECT_EQ((std::array{d->slice1, d->slice2, d->slice3, d->slice4, d->slice5, d->slice6,
                                   d->tiledWidth, d->tiledHeight}),
                       (std::array{1, 2, 3, 4, 5, 6, 64, MapObjectDef::kNoLimit}));
             EXPECT_EQ(d->appearanceName, "Ferry_Man");
             EXPECT_TRUE(d->stateList.empty());
         }},
        {"EventActorData",
         [](const MapObjectDef& s) {
             const auto d = FieldObjectData::Create<game::EventActorData>(s);
             EXPECT_EQ((std::array{d->value1, d->value2, d->value3}), (std::array{11, 12, 13}));
             EXPECT_TRUE(d->eventFlag);
             EXPECT_EQ(d->slice6, 6) << "its moving-actor base is set up first";
         }},
        {"TransportActorData",
         [](const MapObjectDef& s) {
             // masterId 5 picks the transport record. The fake returns 100, 90, 150, and the three
             // members have to keep that order. The appearance id 40 must be known as well, or
             // Create throws before there is anything to check.
             const auto d = FieldObjectData::Create<game::TransportActorData>(s);
             EXPECT_EQ((std::array{d->recordValue1, d->recordValue2, d->recordValue3}),
                       (std::array{100, 90, 150}))
                 << "the record of its groupValue, columns 10, 9 and 15";
         }},
        {"PlainActorData",
         [](const MapObjectDef& s) {
             const auto d = FieldObjectData::Create<game::PlainActorData>(s);
             EXPECT_EQ(d->nameKey, "gate");
             EXPECT_EQ(d->markerKind, s.copyA);
         }},
    };
    // Every row gets newly made settings, so no row can depend on what an earlier one did.
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        c.check(DistinctSettings());
    }
}

TEST_F(FieldObjectKindsTest, TileSizesDropTheRestWhereTileAreasRoundHalvesToEven) {
    struct SizeCase {
        std::int32_t pixels;
        std::int32_t wholeTiles;
        float roundedTiles;
    };
    // TileSizeData divides whole numbers, so 40 / 16 gives 2, 56 / 16 gives 3 and 15 / 16 gives 0.
    // DualAreaData rounds instead: 2.5 becomes 2, 3.5 becomes 4 and 0.9375 becomes 1. An object
    // one pixel short of a tile is thus zero tiles in one kind and a full tile in the other.
    for (const SizeCase c : {SizeCase{40, 2, 2.0f}, SizeCase{56, 3, 4.0f}, SizeCase{15, 0, 1.0f}}) {
        MapObjectDef settings = DistinctSettings();
        settings.width = c.pixels;
        settings.height = c.pixels;
        const auto size = game::FieldObjectData::Create<game::TileSizeData>(settings);
        const auto dual = game::FieldObjectData::Create<game::DualAreaData>(settings);
        EXPECT_EQ(size->tilesWide, c.wholeTiles) << c.pixels;
        EXPECT_EQ(size->tilesHigh, c.wholeTiles) << c.pixels;
        EXPECT_EQ(dual->tileArea.width, c.roundedTiles) << c.pixels;
        EXPECT_EQ(dual->area.width, static_cast<float>(c.pixels)) << "the pixel area beside it";
        EXPECT_EQ(dual->area.x, 100.0f - static_cast<float>(c.pixels) / 2.0f);
    }
}

TEST_F(FieldObjectKindsTest, DirectionsDefaultByKind) {
    // Absent flags and flags of 0 are separate inputs, because the kinds answer them differently.
    struct DirectionCase {
        std::optional<std::int32_t> flags;
        std::int32_t defaulted;  // DirectionDefaultData
        std::int32_t step;       // StepValueData
        eng::Vector2 push;       // DirectionalRectData
    };
    // The bits are 1 for up, 2 for right, 4 for down and 8 for left. DirectionDefaultData turns
    // absent flags into 15, all four bits, and keeps any given value, even 0 or -4. StepValueData
    // gives 0 for absent flags, 4 for the 0 and -4 rows, and keeps the positive ones. The push
    // adds one unit per bit with y pointing up, so 1 | 8 becomes -1, 1.
    for (const DirectionCase c : {
             DirectionCase{std::nullopt, 15, 0, {0.0f, 0.0f}},
             DirectionCase{0, 0, 4, {0.0f, 0.0f}},
             DirectionCase{-4, -4, 4, {-1.0f, -1.0f}},  // -4 has the down and left bits
             DirectionCase{2, 2, 2, {1.0f, 0.0f}},
             DirectionCase{1 | 8, 9, 9, {-1.0f, 1.0f}},
         }) {
        MapObjectDef settings = DistinctSettings();
        settings.directionFlags = c.flags;
        SCOPED_TRACE(c.flags ? std::to_string(*c.flags) : "absent");
        EXPECT_EQ(game::FieldObjectData::Create<game::DirectionDefaultData>(settings)->direction,
                  c.defaulted);
        const auto step = game::FieldObjectData::Create<game::StepValueData>(settings);
        EXPECT_EQ(step->direction, c.step);
        // StepValueData starts its marker value at -1, where the root class starts it at 0.
        EXPECT_EQ(step->markerValue, -1);
        EXPECT_EQ(step->value, 11);
        const auto rect = game::FieldObjectData::Create<game::DirectionalRectData>(settings);
        EXPECT_EQ(rect->pushDirection, c.push);
        EXPECT_EQ(rect->text, "second");
        EXPECT_EQ((std::array{rect->value1, rect->value2}), (std::array{11, 12}));
    }
}

TEST_F(FieldObjectKindsTest, ActorFlagsReadTheirWayTheModeDefaultsAndTheLockStopsTurning) {
    // Both actor kinds are built from the same row, since they share the mode rule but differ in
    // what an absent turn flag means.
    struct FlagCase {
        std::optional<bool> active;
        std::optional<bool> turn;
        bool locked;
        std::int32_t modeValue;
        bool simpleCanTurn;  // absent reads true
        bool npcCanTurn;     // absent reads false
        std::int32_t mode;
    };
    // Turning needs the flag, or its default, and no lock: the last row asks to turn and is still
    // refused. A mode of 0 or more is kept. A negative one becomes 2 if the actor is active, with
    // an absent active flag counting as active, and stays as it is if the actor is inactive, so -5
    // gives 2 in the fourth row while -1 stays -1 in the second.
    for (const FlagCase c : {
             FlagCase{std::nullopt, std::nullopt, false, -1, true, false, 2},
             FlagCase{false, std::nullopt, false, -1, true, false, -1},
             FlagCase{true, true, false, 3, true, true, 3},
             FlagCase{std::nullopt, false, false, -5, false, false, 2},
             FlagCase{std::nullopt, true, true, 0, false, false, 0},
         }) {
        MapObjectDef settings = DistinctSettings();
        settings.activeFlag = c.active;
        settings.turnFlag = c.turn;
        settings.lockFlag = c.locked;
        settings.modeValue = c.modeValue;
        settings.highlight = true;
        SCOPED_TRACE(::testing::Message()
                     << "active " << c.active.value_or(-1) << " turn " << c.turn.value_or(-1) << " locked "
                     << c.locked << " mode " << c.modeValue);
        const auto simple = game::FieldObjectData::Create<game::SimpleActorData>(settings);
        const auto npc = game::FieldObjectData::Create<game::NpcData>(settings);
        EXPECT_EQ(simple->canTurn, c.simpleCanTurn);
        EXPECT_EQ(npc->canTurn, c.npcCanTurn);
        EXPECT_EQ(simple->mode, c.mode);
        EXPECT_EQ(npc->mode, c.mode);
        EXPECT_EQ(simple->isActive, c.active.value_or(true));
        EXPECT_EQ(npc->isLocked, c.locked);
        EXPECT_EQ(simple->flagA, !c.locked) << "the lock clears the root's flag";
        EXPECT_EQ(npc->flagA, !c.locked);
    }
    MapObjectDef settings = DistinctSettings();
    // With variantFlag set the variant is 8, and without it 4, as the plain settings further down
    // show. The other two flags arrive as isVisible and flagD.
    settings.variantFlag = true;
    settings.visibleFlag = true;
    settings.markFlag = true;
    const auto simple = game::FieldObjectData::Create<game::SimpleActorData>(settings);
    EXPECT_EQ(simple->variant, 8);
    EXPECT_TRUE(simple->isVisible);
    EXPECT_TRUE(simple->flagD);
    EXPECT_EQ(simple->appearanceName, "Ferry_Man");
    EXPECT_EQ(game::FieldObjectData::Create<game::SimpleActorData>(DistinctSettings())->variant, 4);
    EXPECT_EQ(game::FieldObjectData::Create<game::NpcData>(DistinctSettings())->appearanceKey, "ferry_man");
}

TEST_F(FieldObjectKindsTest, AMissingRecordIsNoNameOrAnErrorNamingItsId) {
    MapObjectDef settings = DistinctSettings();
    // The map text fake knows 50 only. An unknown target map is no error for a link: both texts
    // stay absent and the object is still built.
    settings.targetMapId = 51;
    const auto link = game::FieldObjectData::Create<game::MapLinkData>(settings);
    EXPECT_FALSE(link->targetMapName.has_value());
    EXPECT_FALSE(link->targetMapKey.has_value());

    // For a moving actor, id 0 means that it has no appearance, so the lookup is skipped and the
    // name stays empty. NpcData makes no such exception, and the table below expects it to throw
    // for the same id.
    settings.kindMasterId = 0;
    const auto still = game::FieldObjectData::Create<game::MovingActorData>(settings);
    EXPECT_TRUE(still->appearanceName.empty()) << "no sprite of its own: nothing looked up";

    struct MissingCase {
        const char* kind;
        std::int32_t appearanceId;
        std::int32_t transportId;
        std::function<void(const MapObjectDef&)> create;
        std::string named;
    };
    using game::FieldObjectData;
    // Each row spoils one id and leaves the other at a value the fakes know, so the error can only
    // come from the record the row is about.
    const std::vector<MissingCase> cases{
        {"SimpleActorData", 41, 5,
         [](const MapObjectDef& s) { FieldObjectData::Create<game::SimpleActorData>(s); }, "41"},
        {"MovingActorData", 42, 5,
         [](const MapObjectDef& s) { FieldObjectData::Create<game::MovingActorData>(s); }, "42"},
        {"NpcData without a sprite id", 0, 5,
         [](const MapObjectDef& s) { FieldObjectData::Create<game::NpcData>(s); }, "record 0"},
        {"EventActorData", 43, 5,
         [](const MapObjectDef& s) { FieldObjectData::Create<game::EventActorData>(s); }, "43"},
        {"TransportActorData", 40, 6,
         [](const MapObjectDef& s) { FieldObjectData::Create<game::TransportActorData>(s); },
         "transport record 6"},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.kind);
        MapObjectDef missing = DistinctSettings();
        missing.kindMasterId = c.appearanceId;
        missing.masterId = c.transportId;
        try {
            c.create(missing);
            ADD_FAILURE() << "built without its record";
        } catch (const eng::KeyNotFoundException& e) {
            // The message has to name the missing record and also object 21, so that a broken map
            // entry can be found from the error alone.
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("21"), std::string::npos) << "the object too: " << e.what();
        }
    }
}

}  // namespace

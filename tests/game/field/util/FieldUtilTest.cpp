/*
 * Checks the small field helpers with fixed inputs: sorting layers, direction bits, looping maps,
 * cell shapes, script flag conditions and constants. Most cases are tables of input and expected
 * result, with the edges and unknown values included. The fixture supplies the console log, which
 * some tests count to show that bad input is reported, or that good input is not.
 */
#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/field/actors/DirectionUtil.h"
#include "game/field/actors/LoopMapUtil.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/util/CellShapeUtil.h"
#include "game/field/util/FieldConstants.h"
#include "game/field/util/FlagPairUtil.h"
#include "game/field/util/MapInfoUtil.h"
#include "game/field/util/MapKindUtil.h"
#include "game/field/util/MaskUtil.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "support/EngineTest.h"

namespace {

using game::DirectionUtil;
using game::LoopMapUtil;
using game::SortingLayerUtil;

class FieldUtilTest : public EngineTest {};

// A layer's depth is one below its sort order: layer 9 has 350 and 349, layer 12 has 50 and 49.
// Anything that is not a known layer or depth gives 0.
TEST_F(FieldUtilTest, LayersMapToDepthsAndBackWithNothingForOtherValues) {
    EXPECT_EQ(SortingLayerUtil::LayerToBaseOrder(9), 349);
    EXPECT_EQ(SortingLayerUtil::LayerToBaseOrder(12), 49);
    EXPECT_EQ(SortingLayerUtil::LayerToBaseOrder(8), 0);
    EXPECT_EQ(SortingLayerUtil::BaseOrderToLayer(350), 0) << "350 is a sort order, not a depth";
    // The cast drops the fraction, so 349.9 becomes 349 and still finds layer 9.
    EXPECT_EQ(SortingLayerUtil::BaseOrderToLayer(static_cast<int>(349.9f)), 9);
    EXPECT_EQ(SortingLayerUtil::ToLayerOrNone(11), 11);
    EXPECT_EQ(SortingLayerUtil::ToLayerOrNone(13), 0);
}

TEST_F(FieldUtilTest, LayerNamesRoundTripAndOtherNamesAreClassedByMarker) {
    for (int layer = 9; layer <= 12; ++layer) {
        const std::string name = SortingLayerUtil::LayerToName(layer);
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(SortingLayerUtil::NameToLayer(name), layer) << name;
        EXPECT_EQ(SortingLayerUtil::NameToSortOrder(name), 350 - (layer - 9) * 100) << name;
        EXPECT_EQ(SortingLayerUtil::NameToLayerKind(name), 2) << name;
    }
    EXPECT_EQ(SortingLayerUtil::LayerToName(13), "");
    EXPECT_EQ(SortingLayerUtil::LayerToAltName(12), "") << "the top layer has no alternate name";
    EXPECT_EQ(SortingLayerUtil::NameToLayer(SortingLayerUtil::LayerToAltName(10)), 10);
    EXPECT_EQ(SortingLayerUtil::NameToLayer("level3"), 12);
    EXPECT_EQ(SortingLayerUtil::NameToLayer("Ground"), 0) << "names compare exactly";
    EXPECT_EQ(SortingLayerUtil::NameToLayer("nothing"), 0);
    // The cast gives the null a string pointer's type; a null name is treated like an unknown one.
    EXPECT_EQ(SortingLayerUtil::NameToLayer(static_cast<const char*>(nullptr)), 0);

    // The order and the kind are decided separately: "tile_roof" has kind 2 but order 0, while
    // "clouds" matches no marker and gets 0 for both.
    const std::vector<std::tuple<std::string, int, int>> others{
        {"effect_2", 460, 1}, {"plane_1", -10, 3}, {"tile_roof", 0, 2}, {"clouds", 0, 0}};
    for (const auto& [name, order, kind] : others) {
        EXPECT_EQ(SortingLayerUtil::NameToSortOrder(name), order) << name;
        EXPECT_EQ(SortingLayerUtil::NameToLayerKind(name), kind) << name;
    }
}

// The flags are 1 for up, 2 for right, 4 for down and 8 for left, and the size of a component does
// not matter: (0.5, -2) gives 2 + 4 = 6. A NaN sets no bit. ToDirectionBit numbers its directions
// differently: down is 1 there, and no direction is 1024.
TEST_F(FieldUtilTest, DirectionBitsAndVectors) {
    EXPECT_EQ(DirectionUtil::ToFlags({0.5f, -2.0f}), 6);
    EXPECT_EQ(DirectionUtil::ToFlags({0.0f, 0.0f}), 0);
    EXPECT_EQ(DirectionUtil::ToFlags({std::numeric_limits<float>::quiet_NaN(), 1.0f}), 1);
    EXPECT_EQ(DirectionUtil::FlagsToVector(3), (eng::Vector2{1.0f, 1.0f}));
    EXPECT_EQ(DirectionUtil::FlagsToVector(8), (eng::Vector2{-1.0f, 0.0f}));
    EXPECT_EQ(console().Count(eng::LogType::Warning), 0u);

    EXPECT_EQ(DirectionUtil::ToDirectionBit({0.0f, 0.0f, 0.0f}), 1024);
    EXPECT_EQ(DirectionUtil::ToDirectionBit({1.0f, 1.0f, 0.0f}), 128);
    EXPECT_EQ(DirectionUtil::ToDirectionBit({0.0f, -1.0f, 0.0f}), 1);
}

// Bits that sum to nothing are bad input: one warning, and the caller still gets a usable facing.
TEST_F(FieldUtilTest, DirectionBitsThatGiveNoDirectionWarnAndFaceDown) {
    // 0 has no bits, 5 is up and down, 10 is right and left, and 15 is all four, so the sum is
    // zero each time.
    for (const int bits : {0, 5, 10, 15}) {
        console().Clear();
        EXPECT_EQ(DirectionUtil::FlagsToVector(bits), (eng::Vector2{0.0f, -1.0f})) << bits;
        EXPECT_EQ(console().Count(eng::LogType::Warning), 1u) << bits;
    }
}

// Modes 2 and 4 compare y, in opposite senses, and modes 3 and 5 do the same with x. Mode 6 needs
// an equal y and mode 7 an equal x. The target's other component is set away from 4 in the passing
// cases, to show that it is ignored.
TEST_F(FieldUtilTest, ReachModesCompareThePositionWithTheTarget) {
    const eng::Vector2 p{4.0f, 4.0f};
    const std::vector<std::tuple<int, eng::Vector2, bool>> cases{
        {0, {9.0f, 9.0f}, true}, {1, {4.0f, 4.0f}, false}, {2, {0.0f, 3.0f}, true}, {2, {0.0f, 5.0f}, false},
        {3, {5.0f, 0.0f}, true}, {3, {3.0f, 0.0f}, false}, {4, {0.0f, 5.0f}, true}, {4, {0.0f, 3.0f}, false},
        {5, {3.0f, 0.0f}, true}, {5, {5.0f, 0.0f}, false}, {6, {9.0f, 4.0f}, true}, {7, {4.0f, 9.0f}, true},
        {7, {5.0f, 4.0f}, false}};
    for (const auto& [mode, target, expected] : cases)
        EXPECT_EQ(DirectionUtil::IsReached(mode, p, target), expected) << mode;
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);
    // An unknown mode counts as reached, so a caller that waits for arrival does not wait for
    // ever.
    EXPECT_TRUE(DirectionUtil::IsReached(8, p, p));
    EXPECT_TRUE(DirectionUtil::IsReached(-1, p, p));
    EXPECT_EQ(console().Count(eng::LogType::Error), 2u) << "one error per bad mode";
}

// The area spans x from -160 to 160, so 170 - 320 = -150, while 500 - 320 = 180 is still outside
// and would need another call. The rectangle's y is its upper edge: 120 wraps to -120, and -120
// stays. A height of 0 leaves y alone.
TEST_F(FieldUtilTest, WrappingMovesOneSpanTowardsTheOrigin) {
    const eng::Rect area{-160.0f, 120.0f, 320.0f, 240.0f};
    EXPECT_FLOAT_EQ(LoopMapUtil::WrapX(area, 170.0f), -150.0f);
    EXPECT_FLOAT_EQ(LoopMapUtil::WrapX(area, -161.0f), 159.0f);
    EXPECT_FLOAT_EQ(LoopMapUtil::WrapX(area, 500.0f), 180.0f) << "one step only";
    EXPECT_FLOAT_EQ(LoopMapUtil::WrapY(area, 120.0f), -120.0f);
    EXPECT_FLOAT_EQ(LoopMapUtil::WrapY(area, -120.0f), -120.0f);
    const eng::Rect onlyX{-160.0f, 0.0f, 320.0f, 0.0f};
    EXPECT_EQ(LoopMapUtil::WrappedPosition(onlyX, {170.0f, 900.0f}), (eng::Vector2{-150.0f, 900.0f}));
}

// The index is y * width + x, so (3, 2) moved by (1, 1) gives 3 * 10 + 4 = 34. Each axis needs its
// own loop flag: looping in x does not help a step from row 7 to row 8 of 8.
TEST_F(FieldUtilTest, OffsettingACellLeavesTheGridOnlyWhereTheAxisLoops) {
    int index = -1;
    EXPECT_FALSE(LoopMapUtil::TryOffsetCell(0, 0, -1, 0, 10, 8, false, false, index));
    EXPECT_TRUE(LoopMapUtil::TryOffsetCell(0, 0, -1, 0, 10, 8, true, false, index));
    EXPECT_EQ(index, 9);
    EXPECT_FALSE(LoopMapUtil::TryOffsetCell(0, 7, 0, 1, 10, 8, true, false, index));
    EXPECT_TRUE(LoopMapUtil::TryOffsetCell(9, 7, 1, 1, 10, 8, true, true, index));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(LoopMapUtil::TryOffsetCell(3, 2, 1, 1, 10, 8, false, false, index));
    EXPECT_EQ(index, 34);
}

// Kind 2 loops in y alone and kind 3 in both. For the unknown kind 7 the two forms differ: the
// bool form keeps the caller's values, the int form sets both to 0.
TEST_F(FieldUtilTest, LoopKindsAsFlagPairs) {
    bool x = true;
    bool y = false;
    game::FlagPairUtil::FromType(7, x, y);
    EXPECT_TRUE(x);
    EXPECT_FALSE(y) << "an unknown kind leaves the flags";
    game::FlagPairUtil::FromType(2, x, y);
    EXPECT_FALSE(x);
    EXPECT_TRUE(y);
    int ix = 1;
    int iy = 1;
    game::FlagPairUtil::FromTypeInt(7, ix, iy);
    EXPECT_EQ(ix, 0);
    EXPECT_EQ(iy, 0);
    game::FlagPairUtil::FromTypeInt(3, ix, iy);
    EXPECT_EQ(ix, 1);
    EXPECT_EQ(iy, 1);
}

// Kinds 2 to 5 are thin strips along the top, right, bottom and left of a 16-unit cell. A strip
// 0.5 thick is centred at 8 - 0.25 = 7.75, which keeps it flush with the cell's edge on the
// inside. The other kinds tested fill the cell.
TEST_F(FieldUtilTest, BoxCollidersFitTheCellShapeOfTheirKind) {
    const std::vector<std::tuple<int, eng::Vector2, eng::Vector2>> cases{
        {2, {16.0f, 0.5f}, {0.0f, 7.75f}}, {4, {16.0f, 0.5f}, {0.0f, -7.75f}},
        {3, {0.5f, 16.0f}, {7.75f, 0.0f}}, {5, {0.5f, 16.0f}, {-7.75f, 0.0f}},
        {0, {16.0f, 16.0f}, {0.0f, 0.0f}}, {13, {16.0f, 16.0f}, {0.0f, 0.0f}}};
    for (const auto& [kind, size, offset] : cases) {
        // A new collider for each row, so no size or offset carries over from the row before.
        eng::BoxCollider2D box;
        game::CellShapeUtil::FitBoxCollider(kind, box);
        EXPECT_FLOAT_EQ(box.size.x, size.x) << kind;
        EXPECT_FLOAT_EQ(box.size.y, size.y) << kind;
        EXPECT_FLOAT_EQ(box.offset.x, offset.x) << kind;
        EXPECT_FLOAT_EQ(box.offset.y, offset.y) << kind;
    }
}

// The second argument is a flag that must be set, the third one that must not be, and an id of 0
// stands for no condition. The low byte of an id is the index and the rest is added to the base
// kind, so 0x104 reads index 4 of kind 5, which was never set.
TEST_F(FieldUtilTest, FlagConditionsReadPackedScriptVariables) {
    auto& vars = game::ScriptVariables::Instance();
    const auto kind5 = static_cast<game::ScriptVariableKind>(5);
    EXPECT_TRUE(game::MaskUtil::Matches(99, 0, 0)) << "no id, no read (kind 99 would throw)";
    vars.Set(kind5, 3, 1);
    // Id 0x103 is index 3 of base kind 4 + 1.
    EXPECT_TRUE(game::MaskUtil::Matches(4, 0x103, 0));
    EXPECT_FALSE(game::MaskUtil::Matches(4, 0x104, 0));
    EXPECT_FALSE(game::MaskUtil::Matches(4, 0x104, 0x103));
    EXPECT_FALSE(game::MaskUtil::Matches(4, 0, 0x103)) << "an excluded flag of 1 blocks";
    vars.Set(static_cast<game::ScriptVariableKind>(8), 1, 2);
    EXPECT_TRUE(game::MaskUtil::Matches(8, 1, 0)) << "a required value of 2 passes";
    EXPECT_TRUE(game::MaskUtil::Matches(8, 0, 1)) << "an excluded value of 2 does not block";
    // Kind 40 throws here because id 1 forces a read; the first case gets away with kind 99
    // because both its ids are 0.
    EXPECT_THROW(game::MaskUtil::Matches(40, 1, 0), game::ScriptException);
}

TEST_F(FieldUtilTest, ConstantsAndSmallLookUps) {
    EXPECT_TRUE(game::FieldConstants::IsPair(1, 1, 1));
    EXPECT_FALSE(game::FieldConstants::IsPair(10, 5, 0)) << "the order within a pair counts";
    EXPECT_TRUE(game::FieldConstants::IsPair(5, 10, 0));
    // The addresses are compared, since the question is whether the kind shares the default table,
    // not whether two tables have equal contents.
    EXPECT_EQ(&game::FieldConstants::GetObjectKindTable(2), &game::FieldConstants::DefaultObjectKindTable());
    EXPECT_NE(&game::FieldConstants::GetObjectKindTable(5), &game::FieldConstants::DefaultObjectKindTable());
    EXPECT_TRUE(game::MapKindUtil::IsSpecialKind(17));
    EXPECT_FALSE(game::MapKindUtil::IsSpecialKind(7));

    game::TileMapDocument map;
    map.layers.resize(3);
    EXPECT_EQ(game::MapInfoUtil::CountLayers(&map), 3);
    // A null map is an error and is not counted as having no layers.
    EXPECT_THROW(game::MapInfoUtil::CountLayers(nullptr), eng::NullReferenceException);
}

}  // namespace

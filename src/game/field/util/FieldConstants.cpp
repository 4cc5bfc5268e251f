#include "game/field/util/FieldConstants.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "game/core/mapfile/MapLayerNames.h"

namespace game {

const eng::Vector2 FieldConstants::kReferenceSize{320.0f, 180.0f};
const eng::Vector2 FieldConstants::kScreenSize{1920.0f, 1080.0f};
const eng::Vector2 FieldConstants::kMapViewSize{544.0f, 544.0f};

const std::array<std::string, 4>& FieldConstants::LayerNames() {
    static const std::array<std::string, 4> names{MapLayerNames::kGround, MapLayerNames::kMiddle,
                                                  MapLayerNames::kUpper, MapLayerNames::kTop};
    return names;
}

const std::array<std::string, 8>& FieldConstants::LayerNamePairs() {
    // The second name of each pair is the floor name the remap and collision parts give their layers.
    static const std::array<std::string, 8> pairs{
        MapLayerNames::kGround, "floor0", MapLayerNames::kMiddle, "floor1",
        MapLayerNames::kUpper,  "floor2", MapLayerNames::kTop,    "floor3"};
    return pairs;
}

const std::map<std::string, std::int32_t>& FieldConstants::LayerNameIndex() {
    static const std::map<std::string, std::int32_t> index{
        {"level0", 0}, {"level1", 1}, {"level2", 2}, {"level3", 3}};
    return index;
}

const std::map<std::string, std::int32_t>& FieldConstants::LayerCommandTable() {
    static const std::map<std::string, std::int32_t> table = {
        {kLayerCommandFront, 0}, {kLayerCommandBack, 1}, {kLayerCommandNotice, 2}};
    return table;
}

const std::array<std::string, 3>& FieldConstants::MarkerStrings() {
    static const std::array<std::string, 3> markers{"collision", "remap", "variable"};
    return markers;
}

const std::array<eng::Vector3, 10>& FieldConstants::TenDirections() {
    static const std::array<eng::Vector3, 10> directions{
        eng::Vector3{0.0f, -1.0f, 0.0f}, eng::Vector3{-1.0f, 0.0f, 0.0f},  eng::Vector3{1.0f, 0.0f, 0.0f},
        eng::Vector3{0.0f, 1.0f, 0.0f},  eng::Vector3{-1.0f, -1.0f, 0.0f}, eng::Vector3{1.0f, -1.0f, 0.0f},
        eng::Vector3{-1.0f, 1.0f, 0.0f}, eng::Vector3{1.0f, 1.0f, 0.0f},   eng::Vector3{0.0f, 0.0f, 1.0f},
        eng::Vector3{0.0f, 0.0f, -1.0f}};
    return directions;
}

const std::array<eng::Vector2, 4>& FieldConstants::FourDirections() {
    static const std::array<eng::Vector2, 4> directions{eng::Vector2{0.0f, 1.0f}, eng::Vector2{1.0f, 0.0f},
                                                        eng::Vector2{0.0f, -1.0f}, eng::Vector2{-1.0f, 0.0f}};
    return directions;
}

const FieldConstants::CellKindInts& FieldConstants::BaseFlags() {
    // The sample game's cells start with no flags; their edges come from the rule mask.
    static const CellKindInts flags{};
    return flags;
}

namespace {
constexpr std::int32_t kUpperLeft = 0x0B;
constexpr std::int32_t kUpperRight = 0x16;
constexpr std::int32_t kLowerLeft = 0x68;
constexpr std::int32_t kLowerRight = 0xD0;
}  // namespace

const FieldConstants::CellKindInts& FieldConstants::RuleMask() {
    // By collision kind: 0 free (no group); 1 the whole block, 2-5 the strips and 6-7 the strip pairs count
    // every group, so a step into them is refused (6 and 7 let one axis through on their own); the triangles
    // 8-11 count the group of their open side, so a step into that side slides along it (8 lower right open
    // to the upper left, 9 lower left open to the upper right, 10 upper left open to the lower right, 11
    // upper right open to the lower left); the slanted bands 12 and 13 count the groups of both their sides.
    static const CellKindInts masks{0x00,
                                    0xFF,
                                    0xFF,
                                    0xFF,
                                    0xFF,
                                    0xFF,
                                    0xFF,
                                    0xFF,
                                    kUpperLeft,
                                    kUpperRight,
                                    kLowerRight,
                                    kLowerLeft,
                                    kUpperLeft | kLowerRight,
                                    kUpperRight | kLowerLeft};
    return masks;
}

const FieldConstants::CellKindBools& FieldConstants::MergeAcross() {
    // Whole blocks and the horizontal strips (top, bottom, both) run along a row; the vertical strips and the
    // corner and slanted kinds stay one cell a run.
    static const CellKindBools merge{false, true,  true,  false, true,  false, true,
                                     false, false, false, false, false, false, false};
    return merge;
}

const FieldConstants::CellKindBools& FieldConstants::MergeDown() {
    // Whole blocks and the vertical strips (right, left, both) continue straight down into the next row.
    static const CellKindBools merge{false, true,  false, true,  false, true,  false,
                                     true,  false, false, false, false, false, false};
    return merge;
}

const FieldConstants::CellKindInts& FieldConstants::DownShift() {
    static const CellKindInts shift{};
    return shift;
}

const std::array<std::array<std::int32_t, 10>, 4>& FieldConstants::NeighbourRules() {
    static const std::array<std::array<std::int32_t, 10>, 4> rules{{
        {11, 13, -1, -1, 2, 4, 1, 8, 32, 64},
        {104, 22, -1, 1, 2, 4, 8, 1, 128, 16},
        {22, 104, 1, -1, 4, 2, 1, 8, 16, 128},
        {208, 11, 1, 1, 4, 2, 8, 1, 64, 32},
    }};
    return rules;
}

const std::vector<std::int32_t>& FieldConstants::SpecialMapKinds() {
    static const std::vector<std::int32_t> kinds{6, 17};
    return kinds;
}
const std::vector<std::int32_t>& FieldConstants::KindList1() {
    static const std::vector<std::int32_t> kinds{3, 2, 4, 6, 7, 8, 9, 10};
    return kinds;
}
const std::vector<std::int32_t>& FieldConstants::KindList2() {
    static const std::vector<std::int32_t> kinds{1, 2, 5, 6};
    return kinds;
}
const std::vector<std::int32_t>& FieldConstants::KindList3() {
    static const std::vector<std::int32_t> kinds{2, 3, 4, 6, 7, 8, 9, 10};
    return kinds;
}
const std::vector<std::int32_t>& FieldConstants::PerspectiveKinds() {
    static const std::vector<std::int32_t> kinds{3, 8};
    return kinds;
}
const std::vector<std::int32_t>& FieldConstants::SnappingKinds() {
    static const std::vector<std::int32_t> kinds{7, 10};
    return kinds;
}
const std::vector<std::int32_t>& FieldConstants::PerspectiveTargetKinds() {
    static const std::vector<std::int32_t> kinds{3, 8, 7};
    return kinds;
}
const std::vector<std::int32_t>& FieldConstants::FullHudKinds() {
    static const std::vector<std::int32_t> kinds{11, 12};
    return kinds;
}
const std::vector<std::int32_t>& FieldConstants::KindList4() {
    static const std::vector<std::int32_t> kinds{2, 8, 9};
    return kinds;
}

bool FieldConstants::Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

namespace {

FieldConstants::ObjectKindTable AllEnabled() {
    FieldConstants::ObjectKindTable table{};
    table.fill(1);
    return table;
}

}  // namespace

const FieldConstants::ObjectKindTable& FieldConstants::DefaultObjectKindTable() {
    static const ObjectKindTable table = AllEnabled();
    return table;
}

const FieldConstants::ObjectKindTable& FieldConstants::GetObjectKindTable(std::int32_t mapKind) {
    // The sample game enables every object kind on these map kinds too; the tables are kept apart so that
    // game data can switch kinds off per map kind.
    static const std::map<std::int32_t, ObjectKindTable> tables{
        {1, AllEnabled()}, {5, AllEnabled()}, {11, AllEnabled()}, {12, AllEnabled()}};
    const auto it = tables.find(mapKind);
    return it != tables.end() ? it->second : DefaultObjectKindTable();
}

const std::pair<std::int32_t, std::int32_t>& FieldConstants::KindPair(std::int32_t index) {
    static const std::array<std::pair<std::int32_t, std::int32_t>, 3> pairs{{{5, 10}, {1, 1}, {2, 0}}};
    if (index < 0 || index >= static_cast<std::int32_t>(pairs.size()))
        throw eng::IndexOutOfRangeException("FieldConstants: kind pair " + std::to_string(index) +
                                            " is outside 0-2");
    return pairs[static_cast<std::size_t>(index)];
}

bool FieldConstants::IsPair(std::int32_t a, std::int32_t b, std::int32_t index) {
    const auto& pair = KindPair(index);
    return pair.first == a && pair.second == b;
}

}  // namespace game

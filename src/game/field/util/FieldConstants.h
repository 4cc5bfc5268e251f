#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"

namespace game {

// The constant tables of the field: screen and view sizes, the layer-name constants, the direction tables,
// the per-kind tables of collision cells (indexed by collision kind 0 to 13), the kind lists several field
// features test against and the per-map-kind object-kind tables (indexed by object kind 0 to 30; a value
// other than 0 enables the kind on that map kind). Built once on first use; read-only.
class FieldConstants {
public:
    FieldConstants() = delete;

    static constexpr std::int32_t kCellKindCount = 14;
    static constexpr std::int32_t kObjectKindCount = 31;
    using CellKindInts = std::array<std::int32_t, kCellKindCount>;
    using CellKindBools = std::array<bool, kCellKindCount>;
    using ObjectKindTable = std::array<std::int32_t, kObjectKindCount>;

    // The trigger kind names of the map files (a map object's triggerKind): the two event kinds (talk and
    // script event), the three position kinds (a script at the object's place, two scripts, a rest), a map
    // exit, a layer switch, an actor routine, the two object-routine kinds, a pickup and a mover.
    static constexpr const char* kTriggerTalk = "talk";
    static constexpr const char* kTriggerEvent = "event";
    static constexpr const char* kTriggerScript = "script";
    static constexpr const char* kTriggerTwoScripts = "twoScripts";
    static constexpr const char* kTriggerRest = "rest";
    static constexpr const char* kTriggerExit = "exit";
    static constexpr const char* kTriggerLayer = "layer";
    static constexpr const char* kTriggerRoutine = "routine";
    static constexpr const char* kTriggerObjectRoutine = "objectRoutine";
    static constexpr const char* kTriggerObjectRoutineAt = "objectRoutineAt";
    static constexpr const char* kTriggerPickup = "pickup";
    // A mover action (MapMoverAction): the object's delayed event.
    static constexpr const char* kTriggerMover = "mover";

    // What the area panel shows when a kind-6 area is entered on a tilted map: the message key and its
    // argument.
    static constexpr const char* kTiltedAreaPanelText = "field_area_tilted";
    static constexpr std::int32_t kTiltedAreaPanelArgument = 0;

    static const eng::Vector2 kReferenceSize;
    static const eng::Vector2 kScreenSize;
    // The size of the fixed map view (and of the view a map is laid out in).
    static const eng::Vector2 kMapViewSize;

    // The primary names of the drawing layers 9, 10, 11 and 12.
    static const std::array<std::string, 4>& LayerNames();
    // Per layer 9 to 12: the two names that give the layer's sort order (its primary name first).
    static const std::array<std::string, 8>& LayerNamePairs();
    // Four further accepted layer names → 0, 1, 2, 3 (layers 9 to 12).
    static const std::map<std::string, std::int32_t>& LayerNameIndex();
    static const std::array<std::string, 3>& MarkerStrings();
    // The layer command names of map and script data: "front" puts an object on layer 9, "back" on layer 10
    // (each at its layer's depth), "notice" shows a message instead. LayerCommandTable maps them to 0, 1, 2.
    static constexpr const char* kLayerCommandFront = "front";
    static constexpr const char* kLayerCommandBack = "back";
    static constexpr const char* kLayerCommandNotice = "notice";
    static const std::map<std::string, std::int32_t>& LayerCommandTable();

    // (0, -1, 0), (-1, 0, 0), (1, 0, 0), (0, 1, 0), the four diagonals, (0, 0, 1), (0, 0, -1).
    static const std::array<eng::Vector3, 10>& TenDirections();
    // Up, right, down, left (y grows upwards): the entries of the direction bits 1, 2, 4 and 8.
    static const std::array<eng::Vector2, 4>& FourDirections();

    static const CellKindInts& BaseFlags();
    static const CellKindInts& RuleMask();
    static const CellKindBools& MergeAcross();
    static const CellKindBools& MergeDown();
    static const CellKindInts& DownShift();
    static const std::array<std::array<std::int32_t, 10>, 4>& NeighbourRules();

    static const std::vector<std::int32_t>& SpecialMapKinds();
    static const std::vector<std::int32_t>& KindList1();
    static const std::vector<std::int32_t>& KindList2();
    static const std::vector<std::int32_t>& KindList3();
    static const std::vector<std::int32_t>& PerspectiveKinds();
    static const std::vector<std::int32_t>& SnappingKinds();
    static const std::vector<std::int32_t>& PerspectiveTargetKinds();
    static const std::vector<std::int32_t>& FullHudKinds();
    static const std::vector<std::int32_t>& KindList4();
    static bool Contains(const std::vector<std::int32_t>& list, std::int32_t value);

    // The object-kind table of the map kind: its own for map kinds 1, 5, 11 and 12, else the default one.
    static const ObjectKindTable& GetObjectKindTable(std::int32_t mapKind);
    static const ObjectKindTable& DefaultObjectKindTable();
    // Whether the kind pair at `index` (0, 1 or 2: (5, 10), (1, 1), (2, 0)) is (a, b); the order counts.
    static bool IsPair(std::int32_t a, std::int32_t b, std::int32_t index);
    // The kind pair at `index` (0, 1 or 2); IndexOutOfRangeException naming any other index.
    static const std::pair<std::int32_t, std::int32_t>& KindPair(std::int32_t index);
};

}  // namespace game

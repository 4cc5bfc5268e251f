#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// The field's lists of a run, as the launcher of the run gives them (a normal start leaves every one empty):
// the field list and the two extra lists of assets the field's asset groups load, the map variant
// definitions the map builder chooses values by, the area list's encounter levels, the camera list the
// builder registers with the field camera set, the sounds of the flybys and the field event.
struct FieldRunLists {
    // An asset group and the names of its assets.
    using AssetGroup = std::pair<std::string, std::vector<std::string>>;

    // One option of a variant slot: taken while its flag condition holds (a required flag id whose script
    // variable is set, an excluded one whose variable is not 1; 0 tests nothing).
    struct VariantOption {
        std::int32_t required = 0;
        std::int32_t excluded = 0;
        std::int32_t value = 0;
    };
    struct VariantSlot {
        std::int32_t id = 0;
        std::vector<VariantOption> options;
    };
    struct VariantDefinition {
        std::int32_t mapId = 0;
        std::vector<VariantSlot> slots;
    };
    // The area list's entry of a map: its encounter level.
    struct AreaEntry {
        std::int32_t mapId = 0;
        std::int32_t encounterLevel = 1;
    };
    // A camera of the camera list, which is also an area of the tilted view: its key (the area's name), the
    // names of its three assets in the list's group (main, secondary and sky overlay sprites), the character
    // row whose actor view it shows (0: none), its backdrop (an id of the list's backdrops, 0 or less: none)
    // with the backdrop's pixel offset, whether the map plane turns with the view's roll, and the pixel rows
    // shown above and below the 180-row view.
    struct CameraEntry {
        std::string key;
        std::array<std::string, 3> assetNames;
        std::int32_t characterId = 0;
        std::int32_t backdropId = 0;
        std::int32_t backdropOffsetX = 0;
        std::int32_t backdropOffsetY = 0;
        bool rotate = true;
        std::int32_t margin = 0;
    };
    // A backdrop of the camera list: its id, the effect prefab and the display material (both in the list's
    // group) its holder is made from, and whether the effect plays by itself.
    struct BackdropEntry {
        std::int32_t id = 0;
        std::string prefabName;
        std::string materialName;
        bool autoPlay = false;
    };
    struct CameraList {
        std::string group;
        std::vector<CameraEntry> entries;
        std::vector<BackdropEntry> backdrops;
    };
    // The sound a flyby of the object id plays during a pass.
    struct FlybySound {
        std::int32_t objectId = 0;
        std::int32_t soundId = 0;
    };

    // The field list: the ids of object asset group records (0 names none) and, per entry, three asset
    // names of the field list's own group.
    std::vector<std::int32_t> fieldEntryIds;
    std::string fieldListGroup;
    std::vector<std::string> fieldListNames;
    std::vector<AssetGroup> extraListA;
    std::vector<AssetGroup> extraListB;
    std::vector<VariantDefinition> variantDefinitions;
    std::vector<AreaEntry> areas;
    std::optional<CameraList> cameraList;
    std::vector<FlybySound> flybySounds;
    // The event (its event table row) the walking field's event request starts; 0: none.
    std::int32_t eventId = 0;
    // The run's current pair of character row ids: the map builder highlights the common actors (types 6
    // and 10) whose row id is either. None by default.
    std::optional<std::pair<std::int32_t, std::int32_t>> currentIdPair;

    // The current run's lists; empty ones while no run context is set.
    static const FieldRunLists& Current();
    // The area list's encounter level of the map; none for a map the list leaves out.
    std::optional<std::int32_t> EncounterLevelOf(std::int32_t mapId) const;
};

}  // namespace game

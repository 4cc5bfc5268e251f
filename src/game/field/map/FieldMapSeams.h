#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Seam.h"

namespace game {

class FieldCameraSet;

// What the field's map code calls that is not built yet: the field object loading service (its own assets,
// loaded after the field's asset groups), the configuration's field asset lists and the common-object rows.
// The defaults: nothing to load, loaded at once, empty lists. Main thread only.
struct FieldMapSeams : Seam<FieldMapSeams> {
    using AssetGroup = std::pair<std::string, std::vector<std::string>>;

    std::function<void()> loadFieldObjects = [] {};
    std::function<bool()> areFieldObjectsLoaded = [] { return true; };
    // The configuration's field list: the ids of object asset group records (0 names none) and, per entry,
    // three asset names of the field list's own group (fieldListGroup).
    std::function<std::vector<int>()> fieldEntryIds = [] { return std::vector<int>(); };
    std::function<std::string()> fieldListGroup = [] { return std::string(); };
    std::function<std::vector<std::string>()> fieldListNames = [] { return std::vector<std::string>(); };
    // The configuration's two extra lists: a group and its asset names per record.
    std::function<std::vector<AssetGroup>()> extraListA = [] { return std::vector<AssetGroup>(); };
    std::function<std::vector<AssetGroup>()> extraListB = [] { return std::vector<AssetGroup>(); };
    // The rows of the common objects that exist on every map, in table order: id, link id, master id and
    // object type (int columns 0 to 3). None by default.
    using CommonObjectRow = std::array<std::int32_t, 4>;
    std::function<std::vector<CommonObjectRow>()> commonObjectRows = [] {
        return std::vector<CommonObjectRow>();
    };
    // The run's map variant definitions and the condition bits the options test. None and 0 by default.
    struct VariantOption {
        std::uint32_t required = 0;
        std::uint32_t excluded = 0;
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
    std::function<std::vector<VariantDefinition>()> variantDefinitions = [] {
        return std::vector<VariantDefinition>();
    };
    std::function<std::uint32_t()> conditionBits = [] { return 0u; };
    // The encounter palettes by palette id: for each, the (cell value, encounter group id) pairs the
    // encounter rules give its row, in order. None by default.
    using PaletteTable = std::map<std::int32_t, std::vector<std::pair<std::int32_t, std::int32_t>>>;
    std::function<PaletteTable()> encounterPalettes = [] { return PaletteTable(); };
    // The actor view key of a tile animation id (string column 0 of its animation row); none (no such row)
    // by default.
    std::function<std::optional<std::string>(std::int32_t)> animationViewKey = [](std::int32_t) {
        return std::optional<std::string>();
    };
    // The run's camera list: its asset group and, per camera, its key, the names of its three assets in that
    // group and the character row whose actor view it shows (0: none); and the camera manager's field camera
    // set the builder configures from it. None of either by default.
    struct CameraEntry {
        std::string key;
        std::array<std::string, 3> assetNames;
        std::int32_t characterId = 0;
    };
    struct CameraList {
        std::string group;
        std::vector<CameraEntry> entries;
    };
    std::function<std::optional<CameraList>()> cameraList = [] { return std::optional<CameraList>(); };
    std::function<FieldCameraSet*()> cameraSet = [] { return static_cast<FieldCameraSet*>(nullptr); };
    // The encounter level of the run's area list for a map id; none (the level is then 1) by default.
    std::function<std::optional<std::int32_t>(std::int32_t)> encounterLevel = [](std::int32_t) {
        return std::optional<std::int32_t>();
    };
};

}  // namespace game

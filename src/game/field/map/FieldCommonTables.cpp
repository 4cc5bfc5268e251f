/*
 * Parses the two field texts into plain row structs, reshapes them into the map builder's row
 * types and installs functions that hand those rows out. InstallLoaded fetches the texts from the
 * asset loader and passes them to Install, which also sets the lookups answered by master data.
 * The rows are fixed at install time, while the master lookups query the tables at each call.
 */
#include "game/field/map/FieldCommonTables.h"

#include <exception>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/TextAsset.h"
#include "engine/core/Errors.h"
#include "engine/json/JsonMapping.h"
#include "game/core/mapfile/MapObjectMasterSeams.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/field/map/FieldMapSeams.h"
#include "game/system/assets/AssetLoader.h"

namespace game {

namespace {

struct CommonObjectLine {
    std::int32_t id = 0;
    std::int32_t linkId = 0;
    std::int32_t masterId = 0;
    std::int32_t type = 0;
};
// Ties the struct's members to the JSON reading done in Read; a new column has to be added to the
// struct and to this list.
FIELDS(CommonObjectLine, id, linkId, masterId, type);

struct CommonObjectFile {
    std::vector<CommonObjectLine> rows;
};
FIELDS(CommonObjectFile, rows);

struct PaletteZone {
    std::int32_t cellValue = 0;
    std::int32_t group = 0;
};
FIELDS(PaletteZone, cellValue, group);

struct PaletteLine {
    std::int32_t id = 0;
    std::vector<PaletteZone> zones;
};
FIELDS(PaletteLine, id, zones);

struct PaletteFile {
    std::vector<PaletteLine> palettes;
};
FIELDS(PaletteFile, palettes);

template <class T>
T Read(std::string_view text, const char* name) {
    try {
        std::optional<T> file = eng::Json::FromJson<T>(text);
        // Thrown inside the try, so the handler below adds the text's name to this message as it
        // does for a parse error.
        if (!file.has_value())
            throw eng::FormatException("the text is empty");
        return std::move(*file);
    } catch (const std::exception& error) {
        throw eng::FormatException(
            fmt::format("FieldCommonTables: the field's '{}' does not read: {}", name, error.what()));
    }
}

// Asks whether the asset is loaded before fetching it; no loader, an asset not loaded and a null
// result all end in the same exception. The text is returned as a copy, independent of the asset.
std::string LoadedText(const char* name) {
    eng::TextAsset* text =
        AssetLoader::HasInstance() && AssetLoader::Instance()->IsLoadedByName(FieldCommonTables::kGroup, name)
            ? AssetLoader::Instance()->GetByName<eng::TextAsset>(FieldCommonTables::kGroup, name)
            : nullptr;
    if (text == nullptr)
        throw eng::InvalidOperationException(
            fmt::format("FieldCommonTables: '{}/{}' is not loaded", FieldCommonTables::kGroup, name));
    return std::string(text->text());
}

}  // namespace

void FieldCommonTables::Install(std::string_view commonObjects, std::string_view palettes) {
    // Both texts are parsed before a lookup is replaced, so an error in the second one leaves the
    // earlier lookups in place.
    const CommonObjectFile objects = Read<CommonObjectFile>(commonObjects, kCommonObjectsName);
    const PaletteFile zones = Read<PaletteFile>(palettes, kPalettesName);
    std::vector<FieldMapSeams::CommonObjectRow> rows;
    for (const CommonObjectLine& line : objects.rows)
        rows.push_back({line.id, line.linkId, line.masterId, line.type});
    FieldMapSeams::PaletteTable table;
    for (const PaletteLine& line : zones.palettes) {
        // A palette 7 with zones (1, 100) and (2, 200) becomes the row {7, {(1, 100), (2, 200)}}.
        // The reference to the new row holds through the inner loop because the table does not
        // grow until the next palette.
        auto& [id, pairs] = table.emplace_back(line.id, FieldMapSeams::PaletteRow::second_type());
        for (const PaletteZone& zone : line.zones)
            pairs.emplace_back(zone.cellValue, zone.group);
    }
    FieldMapSeams& seams = FieldMapSeams::Current();
    // The functions own copies of the rows, so they outlive this call, and a caller may change the
    // list it gets without touching the stored one.
    seams.commonObjectRows = [rows] { return rows; };
    seams.encounterPalettes = [table] { return table; };
    InstallMasterLookups();
}

void FieldCommonTables::InstallMasterLookups() {
    // A map object's master record is the character row of its master id (the id a character object
    // names): its text key is the character's name key.
    MapObjectMasterSeams::Current().findMasterText = [](std::int32_t masterId) -> std::optional<std::string> {
        // Checked at each call, so the lookup can be installed before the master data exists;
        // until then it answers nothing.
        if (!MasterData::HasInstance())
            return std::nullopt;
        const CharacterRecord* row = MasterData::Instance()->Get<CharacterRecord>(masterId);
        return row != nullptr ? std::optional<std::string>(row->GetNameKey()) : std::nullopt;
    };
    // An animated map layer draws the actor view its animation row names (text 0).
    FieldMapSeams::Current().animationViewKey = [](std::int32_t animationId) -> std::optional<std::string> {
        if (!MasterData::HasInstance())
            return std::nullopt;
        const AnimationRowRecord* row = MasterData::Instance()->Get<AnimationRowRecord>(animationId);
        return row != nullptr ? std::optional<std::string>(row->GetString0()) : std::nullopt;
    };
}

void FieldCommonTables::InstallLoaded() {
    // Both texts are fetched first, so a missing one throws before anything is installed.
    const std::string objects = LoadedText(kCommonObjectsName);
    const std::string palettes = LoadedText(kPalettesName);
    Install(objects, palettes);
}

}  // namespace game

#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The common-object rows and the encounter palettes of a game's field, read from two JSON texts of the
// field's common asset group and handed to the map builder's lookups (FieldMapSeams); the lookups the master
// tables answer are installed beside them.
//
// Common objects: {"rows": [{"id", "linkId", "masterId", "type"}]}, in table order. Encounter palettes:
// {"palettes": [{"id", "zones": [{"cellValue", "group"}]}]}: the palette rows in table order, each the
// encounter group of each cell value of the remap part (a later zone of the same value replaces an earlier
// one; of two rows with the same id the map builder takes the first). A text that does not read
// is a FormatException naming it; nothing is installed then. Main thread only.
class FieldCommonTables {
public:
    FieldCommonTables() = delete;

    static constexpr const char* kGroup = "field_common";
    static constexpr const char* kCommonObjectsName = "common_objects";
    static constexpr const char* kPalettesName = "encounter_palettes";

    static void Install(std::string_view commonObjects, std::string_view palettes);
    // Reads both texts from the asset loader (loaded beforehand, e.g. with the field's common group);
    // InvalidOperationException naming a text that is not loaded.
    static void InstallLoaded();
    // The lookups the map builder makes in the master tables: a map object's master record text key
    // (GetMasterName) in the character table, and an animated layer's actor view key in the animation rows.
    // Install does this too.
    static void InstallMasterLookups();
};

}  // namespace game

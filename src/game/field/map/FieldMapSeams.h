#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Seam.h"

namespace game {

// The tables the field's map code reads, installed as the field starts: the common-object rows and the
// encounter palettes (FieldCommonTables reads them from the field's common asset group) and the tile
// animation rows' view key (FieldCommonTables::InstallMasterLookups, from the master tables). The defaults:
// no rows, no palettes, no view key. Main thread only.
struct FieldMapSeams : Seam<FieldMapSeams> {
    // The rows of the common objects that exist on every map, in table order: id, link id, master id and
    // object type (int columns 0 to 3). None by default.
    using CommonObjectRow = std::array<std::int32_t, 4>;
    std::function<std::vector<CommonObjectRow>()> commonObjectRows = [] {
        return std::vector<CommonObjectRow>();
    };
    // The encounter palette rows in table order: each row's palette id and the (cell value, encounter group
    // id) pairs the encounter rules give it, in order. Two rows may carry the same palette id (the builder
    // takes the first). None by default.
    using PaletteRow = std::pair<std::int32_t, std::vector<std::pair<std::int32_t, std::int32_t>>>;
    using PaletteTable = std::vector<PaletteRow>;
    std::function<PaletteTable()> encounterPalettes = [] { return PaletteTable(); };
    // The actor view key of a tile animation id (string column 0 of its animation row); none (no such row)
    // by default.
    std::function<std::optional<std::string>(std::int32_t)> animationViewKey = [](std::int32_t) {
        return std::optional<std::string>();
    };
};

}  // namespace game

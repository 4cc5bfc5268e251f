#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class Table54Record;

// The three record-id lists of the current map that the field hands to its overlay (the field map controller
// picks one by the field's state). The ids come from three named sets of rows of the named-row table
// (table54: text 0 the row's name, int 1 the id it gives, int 2 a flag), chosen by two ints of the map's
// location row (int 13 which set-2 ids, int 14 whether set 1 shows), from the run's extra ids and from the
// field rules (which may add ids for a map and may take the extra ids away; neither does by default).
// Lists hold each id once and only ids above 0, except the rules' additional ids, which are appended as they
// come.
class MapRecordIdLists {
public:
    using IdList = std::vector<std::int32_t>;

    // Names of the sets' rows: the prefix and the row number from 1 (field_list_a_1, field_list_a_2, ...).
    static constexpr std::array<const char*, 3> kSetPrefixes = {"field_list_a_", "field_list_b_",
                                                                "field_list_c_"};
    // At most this many rows are read per set; a set ends at its first missing name.
    static constexpr std::int32_t kMaxRowsPerSet = 50;

    // Loads the sets.
    MapRecordIdLists();

    // The three sets from the named-row table and the extra ids from the current run's settings.
    void Load();
    // Rebuilds lists A, B and C for the map (its location row): see the class comment.
    void Refresh(std::int32_t mapId);
    // Takes the extra ids out of the three lists when the rules say so, else adds those missing.
    void ApplyExtraIds();
    // Lists A and B from set 2 by mode: 0 every set-2 id, 2 those whose flag is 0, other modes nothing.
    void FillForMode(std::int32_t mode);
    void Clear();

    const IdList& GetListA() const { return listA_; }
    const IdList& GetListB() const { return listB_; }
    const IdList& GetListC() const { return listC_; }
    const IdList& GetExtraIds() const { return extraIds_; }

private:
    static void AddId(IdList& list, std::int32_t id);
    void AddSet2(IdList& list, std::int32_t mode) const;

    std::array<std::vector<const Table54Record*>, 3> sets_;
    IdList extraIds_;
    IdList listA_;
    IdList listB_;
    IdList listC_;
};

}  // namespace game

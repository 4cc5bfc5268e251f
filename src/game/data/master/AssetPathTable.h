#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace game {

class MasterData;

// The names of the asset groups that hold a character's graphics, by (group id, id): table 0 the ordinary
// graphics, table 1 those of the detailed condition view, both built from the asset path records (int 1 the
// group id, int 2 the id, int 3 the table number 1 or 2, text 0 the group name; the first record of a pair
// wins). It also knows the fixed asset names of conditions 401 to 403. Main thread only.
class AssetPathTable {
public:
    // (Re)builds both tables from the master data's asset path records; a record whose table number is not
    // 1 or 2 stops the build with an IndexOutOfRangeException naming it (the records before it stay).
    static void Build(const MasterData& data);
    static void Clear();
    // The group name for (group id, id) in table 0 or 1; the empty text when absent. A table index of 2 or
    // more is an IndexOutOfRangeException; before the first Build an InvalidOperationException.
    static std::string GetName(std::int32_t groupId, std::int32_t id, std::uint8_t table = 0);
    // The fixed asset name of condition 401, 402 or 403; the empty text for any other id.
    static std::string GetFixedName(std::int32_t id);
    static bool IsBuilt() { return built_; }
    // The pairs the two tables hold together.
    static std::size_t GetPairCount();

private:
    using Table = std::map<std::int32_t, std::map<std::int32_t, std::string>>;
    static Table tables_[2];
    static bool built_;
};

}  // namespace game

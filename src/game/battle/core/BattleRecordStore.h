#pragma once

#include <array>
#include <cstdint>
#include <map>

namespace game {

// What a battle records as it goes: four tables of key -> count (table 0 to 3), each entry raised by Add.
// The battle's set-up and its clean-up empty all four. Main thread only.
class BattleRecordStore {
public:
    static constexpr std::size_t kTableCount = 4;
    using Table = std::map<std::int32_t, std::int32_t>;

    static BattleRecordStore& Instance();

    // Raises the key's count in the table by the amount; a table outside 0 to 3 is an
    // ArgumentOutOfRangeException naming it.
    void Add(std::size_t table, std::int32_t key, std::int32_t amount = 1);
    const Table& Get(std::size_t table) const;
    void Clear();
    bool IsEmpty() const;

private:
    std::array<Table, kTableCount> tables_;
};

}  // namespace game

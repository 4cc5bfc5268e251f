#pragma once

#include <cstdint>
#include <map>

namespace game {

// The battle's two unit tables, keyed by unit; made at each set-up and emptied at the battle's end. What
// they hold comes with the battle units.
class BattleUnitTables {
public:
    std::map<std::int32_t, std::int32_t>& First() { return first_; }
    std::map<std::int32_t, std::int32_t>& Second() { return second_; }
    bool IsEmpty() const { return first_.empty() && second_.empty(); }
    void Reset() {
        first_.clear();
        second_.clear();
    }

private:
    std::map<std::int32_t, std::int32_t> first_;
    std::map<std::int32_t, std::int32_t> second_;
};

}  // namespace game

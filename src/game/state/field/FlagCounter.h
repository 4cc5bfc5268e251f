#pragma once

#include <cstdint>
#include <vector>

namespace game {

// How many map-object records (table03) the player has reached: a record counts when the script flag it
// names is on. A record belongs to group kind 1 or 2 (int 3), may be switched off (int 4 of 0) and names
// its flag in int 1: flag f is bank-B quarter f div 256 (kinds 4 to 7), index f mod 256. Only flags 0 to
// 1023 exist there; a record naming another is never counted and is logged once, naming the record. The
// list of the flags the latest count found is shared, so the counts are not reentrant. Without loaded master
// data every count is 0. Main thread only.
class FlagCounter {
public:
    FlagCounter() = delete;

    static constexpr std::int32_t kKind1 = 1;
    static constexpr std::int32_t kKind2 = 2;
    static constexpr std::int32_t kFlagCount = 1024;
    // The record's columns read.
    static constexpr int kFlagColumn = 1;
    static constexpr int kKindColumn = 3;
    static constexpr int kEnabledColumn = 4;

    // The enabled records of the kind whose flag is on, in table order; without allowDuplicates records
    // that share a flag count once. CountedFlags holds the counted flags afterwards.
    static std::int32_t CountKind1(bool allowDuplicates);
    static std::int32_t CountKind2(bool allowDuplicates);
    // Whether every record whose id is in ids has its flag on (true when no record is selected); false at
    // the first, in table order, whose flag is off.
    static bool AllFlagsOn(const std::vector<std::int32_t>& ids);

    // The flags the latest count found, in the order counted.
    static const std::vector<std::int32_t>& CountedFlags();

private:
    static std::int32_t Count(std::int32_t kind, bool allowDuplicates);
};

}  // namespace game

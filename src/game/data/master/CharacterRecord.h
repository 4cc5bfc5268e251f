/*
 * Gives names to columns of the character table: each getter reads one fixed integer or text
 * column through the record base, and kLayout lists the same columns as text.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// A playable character: name key, class kind, base parameters and the eight base charge maxima.
class CharacterRecord final : public MasterRecordOf<CharacterRecord> {
public:
    // Integers and texts are numbered separately: the text stands after int 6 in the row, yet the
    // next integer is still int 7. The counts 48 and 1 match int 0 to 47 and text 0.
    static constexpr RecordLayout kLayout{
        "CharacterRecord",
        TableId::Character,
        48,
        1,
        "int 0-6, text 0, int 7-47",
        "text 0 nameKey, int 2 classKind, int 4 cappedValueBase, int 6 progressId, int 8 maxHp, int 9 maxMp, "
        "int 10 charge1, int 11 charge2, int 12 charge3, int 13 charge4, int 14 charge5, int 15 charge6, int "
        "16 charge7, int 17 charge8, int 45 learnSetId"};

    const std::string& GetNameKey() const { return GetString0(); }
    std::int32_t GetClassKind() const { return GetInt02(); }
    // The base to which a character's saved Bonus is added.
    std::int32_t GetCappedValueBase() const { return GetInt04(); }
    std::int32_t GetProgressId() const { return GetInt06(); }
    std::int32_t GetMaxHp() const { return GetInt08(); }
    std::int32_t GetMaxMp() const { return GetInt09(); }
    // Charge n is read from int n + 9, so charge 1 is int 10 and charge 8 is int 17.
    std::int32_t GetCharge1() const { return GetInt10(); }
    std::int32_t GetCharge2() const { return GetInt11(); }
    std::int32_t GetCharge3() const { return GetInt12(); }
    std::int32_t GetCharge4() const { return GetInt13(); }
    std::int32_t GetCharge5() const { return GetInt14(); }
    std::int32_t GetCharge6() const { return GetInt15(); }
    std::int32_t GetCharge7() const { return GetInt16(); }
    std::int32_t GetCharge8() const { return GetInt17(); }
    std::int32_t GetLearnSetId() const { return GetInt45(); }
};

}  // namespace game

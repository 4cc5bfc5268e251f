/*
 * Reads an enemy formation row: a few settings for the whole formation, then nine enemy slots of
 * four columns each. The slot getters compute their column from a slot number that starts at 1, so
 * one getter per value serves all nine slots.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// An enemy formation: background, music and up to nine enemy slots (enemy id, x, y, value).
class FormationRecord final : public MasterRecordOf<FormationRecord> {
public:
    // The slots fill the end of the row: 15 + 9 * 4 = 51, the int count, so slot 9 ends in the
    // last column, 50.
    static constexpr RecordLayout kLayout{
        "FormationRecord",
        TableId::Formation,
        51,
        0,
        "int 0-50",
        "int 1 backgroundId, int 2 musicId, int 4 battleAssetId, int 12 battleFlagsId, int 15 slot1Enemy, "
        "int 16 slot1X, int 17 slot1Y, int 18 slot1Value, int 19 slot2Enemy, int 20 slot2X, int 21 slot2Y, "
        "int 22 slot2Value, int 23 slot3Enemy, int 24 slot3X, int 25 slot3Y, int 26 slot3Value, int 27 "
        "slot4Enemy, int 28 slot4X, int 29 slot4Y, int 30 slot4Value, int 31 slot5Enemy, int 32 slot5X, int "
        "33 slot5Y, int 34 slot5Value, int 35 slot6Enemy, int 36 slot6X, int 37 slot6Y, int 38 slot6Value, "
        "int 39 slot7Enemy, int 40 slot7X, int 41 slot7Y, int 42 slot7Value, int 43 slot8Enemy, int 44 "
        "slot8X, int 45 slot8Y, int 46 slot8Value, int 47 slot9Enemy, int 48 slot9X, int 49 slot9Y, int 50 "
        "slot9Value"};

    std::int32_t GetBackgroundId() const { return GetInt01(); }
    std::int32_t GetMusicId() const { return GetInt02(); }
    std::int32_t GetBattleAssetId() const { return GetInt04(); }
    std::int32_t GetBattleFlagsId() const { return GetInt12(); }
    // Slot 1 to 9: the enemy id, position and value columns of the slot (11 + 4 * slot onwards).
    std::int32_t GetSlotEnemy(int slot) const { return GetInt(11 + 4 * slot); }
    std::int32_t GetSlotX(int slot) const { return GetInt(12 + 4 * slot); }
    std::int32_t GetSlotY(int slot) const { return GetInt(13 + 4 * slot); }
    // Slot 1 reads columns 15 to 18 and slot 9 reads 47 to 50. Slot 0 would read 11 to 14 instead,
    // which takes in battleFlagsId at 12.
    std::int32_t GetSlotValue(int slot) const { return GetInt(14 + 4 * slot); }
};

}  // namespace game

#pragma once

#include <cstdint>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// How a character comes to learn an ability: int 1 the learn type (1 on reaching a level, 2 by points in a
// job, 3 by an encounter won, 4 by an equipped item), int 2 its key (the level, the job, the encounter or the
// item id), int 3 the points a reward point gives (type 2), int 4 the character it is for (types 1 and 3: a
// character id), int 5 the ability item (`content`, kind 4) that teaches.
class LearnRecord final : public MasterRecordOf<LearnRecord> {
public:
    static constexpr RecordLayout kLayout{
        "LearnRecord",
        TableId::Learn,
        6,
        0,
        "int 0-5",
        "int 1 learnType, int 2 typeKey, int 3 pointsPerReward, int 4 characterGroup, int 5 itemId"};

    static constexpr std::int32_t kByLevel = 1;
    static constexpr std::int32_t kByJobPoints = 2;
    static constexpr std::int32_t kByEncounter = 3;
    static constexpr std::int32_t kByEquippedItem = 4;

    std::int32_t GetLearnType() const { return GetInt01(); }
    std::int32_t GetTypeKey() const { return GetInt02(); }
    std::int32_t GetPointsPerReward() const { return GetInt03(); }
    std::int32_t GetCharacterGroup() const { return GetInt04(); }
    std::int32_t GetItemId() const { return GetInt05(); }
};

}  // namespace game

/*
 * Turns the list of fallen foes into the victory's points and money, and reads two values from the
 * battle's formation record. Both totals sum a record column through SumColumn in 64 bits and are
 * narrowed by Clamp32 only at the end. The list itself is never changed here, so the totals can be
 * asked for repeatedly and in any order.
 */
#include "game/battle/core/BattleRewardTally.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/data/master/MasterRecord.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

const MasterRecord& Checked(const MasterRecord* record) {
    if (record == nullptr)
        throw eng::NullReferenceException("BattleRewardTally: a defeated foe has no monster record");
    return *record;
}

std::int64_t SumColumn(const std::vector<const MasterRecord*>& records, int column) {
    std::int64_t sum = 0;
    for (const MasterRecord* record : records)
        sum += Checked(record).GetInt(column);
    return sum;
}

// A sum beyond the 32-bit range stops at its limit instead of wrapping round to the other sign.
std::int32_t Clamp32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

std::int32_t FormationColumn(int column) {
    const BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    const MasterRecord* formation = spawner == nullptr ? nullptr : spawner->GetFormationRecord();
    return formation == nullptr ? 0 : formation->GetInt(column);
}

}  // namespace

std::int32_t BattleRewardTally::ComputePointTotal(std::int32_t groupKey) const {
    // Tests every record up front, because the id comparisons below dereference them without a
    // test of their own.
    for (const MasterRecord* record : defeated_)
        Checked(record);
    const RunContext* context = SharedContext::GetCurrent();
    const BattleContextData::PointGroup* group = nullptr;
    if (context != nullptr)
        for (const BattleContextData::PointGroup& candidate : context->battle.pointGroups)
            if (candidate.key == groupKey) {
                group = &candidate;
                break;
            }
    if (group == nullptr)
        return Clamp32(SumColumn(defeated_, kPointsColumn));

    std::vector<const MasterRecord*> remaining = defeated_;
    std::int64_t bonus = 0;
    for (const BattleContextData::PointGroupMember& member : group->members) {
        const auto first = std::find_if(defeated_.begin(), defeated_.end(), [&](const MasterRecord* record) {
            return record->GetId() == member.monsterId;
        });
        if (first == defeated_.end())
            continue;
        // Takes the member's foes out of the copy so they are not counted again in full; defeated_
        // stays whole for the count below.
        std::erase_if(remaining,
                      [&](const MasterRecord* record) { return record->GetId() == member.monsterId; });
        const auto count = std::count_if(defeated_.begin(), defeated_.end(), [&](const MasterRecord* record) {
            return record->GetId() == member.monsterId;
        });
        // With five fallen at 10 points and a cap of 3, this adds 3 * 10 = 30 rather than 50.
        bonus += static_cast<std::int64_t>((*first)->GetInt(kPointsColumn)) *
                 std::min<std::int64_t>(count, member.cap);
    }
    return Clamp32(SumColumn(remaining, kPointsColumn) + bonus);
}

std::int32_t BattleRewardTally::ComputeMoney() const {
    if (BattleManager::Instance().HasBattleFlag(kNoMoneyFlag))
        return 0;
    // The cast widens the whole sum. Extra 50 plus records 200 less 80 taken gives 170; with 300
    // taken the -50 becomes 0.
    const std::int64_t money =
        static_cast<std::int64_t>(extraMoney_) + SumColumn(defeated_, kMoneyColumn) - stolenMoney_;
    return Clamp32(std::max<std::int64_t>(0, money));
}

std::int32_t BattleRewardTally::GetFormationColumn13() {
    return FormationColumn(13);
}

std::int32_t BattleRewardTally::GetFormationColumn14() {
    return FormationColumn(14);
}

}  // namespace game

#include "game/system/platform/AchievementTracker.h"

#include <algorithm>
#include <cstdint>

#include "game/data/hooks/AchievementDataHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/system/platform/PlatformService.h"

namespace game {

std::vector<AchievementRecord*> AchievementTracker::FindRecords(std::int32_t kind, std::int32_t parameter) {
    std::vector<AchievementRecord*> found;
    for (AchievementRecord& record : records_)
        if (record.kind == kind && record.parameter == parameter)
            found.push_back(&record);
    return found;
}

void AchievementTracker::AddProgress(std::int32_t kind, std::int32_t value, std::int32_t parameter,
                                     bool add) {
    for (AchievementRecord* record : FindRecords(kind, parameter)) {
        const std::int64_t wanted = add ? std::int64_t{record->progress} + value : value;
        record->SetProgress(
            static_cast<std::int32_t>(std::clamp<std::int64_t>(wanted, INT32_MIN, INT32_MAX)));
        if (!PlatformService::HasInstance())
            continue;
        const eng::Ref<PlatformService>& platform = PlatformService::Instance();
        platform->SetStat(record->name, record->progress);
        if (record->IsAchieved())
            platform->SetAchievement(record->name);
    }
}

void AchievementTracker::Report(std::int32_t kind, std::int32_t value, std::int32_t parameter, bool add) {
    IfExists([&](AchievementTracker& tracker) { tracker.AddProgress(kind, value, parameter, add); });
}

void AchievementTracker::CheckBattleResult(const BattleResultRecord& result) {
    std::vector<const BattleResultRecord::Entry*> foes;
    for (const BattleResultRecord::Entry& entry : result.entries)
        if (entry.isFoe)
            foes.push_back(&entry);
    if (foes.empty())
        return;
    for (const std::int32_t id : ServiceHub::Instance().GetSideHook<AchievementDataHook>().IdsKind27())
        for (const BattleResultRecord::Entry* foe : foes)
            if (std::find(foe->recordIds.begin(), foe->recordIds.end(), id) != foe->recordIds.end())
                AddProgress(kBattleResultKind, 1, id, false);
}

void AchievementTracker::RecordBattleResult(const BattleResultRecord& result) {
    IfExists([&](AchievementTracker& tracker) { tracker.CheckBattleResult(result); });
}

}  // namespace game

#include "game/battle/core/BattleObjectSpawner.h"

namespace game {

void BattleObjectSpawner::Setup() {
    assetKeys_.clear();
    for (auto& list : stageRequests_)
        list.clear();
}

std::vector<std::shared_ptr<AssetLoadRequest>>& BattleObjectSpawner::Stage(int stage) {
    if (stage < 0 || stage >= static_cast<int>(kStageCount))
        throw eng::IndexOutOfRangeException("BattleObjectSpawner: there is no load stage " +
                                            std::to_string(stage) + " (stages are 0 to 2)");
    return stageRequests_[static_cast<std::size_t>(stage)];
}

const std::vector<std::shared_ptr<AssetLoadRequest>>& BattleObjectSpawner::GetStageRequests(int stage) const {
    return const_cast<BattleObjectSpawner*>(this)->Stage(stage);
}

bool BattleObjectSpawner::IsStepDone(int stage) {
    std::vector<std::shared_ptr<AssetLoadRequest>>& list = Stage(stage);
    bool done = true;
    for (const std::shared_ptr<AssetLoadRequest>& request : list) {
        if (!request->IsFinished()) {
            request->Poll();
            done = false;
        }
    }
    if (done)
        list.clear();
    return done;
}

std::optional<std::array<std::string, 2>> BattleObjectSpawner::FindKey(const std::string& key) const {
    const auto it = assetKeys_.find(key);
    if (it == assetKeys_.end())
        return std::nullopt;
    return it->second;
}

}  // namespace game

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"

namespace game {

class MasterRecord;

// The battle's asset table: every asset a battle shows is registered once under a text key with its
// registry group and name, loaded in one of three load stages, and read back by key. The spawner's other
// duties (placing the units of a formation) come with the battle units.
class BattleObjectSpawner {
public:
    static constexpr std::size_t kStageCount = 3;

    // Creates the key table and the three empty stage lists.
    void Setup();
    // The battle's end: the key table and the stage lists are emptied, as by Setup.
    void Reset() { Setup(); }
    // The encounter's formation record; null until the start routine gives it.
    const MasterRecord* GetFormationRecord() const { return formationRecord_; }
    void SetFormationRecord(const MasterRecord* record) { formationRecord_ = record; }

    // Registers (group, name) under the key and starts its request as T in the stage's list; a key already
    // registered changes nothing and starts nothing. A stage outside 0 to 2 is an IndexOutOfRangeException,
    // raised after the key is registered and its request started.
    template <class T>
    void RegisterAsset(const std::string& key, const std::string& group, const std::string& name, int stage) {
        if (assetKeys_.contains(key))
            return;
        assetKeys_.emplace(key, std::array<std::string, 2>{group, name});
        auto request = std::make_shared<AssetLoadRequest>();
        request->Start<T>(group, name, false);
        Stage(stage).push_back(std::move(request));
    }

    // The asset of the key read as T; null for a key never registered (the registry is not asked).
    template <class T>
    T* GetAsset(const std::string& key) const {
        const auto it = assetKeys_.find(key);
        if (it == assetKeys_.end())
            return nullptr;
        return AssetLoader::Instance()->GetByName<T>(it->second[0], it->second[1]);
    }

    // The stage check: polls once every request of the stage that is not finished; true (and the list
    // emptied) once every one of them is.
    bool IsStepDone(int stage);
    // The readiness step: stage 2 checked first, stage 0 only once stage 2 is done; true when both are.
    bool IsReady() { return IsStepDone(2) && IsStepDone(0); }

    // The (group, name) of a key, or none.
    std::optional<std::array<std::string, 2>> FindKey(const std::string& key) const;
    // The requests still listed for a stage.
    const std::vector<std::shared_ptr<AssetLoadRequest>>& GetStageRequests(int stage) const;

private:
    std::vector<std::shared_ptr<AssetLoadRequest>>& Stage(int stage);

    std::map<std::string, std::array<std::string, 2>> assetKeys_;
    const MasterRecord* formationRecord_ = nullptr;
    std::array<std::vector<std::shared_ptr<AssetLoadRequest>>, kStageCount> stageRequests_;
};

}  // namespace game

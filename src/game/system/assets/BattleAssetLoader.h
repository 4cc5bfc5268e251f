#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class Object;
}

namespace game {

class AssetLoadRequest;
class AssetRecord;
class ConditionRecord;

// Loads the effect asset of a condition record for the battle: Load finds the condition (by condition id,
// the first in table order) and its effect asset record (the condition's int 23, or the given asset id),
// then loads the fixed asset name from the asset record's group through the asset loader's queue; IsLoaded
// tells when that load has finished and GetAsset hands the loaded object out. A condition or asset record
// that is not there is one warning and nothing loads. Main thread only.
class BattleAssetLoader {
public:
    // The name every condition effect group holds its effect under.
    static constexpr const char* kAssetName = "condition_effect";
    static constexpr std::int32_t kAssetFromCondition = -1;

    BattleAssetLoader();
    ~BattleAssetLoader();
    BattleAssetLoader(const BattleAssetLoader&) = delete;
    BattleAssetLoader& operator=(const BattleAssetLoader&) = delete;

    // Starts the load; answers whether a load was started. An explicit asset id without a record is a
    // DataNotFoundException naming it.
    bool Load(std::int32_t conditionId, std::int32_t assetId = kAssetFromCondition);
    // A load was started and has finished.
    bool IsLoaded() const;
    bool IsStarted() const { return request_ != nullptr; }
    // The loaded effect, or null.
    eng::Object* GetAsset() const;

    const ConditionRecord* GetConditionRecord() const { return conditionRecord_; }
    const AssetRecord* GetAssetRecord() const { return assetRecord_; }
    const std::string& GetAssetName() const { return assetName_; }

private:
    const ConditionRecord* conditionRecord_ = nullptr;
    const AssetRecord* assetRecord_ = nullptr;
    std::shared_ptr<AssetLoadRequest> request_;
    std::string assetName_;
};

}  // namespace game

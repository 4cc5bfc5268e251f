/*
 * Turns a condition id into one queued prefab load. Load resolves the condition record, then the
 * asset record that supplies the group, and starts a request for the fixed name. GetAsset later
 * takes the group and name from that request, so it needs a Load that got as far as starting one.
 */
#include "game/system/assets/BattleAssetLoader.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/core/log/Log.h"
#include "game/data/master/AssetRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterData.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

namespace {

constexpr const char* kNoConditionWarning = "BattleAssetLoader: no condition record has the condition id {}";
constexpr const char* kNoEffectAssetWarning =
    "BattleAssetLoader: condition record {} names no effect asset ({})";

// Scans the table because the condition id is a field apart from the record's own id. Null means
// either no table or no match.
const ConditionRecord* FindCondition(const MasterData& data, std::int32_t conditionId) {
    const RecordDictionary<ConditionRecord>* conditions = data.GetAll<ConditionRecord>();
    if (conditions == nullptr)
        return nullptr;
    for (const ConditionRecord& record : *conditions)
        if (record.GetConditionId() == conditionId)
            return &record;
    return nullptr;
}

}  // namespace

BattleAssetLoader::BattleAssetLoader() : assetName_(kAssetName) {}

BattleAssetLoader::~BattleAssetLoader() = default;

bool BattleAssetLoader::Load(std::int32_t conditionId, std::int32_t assetId) {
    const MasterData& data = *MasterData::Instance();
    conditionRecord_ = FindCondition(data, conditionId);
    if (conditionRecord_ == nullptr) {
        Log::Instance().WriteWarning(LogLevel::General, fmt::format(kNoConditionWarning, conditionId));
        return false;
    }
    // If the condition's int 23 is 40, Load(7) uses asset record 40, while Load(7, 12) uses record
    // 12 and never reads int 23.
    if (assetId == kAssetFromCondition) {
        const std::int32_t effectId = conditionRecord_->GetInt23();
        assetRecord_ = data.Get<AssetRecord>(effectId);
        if (assetRecord_ == nullptr) {
            Log::Instance().WriteWarning(
                LogLevel::General, fmt::format(kNoEffectAssetWarning, conditionRecord_->GetId(), effectId));
            return false;
        }
    } else {
        assetRecord_ = &MasterData::GetRequired<AssetRecord>(assetId);
    }
    request_ = std::make_shared<AssetLoadRequest>();
    request_->Start<eng::GameObject>(assetRecord_->GetAssetGroup(), assetName_, false);
    AssetLoader::Instance()->EnqueueInit(request_);
    return true;
}

bool BattleAssetLoader::IsLoaded() const {
    return request_ != nullptr && request_->IsFinished();
}

eng::Object* BattleAssetLoader::GetAsset() const {
    // Finished does not mean found: a request for a name the registry lacks also finishes, so the
    // registry is asked before the loader is.
    if (!IsLoaded() || !AssetLoader::HasInstance() ||
        !ObjectRegistry::Instance().Contains(request_->group, request_->name))
        return nullptr;
    return AssetLoader::Instance()->GetByName<eng::GameObject>(request_->group, request_->name);
}

}  // namespace game

/*
 * Fills an asset reference from an asset record looked up by id, copying its group and three of
 * its numbers.
 */
#include "game/system/assets/AssetReference.h"

#include "game/data/master/AssetRecord.h"
#include "game/data/master/MasterData.h"
#include "game/system/assets/AssetRecordHandle.h"

namespace game {

const std::string AssetReference::kDefaultName = AssetRecordHandle::kAssetName;

void AssetReference::SetFromRecord(std::int32_t id) {
    const AssetRecord* record = MasterData::Instance()->Get<AssetRecord>(id);
    // An id the table lacks leaves the earlier values untouched.
    if (record == nullptr)
        return;
    group_ = record->GetAssetGroup();
    valueA_ = record->GetInt01();
    valueB_ = record->GetInt03();
    valueC_ = record->GetInt05();
}

}  // namespace game

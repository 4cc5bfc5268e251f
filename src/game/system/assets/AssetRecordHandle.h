#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/TextAsset.h"

namespace game {

class AssetLoadRequest;
class AssetRecord;

// Battle code's handle on one asset named by an AssetRecord id (table 14): the record's group and the one
// fixed asset name every handle uses. Use it in this order: Load, then once per frame Poll followed by
// IsLoadDone until it answers true, then GetLoadedAsset. Only Poll advances the load. The handle never
// unloads its asset. Main thread only.
class AssetRecordHandle {
public:
    // The name every handle (and every AssetReference) asks for within a record's group: the registry
    // table lists each table-14 group's asset under it.
    static constexpr const char* kAssetName = "main";
    // The type the asset is loaded and fetched as. Text assets are the one type the asset loader loads so
    // far.
    using AssetType = eng::TextAsset;

    AssetRecordHandle();
    ~AssetRecordHandle();
    AssetRecordHandle(const AssetRecordHandle&) = delete;
    AssetRecordHandle& operator=(const AssetRecordHandle&) = delete;

    // The record of the latest Load; null before the first and after a Load of an id the table lacks.
    const AssetRecord* GetRecord() const { return record_; }
    void SetRecord(const AssetRecord* record) { record_ = record; }
    const std::string& GetName() const { return name_; }

    // Starts loading the record's asset. An id the table lacks only forgets the record: the request and the
    // done flag stay as they were.
    void Load(std::int32_t id);
    // True when there is no request or the request has finished (which also latches the done flag).
    bool IsLoadDone();
    // Polls the request once; nothing without one.
    void Poll();
    // The loaded asset; null while loading or without a record. A finished load that left nothing to fetch
    // writes one error line naming the group.
    AssetType* GetLoadedAsset();

private:
    void LatchDone();

    const AssetRecord* record_ = nullptr;
    std::unique_ptr<AssetLoadRequest> request_;
    std::string name_;
    bool done_ = false;
};

}  // namespace game

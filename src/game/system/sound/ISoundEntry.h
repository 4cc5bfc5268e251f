#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/native/sound/VornTypes.h"
#include "game/system/sound/SoundKind.h"

namespace game {

class AssetRequestBatch;

// Where a sound entry's bank is: no request yet, being loaded, held, or released into the cache.
enum class SoundEntryState : std::int32_t {
    New = 0,
    Loading = 1,
    Loaded = 2,
    Cached = 3,
};

// What the playbacks and the sound manager see of a sound entry.
class ISoundEntry {
public:
    virtual ~ISoundEntry() = default;

    virtual SoundKind Kind() const = 0;
    virtual std::int32_t Id() const = 0;
    virtual const std::string& Group() const = 0;
    virtual const std::string& Name() const = 0;
    virtual bool IsResident() const = 0;
    virtual const std::shared_ptr<AssetRequestBatch>& Request() const = 0;
    virtual eng::TextAsset* Asset() const = 0;
    virtual SoundEntryState State() const = 0;
    virtual eng::vorn::VornHandle BankHandle() const = 0;
    virtual void* MemoryBlock() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsLoading() const = 0;
    virtual const std::string& Key() const = 0;
    virtual void SetRequest(std::shared_ptr<AssetRequestBatch> request) = 0;
    virtual void OnAssetLoaded(eng::TextAsset* loaded) = 0;
    virtual void CreateBank() = 0;
    virtual void AddHandle(std::int32_t handle) = 0;
    virtual void RemoveHandle(std::int32_t handle) = 0;
    virtual void ForEachHandle(const std::function<bool(std::int32_t)>& predicate) const = 0;
    virtual int HandleCount() const = 0;
};

}  // namespace game

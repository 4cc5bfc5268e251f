#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/system/sound/ISoundEntry.h"
#include "game/system/sound/SoundSourceRecord.h"

namespace game {

// One playable sound (kind and id) and the life of its bank: the request that loads the bank asset, the
// asset, the copy of its bytes the engine reads and the engine's bank. Entries are made on first use and kept
// as entries in use; one that nobody plays any more gives up its engine bank and waits, still holding its
// asset, in a cache of released entries (at most 16, the oldest evicted first). Main thread only; the tables
// are process-wide and cleared with the engine.
class SoundEntry final : public ISoundEntry {
public:
    static constexpr std::size_t kCacheSize = 16;

    // The kind's enumerator name followed by the id ("Music69").
    static std::string MakeKey(SoundKind kind, std::int32_t id);
    // The entry in use, else the cached one (taken back in state Loaded), else a new one from the master data
    // (DataNotFoundException when it has no record). Never null.
    static std::shared_ptr<SoundEntry> Find(SoundKind kind, std::int32_t id);
    static std::shared_ptr<SoundEntry> FindSe(std::int32_t id) { return Find(SoundKind::Effect, id); }
    static std::shared_ptr<SoundEntry> FindMusic(std::int32_t id) { return Find(SoundKind::Music, id); }
    // Moves an entry in use into the cache, evicting the oldest cached entry when the cache is full.
    static void Release(const std::string& key);
    // evict: the entry leaves both tables and gives its asset back. Otherwise an entry in use gives up its
    // engine bank and moves to the cache; a cached one gives its asset back and leaves the cache.
    static void Unload(const std::string& key, bool evict);
    // Gives back the asset of every cached key (and of an entry in use under such a key) and empties the
    // cache.
    static void UnloadAllCached();
    // In the table's order; stops at the first false.
    static void ForEachActive(const std::function<bool(SoundEntry&)>& predicate);
    // False when no entry in use has the key, else the predicate's answer.
    static bool With(const std::string& key, const std::function<bool(SoundEntry&)>& predicate);

    // Lookups for tests and debug read-outs; null when the table has no such key.
    static std::shared_ptr<SoundEntry> FindActive(const std::string& key);
    static std::shared_ptr<SoundEntry> FindCached(const std::string& key);
    // Cached keys, oldest first.
    static const std::vector<std::string>& CacheOrder();
    static std::size_t ActiveCount();

    explicit SoundEntry(SoundSourceRecord source);

    SoundKind Kind() const override { return record.kind; }
    std::int32_t Id() const override { return record.id; }
    const std::string& Group() const override { return record.group; }
    const std::string& Name() const override { return record.name; }
    bool IsResident() const override { return record.resident; }
    const std::shared_ptr<AssetRequestBatch>& Request() const override { return request; }
    eng::TextAsset* Asset() const override { return asset.get(); }
    SoundEntryState State() const override { return state; }
    eng::vorn::VornHandle BankHandle() const override { return bankHandle; }
    void* MemoryBlock() const override { return memoryBlock; }
    bool IsLoaded() const override { return state == SoundEntryState::Loaded; }
    bool IsLoading() const override { return state == SoundEntryState::Loading; }
    const std::string& Key() const override { return key; }

    // Taken only in state New (then Loading); ignored otherwise, so the first request wins.
    void SetRequest(std::shared_ptr<AssetRequestBatch> loadRequest) override;
    // Keeps the asset, state Loaded, and releases the request.
    void OnAssetLoaded(eng::TextAsset* loaded) override;
    // Copies the asset's bytes and creates the engine's bank, each once; SoundBankError while the engine is
    // not running (or when the asset is gone before its bytes were copied).
    void CreateBank() override;
    // Destroys the engine's bank and frees the bytes; SoundBankError while the engine is not running.
    void DestroyBank();
    // DestroyBank, then gives the asset back to the asset loader; the state stays.
    void UnloadBank();
    void AddHandle(std::int32_t handle) override;
    // Removes the first equal handle.
    void RemoveHandle(std::int32_t handle) override;
    void ForEachHandle(const std::function<bool(std::int32_t)>& predicate) const override;
    int HandleCount() const override { return static_cast<int>(handles.size()); }

    SoundSourceRecord record;
    std::shared_ptr<AssetRequestBatch> request;
    eng::Ref<eng::TextAsset> asset;
    eng::vorn::VornHandle bankHandle = 0;
    void* memoryBlock = nullptr;
    SoundEntryState state = SoundEntryState::New;
    std::string key;
    std::vector<std::int32_t> handles;

private:
    std::string BankText(const char* lead) const;
};

}  // namespace game

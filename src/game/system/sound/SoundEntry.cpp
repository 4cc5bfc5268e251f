/*
 * Keeps every sound entry in one of two process-wide tables, in use or cached, and moves entries
 * between them. Find makes an entry or takes a cached one back, SetRequest and OnAssetLoaded carry
 * it from New through Loading to Loaded, and CreateBank builds the engine's bank from a private
 * copy of the asset's bytes. Release and Unload go the other way: an entry nobody needs loses its
 * bank, keeps its asset while cached, and gives that back on eviction. The native calls need a
 * running engine, so creating or destroying a bank throws without one.
 */
#include "game/system/sound/SoundEntry.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/native/sound/NativeMemory.h"
#include "engine/native/sound/Vorn.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/sound/AssetRequestBatch.h"
#include "game/system/sound/SoundBankError.h"
#include "game/system/sound/SoundEngine.h"

namespace game {

namespace {

// A key sits in at most one of the two maps. cacheOrder repeats the keys of cachedEntries, oldest
// first, so a change to one has to be matched in the other.
struct EntryTables {
    std::map<std::string, std::shared_ptr<SoundEntry>> activeEntries;
    std::map<std::string, std::shared_ptr<SoundEntry>> cachedEntries;
    std::vector<std::string> cacheOrder;
};

// The tables are made on first use; the registered reset empties all three together, so that the
// order never names entries that are gone.
EntryTables& Tables() {
    static EntryTables tables;
    ENG_REGISTER_STATIC_RESET([] {
        tables.activeEntries.clear();
        tables.cachedEntries.clear();
        tables.cacheOrder.clear();
    });
    return tables;
}

void EraseKey(std::vector<std::string>& keys, const std::string& key) {
    auto it = std::find(keys.begin(), keys.end(), key);
    if (it != keys.end())
        keys.erase(it);
}

}  // namespace

std::string SoundEntry::MakeKey(SoundKind kind, std::int32_t id) {
    return SoundKindName(kind) + std::to_string(id);
}

std::shared_ptr<SoundEntry> SoundEntry::Find(SoundKind kind, std::int32_t id) {
    EntryTables& t = Tables();
    const std::string key = MakeKey(kind, id);
    if (auto it = t.activeEntries.find(key); it != t.activeEntries.end())
        return it->second;
    // Unload destroyed the bank before caching the entry but left the asset, so Loaded is the
    // right state: the next CreateBank copies the bytes afresh without another load.
    if (auto it = t.cachedEntries.find(key); it != t.cachedEntries.end()) {
        std::shared_ptr<SoundEntry> entry = it->second;
        t.cachedEntries.erase(it);
        EraseKey(t.cacheOrder, key);
        entry->state = SoundEntryState::Loaded;
        t.activeEntries[key] = entry;
        return entry;
    }
    // The record is looked up before the table is touched, so an id without master data throws and
    // leaves no half-made entry behind.
    auto entry = std::make_shared<SoundEntry>(SoundSourceRecord(kind, id));
    t.activeEntries[key] = entry;
    return entry;
}

void SoundEntry::Release(const std::string& key) {
    EntryTables& t = Tables();
    if (t.cachedEntries.contains(key)) {
        eng::Debug::LogWarning("SoundEntry: " + key + " is released already");
        return;
    }
    auto it = t.activeEntries.find(key);
    if (it == t.activeEntries.end()) {
        eng::Debug::LogWarning("SoundEntry: cannot release " + key + ", no such entry is in use");
        return;
    }
    // With 16 keys cached, the 17th release first evicts the front of the order. The key is copied
    // because erasing it from the vector would destroy the string that a reference names.
    if (t.cachedEntries.size() >= kCacheSize) {
        // Off the order first, so that a bank error while evicting leaves the tables in step.
        const std::string oldest = t.cacheOrder.front();
        t.cacheOrder.erase(t.cacheOrder.begin());
        Unload(oldest, true);
    }
    // Looked up again: the eviction may have changed the table.
    it = t.activeEntries.find(key);
    std::shared_ptr<SoundEntry> entry = it->second;
    t.activeEntries.erase(it);
    entry->state = SoundEntryState::Cached;
    t.cachedEntries[key] = entry;
    t.cacheOrder.push_back(key);
}

void SoundEntry::Unload(const std::string& key, bool evict) {
    EntryTables& t = Tables();
    // The eviction path leaves cacheOrder alone: the caller must have taken the key off it, as
    // Release does.
    if (evict) {
        std::shared_ptr<SoundEntry> found;
        if (auto it = t.activeEntries.find(key); it != t.activeEntries.end()) {
            found = it->second;
            t.activeEntries.erase(it);
        }
        if (auto it = t.cachedEntries.find(key); it != t.cachedEntries.end()) {
            found = it->second;
            t.cachedEntries.erase(it);
        }
        if (found)
            found->UnloadBank();
        else
            eng::Debug::LogWarning("SoundEntry: cannot evict " + key + ": it is in neither table");
        return;
    }
    if (auto it = t.activeEntries.find(key); it != t.activeEntries.end()) {
        // The bank goes first. If destroying it throws because the engine is down, the entry is
        // still in the active table and can be unloaded later.
        it->second->DestroyBank();
        Release(key);
        return;
    }
    if (auto it = t.cachedEntries.find(key); it != t.cachedEntries.end()) {
        std::shared_ptr<SoundEntry> entry = it->second;
        t.cachedEntries.erase(it);
        EraseKey(t.cacheOrder, key);
        entry->UnloadBank();
        return;
    }
    eng::Debug::LogWarning("SoundEntry: cannot unload " + key + ": it is in neither table");
}

void SoundEntry::UnloadAllCached() {
    EntryTables& t = Tables();
    // A copy of the order, so the loop does not depend on the list staying unchanged while banks
    // are unloaded. The cached map is cleared only after the loop.
    const std::vector<std::string> keys = t.cacheOrder;
    for (const std::string& key : keys) {
        if (auto it = t.activeEntries.find(key); it != t.activeEntries.end()) {
            std::shared_ptr<SoundEntry> entry = it->second;
            entry->UnloadBank();
            t.activeEntries.erase(key);
        }
        if (auto it = t.cachedEntries.find(key); it != t.cachedEntries.end())
            it->second->UnloadBank();
    }
    t.cachedEntries.clear();
    t.cacheOrder.clear();
}

// Walks the live table, so the predicate must not remove the entry it is given. Callers that want
// to unload entries collect the keys first and act afterwards.
void SoundEntry::ForEachActive(const std::function<bool(SoundEntry&)>& predicate) {
    for (const auto& [key, entry] : Tables().activeEntries)
        if (!predicate(*entry))
            return;
}

bool SoundEntry::With(const std::string& key, const std::function<bool(SoundEntry&)>& predicate) {
    EntryTables& t = Tables();
    auto it = t.activeEntries.find(key);
    return it != t.activeEntries.end() && predicate(*it->second);
}

std::shared_ptr<SoundEntry> SoundEntry::FindActive(const std::string& key) {
    EntryTables& t = Tables();
    auto it = t.activeEntries.find(key);
    return it == t.activeEntries.end() ? nullptr : it->second;
}

std::shared_ptr<SoundEntry> SoundEntry::FindCached(const std::string& key) {
    EntryTables& t = Tables();
    auto it = t.cachedEntries.find(key);
    return it == t.cachedEntries.end() ? nullptr : it->second;
}

const std::vector<std::string>& SoundEntry::CacheOrder() {
    return Tables().cacheOrder;
}

std::size_t SoundEntry::ActiveCount() {
    return Tables().activeEntries.size();
}

// The key is computed from the member record, not from the moved-from argument. This relies on
// record being declared before key in the class.
SoundEntry::SoundEntry(SoundSourceRecord source)
    : record(std::move(source)), key(MakeKey(record.kind, record.id)) {}

void SoundEntry::SetRequest(std::shared_ptr<AssetRequestBatch> loadRequest) {
    if (state != SoundEntryState::New)
        return;
    request = std::move(loadRequest);
    state = SoundEntryState::Loading;
}

void SoundEntry::OnAssetLoaded(eng::TextAsset* loaded) {
    asset = loaded;
    state = SoundEntryState::Loaded;
    if (request)
        request->Release();
    request = nullptr;
}

std::string SoundEntry::BankText(const char* lead) const {
    return fmt::format("{} {} / {} of {}", lead, record.group, record.name, key);
}

// Both steps are skipped when already done, so playbacks sharing an entry can each call this and
// get the same bank.
void SoundEntry::CreateBank() {
    if (!SoundEngine::IsActive())
        throw SoundBankError(BankText("the sound engine is not running: cannot create the bank"));
    if (memoryBlock == nullptr) {
        const eng::TextAsset* bytesOf = asset.get();
        if (bytesOf == nullptr)
            throw SoundBankError(BankText("the bank asset is gone: cannot create the bank"));
        const std::vector<std::uint8_t>& bytes = bytesOf->bytes();
        memoryBlock = eng::NativeMemory::Alloc(bytes.size());
        // An empty vector may have a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (!bytes.empty())
            std::memcpy(memoryBlock, bytes.data(), bytes.size());
    }
    if (bankHandle == 0)
        eng::vorn::vornCreateBank(&bankHandle, memoryBlock);
}

void SoundEntry::DestroyBank() {
    if (!SoundEngine::IsActive())
        throw SoundBankError(BankText("the sound engine is not running: cannot destroy the bank"));
    // The engine's bank reads from memoryBlock, so the bank has to be destroyed before the block
    // is freed. Clearing both fields makes a second call harmless and lets CreateBank start over.
    if (bankHandle != 0) {
        eng::vorn::vornBankDestroy(bankHandle, 0);
        bankHandle = 0;
    }
    if (memoryBlock != nullptr) {
        eng::NativeMemory::Free(memoryBlock);
        memoryBlock = nullptr;
    }
}

void SoundEntry::UnloadBank() {
    // First, because it can throw: the asset then stays loaded and referenced. The loader may be
    // gone already during shutdown, in which case only the entry's own reference is dropped.
    DestroyBank();
    if (AssetLoader::HasInstance())
        AssetLoader::Instance()->UnloadByName(record.group, record.name);
    asset = nullptr;
}

// Equal handles are not merged. HandleCount counts each, and the entry is unused only when it
// reaches zero.
void SoundEntry::AddHandle(std::int32_t handle) {
    handles.push_back(handle);
}

void SoundEntry::RemoveHandle(std::int32_t handle) {
    auto it = std::find(handles.begin(), handles.end(), handle);
    if (it != handles.end())
        handles.erase(it);
}

void SoundEntry::ForEachHandle(const std::function<bool(std::int32_t)>& predicate) const {
    // Iterates over a copy because the predicate may stop a playback and so lead to RemoveHandle
    // on this list. A handle removed during the walk is still passed on.
    const std::vector<std::int32_t> snapshot = handles;
    for (std::int32_t handle : snapshot)
        if (!predicate(handle))
            return;
}

}  // namespace game

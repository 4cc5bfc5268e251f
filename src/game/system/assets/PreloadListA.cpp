/*
 * Works out each entry's state anew on every call, by resolving its group and name to an address
 * and asking the loader about that address. IsLoaded answers false for loading and failed entries
 * alike, so a waiting caller also needs FailedEntry to know when to stop.
 */
#include "game/system/assets/PreloadListA.h"

#include "engine/core/Engine.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

namespace {
enum class EntryState { Loaded, Loading, Failed };

EntryState StateOf(const PreloadListA::Entry& entry) {
    if (!AssetLoader::HasInstance())
        return EntryState::Failed;
    std::string address;
    try {
        address = ObjectRegistry::Instance().GetAddress(entry.group, entry.name);
    } catch (const FileNotFoundException&) {
        return EntryState::Failed;
    }
    const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
    if (loader->IsLoaded(address))
        return EntryState::Loaded;
    // An address with no load under way counts as failed, so the loads must have started before
    // these checks mean anything.
    return loader->IsLoading(address) ? EntryState::Loading : EntryState::Failed;
}
}  // namespace

PreloadListA& PreloadListA::Instance() {
    return eng::Engine::Current().Service<PreloadListA>();
}

bool PreloadListA::IsLoaded() const {
    for (const auto& [value, entry] : entries_)
        if (StateOf(entry) != EntryState::Loaded)
            return false;
    return true;
}

std::string PreloadListA::FailedEntry() const {
    // The map runs in ascending group value: with 1 still loading and 2 and 5 failed, entry 2 is
    // named.
    for (const auto& [value, entry] : entries_)
        if (StateOf(entry) == EntryState::Failed)
            return entry.group + "/" + entry.name;
    return {};
}

}  // namespace game

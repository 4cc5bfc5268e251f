#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/LoadStep.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

// An owner's poll-driven request for one asset, named by registry group and name: start it, poll it once
// per frame (or let the asset loader poll it through EnqueueInit) and read the asset from the loader once it
// is finished. The request never holds the asset: its owner reads it back by group and name and releases it
// with AssetLoader::UnloadByName. Main thread only.
class AssetLoadRequest : public LoadStep {
public:
    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kLoading = 1;
    static constexpr std::int32_t kFinished = 2;

    using LoadedCallback = std::function<void(const std::string& group, const std::string& name)>;

    // Asks the asset loader to load the pair as T. Loading when the registry knew the name, finished at once
    // when it did not; answers which. A group the registry does not hold finishes the request at once too,
    // with one log line naming the group: its address could never be loaded, so a wait on it would never
    // end.
    template <class T>
    bool Start(std::string assetGroup, std::string assetName, bool isOptional) {
        group = std::move(assetGroup);
        name = std::move(assetName);
        optional = isOptional;
        if (!ObjectRegistry::Instance().HasGroup(group)) {
            ReportUnknownGroup();
            state = kFinished;
            return false;
        }
        const bool started = AssetLoader::Instance()->TryLoadByName<T>(group, name, optional);
        state = started ? kLoading : kFinished;
        return started;
    }

    bool IsFinished() const override { return state == kFinished; }

    // While loading: finishes the request once its asset is loaded (calling onLoaded; that poll still
    // answers false) or once its load ended without an asset. Answers true when finished. A registry miss
    // answers true with the state left loading when missing assets are tolerated, else it throws.
    bool Poll() override;
    void Abandon() override { state = kFinished; }

    // Drops the callback: the request still finishes when its asset arrives, without calling back. The
    // asset is neither unloaded nor released.
    void Dispose() { onLoaded = nullptr; }

    // Back to idle; no load is started or stopped.
    void Reset() { state = kIdle; }

    LoadedCallback onLoaded;
    std::string group;
    std::string name;
    bool optional = false;
    std::int32_t state = kIdle;

private:
    void ReportUnknownGroup() const;
};

}  // namespace game

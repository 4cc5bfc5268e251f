#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/system/assets/AssetLoader.h"

namespace game {

// An owner's poll-driven request for one asset, named by registry group and name: start it, poll it once
// per frame (or let the asset loader poll it through EnqueueInit) and read the asset from the loader once it
// is finished. Main thread only.
class AssetLoadRequest {
public:
    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kLoading = 1;
    static constexpr std::int32_t kFinished = 2;

    using LoadedCallback = std::function<void(const std::string& group, const std::string& name)>;

    // Asks the asset loader to load the pair as T. Loading when the registry knew the name, finished at once
    // when it did not; answers which.
    template <class T>
    bool Start(std::string assetGroup, std::string assetName, bool tolerate) {
        group = std::move(assetGroup);
        name = std::move(assetName);
        tolerateMissing = tolerate;
        const bool started = AssetLoader::Instance()->TryLoadByName<T>(group, name, tolerateMissing);
        state = started ? kLoading : kFinished;
        return started;
    }

    bool IsFinished() const { return state == kFinished; }

    // While loading: finishes the request once its asset is loaded (calling onLoaded; that poll still
    // answers false) or once its load ended without an asset. Answers true when finished. A registry miss
    // answers true with the state left loading when missing assets are tolerated, else it throws.
    bool Poll();

    // Back to idle; no load is started or stopped.
    void Reset() { state = kIdle; }

    LoadedCallback onLoaded;
    std::string group;
    std::string name;
    bool tolerateMissing = false;
    std::int32_t state = kIdle;
};

}  // namespace game

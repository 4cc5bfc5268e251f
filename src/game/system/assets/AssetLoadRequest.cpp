/*
 * Advances a started request by asking the loader about its address on each poll. The address is
 * looked up again every time, and the state moves to finished whether the asset arrived or the
 * load ended without it.
 */
#include "game/system/assets/AssetLoadRequest.h"

#include <fmt/format.h>

#include "game/core/log/Log.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

void AssetLoadRequest::ReportUnknownGroup() const {
    Log::Instance().Write(
        LogLevel::General,
        fmt::format("AssetLoadRequest: the registry has no group '{}' (asked for '{}')", group, name));
}

bool AssetLoadRequest::Poll() {
    // An idle request answers false and a finished one true, without touching the loader.
    if (state != kLoading)
        return state == kFinished;
    try {
        const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
        const std::string address = ObjectRegistry::Instance().GetAddress(group, name);
        if (loader->IsLoaded(address)) {
            // The callback runs while the state is still loading; a Reset or Start made inside it
            // on this request is overwritten by the next line.
            if (onLoaded)
                onLoaded(group, name);
            state = kFinished;
            return false;
        }
        // A load that failed leaves the address neither loaded nor loading; waiting on would never end.
        if (!loader->IsLoading(address))
            state = kFinished;
        return false;
    } catch (const FileNotFoundException&) {
        if (optional)
            return true;
        throw;
    }
}

}  // namespace game

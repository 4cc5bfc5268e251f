#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/system/assets/AssetLoadRequest.h"

namespace game {

// Makes a load request of a request class and starts it for a group and a name: the preloaders make their
// start-up requests with it and then poll them until every one is finished. Main thread only.
class AssetRequestFactory {
public:
    AssetRequestFactory() = delete;

    // A new request (idle until started), started for the pair as TAsset; a name the registry lacks is
    // reported by the loader and finishes the request at once.
    template <class TAsset, class TRequest = AssetLoadRequest>
    static std::shared_ptr<TRequest> Create(std::string group, std::string name) {
        auto request = std::make_shared<TRequest>();
        request->template Start<TAsset>(std::move(group), std::move(name), false);
        return request;
    }
};

}  // namespace game

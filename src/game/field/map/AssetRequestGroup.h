#pragma once

#include <memory>
#include <vector>

#include "game/system/assets/AssetLoadRequest.h"

namespace game {

// Asset load requests started together and released together: the assets of one map. Done when every
// request finished (or after the release, when there is none left to wait for).
class AssetRequestGroup {
public:
    AssetRequestGroup();

    // Keeps the request and has the asset loader poll it.
    void AddRequest(std::shared_ptr<AssetLoadRequest> request);
    bool IsAllDone() const;
    // Unloads what each request brought, in order, and drops the list.
    void Release();

    std::size_t Count() const { return requests_ != nullptr ? requests_->size() : 0; }

    // The same three operations over any request list (the map JSON loader keeps one of its own).
    static void AddTo(std::vector<std::shared_ptr<AssetLoadRequest>>* list,
                      std::shared_ptr<AssetLoadRequest> request);
    static bool AllDone(const std::vector<std::shared_ptr<AssetLoadRequest>>* list);
    static void ReleaseAll(std::vector<std::shared_ptr<AssetLoadRequest>>& list);

private:
    std::unique_ptr<std::vector<std::shared_ptr<AssetLoadRequest>>> requests_;
};

}  // namespace game

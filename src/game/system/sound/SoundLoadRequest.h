#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {

class AssetLoadRequest;

// Asset names by asset group, groups in the order they were met.
using AssetNameGroups = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The load of one or more bank assets: one asset load request per name, each queued on the asset loader,
// which polls it until it is finished. Main thread only.
class SoundLoadRequest {
public:
    // Starts one text-asset load per name (a name the registry does not list finishes at once, after the
    // loader's warning) and queues each on the asset loader.
    void Fill(const AssetNameGroups& names);
    // True once every load has finished (at once for a request without loads).
    bool IsDone();
    // Drops every load; the request counts as finished afterwards.
    void Release();

    std::vector<std::shared_ptr<AssetLoadRequest>> tasks;
    bool finished = false;
};

}  // namespace game

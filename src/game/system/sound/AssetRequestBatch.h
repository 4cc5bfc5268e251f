#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/IPreparable.h"

namespace game {

class AssetLoadRequest;

// Asset names by asset group, groups in the order they were met.
using AssetNameGroups = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The load of one or more bank assets taken as one: one asset load request per name, each queued on the
// asset loader, which polls it until it is finished. Used once: filled, polled until done, released. Main
// thread only. As a preparable: its loads start when it is filled, it is ready when done.
class AssetRequestBatch : public IPreparable {
public:
    // For every group in order and every name in order, starts a text-asset load (a name the registry does
    // not list finishes at once, after the loader's warning) and queues it on the asset loader.
    void AddRequests(const AssetNameGroups& names);
    // True once every load has finished (at once for a batch without loads).
    bool IsDone();
    // Drops every load; the batch counts as done afterwards.
    void Release() override;
    void Prepare() override {}
    bool IsReady() override { return IsDone(); }

    std::vector<std::shared_ptr<AssetLoadRequest>> requests;
    bool done = false;
};

}  // namespace game

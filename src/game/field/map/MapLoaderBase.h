#pragma once

#include <memory>
#include <vector>

#include "game/system/assets/LoadStep.h"

namespace game {

// The base of the map's loaders: child load steps queued on the asset loader as they are added, polled by
// the loader's own update too (so a loader works whether or not the asset loader runs), abandoned when the
// loader is disposed.
class MapLoaderBase {
public:
    virtual ~MapLoaderBase() = default;

    // Appends the step and queues its polling on the asset loader (when there is one).
    void AddChild(std::shared_ptr<LoadStep> child);
    // Polls every child that has not finished.
    virtual void UpdateChildren();
    // Abandons every child and forgets them.
    virtual void Dispose();
    std::size_t ChildCount() const { return children_.size(); }

protected:
    std::vector<std::shared_ptr<LoadStep>> children_;
};

}  // namespace game

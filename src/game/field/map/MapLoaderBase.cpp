/*
 * Keeps the child load steps in the order they were added and drives them by polling, with
 * finished steps staying in the list until disposal.
 */
#include "game/field/map/MapLoaderBase.h"

#include "game/system/assets/AssetLoader.h"

namespace game {

void MapLoaderBase::AddChild(std::shared_ptr<LoadStep> child) {
    if (child == nullptr)
        return;
    children_.push_back(child);
    if (AssetLoader::HasInstance())
        AssetLoader::Instance()->EnqueueInit(std::move(child));
}

void MapLoaderBase::UpdateChildren() {
    // A callback may add children: walk by index over what is there now.
    const std::size_t count = children_.size();
    for (std::size_t i = 0; i < count && i < children_.size(); ++i) {
        // The copied pointer keeps the step alive while it polls, even if its callback disposes
        // this loader and empties the list.
        const std::shared_ptr<LoadStep> child = children_[i];
        if (child != nullptr && !child->IsFinished())
            child->Poll();
    }
}

void MapLoaderBase::Dispose() {
    for (const std::shared_ptr<LoadStep>& child : children_)
        if (child != nullptr && !child->IsFinished())
            child->Abandon();
    children_.clear();
}

}  // namespace game

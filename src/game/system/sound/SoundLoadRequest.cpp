/*
 * Turns asset names into queued text-asset loads and answers whether they have all finished.
 */
#include "game/system/sound/SoundLoadRequest.h"

#include "engine/assets/TextAsset.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"

namespace game {

void SoundLoadRequest::Fill(const AssetNameGroups& names) {
    for (const auto& [group, assetNames] : names)
        for (const std::string& name : assetNames) {
            auto task = std::make_shared<AssetLoadRequest>();
            task->Start<eng::TextAsset>(group, name, false);
            AssetLoader::Instance()->EnqueueInit(task);
            tasks.push_back(std::move(task));
        }
}

// The answer latches: once true, the tasks are not polled again and Fill does not reset it, so
// fill a request before first asking.
bool SoundLoadRequest::IsDone() {
    if (finished)
        return true;
    for (const auto& task : tasks)
        if (!task->IsFinished())
            return false;
    finished = true;
    return true;
}

void SoundLoadRequest::Release() {
    tasks.clear();
    finished = true;
}

}  // namespace game

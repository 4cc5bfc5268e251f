/*
 * Passes one remembered group name to the asset loader: loading replaces that name, and later
 * queries and the unload act on whichever name was stored last.
 */
#include "game/system/sound/AssetGroupHandle.h"

#include "game/system/assets/AssetLoader.h"

namespace game {

void AssetGroupHandle::Load(const std::string& group) {
    groupName_ = group;
    AssetLoader::Instance()->LoadGroup(group);
    loaded_ = false;
}

bool AssetGroupHandle::IsLoaded() {
    const bool loaded = AssetLoader::Instance()->IsGroupLoaded(groupName_);
    if (loaded)
        loaded_ = true;
    return loaded;
}

void AssetGroupHandle::Unload() {
    AssetLoader::Instance()->UnloadGroupExcept(groupName_, nullptr);
}

}  // namespace game

#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/system/assets/AssetHandle.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/tasks/ActionTaskWithArgs.h"
#include "game/system/tasks/ITask.h"

namespace game {

// Loads one prefab of the field, instantiates it once and throws the copy away, so that the engine has set
// the prefab up before the map needs it. BuildTasks gives the four steps as one task; the owner calls Poll
// once per frame for every entry and Release when it lets the entries go. The tasks call back into the
// entry, which must outlive them. Main thread only.
class PrefabWarmupEntry {
public:
    static constexpr const char* kHolderName = "PrefabWarmupHolder";

    PrefabWarmupEntry(eng::Transform* parentTransform, std::any ownerTag);

    // A sequential runner of CreateHolder, StartLoad (group key, the group's prefab name from
    // MapPrefabNames), IsLoaded and Finish, wrapped as one task.
    TaskPtr BuildTasks(const std::string& groupKey);

    // An empty holder object under the parent at local (0, 0, 0).
    bool CreateHolder();
    // args: group key and asset name, both texts (InvalidCastException otherwise). Starts the request.
    bool StartLoad(ActionTaskWithArgs::Args& args);
    bool IsLoaded() const { return request != nullptr && request->state == AssetLoadRequest::kFinished; }
    // Keeps a handle over the loaded prefab.
    void OnLoaded(const std::string& group, const std::string& name);
    // Instantiates one copy of the prefab and destroys it at once, or writes one error line without a
    // loaded prefab; then lets the request and the handle go.
    bool Finish();
    void Poll();
    void Release();

    eng::Ref<eng::Transform> parent;
    std::shared_ptr<AssetHandle> handle;
    std::unique_ptr<AssetLoadRequest> request;
    std::any tag;
    eng::Ref<eng::GameObject> holder;

private:
    void DropRequest();
    void ReleaseHandle();
};

}  // namespace game

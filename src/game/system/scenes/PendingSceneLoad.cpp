/*
 * Follows one scene from load request to filled entry. Begin creates the entry and the operation,
 * the wait routine checks IsLoaded at each step and finishes the operation, and Finish then fills
 * the entry. The wait does not end by itself when the scene turns out to be unavailable;
 * IsUnavailable is the separate question for that.
 */
#include "game/system/scenes/PendingSceneLoad.h"

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

std::shared_ptr<SteppedJob> PendingSceneLoad::Begin(const std::string& group, const std::string& name) {
    if (operation_ != nullptr)
        operation_->Finish();
    entry_ = std::make_shared<SceneEntry>();
    entry_->group = group;
    entry_->name = name;
    AssetLoader::Instance()->TryLoadByName<eng::SceneInstance>(group, name, false);
    operation_ = std::make_shared<SteppedJob>();
    // The load must be owned by a shared_ptr: otherwise weak_from_this gives an empty pointer and
    // the routine ends the operation without waiting.
    operation_->Start(WaitRoutine(weak_from_this(), operation_.get()).Share());
    return operation_;
}

void PendingSceneLoad::Cancel() {
    if (operation_ != nullptr)
        operation_->Finish();
    operation_ = nullptr;
    entry_ = nullptr;
}

bool PendingSceneLoad::IsLoaded() const {
    if (entry_ == nullptr)
        return false;
    // A name the registry does not know never loads; its load request already said so.
    try {
        return AssetLoader::Instance()->IsLoadedByName(entry_->group, entry_->name);
    } catch (const FileNotFoundException&) {
        return false;
    }
}

bool PendingSceneLoad::IsUnavailable() const {
    if (entry_ == nullptr)
        return false;
    const AssetLoader& loader = *AssetLoader::Instance();
    std::string address;
    try {
        address = ObjectRegistry::Instance().GetAddress(entry_->group, entry_->name);
    } catch (const FileNotFoundException&) {
        return true;
    }
    // A group the registry does not have gives the empty address, which is never loaded nor loading.
    return !loader.IsLoaded(address) && !loader.IsLoading(address);
}

// Reads the entry unchecked, so it must come after Begin and not after Cancel.
std::shared_ptr<SceneEntry> PendingSceneLoad::Finish() {
    const std::shared_ptr<eng::SceneInstance> instance =
        AssetLoader::Instance()->GetSceneOf(entry_->group, entry_->name);
    // Without a valid scene the entry is answered without its loaded flag being set, so that flag
    // tells the caller the outcome.
    if (instance == nullptr || !instance->scene.IsValid())
        return entry_;
    entry_->scene = instance->scene;
    entry_->loaded = true;
    for (eng::GameObject* go : entry_->scene.GetRootGameObjects()) {
        go->SetActive(true);
        if (SceneRoot* root = go->GetComponent<SceneRoot>())
            entry_->root = root;
    }
    return entry_;
}

eng::Routine PendingSceneLoad::WaitRoutine(std::weak_ptr<PendingSceneLoad> self, SteppedJob* operation) {
    while (true) {
        bool loaded = false;
        // The locked pointer lives only for this if statement, so a suspended routine does not
        // keep the load alive.
        if (auto load = self.lock())
            loaded = load->IsLoaded();
        else
            break;
        if (loaded)
            break;
        co_yield nullptr;
    }
    operation->Finish();
    co_yield nullptr;
}

}  // namespace game

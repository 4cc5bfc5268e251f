/*
 * Loads the asset screen's prefab, then takes each request through a wait for its asset to the
 * screen's Open. Open stores the completion and the request; a loaded asset goes on at once, any
 * other raises the busy flag until its callback arrives. Both paths meet in OpenWith, and Tick
 * later notices that the screen has closed and runs the completion. LoadRoutine or Attach must
 * have provided a screen before a request gets that far.
 */
#include "game/ui/hosts/AssetScreenHost.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/core/log/Log.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/NamedPrefab.h"

namespace game {

// The raw interface pointer is only handed out while the reference to its object tests true, so a
// destroyed screen reads as null.
IAssetScreen* AssetScreenHost::screen() const {
    return screenObject_ ? screen_ : nullptr;
}

IAssetScreen* AssetScreenHost::Attach(eng::GameObject* made) {
    auto* found = made != nullptr ? made->GetComponent<IAssetScreen>() : nullptr;
    screenObject_ = found != nullptr ? made : nullptr;
    screen_ = found;
    return found;
}

eng::Routine AssetScreenHost::LoadRoutine() {
    if (NameMapTable::Instance().GetName<eng::GameObject>(kPrefabGroup, kPrefabKey).empty()) {
        Log::Instance().Write(LogLevel::General,
                              fmt::format("{}: the name table names no asset screen for {}/{}; none is shown",
                                          TypeName(), kPrefabGroup, kPrefabKey));
        co_return;
    }
    // Shared with the loading routine, which reports success through it; Load runs only when it
    // was set.
    auto loaded = std::make_shared<bool>(false);
    co_yield LoadNamedPrefabOverFrames(TypeName(), kPrefabGroup, kPrefabKey, loaded);
    if (*loaded)
        Load();
}

void AssetScreenHost::Load() {
    eng::GameObject* made =
        CopyNamedPrefab(kPrefabGroup, kPrefabKey, parent ? parent->gameObject() : gameObject());
    IAssetScreen* loaded = Attach(made);
    if (loaded == nullptr) {
        eng::Debug::LogError(
            fmt::format("{}: the prefab {}/{} holds no asset screen", TypeName(), kPrefabGroup, kPrefabKey));
        // A copy without the screen component is of no use and would otherwise stay in the scene.
        if (made != nullptr)
            eng::Object::Destroy(made);
        return;
    }
    loaded->Initialize();
}

void AssetScreenHost::Open(AssetScreenRequest request, std::function<void()> completion) {
    if (!request.asset)
        throw eng::NullReferenceException("AssetScreenHost: the request names no asset");
    completion_ = std::move(completion);
    request_ = std::move(request);
    IScreenAssetSource& asset = *request_.asset;
    if (asset.IsLoaded()) {
        OpenLoaded(asset.GetGroup(), asset.GetName());
        return;
    }
    // Raised before the callback is registered: if the callback ran at once, raising it afterwards
    // would leave the host busy for good.
    busy_ = true;
    eng::Ref<AssetScreenHost> self = this;
    asset.SetLoadedCallback([self](const std::string& group, const std::string& name) {
        if (self)
            self->OpenLoaded(group, name);
    });
}

void AssetScreenHost::OpenLoaded(const std::string& group, const std::string& name) {
    eng::Object* asset =
        AssetLoader::HasInstance() ? AssetLoader::Instance()->GetByName<eng::Object>(group, name) : nullptr;
    OpenWith(asset, request_);
}

void AssetScreenHost::OpenWith(eng::Object* asset, const AssetScreenRequest& request) {
    busy_ = false;
    // OpenLoaded passes request_ itself, which needs no copy onto itself.
    if (&request != &request_)
        request_ = request;
    if (screen() == nullptr)
        throw eng::NullReferenceException("AssetScreenHost: no asset screen is loaded");
    screen_->Open(asset, request_);
}

void AssetScreenHost::Tick() {
    if (busy_)
        return;
    if (screen() != nullptr)
        screen_->Tick();
    if (!completion_ || IsOpen())
        return;
    // Moved out and cleared before the call, so a completion that opens the next request can store
    // a new completion without it being wiped.
    std::function<void()> done = std::move(completion_);
    completion_ = nullptr;
    done();
}

bool AssetScreenHost::IsOpen() const {
    return screen() != nullptr && screen_->IsShown();
}

}  // namespace game

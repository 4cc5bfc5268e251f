/*
 * Warms a prefab up in four steps driven by a task runner: make a holder, start the load, wait,
 * then instantiate and destroy one copy. Only IsLoaded may answer false, and it turns true through
 * the request that Poll keeps moving. OnLoaded passes the prefab from the request to Finish by way
 * of the handle. An entry serves one warm-up, because the request is created in the constructor
 * and dropped by Finish or Release.
 */
#include "game/field/map/PrefabWarmupEntry.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Instantiate.h"
#include "game/core/log/Log.h"
#include "game/field/map/MapPrefabNames.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

namespace {

const std::string& TextArgument(const std::any& value, const char* role) {
    // The pointer form of any_cast gives null on a mismatch, so the error can name the argument.
    // The type must be std::string exactly; a character pointer is refused.
    const auto* text = std::any_cast<std::string>(&value);
    if (text == nullptr)
        throw eng::InvalidCastException(std::string("PrefabWarmupEntry::StartLoad: the ") + role +
                                        " is not a text");
    return *text;
}

}  // namespace

PrefabWarmupEntry::PrefabWarmupEntry(eng::Transform* parentTransform, std::any ownerTag)
    : parent(parentTransform), request(std::make_unique<AssetLoadRequest>()), tag(std::move(ownerTag)) {}

TaskPtr PrefabWarmupEntry::BuildTasks(const std::string& groupKey) {
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    runner->Add(ActionTask::Create([this] { return CreateHolder(); }));
    // The group key and prefab name are fixed here, when the tasks are built, not when the load
    // starts.
    runner->Add(std::make_shared<ActionTaskWithArgs>(
        [this](ActionTaskWithArgs::Args& args) { return StartLoad(args); },
        ActionTaskWithArgs::Args{groupKey, MapPrefabNames::Get(groupKey)}));
    runner->Add(ActionTask::Create([this] { return IsLoaded(); }));
    runner->Add(ActionTask::Create([this] { return Finish(); }));
    return RunnerTask::Create(std::move(runner));
}

bool PrefabWarmupEntry::CreateHolder() {
    eng::GameObject* object = eng::GameObject::Create(kHolderName);
    object->transform()->SetParent(parent.get(), false);
    object->transform()->set_localPosition(eng::Vector3(0.0f, 0.0f, 0.0f));
    // Kept as the parent for the copy; neither Finish nor Release destroys the holder.
    holder = object;
    return true;
}

bool PrefabWarmupEntry::StartLoad(ActionTaskWithArgs::Args& args) {
    if (args.size() < 2)
        throw eng::ArgumentException(
            "PrefabWarmupEntry::StartLoad: a group key and an asset name are needed");
    const std::string& key = TextArgument(args[0], "group key");
    const std::string& name = TextArgument(args[1], "asset name");
    // Set before Start, so that a load completing within that call still reaches OnLoaded.
    request->onLoaded = [this](const std::string& group, const std::string& assetName) {
        OnLoaded(group, assetName);
    };
    request->Start<eng::GameObject>(key, name, false);
    return true;
}

void PrefabWarmupEntry::OnLoaded(const std::string& group, const std::string& name) {
    eng::GameObject* prefab = AssetLoader::Instance()->GetByName<eng::GameObject>(group, name);
    handle = std::make_shared<AssetHandle>(prefab, group, name);
}

bool PrefabWarmupEntry::Finish() {
    // Without a call to OnLoaded the handle is still null, and a failed lookup can leave it
    // without an asset; both end in the log line.
    if (handle != nullptr && handle->asset() != nullptr) {
        auto* prefab = dynamic_cast<eng::GameObject*>(handle->asset());
        if (prefab == nullptr)
            throw eng::InvalidCastException("PrefabWarmupEntry::Finish: the loaded asset '" + handle->name() +
                                            "' is not a game object");
        eng::GameObject* copy = eng::Instantiate(prefab, holder ? holder->transform() : nullptr);
        // Destroyed at once rather than at the end of the frame, so the copy is gone before the
        // handle on its prefab is released. If the cast above throws, request and handle stay
        // until Release.
        eng::Object::DestroyImmediate(copy);
    } else {
        Log::Instance().Write(LogLevel::General, "PrefabWarmupEntry: no prefab was loaded to warm up");
    }
    DropRequest();
    ReleaseHandle();
    return true;
}

// May go on being called after Finish, when the request is gone.
void PrefabWarmupEntry::Poll() {
    if (request != nullptr)
        request->Poll();
}

void PrefabWarmupEntry::Release() {
    parent = nullptr;
    ReleaseHandle();
    DropRequest();
}

void PrefabWarmupEntry::DropRequest() {
    if (request == nullptr)
        return;
    // The callback captures this entry, so it is cut before the request is let go.
    request->onLoaded = nullptr;
    request.reset();
}

void PrefabWarmupEntry::ReleaseHandle() {
    if (handle == nullptr)
        return;
    // The handle is shared, so resetting the pointer alone would drop just this reference; Release
    // gives the asset up explicitly.
    handle->Release();
    handle.reset();
}

}  // namespace game

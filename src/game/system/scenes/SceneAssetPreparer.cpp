/*
 * Loads three asset groups and then places a copy of a prefab under the first target, all as steps
 * on task runners. Start queues a sequence that requests the groups, waits for each and calls
 * PrepareInstance, which queues a second sequence for one InstanceLoader. Update drives the work
 * by stepping the runner and then polling the loaders' requests. A step answers whether it is
 * done, so a waiting step answers false until its condition holds.
 */
#include "game/system/scenes/SceneAssetPreparer.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Errors.h"
#include "engine/core/Instantiate.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/input/UiFader.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

namespace {

const std::map<std::string, std::string>& PreparerAssetNames() {
    static const std::map<std::string, std::string> names{
        {SceneAssetPreparer::kInstanceKey, "prepared_root"}};
    return names;
}

}  // namespace

// An unknown key throws rather than giving an empty name, so an asset key needs its row in the
// table before a step uses it.
std::string SceneAssetPreparer::LookUp(const std::string& key) {
    const auto it = PreparerAssetNames().find(key);
    if (it == PreparerAssetNames().end())
        throw eng::KeyNotFoundException(fmt::format("SceneAssetPreparer: no asset for the key '{}'", key));
    return it->second;
}

SceneAssetPreparer::InstanceLoader::InstanceLoader(eng::Ref<eng::GameObject> target)
    : target_(std::move(target)) {}

bool SceneAssetPreparer::InstanceLoader::SetUp() {
    // Without a target no holder is made, and Instantiate then passes a null parent.
    if (target_) {
        eng::GameObject* holder = eng::GameObject::Create(kHolderName);
        holder->transform()->SetParent(target_->transform(), false);
        holder->transform()->set_localPosition(eng::Vector3{0.0f, 0.0f, 0.0f});
        holder_ = eng::Ref<eng::GameObject>(holder);
    }
    // LoadAsset uses the request unchecked, so this step has to come before it.
    request_ = std::make_shared<AssetLoadRequest>();
    started_ = false;
    return true;
}

bool SceneAssetPreparer::InstanceLoader::LoadAsset(const std::string& key) {
    // The step is repeated while the load runs, so the flag lets only the first call start the
    // request. LoadAsset does not advance the request itself; Poll does that.
    if (!started_) {
        started_ = true;
        request_->Start<eng::GameObject>(kInstanceGroup, LookUp(key), false);
    }
    return request_->IsFinished();
}

bool SceneAssetPreparer::InstanceLoader::Instantiate() {
    const eng::GameObject* prefab =
        AssetLoader::HasInstance()
            ? AssetLoader::Instance()->GetByName<eng::GameObject>(request_->group, request_->name)
            : nullptr;
    // A missing prefab or asset loader leaves instance_ unset, yet the step still answers true and
    // the sequence goes on.
    if (prefab != nullptr) {
        eng::GameObject* made = eng::Instantiate(prefab, holder_ ? holder_->transform() : nullptr);
        // The prepared object is the copy's first child; a prefab without children prepares nothing.
        eng::Transform* first =
            made->transform()->childCount() > 0 ? made->transform()->GetChild(0) : nullptr;
        instance_ = eng::Ref<eng::GameObject>(first != nullptr ? first->gameObject() : nullptr);
    }
    return true;
}

// Reached with or without an instance, so complete_ says that the steps ended, not that an object
// was prepared.
bool SceneAssetPreparer::InstanceLoader::Complete() {
    complete_ = true;
    return true;
}

void SceneAssetPreparer::InstanceLoader::Poll() {
    if (request_ != nullptr && request_->state == AssetLoadRequest::kLoading)
        request_->Poll();
}

void SceneAssetPreparer::InstanceLoader::Dispose() {
    if (request_ != nullptr)
        request_->Dispose();
    request_ = nullptr;
    target_ = {};
    holder_ = {};
    instance_ = {};
}

void SceneAssetPreparer::Start() {
    runner_ = std::make_shared<TaskRunner>(TaskRunner::kQueued);
    if (UiFader::HasInstance())
        UiFader::Instance()->CrossFade(kFadeSeconds);
    instanceLoaders_.clear();
    // The steps capture this reference and test it first, so a step whose component is gone
    // answers false without touching it.
    const eng::Ref<SceneAssetPreparer> self(this);
    auto steps = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    // The order matters: the groups are requested before they are waited for, and PrepareInstance
    // runs only once all three are loaded.
    steps->Add(ActionTask::Create([self] { return self && self->LoadGroups(); }));
    steps->Add(ActionTask::Create([self] { return self && self->IsGroup1Loaded(); }));
    steps->Add(ActionTask::Create([self] { return self && self->IsGroup2Loaded(); }));
    steps->Add(ActionTask::Create([self] { return self && self->IsGroup3Loaded(); }));
    steps->Add(ActionTask::Create([self] { return self && self->PrepareInstance(); }));
    runner_->Enqueue(RunnerTask::Create(steps));
}

// Only issues the requests and answers true at once; the next three steps do the waiting.
bool SceneAssetPreparer::LoadGroups() {
    AssetLoader& loader = *AssetLoader::Instance();
    loader.LoadGroup(kGroup1);
    loader.LoadGroup(kGroup2);
    loader.LoadGroup(kGroup3);
    return true;
}

bool SceneAssetPreparer::IsGroup1Loaded() const {
    return AssetLoader::Instance()->IsGroupLoaded(kGroup1);
}

bool SceneAssetPreparer::IsGroup2Loaded() const {
    return AssetLoader::Instance()->IsGroupLoaded(kGroup2);
}

bool SceneAssetPreparer::IsGroup3Loaded() const {
    return AssetLoader::Instance()->IsGroupLoaded(kGroup3);
}

bool SceneAssetPreparer::PrepareInstance() {
    if (targets.empty())
        throw eng::IndexOutOfRangeException("SceneAssetPreparer::PrepareInstance: there is no target 0");
    auto loader = std::make_shared<InstanceLoader>(targets.front());
    auto steps = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    steps->Add(ActionTask::Create([loader] { return loader->SetUp(); }));
    steps->Add(ActionTask::Create([loader] { return loader->LoadAsset(kInstanceKey); }));
    steps->Add(ActionTask::Create([loader] { return loader->Instantiate(); }));
    steps->Add(ActionTask::Create([loader] { return loader->Complete(); }));
    // The new sequence goes to the outer runner, so this step is done at once while the loader's
    // own steps are still to run.
    runner_->Enqueue(RunnerTask::Create(steps));
    // Listed so that Update can poll its request. The move comes last because the step functions
    // above each needed their own copy of the pointer.
    instanceLoaders_.push_back(std::move(loader));
    return true;
}

// Needs Start to have run, as the runner is used unchecked. Each preparation adds another loader;
// earlier ones stay listed until Start or OnDestroy clears them.
void SceneAssetPreparer::RequeuePreparation() {
    const eng::Ref<SceneAssetPreparer> self(this);
    runner_->Enqueue(ActionTask::Create([self] { return self && self->PrepareInstance(); }));
}

void SceneAssetPreparer::Update() {
    if (runner_ == nullptr)
        return;
    // Runs before the loop because a step may call PrepareInstance, which appends to
    // instanceLoaders_ and would invalidate an iteration in progress.
    runner_->Update();
    for (const std::shared_ptr<InstanceLoader>& loader : instanceLoaders_)
        loader->Poll();
}

void SceneAssetPreparer::OnDestroy() {
    targets.clear();
    // The runner goes before the loaders, whose Dispose nulls the request that LoadAsset and
    // Instantiate dereference.
    if (runner_ != nullptr)
        runner_->Dispose();
    runner_ = nullptr;
    for (const std::shared_ptr<InstanceLoader>& loader : instanceLoaders_)
        loader->Dispose();
    instanceLoaders_.clear();
}

}  // namespace game

/*
 * Keeps a list of scene loads in progress and passes their jobs to a runner that loaders share
 * through a named object. AddLoad fills the list, and a load routine polls it through AreAllLoaded
 * and calls OnLoadsComplete once nothing is outstanding. The derived loader then takes the results
 * with CollectCompleted and empties the list with ClearPending, in that order.
 */
#include "game/system/scenes/SceneLoaderBase.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"

namespace game {

SceneLoaderBase::SceneLoaderBase()
    : pending_(std::make_unique<std::vector<std::shared_ptr<PendingSceneLoad>>>()) {
    // The lookup by name is what makes loaders share one runner: the first one creates the object,
    // and later ones find it as long as it exists.
    if (eng::GameObject* go = eng::GameObject::Find(SteppedJobRunner::kObjectName))
        runner_ = go->GetComponent<SteppedJobRunner>();
    if (!runner_) {
        eng::GameObject* go = eng::GameObject::Create(SteppedJobRunner::kObjectName);
        runner_ = go->AddComponent<SteppedJobRunner>();
        eng::Object::DontDestroyOnLoad(go);
    }
}

SteppedJobRunner& SceneLoaderBase::Runner() const {
    if (!runner_)
        throw eng::InvalidOperationException("The scene loaders' job runner has been destroyed");
    return *runner_;
}

void SceneLoaderBase::AddLoad(const std::string& group, const std::string& name) {
    auto load = std::make_shared<PendingSceneLoad>();
    AddOperation(load->Begin(group, name));
    if (pending_ == nullptr)
        pending_ = std::make_unique<std::vector<std::shared_ptr<PendingSceneLoad>>>();
    pending_->push_back(std::move(load));
}

bool SceneLoaderBase::AreAllLoaded() const {
    if (pending_ == nullptr)
        return true;
    for (const auto& load : *pending_)
        if (!load->IsLoaded())
            return false;
    return true;
}

std::vector<std::string> SceneLoaderBase::UnavailableScenes() const {
    std::vector<std::string> names;
    if (pending_ == nullptr)
        return names;
    for (const auto& load : *pending_)
        if (load->IsUnavailable())
            names.push_back(load->GetEntry()->group + "/" + load->GetEntry()->name);
    return names;
}

std::vector<std::string> SceneLoaderBase::CollectCompleted(std::vector<std::shared_ptr<SceneEntry>>& list) {
    std::vector<std::string> names;
    if (pending_ == nullptr)
        return names;
    // The loads stay in the list after they are finished here. A caller has to follow up with
    // ClearPending, or the next collection would go over the same loads again.
    for (const auto& load : *pending_) {
        std::shared_ptr<SceneEntry> entry = load->Finish();
        names.push_back(entry->name);
        list.push_back(std::move(entry));
    }
    return names;
}

void SceneLoaderBase::ClearPending() {
    if (pending_ == nullptr)
        return;
    for (const auto& load : *pending_)
        load->Cancel();
    pending_->clear();
}

void SceneLoaderBase::AddOperation(std::shared_ptr<SteppedJob> operation) {
    Runner().Add(std::move(operation));
}

bool SceneLoaderBase::IsOperationRunning(const eng::IEnumerator* routine) const {
    return Runner().ContainsRoutine(routine);
}

void SceneLoaderBase::RemoveOperations(const eng::IEnumerator* routine) {
    Runner().RemoveByRoutine(routine);
}

eng::EnumeratorPtr SceneLoaderBase::CreateLoadRoutine(SteppedJob* operation) {
    // weak_from_this gives an empty pointer for a loader that no shared pointer owns. The routine
    // would then finish its job on the first advance without ever calling OnLoadsComplete.
    return LoadRoutine(weak_from_this(), operation).Share();
}

eng::EnumeratorPtr SceneLoaderBase::StartLoadRoutine() {
    auto operation = std::make_shared<SteppedJob>();
    eng::EnumeratorPtr routine = CreateLoadRoutine(operation.get());
    operation->Start(routine);
    AddOperation(std::move(operation));
    return routine;
}

eng::Routine SceneLoaderBase::LoadRoutine(std::weak_ptr<SceneLoaderBase> self, SteppedJob* operation) {
    while (true) {
        bool complete = false;
        // The strong reference lives only inside this if statement and is released before the
        // yield, so a waiting routine does not keep its loader alive between advances.
        if (auto loader = self.lock()) {
            complete = loader->AreAllLoaded();
            if (complete)
                loader->OnLoadsComplete();
        } else {
            // The loader is gone: nothing is left to wait for. Running out does not end a job, finishing
            // does.
            break;
        }
        // Yielding before the check on complete keeps the job unfinished for one more advance
        // after OnLoadsComplete. With an empty list, the first advance makes the call and the
        // second finishes the job.
        co_yield nullptr;
        if (complete)
            break;
    }
    operation->Finish();
}

}  // namespace game

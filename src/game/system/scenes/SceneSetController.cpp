/*
 * Loads a mode's sub-scenes from key lists, keeps them by name and shows or hides them as states
 * change. StartPreload queues the scenes of one key list, and once IsPreloading answers false
 * RunPreload turns the finished loads into entries and enters their roots. ApplyStateScenes
 * afterwards only changes which of the loaded scenes are visible. entries_ and activeList_ share
 * the same entry objects, so a root cleared through one is cleared for both.
 */
#include "game/system/scenes/SceneSetController.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/system/assets/AssetLoader.h"

namespace game {

// The fallback for a controller without states: it refuses each state number, so a mode that has
// states must override it.
void SceneSetController::ChangeState(int state) {
    throw eng::KeyNotFoundException(eng::detail::DemangledName(typeid(*this)) + " has no state " +
                                    std::to_string(state));
}

// Splits at each colon and keeps empty parts: "a:b" gives a and b, "a:" gives a and an empty
// string, and "a" gives one part. The result has at least one element, even for an empty key.
std::vector<std::string> SceneSetController::ParseKey(const std::string& key) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = key.find(':', start);
        parts.push_back(key.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    return parts;
}

void SceneSetController::StartPreload(int index) {
    keyListIndex_ = index;
    const KeyList* keys = GetKeyList(index);
    if (keys == nullptr)
        throw eng::NullReferenceException(eng::detail::DemangledName(typeid(*this)) + " has no key list " +
                                          std::to_string(index));
    // The list is copied, so currentKeys_ does not depend on what GetKeyList points to later.
    // RunPreload moves on from this copy by recording it in previousKeys_.
    currentKeys_ = *keys;
    StartLoads(*currentKeys_);
}

void SceneSetController::RefreshKeys() {
    const KeyList* keys = GetKeyList(keyListIndex_);
    if (keys != nullptr)
        currentKeys_ = *keys;
    else
        currentKeys_.reset();
}

void SceneSetController::StartLoads(const KeyList& keys) {
    for (const std::string& key : keys) {
        const std::vector<std::string> parts = ParseKey(key);
        // Two parts are the minimum; parts after the second are ignored, so "a:b:c" loads name b
        // from group a.
        if (parts.size() < 2)
            throw eng::ArgumentException("Scene key '" + key + "' is not of the form group:name");
        AddLoad(parts[0], parts[1]);
    }
    preloadRoutine_ = StartLoadRoutine();
}

bool SceneSetController::IsPreloading() const {
    return preloadRoutine_ != nullptr && IsOperationRunning(preloadRoutine_.get());
}

void SceneSetController::RunPreload() {
    std::vector<EntryPtr> loaded;
    CollectCompleted(loaded);
    previousKeys_ = currentKeys_;
    for (const EntryPtr& entry : loaded) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&entry](const auto& pair) { return pair.first == entry->name; });
        // A scene loaded again under a known name replaces its entry in place, which keeps one
        // entry per name and the original order.
        if (it != entries_.end())
            it->second = entry;
        else
            entries_.emplace_back(entry->name, entry);
        SceneRoot* root = entry->root.get();
        // Bind comes before OnSceneEnter, so a root has been given its scene name and the main
        // root by the time it is entered. The main root passed here can be null.
        if (auto* base = dynamic_cast<SceneRootBase*>(root))
            base->Bind(entry->name, GetRootObject());
        if (root != nullptr)
            root->OnSceneEnter();
        activeList_.push_back(entry);
    }
    loaded.clear();
    currentKeys_.reset();
    ClearPending();
    preloadRoutine_ = nullptr;
}

SceneRootBase* SceneSetController::VisibilityRoot(const SceneEntry& entry) {
    SceneRoot* root = entry.root.get();
    if (root == nullptr)
        return nullptr;
    auto* base = dynamic_cast<SceneRootBase*>(root);
    if (base == nullptr)
        throw eng::InvalidCastException("The root of scene '" + entry.name + "' (" + root->TypeName() +
                                        ") is not a SceneRootBase");
    return base;
}

void SceneSetController::ApplyStateScenes(const std::vector<std::string>& names) {
    const std::vector<EntryPtr> shown = std::move(activeList_);
    activeList_.clear();
    for (const EntryPtr& entry : shown) {
        // Entries are compared, not names. With A and B active and B and C requested, A is hidden,
        // B stays and the new active list is B, C. An older entry whose name now belongs to a
        // reloaded scene no longer matches and is hidden too.
        const bool stays = std::any_of(names.begin(), names.end(),
                                       [&](const std::string& name) { return FindEntry(name) == entry; });
        if (!stays)
            if (SceneRootBase* root = VisibilityRoot(*entry))
                root->SetVisible(false);
    }
    for (const std::string& name : names) {
        EntryPtr entry = FindEntry(name);
        // A requested name that has not been loaded is skipped without an error; it does not start
        // a load.
        if (entry == nullptr)
            continue;
        activeList_.push_back(entry);
        if (SceneRootBase* root = VisibilityRoot(*entry))
            root->SetVisible(true);
    }
}

std::vector<SceneRootBase*> SceneSetController::GetRoots(const std::vector<std::string>& names) const {
    std::vector<SceneRootBase*> roots;
    for (const std::string& name : names) {
        EntryPtr entry = FindEntry(name);
        if (entry == nullptr)
            continue;
        if (auto* base = dynamic_cast<SceneRootBase*>(entry->root.get()))
            roots.push_back(base);
    }
    return roots;
}

SceneRoot* SceneSetController::GetRootObject() const {
    if (mainEntry_ == nullptr)
        return nullptr;
    SceneRoot* root = mainEntry_->root.get();
    return root != nullptr && root->IsMainRoot() ? root : nullptr;
}

eng::Scene SceneSetController::FindSceneByName(const std::string& name) {
    return eng::SceneManager::GetSceneByName(name);
}

void SceneSetController::UnloadEntry(SceneEntry& entry) {
    if (entry.scene.isLoaded())
        for (eng::GameObject* go : entry.scene.GetRootGameObjects())
            go->SetActive(false);
    if (SceneRoot* root = entry.root.get())
        root->OnSceneLeave();
    AssetLoader::Instance()->UnloadScene(ObjectRegistry::Instance().GetAddress(entry.group, entry.name));
    // The entry itself stays in whatever list holds it. Clearing the root stops other holders of
    // the shared entry from reaching a component whose scene is being unloaded.
    entry.root = nullptr;
}

void SceneSetController::UnloadEntryList(std::vector<EntryPtr>& list) {
    for (const EntryPtr& entry : list)
        UnloadEntry(*entry);
    list.clear();
}

SceneSetController::EntryPtr SceneSetController::FindEntry(const std::string& name) const {
    for (const auto& [key, entry] : entries_)
        if (key == name)
            return entry;
    return nullptr;
}

void SceneSetController::RemoveEntry(const std::string& name) {
    // This only forgets the entry. The scene is not unloaded, its root is not told, and
    // activeList_ keeps its own reference.
    std::erase_if(entries_, [&name](const auto& pair) { return pair.first == name; });
}

void SceneSetController::Dispose() {
    activeList_.clear();
    currentKeys_.reset();
    previousKeys_.reset();
    preloadRoutine_ = nullptr;
    for (const auto& [name, entry] : entries_)
        UnloadEntry(*entry);
    entries_.clear();
    // The main scene is told that it is being left but is not unloaded here, unlike the sub-scenes
    // above. SceneRegistry::CompleteLoad decides that afterwards, because the next mode may be
    // using the very same scene. With the entries emptied and mainEntry_ null, a second Dispose
    // finds nothing left to leave or unload.
    if (mainEntry_ != nullptr) {
        if (SceneRoot* root = mainEntry_->root.get())
            root->OnSceneLeave();
        mainEntry_->root = nullptr;
    }
    mainEntry_ = nullptr;
}

}  // namespace game

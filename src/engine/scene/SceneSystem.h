#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"

namespace eng {

class GameObject;

// The engine's scene bookkeeping (SceneManager is its static face).
class SceneSystem {
public:
    struct Data {
        int handle = 0;
        std::string name;
        std::string address;
        int buildIndex = -1;
        bool loaded = false;
        bool activated = false;  // objects may receive life-cycle calls
        bool unloading = false;
        std::vector<GameObject*> roots;
    };

    SceneSystem();

    Data* Find(int handle);
    const Data* Find(int handle) const;
    // The scene new root objects go into: the one being built, or the active scene.
    int TargetSceneForNewObject() const;
    int activeHandle() const { return active_; }
    int keepHandle() const { return keep_; }
    void set_active(int handle) { active_ = handle; }
    // Loaded scenes in load order, the keep scene last.
    std::vector<Data*> LoadedScenes();
    // Every scene, loaded or being built or unloaded, the keep scene included.
    std::vector<Data*> AllScenes();
    Data& Create(const std::string& address);
    void Remove(int handle);

    void AddRoot(int handle, GameObject* go);
    void RemoveRoot(int handle, GameObject* go);
    // Puts `go` and everything below it into the scene `handle` (roots lists are the caller's business).
    void SetSceneOfTree(GameObject* go, int handle);
    // Builds a registered scene now and activates it (the first scene at boot, and load completions).
    Scene BuildNow(const std::string& address, LoadSceneMode mode);
    void UnloadNow(int handle);

    std::map<std::string, SceneCatalog::Builder>& catalog() { return catalog_; }

private:
    std::vector<std::unique_ptr<Data>> scenes_;
    std::map<std::string, SceneCatalog::Builder> catalog_;
    int nextHandle_ = 1;
    int active_ = 0;
    int keep_ = 0;
    int building_ = 0;
};

}  // namespace eng

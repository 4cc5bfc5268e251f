#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace eng {

class GameObject;

// A value handle on a loaded (or loading) scene, as the engine hands it out. A default handle is invalid.
struct Scene {
    int handle = 0;

    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    std::string path() const;
    int buildIndex() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    friend bool operator==(const Scene& a, const Scene& b) { return a.handle == b.handle; }
};

enum class LoadSceneMode { Single, Additive };

// Scenes are built by code: a builder registered under an address creates the scene's root objects.
class SceneCatalog {
public:
    using Builder = std::function<void(Scene)>;
    static void Register(const std::string& address, Builder builder);
    static bool Contains(const std::string& address);
};

class SceneLoadOperation : public AsyncOperation {
public:
    Scene scene;
};

// Loading, unloading and querying scenes.
class SceneManager {
public:
    // Completes on a later frame: the scene is built, then its active objects get Awake and OnEnable. A
    // single load unloads every other scene except the one that survives loads. An unknown address gives a
    // failed operation and an error entry.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& address,
                                                              LoadSceneMode mode = LoadSceneMode::Single);
    // Completes on a later frame; every object of the scene is destroyed.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene GetSceneAt(int index);
    // The scene that survives scene loads.
    static Scene KeepScene();
};

}  // namespace eng

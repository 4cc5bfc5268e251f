#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/modes/SceneRoot.h"
#include "game/system/modes/SceneRootBase.h"
#include "game/system/modes/SceneSetRoot.h"
#include "game/system/scenes/SampleScenes.h"
#include "game/system/scenes/SceneRegistry.h"
#include "support/EngineTest.h"

namespace scene_test {

// What the scene roots were told, in order ("enter SetA", "stateExit SetB0 2", "hide SetB3", ...).
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

class RecordingMainRoot final : public game::SceneRoot {
public:
    void OnSceneEnter() override { Journal().push_back("enter " + gameObject()->name()); }
    void OnSceneLeave() override { Journal().push_back("leave " + gameObject()->name()); }
};

class RecordingSubRoot final : public game::SceneRootBase,
                               public game::SceneSetRootA,
                               public game::SceneSetRootB,
                               public game::MainSceneSetRoot {
public:
    void OnSceneEnter() override { Journal().push_back("enter " + gameObject()->name()); }
    void OnSceneLeave() override { Journal().push_back("leave " + gameObject()->name()); }
    void OnStateEnter(int state) override { Log("stateEnter", state); }
    void OnStateUpdate(int state) override { Log("stateUpdate", state); }
    void OnStateExit(int state) override { Log("stateExit", state); }
    bool IsReadyFor(int kind) const override { return ready && kind != 0; }
    bool ready = true;

private:
    void Log(const char* what, int state) {
        Journal().push_back(std::string(what) + " " + gameObject()->name() + " " + std::to_string(state));
    }
};

// Builds a scene's root in place of the recording roots when it answers true (set by a test; cleared by every
// fixture).
inline std::function<bool(const game::SampleScenes::Entry&, eng::GameObject*)>& RootMaker() {
    static std::function<bool(const game::SampleScenes::Entry&, eng::GameObject*)> maker;
    return maker;
}

// A running engine with a boot scene, the asset loader, the registry table of every scene-set scene and a
// recording root in each scene.
class SceneFixture : public EngineTest {
protected:
    SceneFixture() {
        Journal().clear();
        RootMaker() = nullptr;
        eng::SceneCatalog::Register("Boot", [](eng::Scene) { eng::GameObject::Create("BootRoot"); });
        loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        eng::Object::DontDestroyOnLoad(loader->gameObject());
        host.Boot("Boot");

        std::map<std::string, std::vector<game::SampleScenes::Entry>> groups;
        for (const game::SampleScenes::Entry& e : game::SampleScenes::RegistryEntries())
            groups[e.group].push_back(e);
        auto store = std::make_unique<game::RegistryStore>();
        for (const auto& [name, entries] : groups) {
            game::RegistryGroup& group = store->AddGroup(name);
            for (const game::SampleScenes::Entry& e : entries)
                group.Add(e.name, e.address);
        }
        for (const game::SampleScenes::Entry& e : game::SampleScenes::RegistryEntries()) {
            eng::SceneCatalog::Register(e.address, [e](eng::Scene) {
                eng::GameObject* root = eng::GameObject::Create(e.name);
                if (RootMaker() && RootMaker()(e, root))
                    return;
                if (e.mainScene)
                    root->AddComponent<RecordingMainRoot>();
                else
                    root->AddComponent<RecordingSubRoot>();
            });
        }
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        // No interface assets: the registry holds the scenes only.
        game::NameMapTable::SetInstance(std::make_unique<game::NameMapTable>());
    }

    ~SceneFixture() override { RootMaker() = nullptr; }

    game::SceneRegistry& Registry() { return game::SceneRegistry::Instance(); }

    // Loads a mode and installs it once the registry is idle.
    template <class T>
    std::shared_ptr<T> ChangeTo(std::shared_ptr<game::ParameterSet> parameters = nullptr) {
        Registry().LoadScene<T>(std::move(parameters));
        EXPECT_TRUE(host.RunUntil([&] { return Registry().IsIdle(); }, 30));
        Registry().CompleteLoad();
        return Registry().GetCurrentControllerAs<T>();
    }

    // Preloads the set's key list and builds its root tables.
    template <class T>
    void Preload(T& set, int index = 0) {
        set.StartPreload(index);
        EXPECT_TRUE(set.IsPreloading());
        EXPECT_TRUE(host.RunUntil([&] { return !set.IsPreloading(); }, 30));
        set.RunPreload();
        set.BuildRootTables();
    }

    static float LocalX(const std::shared_ptr<game::SceneEntry>& entry) {
        return entry->root->gameObject()->transform()->localPosition().x;
    }

    game::AssetLoader* loader = nullptr;
};

}  // namespace scene_test

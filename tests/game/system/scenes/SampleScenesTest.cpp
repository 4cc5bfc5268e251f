/*
 * Feeds the sample's scene table into an object registry, loads the first scene set through it and
 * checks which scenes were built, which host took over and which scene is active. Builders and the
 * registry store have to be in place before the load is requested, because the load finds its
 * scenes through them. A second test turns the developer switch off and on and compares the key
 * lists and the scene catalog on each side. The catalog, the registry and the switch are reached
 * through static calls, so what a test sets there is not confined to its own objects.
 */
#include "game/system/scenes/SampleScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/debug/DeveloperSettings.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetHost.h"
#include "support/EngineTest.h"

namespace {

using game::SampleScenes;

class SampleScenesTest : public EngineTest {};

TEST_F(SampleScenesTest, TheHostBootsIntoTheFirstSceneSetThroughTheRegistry) {
    eng::SceneCatalog::Register("Boot", [](eng::Scene) { eng::GameObject::Create("BootRoot"); });
    std::vector<std::string> built;
    // The callback notes one line per scene built, so a scene built needlessly shows up as an
    // extra element in the comparison below.
    SampleScenes::RegisterAll([&built](const SampleScenes::Entry& scene, eng::GameObject* root) {
        built.push_back(scene.name + "/" + root->name());
    });
    auto* loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
    // Keeps the loader alive through the boot and the scene change, which could otherwise take it
    // away with the scene it belongs to.
    eng::Object::DontDestroyOnLoad(loader->gameObject());
    host.Boot("Boot");

    // The flat entry list is sorted by group name first, so AddGroup runs once per group and the
    // entries then go into that one group.
    std::map<std::string, std::vector<SampleScenes::Entry>> groups;
    for (const SampleScenes::Entry& e : SampleScenes::RegistryEntries())
        groups[e.group].push_back(e);
    auto store = std::make_unique<game::RegistryStore>();
    for (const auto& [name, entries] : groups) {
        game::RegistryGroup& group = store->AddGroup(name);
        for (const SampleScenes::Entry& e : entries)
            group.Add(e.name, e.address);
    }
    // The store is moved away here, so the local pointer is null afterwards and the groups must be
    // complete by this point.
    game::ObjectRegistry::Instance().SetStore(std::move(store));

    game::SceneRegistry& registry = game::SceneRegistry::Instance();
    registry.LoadScene<SampleScenes::FirstSceneSet>();
    // The load advances frame by frame, 30 at most, and is completed only once the registry is
    // idle; the current controller read below is the result of that completion.
    ASSERT_TRUE(host.RunUntil([&] { return registry.IsIdle(); }, 30));
    registry.CompleteLoad();

    auto current = registry.GetCurrentControllerAs<SampleScenes::FirstSceneSet>();
    ASSERT_NE(current, nullptr);
    // The first set's main root is its host, the owner of the UI scene it loads.
    auto* setHost = dynamic_cast<game::SceneSetHost*>(current->GetMainEntry()->root.get());
    ASSERT_NE(setHost, nullptr);
    EXPECT_EQ(setHost->sceneNames, std::vector<std::string>{SampleScenes::FirstSceneSet::kUiSceneName});
    EXPECT_EQ(built, std::vector<std::string>{"SceneOnly/SceneOnly"}) << "only the loaded scene was built";
    EXPECT_EQ(eng::SceneManager::GetActiveScene().GetRootGameObjects().front()->name(), "SceneOnly");
}

// The main set's debug scene is listed in the registry always, but its builder is registered and its key
// loaded (with the set's first and last lists) only while the developer switch is on.
TEST_F(SampleScenesTest, TheDebugSceneIsRegisteredAndLoadedOnlyUnderTheDeveloperSwitch) {
    using game::MainSceneSetController;
    const std::string address = SampleScenes::AddressOf(MainSceneSetController::kDebugSceneName);
    // The entries are fetched when the lambda is called, which happens with the switch off, so a
    // match shows that the listing does not depend on the switch.
    const auto listed = [&] {
        const std::vector<SampleScenes::Entry> entries = SampleScenes::RegistryEntries();
        return std::any_of(entries.begin(), entries.end(), [&](const SampleScenes::Entry& e) {
            return e.address == address && e.developer && !e.mainScene;
        });
    };
    const auto hasDebugKey = [](const std::vector<std::string>& keys) {
        return std::find(keys.begin(), keys.end(), MainSceneSetController::kDebugSceneKey) != keys.end();
    };
    // One set object serves both halves of the test: its answers change with the switch, so
    // GetKeyList consults the switch on each call and not at construction.
    const MainSceneSetController set;

    game::DeveloperSettings::SetEnabled(false);
    SampleScenes::RegisterAll();
    EXPECT_FALSE(eng::SceneCatalog::Contains(address));
    // With the switch off the list equals the static data exactly; the debug key appears only in
    // what GetKeyList returns while the switch is on.
    EXPECT_EQ(*set.GetKeyList(0), MainSceneSetController::Data().keyLists[0]);
    EXPECT_TRUE(listed());

    game::DeveloperSettings::SetEnabled(true);
    EXPECT_TRUE(hasDebugKey(*set.GetKeyList(0)));
    EXPECT_TRUE(hasDebugKey(*set.GetKeyList(MainSceneSetController::kDeveloperKeyList)));
    EXPECT_FALSE(hasDebugKey(*set.GetKeyList(1))) << "the first preloaded list does not wait for it";
    SampleScenes::RegisterDeveloperScenes();
    SampleScenes::RegisterDeveloperScenes();  // a second boot in the same engine keeps the first builder
    EXPECT_TRUE(eng::SceneCatalog::Contains(address));
    // The switch is static state, so it is put back. The checks above are EXPECTs, which carry on
    // after a failure, so this line is still reached then.
    game::DeveloperSettings::SetEnabled(false);
}

}  // namespace

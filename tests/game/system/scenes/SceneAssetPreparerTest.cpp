/*
 * Follows a preparer component from its creation to its destruction. While frames run it loads its
 * groups, waits until they are in, and only then starts an instance loader, whose copy ends up
 * under the first target. Destroying the component disposes the loaders it started. The fixture
 * provides the asset loader, the prefab and the target, and each test decides through the registry
 * store whether the third group can be found, which is what lets the wait end or keeps it going.
 */
#include "game/system/scenes/SceneAssetPreparer.h"

#include <gtest/gtest.h>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/tasks/TaskRunner.h"
#include "support/EngineTest.h"

namespace {

using game::SceneAssetPreparer;

// The three groups hold master tables of the sample (group 3 is left out of the registry until a test adds
// it, so its test waits); the instance group holds the prepared prefab.
class SceneAssetPreparerTest : public EngineTest {
protected:
    SceneAssetPreparerTest() {
        loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        // Two children are made so that the test can tell which one the instance is: the first,
        // Prepared, and neither the prefab's root nor Second.
        eng::PrefabCatalog::Register("scene_prep/prepared_root", [](eng::GameObject* root) {
            root->set_name("PreparedRoot");
            eng::GameObject::Create("Prepared")->transform()->SetParent(root->transform(), false);
            eng::GameObject::Create("Second")->transform()->SetParent(root->transform(), false);
        });
        Install(false);
        target = eng::GameObject::Create("Target");
    }
    // Builds the registry as JSON text and installs it as a whole new store. A second call
    // replaces the first store, so the text repeats the common, UI and instance groups and varies
    // only in the field group.
    void Install(bool withGroup3) {
        std::string groups = R"(
            {"key": "scene_prep_common", "value": {"entries": [{"key": "item", "value": "master/item"}]}},
            {"key": "scene_prep_ui", "value": {"entries": [{"key": "enemy", "value": "master/enemy"}]}},
            {"key": "scene_prep_instances",
             "value": {"entries": [{"key": "prepared_root", "value": "scene_prep/prepared_root"}]}})";
        // The extra group starts with a comma because it follows the last object of the array; the
        // bracket that closes the array is added in the Parse call.
        if (withGroup3)
            groups +=
                R"(, {"key": "scene_prep_field", "value": {"entries": [{"key": "map", "value": "master/map"}]}})";
        game::ObjectRegistry::Instance().SetStore(
            game::RegistryTable::Parse(R"({"entries": [)" + groups + "]}"));
    }
    // The target list is filled before a frame runs, so the frame-driven preparation finds an
    // entry at index 0.
    SceneAssetPreparer* MakePreparer() {
        auto* preparer = eng::GameObject::Create("Preparer")->AddComponent<SceneAssetPreparer>();
        preparer->targets = {eng::Ref<eng::GameObject>(target)};
        return preparer;
    }

    game::AssetLoader* loader = nullptr;
    eng::GameObject* target = nullptr;
};

TEST_F(SceneAssetPreparerTest, TheGroupsLoadAndAreAwaitedBeforeTheInstanceIsPreparedUnderTargetZero) {
    // Replaces the store made by the fixture's constructor, which lacks the third group; with that
    // one the loop below would use up its 30 frames without seeing a loader.
    Install(true);
    SceneAssetPreparer* preparer = MakePreparer();
    const auto allLoaded = [&] {
        return loader->IsGroupLoaded(SceneAssetPreparer::kGroup1) &&
               loader->IsGroupLoaded(SceneAssetPreparer::kGroup2) &&
               loader->IsGroupLoaded(SceneAssetPreparer::kGroup3);
    };
    // Counts the frames after which at least one group was still outstanding. A count of 0 would
    // mean that the order check inside the loop never ran, so the test demands more than 0.
    int waitingFrames = 0;
    for (int frame = 0; frame < 30 && preparer->GetInstanceLoaders().empty(); ++frame) {
        Frames(1);
        if (!allLoaded()) {
            ++waitingFrames;
            EXPECT_TRUE(preparer->GetInstanceLoaders().empty()) << "no instance before the groups are in";
        }
    }
    EXPECT_GT(waitingFrames, 0) << "the group tests were retried while the loads ran";
    ASSERT_EQ(preparer->GetInstanceLoaders().size(), 1u);
    // Held beyond the preparer's destruction, so that the last two checks can look at the loader
    // after its disposal.
    const auto instance = preparer->GetInstanceLoaders().front();
    ASSERT_TRUE(host.RunUntil([&] { return instance->IsComplete(); }, 30));
    // The copy's first child, the copy under a holder at local zero under target 0.
    ASSERT_NE(instance->GetInstance(), nullptr);
    EXPECT_EQ(instance->GetInstance()->name(), "Prepared");
    const eng::Transform* copy = instance->GetInstance()->transform()->parent();
    ASSERT_NE(copy, nullptr);
    const eng::Transform* holder = copy->parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->gameObject()->name(), SceneAssetPreparer::kHolderName);
    EXPECT_EQ(holder->parent(), target->transform());
    EXPECT_EQ(holder->localPosition(), (eng::Vector3{0.0f, 0.0f, 0.0f}));

    // A requeue adds a loader and keeps the earlier one: the list grows from 1 to 2.
    preparer->RequeuePreparation();
    ASSERT_TRUE(host.RunUntil([&] { return preparer->GetInstanceLoaders().size() == 2u; }, 5));
    eng::Object::Destroy(preparer->gameObject());
    // Gives the engine a frame to carry out the destruction before the loaders are examined.
    Frames(1);
    EXPECT_EQ(instance->GetRequest(), nullptr) << "the loaders are disposed with the preparer";
    EXPECT_EQ(instance->GetInstance(), nullptr);
}

TEST_F(SceneAssetPreparerTest, TheKeyTableAndTheMissingTarget) {
    EXPECT_EQ(SceneAssetPreparer::LookUp(SceneAssetPreparer::kInstanceKey), "prepared_root");
    EXPECT_THROW(SceneAssetPreparer::LookUp("other"), eng::KeyNotFoundException);
    SceneAssetPreparer* preparer = MakePreparer();
    Frames(1);
    // Cleared while the preparer is still waiting for the absent third group, so the direct call
    // below is the one that reads index 0 of the empty list and throws.
    preparer->targets.clear();
    EXPECT_THROW(preparer->PrepareInstance(), eng::IndexOutOfRangeException);
    eng::Object::Destroy(preparer->gameObject());
    Frames(1);
}

}  // namespace

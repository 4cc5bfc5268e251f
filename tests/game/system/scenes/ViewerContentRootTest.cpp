/*
 * Brings up the viewer scene set with test-made scene roots and checks when its content prefab
 * appears under the anchor. The fixture equips two scenes with the components they need, and
 * Registry decides which assets can be found, so it has to run before ChangeTo starts the set.
 * Most tests then advance frames until the set reports state 1 and look at the content, the asset
 * table and the console. Missing assets must be named in the log without keeping the set from
 * coming up.
 */
#include "game/system/scenes/ViewerContentRoot.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/system/assets/AssetNameListTableB.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/SceneSetControllerC.h"
#include "game/system/scenes/SceneSetHostC.h"
#include "game/system/scenes/SceneTestSupport.h"

namespace {

using game::SceneSetControllerC;
using game::ViewerContentRoot;

class ViewerContentRootTest : public scene_test::SceneFixture {
protected:
    ViewerContentRootTest() {
        for (int entry = 0; entry < 23; ++entry)
            cameras.push_back(
                eng::GameObject::Create(fmt::format("Camera{}", entry))->AddComponent<eng::Camera>());
        // Entries 0 to 22 answer a camera. Others, such as -1 or 23, answer null instead of
        // reading outside the vector.
        game::SceneRootHooks::Current().camera = [this](std::int32_t entry) -> eng::Camera* {
            return entry >= 0 && entry < 23 ? cameras[static_cast<std::size_t>(entry)] : nullptr;
        };
        // Called with a scene and its root, it answers true only for the two scenes it equips: the
        // main scene gets the host and the first of the set's scenes gets the content root.
        scene_test::RootMaker() = [](const game::SampleScenes::Entry& scene, eng::GameObject* root) {
            if (scene.name == SceneSetControllerC::Data().mainScene) {
                root->AddComponent<game::SceneSetHostC>()->sceneNames =
                    SceneSetControllerC::Data().sceneNames;
                return true;
            }
            if (scene.name == SceneSetControllerC::Data().sceneNames[0]) {
                auto* content = root->AddComponent<ViewerContentRoot>();
                content->contentAnchor = eng::GameObject::Create("ContentAnchor");
                // With false the anchor keeps its local values under the new parent instead of its
                // place in the world.
                content->contentAnchor->transform()->SetParent(root->transform(), false);
                return true;
            }
            return false;
        };
    }
    // The scenes' registry, with the viewer's content prefab when `withContent` and the viewer asset table's
    // fixed assets (its prefabs, the sample's layout text, backdrop and common text) when `withViewerAssets`.
    void Registry(bool withContent, bool withViewerAssets = false) {
        // The store is built anew and replaces the registry's whole content at the end, so the
        // sample scenes have to be copied in along with whatever the flags ask for.
        auto store = std::make_unique<game::RegistryStore>();
        std::map<std::string, std::vector<game::SampleScenes::Entry>> groups;
        for (const game::SampleScenes::Entry& e : game::SampleScenes::RegistryEntries())
            groups[e.group].push_back(e);
        for (const auto& [name, entries] : groups) {
            game::RegistryGroup& group = store->AddGroup(name);
            for (const game::SampleScenes::Entry& e : entries)
                group.Add(e.name, e.address);
        }
        if (withContent) {
            // The builder gives the prefab one child, so the content is more than an empty root.
            eng::PrefabCatalog::Register("test/viewer_content", [](eng::GameObject* prefab) {
                eng::GameObject::Create("Inside")->transform()->SetParent(prefab->transform(), false);
            });
            store->AddGroup(ViewerContentRoot::kContentGroup)
                .Add(ViewerContentRoot::kContentName, "test/viewer_content");
        }
        if (withViewerAssets) {
            // The names are taken from the table's own lists, so the registry offers the very
            // prefabs the table will ask for.
            for (const auto& [name, names] : game::AssetNameListTableB::Instance().PrefabLists().groups()) {
                game::RegistryGroup& group = store->AddGroup(name);
                for (const std::string& prefab : names) {
                    const std::string address = "test/viewer/" + prefab;
                    // The address leaves out the group, so a prefab name listed in two groups
                    // leads to one address. The check keeps it from being registered twice.
                    if (!eng::PrefabCatalog::Contains(address))
                        eng::PrefabCatalog::Register(address, [](eng::GameObject*) {});
                    group.Add(prefab, address);
                }
            }
            game::RegistryGroup& layout = store->AddGroup(game::AssetNameListTableB::kLayoutGroup);
            layout.Add(game::AssetNameListTableB::kLayoutName, "ui/viewer/layout");
            layout.Add(game::AssetNameListTableB::kBackdropName, "ui/viewer/backdrop");
            for (const char* picture : {"float_a", "float_b", "float_c"})
                layout.Add(picture, std::string("ui/viewer/") + picture);
            store->AddGroup(game::AssetNameListTableB::kCommonGroup).Add("labels", "ui/viewer/labels");
        }
        game::ObjectRegistry::Instance().SetStore(std::move(store));
    }
    // Answers null when the root is of another type or not there. The entry itself is used
    // unchecked, so the set must already contain the scene.
    ViewerContentRoot* Content(const std::shared_ptr<SceneSetControllerC>& set) {
        return dynamic_cast<ViewerContentRoot*>(
            set->FindEntry(SceneSetControllerC::Data().sceneNames[0])->root.get());
    }
    bool LogHas(const std::string& text) {
        const auto& entries = console().entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& e) { return e.text.find(text) != std::string::npos; });
    }

    std::vector<eng::Camera*> cameras;
};

TEST_F(ViewerContentRootTest, TheContentComesUnderItsAnchorOnceTheNameListsLoadAndTheSetComesUp) {
    // Only the content is registered here, not the viewer assets, so the content has to appear
    // even though the table cannot load its own.
    Registry(true);
    const auto set = ChangeTo<SceneSetControllerC>();
    ASSERT_NE(set, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 1; }, 120));
    ViewerContentRoot* content = Content(set);
    ASSERT_NE(content, nullptr);
    ASSERT_NE(content->Content(), nullptr);
    // Existing is not enough: the instance has to hang directly under the anchor, not under the
    // scene root.
    EXPECT_EQ(content->Content()->transform()->parent(), content->contentAnchor->transform());
}

TEST_F(ViewerContentRootTest, TheContentWaitsForTheViewerAssetTableAndComesOnceItIsReady) {
    Registry(true, true);
    const auto set = ChangeTo<SceneSetControllerC>();
    ASSERT_NE(set, nullptr);
    game::AssetNameListTableB& table = game::AssetNameListTableB::Instance();
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 1; }, 120));
    ASSERT_NE(Content(set)->Content(), nullptr);
    // The set is up and the content exists at this point, so a layout that was still unread would
    // mean that the content had not waited for the table.
    EXPECT_TRUE(table.IsLayoutRead()) << "the content came after the table's fixed assets";
    EXPECT_TRUE(table.IsReady());
    // Messages about viewer assets that fail to load start with this text, so its absence means
    // that no failure was reported.
    EXPECT_FALSE(LogHas("Viewer assets"));

    // Leaving the set releases the table's assets.
    auto* root = eng::FindObjectOfType<game::SceneSetHostC>();
    ASSERT_NE(root, nullptr);
    // The immediate form tears the host down within the call, so the checks below need no further
    // frame.
    eng::Object::DestroyImmediate(root->gameObject());
    EXPECT_FALSE(table.IsLayoutRead());
    EXPECT_FALSE(table.ArePrefabsLoaded());
}

TEST_F(ViewerContentRootTest, AViewerAssetThatCannotLoadIsNamedAndTheContentStillComes) {
    Registry(true);
    const auto set = ChangeTo<SceneSetControllerC>();
    ASSERT_NE(set, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 1; }, 120));
    // The message gives group and name, "viewer_screen_a" and "ViewerMain", which is enough to
    // find the entry that the registry lacks.
    EXPECT_TRUE(LogHas("Viewer assets: the asset 'viewer_screen_a/ViewerMain' did not load"));
    ASSERT_NE(Content(set)->Content(), nullptr);
}

TEST_F(ViewerContentRootTest, AMissingContentIsNamedAndTheSetStillComesUp) {
    // The scenes are still registered; just the content prefab is left out, so the set can come up
    // with nothing under the anchor.
    Registry(false);
    const auto set = ChangeTo<SceneSetControllerC>();
    ASSERT_NE(set, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 1; }, 120));
    EXPECT_TRUE(LogHas("the content 'viewer_content' / 'content' is not loaded"));
    // The content root component is there, and only the instance it should have made is null.
    EXPECT_EQ(Content(set)->Content(), nullptr);
}

TEST_F(ViewerContentRootTest, WithoutAViewerSetRootNothingIsQueuedAndMarkReadyAnswersFalse) {
    Registry(true);
    // This root is not the viewer set's host, so the content finds nowhere to queue its work.
    auto* other = eng::GameObject::Create("OtherRoot")->AddComponent<scene_test::RecordingMainRoot>();
    auto* content = eng::GameObject::Create("Content")->AddComponent<ViewerContentRoot>();
    // No scene set drives this object, so the test makes the calls itself, binding the root before
    // Initialize.
    content->Bind(SceneSetControllerC::Data().sceneNames[0], other);
    content->Initialize();
    // Leaves room for a wrongly queued load to arrive before the content is checked.
    Frames(5);
    EXPECT_FALSE(content->MarkReady());
    EXPECT_EQ(content->Content(), nullptr);
}

}  // namespace

#include "game/system/scenes/ViewerContentRoot.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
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
        game::SceneRootHooks::Current().camera = [this](std::int32_t entry) -> eng::Camera* {
            return entry >= 0 && entry < 23 ? cameras[static_cast<std::size_t>(entry)] : nullptr;
        };
        scene_test::RootMaker() = [](const game::SampleScenes::Entry& scene, eng::GameObject* root) {
            if (scene.name == SceneSetControllerC::Data().mainScene) {
                root->AddComponent<game::SceneSetHostC>()->sceneNames =
                    SceneSetControllerC::Data().sceneNames;
                return true;
            }
            if (scene.name == SceneSetControllerC::Data().sceneNames[0]) {
                auto* content = root->AddComponent<ViewerContentRoot>();
                content->contentAnchor = eng::GameObject::Create("ContentAnchor");
                content->contentAnchor->transform()->SetParent(root->transform(), false);
                return true;
            }
            return false;
        };
    }
    // The scenes' registry, with the viewer's content prefab when `withContent`.
    void Registry(bool withContent) {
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
            eng::PrefabCatalog::Register("test/viewer_content", [](eng::GameObject* prefab) {
                eng::GameObject::Create("Inside")->transform()->SetParent(prefab->transform(), false);
            });
            store->AddGroup(ViewerContentRoot::kContentGroup)
                .Add(ViewerContentRoot::kContentName, "test/viewer_content");
        }
        game::ObjectRegistry::Instance().SetStore(std::move(store));
    }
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
    Registry(true);
    const auto set = ChangeTo<SceneSetControllerC>();
    ASSERT_NE(set, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 1; }, 120));
    ViewerContentRoot* content = Content(set);
    ASSERT_NE(content, nullptr);
    ASSERT_NE(content->Content(), nullptr);
    EXPECT_EQ(content->Content()->transform()->parent(), content->contentAnchor->transform());
}

TEST_F(ViewerContentRootTest, AMissingContentIsNamedAndTheSetStillComesUp) {
    Registry(false);
    const auto set = ChangeTo<SceneSetControllerC>();
    ASSERT_NE(set, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 1; }, 120));
    EXPECT_TRUE(LogHas("the content 'viewer_content' / 'content' is not loaded"));
    EXPECT_EQ(Content(set)->Content(), nullptr);
}

TEST_F(ViewerContentRootTest, WithoutAViewerSetRootNothingIsQueuedAndMarkReadyAnswersFalse) {
    Registry(true);
    auto* other = eng::GameObject::Create("OtherRoot")->AddComponent<scene_test::RecordingMainRoot>();
    auto* content = eng::GameObject::Create("Content")->AddComponent<ViewerContentRoot>();
    content->Bind(SceneSetControllerC::Data().sceneNames[0], other);
    content->Initialize();
    Frames(5);
    EXPECT_FALSE(content->MarkReady());
    EXPECT_EQ(content->Content(), nullptr);
}

}  // namespace

/*
 * Brings scene set A up with a real host on its main scene and with gallery roots that report
 * ready only on request, and checks that the set waits in state 0 until both scenes have reported.
 * The fixture makes the cameras, hands them out through the scene-root camera hook and puts its
 * own roots in place through RootMaker. The test then steps frames between the two reports and
 * reads the set's state, the states each root recorded and which camera objects are on.
 */
#include "game/system/scenes/SceneSetHostA.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/SceneSetControllerA.h"
#include "game/system/scenes/SceneTestSupport.h"

namespace {

using game::SceneSetControllerA;
using game::SceneSetHostA;

// A gallery scene whose readiness the test decides.
class HeldGalleryRoot final : public game::SceneRootBase, public game::SceneSetRootA {
public:
    void OnSceneEnter() override {}
    // Keeps the states in order of arrival, so an empty list shows that no state has reached this
    // scene.
    void OnStateEnter(int state) override { entered.push_back(state); }
    void OnStateUpdate(int /*state*/) override {}
    void OnStateExit(int /*state*/) override {}
    // Reports to the owning host under this scene's own name; the answer is true when the host's
    // scene list holds that name.
    bool Ready() { return GetOwnerAs<SceneSetHostA>()->MarkSceneReady(GetSceneName()); }
    std::vector<int> entered;
};

class SceneSetHostATest : public scene_test::SceneFixture {
protected:
    SceneSetHostATest() {
        for (int entry = 0; entry < 23; ++entry)
            cameras.push_back(
                eng::GameObject::Create(fmt::format("Camera{}", entry))->AddComponent<eng::Camera>());
        game::SceneRootHooks::Current().camera = [this](std::int32_t entry) -> eng::Camera* {
            // The range test comes before the cast, because a negative entry would turn into a
            // huge index; -1 and 23 both give null.
            return entry >= 0 && entry < 23 ? cameras[static_cast<std::size_t>(entry)] : nullptr;
        };
        scene_test::RootMaker() = [](const game::SampleScenes::Entry& scene, eng::GameObject* root) {
            if (scene.name == SceneSetControllerA::Data().mainScene) {
                root->AddComponent<SceneSetHostA>()->sceneNames = SceneSetControllerA::Data().sceneNames;
                return true;
            }
            const std::vector<std::string>& names = SceneSetControllerA::Data().sceneNames;
            if (std::find(names.begin(), names.end(), scene.name) == names.end())
                return false;
            root->AddComponent<HeldGalleryRoot>();
            return true;
        };
    }
    // The entry has to exist, as its root is read at once; the wait in the test checks that first.
    // A root of another type gives null.
    HeldGalleryRoot* Scene(const std::shared_ptr<SceneSetControllerA>& set, int index) {
        return dynamic_cast<HeldGalleryRoot*>(
            set->FindEntry(SceneSetControllerA::Data().sceneNames[static_cast<std::size_t>(index)])
                ->root.get());
    }
    std::vector<eng::Camera*> cameras;
};

TEST_F(SceneSetHostATest, TheGridIsNotEnteredBeforeEveryGallerySceneHasMarkedItselfReady) {
    const auto set = ChangeTo<SceneSetControllerA>();
    ASSERT_NE(set, nullptr);
    ASSERT_TRUE(
        host.RunUntil([&] { return set->FindEntry("SetA1") != nullptr && Scene(set, 1) != nullptr; }, 60));
    Frames(5);
    EXPECT_TRUE(Scene(set, 0)->Ready());
    Frames(10);
    EXPECT_EQ(set->CurrentState(), 0) << "the detail has not reported";
    EXPECT_TRUE(Scene(set, 0)->entered.empty());
    EXPECT_TRUE(Scene(set, 1)->Ready());
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 1; }, 5));
    EXPECT_EQ(Scene(set, 0)->entered, std::vector<int>{1});
    EXPECT_TRUE(cameras[0]->gameObject()->activeSelf());
    EXPECT_FALSE(cameras[1]->gameObject()->activeSelf());
}

}  // namespace

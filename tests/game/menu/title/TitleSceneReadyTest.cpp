#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/menu/title/TitleMenu.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/SceneSetControllerE.h"
#include "game/system/scenes/SceneSetHostD.h"
#include "game/system/scenes/SceneTestSupport.h"
#include "game/ui/title/TitleSceneController.h"

namespace {

using game::SceneSetControllerE;
using game::SceneSetHostD;

// The title menu's own test of whether the title scene is up, as the press-any-key prompt asks it.
class ReadyProbe final : public game::TitleMenu {
public:
    bool Ready() const { return IsSceneReady(); }
};

// The loading set with its real host, which runs the loading sequence.
class TitleSceneReadyTest : public scene_test::SceneFixture {
protected:
    TitleSceneReadyTest() {
        // No cameras to switch: the set's host skips them.
        game::SceneRootHooks::Current().camera = [](std::int32_t) -> eng::Camera* { return nullptr; };
        scene_test::RootMaker() = [](const game::SampleScenes::Entry& scene, eng::GameObject* root) {
            if (scene.name != SceneSetControllerE::kSceneName)
                return false;
            root->AddComponent<SceneSetHostD>()->sceneNames = SceneSetControllerE::SceneNames();
            return true;
        };
    }
};

TEST_F(TitleSceneReadyTest, TheTitleIsUpOnlyOnceTheLoadingSequenceHasRunAndTheTitleHasToldTheSet) {
    auto* probe = eng::GameObject::Create("TitleMenu")->AddComponent<ReadyProbe>();
    probe->SetController(eng::GameObject::Create("Title")->AddComponent<game::TitleSceneController>());
    // Message tables still loading hold the loading sequence at its first step.
    eng::GameObject* messages = eng::GameObject::Create("Messages");
    messages->AddComponent<game::MessageTable>();

    const auto set = ChangeTo<SceneSetControllerE>();
    ASSERT_NE(set, nullptr);
    set->SetFlagIfScene(SceneSetControllerE::kTitleSceneName, true);
    Frames(5);
    EXPECT_FALSE(SceneSetHostD::IsLoadingSequenceDone());
    EXPECT_FALSE(probe->Ready()) << "the title told the set, but the loading sequence still runs";

    eng::Object::Destroy(messages);
    ASSERT_TRUE(host.RunUntil([] { return SceneSetHostD::IsLoadingSequenceDone(); }, 30));
    EXPECT_TRUE(probe->Ready());

    set->SetFlagIfScene(SceneSetControllerE::kTitleSceneName, false);
    EXPECT_FALSE(probe->Ready()) << "the sequence done, but the title not up";
}

}  // namespace

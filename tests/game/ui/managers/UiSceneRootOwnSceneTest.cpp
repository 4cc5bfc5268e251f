/*
 * Checks how a UI scene root gets its own scene opened: it goes through its owner to the
 * controller the owner holds as context, and passes the name it was bound with. Each missing link
 * in that chain must end the request quietly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/system/modes/SceneRequestOwner.h"
#include "game/system/modes/SceneRoot.h"
#include "game/ui/managers/UiSceneRoot.h"
#include "support/EngineTest.h"

namespace {

// A mode's controller that records the scenes it is asked to open.
class OpeningController : public eng::MonoBehaviour, public game::SceneRequestOwner {
public:
    bool RequestScene(const std::string& sceneName) override {
        requested.push_back(sceneName);
        return true;
    }
    std::vector<std::string> requested;
};

// A main root holding the controller as its context.
class MainRoot : public game::SceneRoot {
public:
    bool IsMainRoot() const override { return true; }
    eng::Object* GetContext() const override { return context; }
    eng::Object* context = nullptr;
};

class UiSceneRootOwnSceneTest : public EngineTest {};

TEST_F(UiSceneRootOwnSceneTest, TheRootAsksItsOwnersControllerForItsOwnSceneAndNothingWithoutOne) {
    auto* root = eng::GameObject::Create("UiRoot")->AddComponent<game::UiSceneRoot>();
    root->RequestOwnScene();  // no owner: nothing happens

    auto* owner = eng::GameObject::Create("MainRoot")->AddComponent<MainRoot>();
    auto* controller = owner->gameObject()->AddComponent<OpeningController>();
    // The controller already sits on the owner's object, but the context is still null. The root
    // must not find it by searching components.
    root->Bind("ui_scene", owner);
    root->RequestOwnScene();
    EXPECT_TRUE(controller->requested.empty()) << "the main root holds no controller yet";

    // Filled in after Bind, so the root has to read the context at each request and not keep what
    // it saw when bound.
    owner->context = controller;
    root->RequestOwnScene();
    EXPECT_EQ(controller->requested, std::vector<std::string>{"ui_scene"});
}

}  // namespace

// A mode controller of the viewer set switches the set's state itself; its leave state also runs the
// set's leave to the loading set.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/modes/SceneSetRoot.h"
#include "game/system/scenes/ModeController.h"
#include "game/system/scenes/SceneSetControllerC.h"
#include "game/system/scenes/SceneSetControllerE.h"
#include "game/system/scenes/SceneSetHostC.h"
#include "game/system/scenes/SceneTestSupport.h"

namespace {

using game::SceneSetControllerC;

// A minimal controller for set C whose own state number is 1, the state that the tests wait for
// before they use it.
class ViewerModeController final : public game::ModeController, public game::SceneSetRootC {
public:
    ViewerModeController() : ModeController(1) {}
    std::string TypeName() const override { return "ViewerModeController"; }
};

// Builds set C's scenes by name: the main scene gets the host, which needs the list of sub-scene
// names, and the first sub-scene gets the controller under test. For other scenes the maker
// returns false and adds nothing.
class ModeControllerSwitchTest : public scene_test::SceneFixture {
protected:
    ModeControllerSwitchTest() {
        // The viewer set's host switches to the set's cameras; every entry has one.
        for (int entry = 0; entry < 23; ++entry)
            cameras.push_back(eng::GameObject::Create("Camera")->AddComponent<eng::Camera>());
        game::SceneRootHooks::Current().camera = [this](std::int32_t entry) -> eng::Camera* {
            // Entries 0 to 22 have a camera; anything outside that range gives null.
            return entry >= 0 && entry < 23 ? cameras[static_cast<std::size_t>(entry)] : nullptr;
        };
        scene_test::RootMaker() = [](const game::SampleScenes::Entry& scene, eng::GameObject* root) {
            if (scene.name == SceneSetControllerC::Data().mainScene) {
                root->AddComponent<game::SceneSetHostC>()->sceneNames =
                    SceneSetControllerC::Data().sceneNames;
                return true;
            }
            if (scene.name == SceneSetControllerC::Data().sceneNames[0]) {
                root->AddComponent<ViewerModeController>();
                return true;
            }
            return false;
        };
    }

    std::vector<eng::Camera*> cameras;
};

TEST_F(ModeControllerSwitchTest, TheLeaveStateChangesTheViewerSetAtOnceAndLeavesForTheLoadingSet) {
    const auto set = ChangeTo<SceneSetControllerC>();
    ASSERT_NE(set, nullptr);
    // The controller is looked up only after the set has reached state 1. The wait is bounded, so
    // a set that never gets there fails the test and does not hang it.
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 1; }, 120));
    auto* controller = eng::FindObjectOfType<ViewerModeController>();
    ASSERT_NE(controller, nullptr);

    // The state is compared with no frame in between, so the change must happen inside the call.
    // The value travels as std::any and has to be read back as exactly an int.
    EXPECT_TRUE(controller->SwitchSceneSet(game::SceneSetHostC::kLeaveState, std::any(5)));
    EXPECT_EQ(set->CurrentState(), game::SceneSetHostC::kLeaveState) << "changed in the call";
    EXPECT_EQ(std::any_cast<int>(controller->SwitchValue()), 5);
    // Unlike the state change, the move to the loading set takes frames, so the registry is polled
    // until set E is current.
    EXPECT_TRUE(host.RunUntil(
        [&] { return Registry().GetCurrentControllerAs<game::SceneSetControllerE>() != nullptr; }, 240))
        << "the controller's own leave reaches the loading set";
}

TEST_F(ModeControllerSwitchTest, AnotherStateOnlyChangesTheSetAndAnotherCurrentSetChangesNothing) {
    const auto set = ChangeTo<SceneSetControllerC>();
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 1; }, 120));
    auto* controller = eng::FindObjectOfType<ViewerModeController>();
    ASSERT_NE(controller, nullptr);
    // State 0 is an ordinary state: the set changes, but nothing may start a leave.
    EXPECT_TRUE(controller->SwitchSceneSet(0, std::any()));
    EXPECT_EQ(set->CurrentState(), 0);
    // Gives a wrongly started leave time to show before the current set is compared.
    Frames(60);
    EXPECT_EQ(Registry().GetCurrentControllerAs<SceneSetControllerC>(), set) << "no leave";

    // This controller sits on an object of its own, outside the scenes of a set. With set E
    // current there is no set C to switch, so the call returns false, yet 3 is still stored.
    auto* stray = eng::GameObject::Create("Stray")->AddComponent<ViewerModeController>();
    ChangeTo<game::SceneSetControllerE>();
    EXPECT_FALSE(stray->SwitchSceneSet(1, std::any(3)));
    EXPECT_EQ(std::any_cast<int>(stray->SwitchValue()), 3) << "the value is kept all the same";
}

}  // namespace

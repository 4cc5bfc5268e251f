/*
 * Checks the component that keeps a battle scene's background and effect holders and its
 * presentation clock. Setting up a battle prepares it: the two holders are made once, emptied
 * again by the next set-up, and the frame count goes back to 0. While the battle runs, the
 * controller's frame tick drives the component's own tick. The last test covers how the component
 * is found from a given object and what happens when that object has no place in a scene.
 */
#include "game/battle/core/BattleSceneObject.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/LoopTestSupport.h"

namespace {

using game::BattleSceneObject;

// Adds two shorthands to the shared loop fixture, which supplies the scene object, the battle and
// the frame stepping.
class BattleSceneObjectTest : public loop_test::LoopTest {
protected:
    // Looks the component up afresh on each call, so comparing the result with an earlier pointer
    // shows whether a second set-up kept the same component.
    BattleSceneObject* Stage() const { return scene->GetComponent<BattleSceneObject>(); }
    static eng::GameObject* PutUnder(eng::GameObject* holder, const char* name) {
        eng::GameObject* child = eng::GameObject::Create(name);
        child->transform()->SetParent(holder->transform(), false);
        return child;
    }
};

TEST_F(BattleSceneObjectTest, EachSetUpPreparesTheSameTwoHoldersBareUnderTheSceneObject) {
    BattleSceneObject* stage = Stage();
    ASSERT_NE(stage, nullptr) << "the set-up prepares the scene object by default";
    eng::GameObject* background = stage->GetBackgroundHolder();
    eng::GameObject* effects = stage->GetEffectHolder();
    ASSERT_NE(background, nullptr);
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(background->transform()->parent(), scene->transform());
    EXPECT_EQ(effects->transform()->parent(), scene->transform());
    EXPECT_EQ(background->name(), BattleSceneObject::kBackgroundHolderName);
    EXPECT_EQ(stage->GetPreparations(), 1);

    // Ref turns false once its object is destroyed. A bare pointer could not show that, and
    // reading through it after the destruction would be undefined.
    const eng::Ref<eng::GameObject> oldBackground(PutUnder(background, "last battle's background"));
    const eng::Ref<eng::GameObject> oldEffect(PutUnder(effects, "last battle's effect"));
    // Moves the clock off 0, so that the 0 expected after the second set-up has to come from a
    // reset.
    stage->Tick();
    Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);

    EXPECT_EQ(Stage(), stage) << "one component";
    EXPECT_EQ(stage->GetBackgroundHolder(), background) << "the holders are kept";
    EXPECT_EQ(stage->GetEffectHolder(), effects);
    // The leftovers are already out of the holders when the set-up returns. Their destruction is
    // checked only after a frame has passed.
    EXPECT_EQ(background->transform()->childCount(), 0);
    EXPECT_EQ(effects->transform()->childCount(), 0);
    Frames(1);
    EXPECT_FALSE(oldBackground) << "what the last battle left is destroyed";
    EXPECT_FALSE(oldEffect);
    EXPECT_EQ(stage->GetPreparations(), 2);
    EXPECT_EQ(stage->GetFrames(), 0) << "the presentation clock starts again";

    // A holder destroyed meanwhile is made again.
    eng::Object::DestroyImmediate(effects);
    // The destruction above took effect at once, so this call finds the effect holder gone. The
    // old pointer must not be used any more, which is why the holder is asked for again.
    stage->Prepare();
    ASSERT_NE(stage->GetEffectHolder(), nullptr);
    EXPECT_EQ(stage->GetEffectHolder()->transform()->parent(), scene->transform());
}

TEST_F(BattleSceneObjectTest, TheControllerTicksTheSceneObjectOnEveryBattleFrameAfterTheSetUp) {
    auto* controller = scene->AddComponent<game::BattleController>();
    controller->BuildStateMachine();
    game::BattleObjectSpawner spawner;
    spawner.Setup();
    Battle().StartEncounter(&spawner, false);
    controller->ChangeState(1);
    controller->TickFrame();
    EXPECT_EQ(Stage()->GetFrames(), 0) << "not while the battle is being set up";
    controller->ChangeState(game::BattleController::kRunning);
    for (int i = 0; i < 3; ++i) {
        // Passes one engine frame so that there is frame time to add up, then ticks the controller
        // by hand. Three rounds give a count of 3.
        Frames(1);
        controller->TickFrame();
    }
    EXPECT_EQ(Stage()->GetFrames(), 3);
    EXPECT_GT(Stage()->GetPresentationTime(), 0.0f) << "the frames' scaled time";
}

TEST_F(BattleSceneObjectTest, ASceneObjectThatIsNoGameObjectIsRefusedNamingIt) {
    eng::TextAsset* notAnObject = eng::TextAsset::Create("stage notes", "text");
    // The exception is caught by hand because its text is checked too: it has to name both the
    // object and its type.
    try {
        BattleSceneObject::On(*notAnObject);
        FAIL() << "a text asset has no game object";
    } catch (const eng::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("'stage notes' is a TextAsset"), std::string::npos)
            << error.what();
    }
    // A component stands for its game object.
    EXPECT_EQ(&BattleSceneObject::On(*scene->transform()), Stage());
}

}  // namespace

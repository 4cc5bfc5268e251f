/*
 * Steps the scene change routine through its waits and checks the helpers that open and close a
 * slide-in panel. The routine gets an owner screen and a set of callbacks; it waits for the fader
 * to reach its target, completes the load and runs the completion one step later. Two tests
 * advance it by hand with MoveNext, which keeps its steps apart from the engine frames that move
 * the fader and the registry, and one hands it to the owner as a coroutine. The panel tests need
 * no scenes and use the plain engine fixture.
 */
#include "game/menu/items/SceneChangeRoutine.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menu/items/SlideInPanel.h"
#include "game/menu/items/SlidePanelClosure.h"
#include "game/system/input/UiFader.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneOnlyController.h"
#include "game/system/scenes/SceneTestSupport.h"
#include "support/EngineTest.h"

namespace {

using game::items::SceneChangeRoutine;

// The registry of the test scenes, a transparent screen fader and a screen that leaves for the scene-only
// set, counting its completions and the load the registry has completed when each runs.
class SceneChangeRoutineTest : public scene_test::SceneFixture {
protected:
    void SetUp() override {
        eng::GameObject* faderObject = eng::GameObject::CreateUI("Fader");
        fader = faderObject->AddComponent<game::UiFader>();
        fader->graphic = faderObject->AddComponent<eng::Image>();
        fader->Init();
        fader->CrossFade(0.0f);
        // A frame runs between the fade request and the check, because the tests rely on starting
        // from a transparent fader.
        host.RunFrames(1);
        ASSERT_TRUE(fader->IsTransparent());
        owner = eng::GameObject::CreateUI("Screen")->AddComponent<game::items::SlideInPanel>();
    }

    // Builds the callbacks for one run. The pass flag is copied into its lambda, but the
    // completion writes to the fixture through this, so the routine must not outlive the test.
    SceneChangeRoutine::Owner Steps(bool pass) {
        SceneChangeRoutine::Owner steps;
        steps.changeScene = [](std::shared_ptr<game::ParameterSet> parameters) {
            game::SceneRegistry::Instance().LoadScene<game::SceneOnlyController>(std::move(parameters));
        };
        steps.startModeKey = "StartMode";
        steps.passParameter = [pass] { return pass; };
        steps.completion = [this] {
            ++completions;
            // Sampled inside the callback, since a check made after the run could not tell whether
            // the controller was there before the completion ran.
            loadedAtCompletion = Registry().GetCurrentController() != nullptr;
        };
        return steps;
    }
    bool Loaded() { return Registry().GetCurrentController() != nullptr; }

    game::UiFader* fader = nullptr;
    game::items::SlideInPanel* owner = nullptr;
    int completions = 0;
    bool loadedAtCompletion = false;
};

// The routine is stepped by hand, so each MoveNext shows one wait: first for the fader, then one
// step between load and completion, and then the end, reported by a false return.
TEST_F(SceneChangeRoutineTest,
       WithoutTheFadeFlagTheChangeStartsUntouchedButWaitsForTheFaderBeforeCompleting) {
    eng::Routine routine = SceneChangeRoutine::Run(owner, false, Steps(false));
    ASSERT_TRUE(routine.MoveNext());
    EXPECT_FALSE(fader->IsFading()) << "no fade without the flag";
    EXPECT_TRUE(fader->IsTransparent());
    // Once the registry is idle, only the fader can still hold the routine back, which gives the
    // five rounds below their meaning.
    ASSERT_TRUE(host.RunUntil([&] { return Registry().IsIdle(); }, 30));
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(routine.MoveNext());
        host.RunFrames(1);
    }
    EXPECT_FALSE(Loaded()) << "the load waits while the fader is short of its target";

    // Brings the fader to its target from outside, as no fade was asked of the routine; its next
    // step then completes the load.
    fader->CrossFadeToColor(0.0f);
    host.RunFrames(1);
    ASSERT_TRUE(fader->IsAtTarget());
    ASSERT_TRUE(routine.MoveNext());
    EXPECT_TRUE(Loaded());
    EXPECT_EQ(completions, 0) << "the completion waits a frame after the load";
    ASSERT_TRUE(routine.MoveNext());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(loadedAtCompletion);
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Registry().GetParameters(), nullptr) << "no parameter set without the owner's flag";
}

TEST_F(SceneChangeRoutineTest, WithTheFadeFlagTheScreenCoversAndTheStartModeTravelsWithTheChange) {
    owner->StartCoroutine(SceneChangeRoutine::Run(owner, true, Steps(true)));
    // No frame has run yet, so the routine must start the fade within StartCoroutine itself.
    EXPECT_TRUE(fader->IsFading()) << "the cover started";
    ASSERT_TRUE(host.RunUntil([&] { return completions == 1; }, 300));
    EXPECT_TRUE(fader->IsAtTarget());
    ASSERT_NE(Registry().GetParameters(), nullptr);
    // The fallback is 0, so reading 1 shows that the value was stored under the owner's key.
    EXPECT_EQ(Registry().GetParameters()->GetInt("StartMode", 0), 1);
}

TEST_F(SceneChangeRoutineTest, ADestroyedOwnerEndsTheRoutineBeforeTheLoadCompletes) {
    eng::Routine routine = SceneChangeRoutine::Run(owner, false, Steps(false));
    ASSERT_TRUE(routine.MoveNext());
    eng::Object::Destroy(owner->gameObject());
    // With the fader at its target and the registry idle, both waits are over, so only the
    // destroyed owner can be what ends the routine without a load or completion.
    fader->CrossFadeToColor(0.0f);
    ASSERT_TRUE(host.RunUntil([&] { return Registry().IsIdle(); }, 30));
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_FALSE(Loaded());
    EXPECT_EQ(completions, 0);
}

class SlidePanelClosureTest : public EngineTest {};

TEST_F(SlidePanelClosureTest, OpenSetsModeOneAndCloseHidesPanelAndScreenAndCompletesOnce) {
    eng::GameObject* screen = eng::GameObject::CreateUI("Screen");
    auto* panel = eng::GameObject::CreateUI("Panel")->AddComponent<game::items::SlideInPanel>();
    int completions = 0;
    // Both closures add to the same counter, so the final 1 also shows that Open does not run the
    // completion.
    game::items::SlidePanelClosure closure(panel, panel, [&completions] { ++completions; });
    closure.Open();
    EXPECT_EQ(panel->mode, 1);
    game::items::SlidePanelClosure screenClosure(screen->transform(), panel,
                                                 [&completions] { ++completions; });
    screenClosure.Close();
    EXPECT_EQ(panel->mode, 0);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(completions, 1);
}

TEST_F(SlidePanelClosureTest, TheOpenerTogglesTheListAndReportsEachNewState) {
    auto* panel = eng::GameObject::CreateUI("Panel")->AddComponent<game::items::SlideInPanel>();
    panel->opener = eng::GameObject::CreateUI("Opener")->AddComponent<eng::Button>();
    panel->movingPart = eng::GameObject::CreateUI("Moving");
    panel->blocker = eng::GameObject::CreateUI("Blocker");
    panel->subParts = {eng::GameObject::CreateUI("Frame"), eng::GameObject::CreateUI("Anchor")};
    // The position held before Init is the one the part returns to on closing, hence the x of 40
    // expected further down.
    panel->movingPart->transform()->set_localPosition(eng::Vector3(40.0f, 0.0f, 0.0f));
    std::vector<bool> reported;
    panel->Init([&reported](bool shown) { reported.push_back(shown); }, nullptr);
    EXPECT_TRUE(reported.empty()) << "closing at set-up reports nothing";

    // Moves the part off its closed position by hand; otherwise the later check for 40 would hold
    // even if closing moved nothing.
    panel->movingPart->transform()->set_localPosition(eng::Vector3(0.0f, 0.0f, 0.0f));  // slid in
    panel->opener->Click();
    EXPECT_TRUE(panel->shown());
    EXPECT_TRUE(panel->subParts[1]->activeSelf());
    EXPECT_TRUE(panel->blocker->activeSelf());
    panel->opener->Click();
    EXPECT_FALSE(panel->shown());
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
    EXPECT_EQ(panel->movingPart->transform()->localPosition().x, 40.0f);
    EXPECT_FALSE(panel->subParts[0]->activeSelf());
    EXPECT_FALSE(panel->subParts[1]->activeSelf());
    EXPECT_FALSE(panel->blocker->activeSelf());

    // Closed from outside, the list reports nothing; the next click opens it again.
    panel->opener->Click();
    panel->ResetPosition();
    panel->opener->Click();
    EXPECT_TRUE(panel->shown());
    // Four clicks give four reports. The reset between the last two adds no false, which is why
    // two true values stand side by side.
    EXPECT_EQ(reported, (std::vector<bool>{true, false, true, true}));
}

}  // namespace

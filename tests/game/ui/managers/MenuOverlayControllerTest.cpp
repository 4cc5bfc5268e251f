/*
 * Runs the menu overlay controller against a fake guide and a recording field handler. Start-up
 * places a copy of the guide under a parent, runs its set-up, closes it and takes the field's
 * handler; afterwards the controller opens and steps the guide and passes its notifications on to
 * the field. Backdrops and transitions are coroutines, so the tests advance them by running
 * frames. The handler, the action and the seams are reached through shared accessors, and the
 * fixtures set them before start-up reads them.
 */
#include "game/ui/managers/MenuOverlayController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/core/ScreenEffect.h"
#include "game/ui/managers/MenuGuide.h"
#include "game/ui/managers/MenuOverlayLink.h"
#include "game/ui/managers/PrefabFactory.h"
#include "support/EngineTest.h"

namespace {

using game::MenuOverlayController;

class FieldHandler : public game::IMenuOverlayHandler {
public:
    // Packs both arguments into one number so that a single list can show them: value 7 with extra
    // 0 becomes 700.
    void OnMenuResult(int value, int extra) override { results.push_back(value * 100 + extra); }
    bool CanTakeFocus() override { return canTakeFocus; }
    void SetMode(int mode) override { modes.push_back(mode); }
    void OnBackdropReleased() override { ++released; }
    void OnMenuClosed() override { ++menuClosed; }

    bool canTakeFocus = true;
    std::vector<int> modes;
    std::vector<int> results;
    int released = 0;
    int menuClosed = 0;
};

// A stand-in for the field menu's frame: counts what the controller asks of it.
class FakeGuide : public eng::MonoBehaviour, public game::MenuGuide {
public:
    eng::Routine SetupRoutine() override {
        ++setups;
        // Makes the set-up last beyond its first step, so that a test can see the controller not
        // yet ready.
        co_yield nullptr;
    }
    // The second callback is left unnamed and dropped, since no test here calls it.
    void SetNotifications(std::function<void(int, int)> notify, std::function<void()>) override {
        notifier = std::move(notify);
    }
    void SetCloseRequestHandler(std::function<void()> handler) override {
        closeRequested = std::move(handler);
    }
    void OpenFor(int id) override {
        opened.push_back(id);
        open = true;
    }
    // Stored as a negative id to tell this way of opening from OpenFor; it does not mark the guide
    // as open.
    void OpenWith(int id, std::shared_ptr<void>) override { opened.push_back(-id); }
    void CloseGuide() override {
        // Counts each call, even on a guide that is already closed, as happens at start-up.
        ++closes;
        open = false;
    }
    void RefreshGuide() override {}
    void StepGuide() override { ++steps; }
    bool IsGuideOpen() const override { return open; }
    eng::GameObject* GetPanelObject() const override { return gameObject(); }
    std::string TypeName() const override { return "FakeGuide"; }

    std::function<void(int, int)> notifier;
    std::function<void()> closeRequested;
    std::vector<int> opened;
    int setups = 0;
    int closes = 0;
    int steps = 0;
    bool open = false;
};

// Replaces the loading of the guide with a copy built on the spot, so the controller can start
// without a prefab.
class GuideOverlay : public MenuOverlayController {
protected:
    bool IsGuidePrefabLoaded() const override { return true; }
    eng::GameObject* CopyGuidePrefab(eng::GameObject* parent) override {
        eng::GameObject* object = eng::GameObject::Create("Guide");
        // With false the child keeps its local placement instead of its world position. Being a
        // child of the given parent is also how the overlay fixture finds the guide again.
        object->transform()->SetParent(parent->transform(), false);
        object->AddComponent<FakeGuide>();
        return object;
    }
};

class MenuOverlayControllerTest : public EngineTest {
protected:
    MenuOverlayControllerTest() {
        eng::GameObject* root = eng::GameObject::Create("UiRoot");
        // Kept inactive until the overlay object is assigned, because waking up hides that object
        // and so needs it to be set.
        root->SetActive(false);
        overlay = eng::GameObject::Create("Overlay");
        controller = root->AddComponent<GuideOverlay>();
        controller->overlayObject = overlay;
        root->SetActive(true);
        game::MenuOverlayLink::fieldHandler() = &handler;
        game::MenuOverlayLink::fieldAction() = [this] { ++actions; };
    }

    FieldHandler handler;
    int actions = 0;
    eng::GameObject* overlay = nullptr;
    MenuOverlayController* controller = nullptr;
};

TEST_F(MenuOverlayControllerTest, WakingHidesTheOverlayAndStartUpTakesTheFieldsHandler) {
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(controller->IsGuideReady());
    controller->StartCoroutine(controller->StartupRoutine());
    EXPECT_FALSE(controller->IsGuideReady()) << "not before the guide's set-up has run";
    Frames(2);
    EXPECT_TRUE(controller->IsGuideReady());
    EXPECT_EQ(controller->GetHandler(), &handler);
    // The stored action leads to the field's action, which the counter shows.
    controller->GetNotifiedAction()();
    EXPECT_EQ(actions, 1);
}

TEST_F(MenuOverlayControllerTest, TheFocusFollowsTheLockAndTheHandler) {
    controller->StartCoroutine(controller->StartupRoutine());
    Frames(2);
    eng::GameObject* menu = eng::GameObject::Create("Menu");
    // While locked, a request for the focus is ignored, not put off: unlocking alone does not
    // bring it back, and SetFocus is called again.
    controller->SetFocusLocked(true);
    controller->SetFocus(menu);
    EXPECT_EQ(controller->GetFocused(), nullptr);

    controller->SetFocusLocked(false);
    controller->SetFocus(menu);
    EXPECT_EQ(controller->GetFocused(), menu);
    controller->SetFocusLocked(true);
    // The lock does not stop a release from clearing the focus, it only keeps the field's handler
    // from being called.
    controller->ReleaseFocus();
    EXPECT_EQ(controller->GetFocused(), nullptr);
    EXPECT_TRUE(handler.modes.empty()) << "a locked release does not call the field";

    controller->SetFocusLocked(false);
    controller->SetFocus(menu);
    controller->ReleaseFocus();
    // An unlocked release sends mode 2. It is the only entry, so taking the focus sends no mode of
    // its own.
    EXPECT_EQ(handler.modes, std::vector<int>{2});
}

TEST_F(MenuOverlayControllerTest, ThePrefabFactoryPlacesAndClearsItsChildren) {
    auto* factory = eng::GameObject::Create("Factory")->AddComponent<game::PrefabFactory>();
    factory->PanelLayer = eng::GameObject::Create("Panels");
    factory->OverlayLayer = eng::GameObject::Create("Overlays");
    // The factory's routine runs on the controller, which serves here merely as an active
    // component to host it.
    controller->StartCoroutine(factory->StartupRoutine());
    eng::GameObject* child = eng::GameObject::Create("Child");
    factory->AttachChild(child);
    EXPECT_EQ(child->transform()->parent(), factory->OverlayLayer->transform());

    eng::GameObject* part = eng::GameObject::Create("Part");
    part->transform()->SetParent(factory->PanelLayer->transform());
    factory->DestroyAll();
    // The children are counted after a frame has passed, to give their destruction time to take
    // effect.
    Frames(1);
    EXPECT_EQ(factory->PanelLayer->transform()->childCount(), 0);
}

// The controller with the fake guide loaded and the field's capture and busy seams recorded.
class OverlayTest : public EngineTest {
protected:
    OverlayTest() {
        game::ScreenEffect::SetMaterial(eng::Material::Create("ScreenImage"));
        eng::GameObject* root = eng::GameObject::Create("UiRoot");
        root->SetActive(false);
        overlay = eng::GameObject::Create("Overlay");
        controller = root->AddComponent<GuideOverlay>();
        controller->overlayObject = overlay;
        controller->guideParent = eng::GameObject::Create("GuideParent");
        root->SetActive(true);
        game::MenuOverlayLink::fieldHandler() = &handler;
        // No action is set here, which matters below: without one, a notification closes the
        // guide.
        game::MenuOverlayLink::fieldAction() = nullptr;
        auto& seams = game::MenuOverlaySeams::Current();
        seams.captureBackdrop = [this](const std::string& name) -> eng::Object* {
            captured.push_back(name);
            // Each capture gives a new object, and the controller takes charge of it: leaving the
            // backdrop destroys it.
            return eng::GameObject::Create(name);
        };
        seams.applyPendingView = [this] { ++views; };
        seams.isSceneBusy = [this] { return busy; };
        controller->StartCoroutine(controller->StartupRoutine());
        Frames(2);
        // The guide exists only once start-up has copied it, so it is looked up after the frames
        // above.
        guide = controller->guideParent->transform()->GetChild(0)->gameObject()->GetComponent<FakeGuide>();
    }

    // Runs the routine on the controller; answers the frames it took.
    int Run(eng::Routine routine) {
        eng::Coroutine running = controller->StartCoroutine(std::move(routine));
        int frames = 0;
        // The limit keeps a routine that never ends from hanging the test. A routine that finishes
        // while being started gives 0, since no frame was needed.
        while (!running.IsFinished() && frames < 600) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    FieldHandler handler;
    GuideOverlay* controller = nullptr;
    FakeGuide* guide = nullptr;
    eng::GameObject* overlay = nullptr;
    std::vector<std::string> captured;
    int views = 0;
    bool busy = false;
};

TEST_F(OverlayTest, StartUpLoadsTheGuideRunsItsSetUpAndClosesIt) {
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(controller->IsGuideReady());
    EXPECT_EQ(guide->setups, 1);
    // The one close belongs to start-up, which leaves the guide shut until it is asked for.
    EXPECT_EQ(guide->closes, 1);
    controller->ShowGuideFor(1);
    EXPECT_EQ(guide->opened, std::vector<int>{1});
    Frames(2);
    EXPECT_GE(guide->steps, 1) << "the open guide is stepped every frame";

    guide->notifier(7, 0);
    EXPECT_EQ(handler.results, std::vector<int>{700});
    EXPECT_FALSE(guide->open) << "without the field's action a notification closes the guide";

    controller->ShowGuideFor(0);
    // Switched on by hand so that the close request has something to hide.
    overlay->SetActive(true);
    guide->closeRequested();
    EXPECT_EQ(handler.menuClosed, 1) << "backing out of the menu is the field's to hear";
    EXPECT_FALSE(guide->open);
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(OverlayTest, EnteringTheBackdropCapturesTheFieldAndLeavingReleasesIt) {
    // The wait of one frame remains, but the field is not told of a release, as nothing had been
    // captured.
    EXPECT_EQ(Run(controller->LeaveBackdropRoutine()), 1) << "without a backdrop a leave is one frame";
    EXPECT_EQ(handler.released, 0);

    // The capture name is the given name with "_backdrop" added, and the 3 goes on to the field as
    // its mode.
    Run(controller->EnterBackdropRoutine("Menu", 3));
    EXPECT_EQ(captured, std::vector<std::string>{"Menu_backdrop"});
    EXPECT_EQ(handler.modes, std::vector<int>{3});
    EXPECT_EQ(views, 1);
    EXPECT_TRUE(controller->IsBackdropActive());
    // Watches the object itself, so the test can tell a destroyed backdrop from one the controller
    // has merely let go of.
    eng::Ref<eng::Object> backdrop(controller->GetBackdrop());
    ASSERT_TRUE(backdrop);

    Run(controller->LeaveBackdropRoutine());
    EXPECT_EQ(handler.released, 1);
    // One view is applied on entering and one on leaving, which makes two.
    EXPECT_EQ(views, 2);
    Frames(1);
    EXPECT_FALSE(backdrop) << "the backdrop is destroyed";
    EXPECT_EQ(controller->GetBackdrop(), nullptr);
}

TEST_F(OverlayTest, Mode0WaitsForARunningTransitionAndMode3EndsWithTheReset) {
    eng::Coroutine first = controller->StartCoroutine(controller->TransitionRoutine(1));
    EXPECT_FALSE(controller->IsTransitionIdle());
    // Started while the first is still running, so it has to hold back until that one is done.
    eng::Coroutine waiting = controller->StartCoroutine(controller->TransitionRoutine(0));
    int frames = 0;
    while (!first.IsFinished() && frames++ < 600) {
        // Checked before each frame is run, so the waiting routine is free to end in the same
        // frame as the first, but not earlier.
        EXPECT_FALSE(waiting.IsFinished());
        Frames(1);
    }
    ASSERT_TRUE(first.IsFinished());
    // Waits for the second transition under the frame limit of Run. The coroutine is passed as a
    // parameter, because parameters are copied into the routine's own frame, while a capture would
    // stay in the lambda object and depend on its lifetime.
    Run([](eng::Coroutine* c) -> eng::Routine {
        while (!c->IsFinished())
            co_yield nullptr;
    }(&waiting));
    EXPECT_TRUE(controller->IsTransitionIdle());

    Run(controller->EnterBackdropRoutine("Menu", 2));
    Run(controller->TransitionRoutine(3));
    EXPECT_FALSE(controller->IsBackdropActive()) << "mode 3 ends with the reset";
}

TEST_F(OverlayTest, ABusyScriptedActorAbortsTheTransitionAndClosesTheGuide) {
    // Backdrop, guide and overlay are all brought up first, so that the abort has each of them to
    // take down.
    Run(controller->EnterBackdropRoutine("Menu", 2));
    controller->ShowGuideFor(1);
    overlay->SetActive(true);
    busy = true;
    // Zero frames means that the transition gives up before its first wait, and the clean-up is
    // complete as soon as it has been started.
    EXPECT_EQ(Run(controller->TransitionRoutine(2)), 0);
    EXPECT_FALSE(guide->open);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(controller->IsBackdropActive());
    EXPECT_EQ(controller->GetBackdrop(), nullptr);
}

}  // namespace

namespace {

// The field is set up after start-up: opening the menu takes its handler and hand-off then, and backing out
// of the menu closes the guide before the hand-off ends the field's overlay.
TEST_F(OverlayTest, TheFieldSetUpAfterStartUpIsHeardWhenThePlayerBacksOut) {
    FieldHandler later;
    // Takes down whether the guide was open each time the action ran. One entry of false therefore
    // proves both the order and that the action ran once.
    std::vector<bool> guideOpenAtAction;
    game::MenuOverlayLink::fieldHandler() = &later;
    game::MenuOverlayLink::fieldAction() = [&] { guideOpenAtAction.push_back(guide->open); };
    // Opening reads the link again, so the handler taken at start-up gives way to the new one.
    controller->ShowGuideFor(1);
    EXPECT_EQ(controller->GetHandler(), &later);
    guide->closeRequested();
    EXPECT_EQ(later.menuClosed, 1);
    // The handler from start-up hears nothing more once it has been replaced.
    EXPECT_EQ(handler.menuClosed, 0);
    EXPECT_EQ(guideOpenAtAction, std::vector<bool>{false}) << "the hand-off runs once, the guide closed";
}

}  // namespace

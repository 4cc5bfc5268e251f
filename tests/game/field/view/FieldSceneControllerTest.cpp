/*
 * Exercises the controller that runs the walking field, from its set-up through map loads,
 * arrivals, battle returns and menus to its release. The owner's main state enters the field with
 * an optional parameter set, which selects a field state, and later updates advance that state
 * until the player walks. Part of the scene's effect lies in shared places, such as the location
 * state, the map loader and the save hooks, which the set-up fills and the release clears. An
 * overlay, a pointer or an event manager that the set-up should pick up has to exist before it
 * runs.
 */
#include "game/field/view/FieldSceneController.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/native/disk/DiskUtilsNative.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/data/rules/ShakeController.h"
#include "game/data/rules/ShakeRequests.h"
#include "game/field/actors/EffectTarget.h"
#include "game/field/actors/FieldEffect.h"
#include "game/field/actors/FieldEffectDirector.h"
#include "game/field/actors/FieldEffectPlayer.h"
#include "game/field/events/IFieldEventManager.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/view/FieldSceneSeams.h"
#include "game/field/view/FieldSceneTestSupport.h"
#include "game/field/view/TouchMoveController.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/save/SaveGameHooks.h"
#include "game/state/save/SaveManager.h"
#include "game/system/input/IdlePointer.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/input/TouchArea.h"
#include "game/system/input/UiFader.h"
#include "game/system/scenes/BattleParameters.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/ui/debug/DebugOverlay.h"
#include "game/ui/hosts/ContinueScreenHost.h"
#include "game/ui/hosts/IContinueScreen.h"
#include "game/ui/managers/PanelOverlayFacade.h"
#include "game/ui/managers/PanelOverlayHost.h"
#include "game/ui/managers/StubPanelView.h"
#include "game/ui/managers/TouchPointer.h"

namespace {

using field_scene_test::FieldSceneTest;
using game::FieldSceneController;

TEST_F(FieldSceneTest, SettingUpMakesTheMapControllerAndHandsTheBuilderAndTheCaptureCallback) {
    SetUpScene();
    // The controller's builder and the loader's must be one and the same object, so that a map is
    // loaded and shown through a single builder.
    EXPECT_EQ(scene->GetMapController()->GetBuilder(), game::FieldMapLoader::GetBuilder());
    EXPECT_EQ(scene->GetMapBuilder()->GetHolder(), scene->transform());
    EXPECT_TRUE(scene->GetMapBuilder()->HasResources());
    EXPECT_EQ(scene->GetMapController()->GetHost(), &owner->host);
    EXPECT_EQ(owner->requestedScenes, (std::vector<std::string>{"Main0"})) << "the closing step";
    EXPECT_TRUE(static_cast<bool>(game::FieldLocationState::Instance().captureCallback));
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kIdle);
}

// With the developer overlay up, the set-up makes the scene the overlay's hook and field-view object and the
// release takes it back; outside the walking field a page's numbers change nothing but a log line.
TEST_F(FieldSceneTest, TheSceneIsTheOverlaysHookAndFieldViewFromItsSetUpToItsRelease) {
    // Made first, because the set-up hooks the scene into an overlay that is already there.
    auto* overlay = eng::GameObject::CreateUI("Overlay")->AddComponent<game::DebugOverlay>();
    SetUpScene();
    EXPECT_EQ(overlay->targetA.get(), scene);
    EXPECT_EQ(overlay->fieldDebugTarget.get(), scene);
    const auto fieldLines = [this] {
        int count = 0;
        // A match adds 1, as the comparison converts to 0 or 1; the count covers the whole log,
        // with whatever the set-up wrote.
        for (const eng::LogEntry& entry : console().entries())
            count += entry.text.find("waits for the walking field; nothing done") != std::string::npos;
        return count;
    };
    scene->RunNumbers(1, 5);
    scene->RunLogNumbers(nullptr, 1, 1, 1);
    EXPECT_EQ(fieldLines(), 2);
    EXPECT_FALSE(scene->LayerState(0, 0, 1)) << "no layer object of another kind than 2";
    scene->Release();
    EXPECT_FALSE(overlay->targetA);
    EXPECT_FALSE(overlay->fieldDebugTarget);
}

// The field's touch movement is made with the map view, drives the scene's pointer, and goes with the scene.
TEST_F(FieldSceneTest, TheSetUpMakesTheTouchMovementOverTheScenesPointerAndReleaseRemovesIt) {
    auto* pointer = eng::GameObject::CreateUI("Pointer")->AddComponent<game::managers::TouchPointer>();
    pointer->Initialize();
    // The pointer is assigned before the set-up, which passes it on to the touch movement it
    // makes.
    scene->touchPointer = pointer;
    SetUpScene();
    game::TouchMoveController* touch = scene->GetTouchMove();
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->transform()->parent(), scene->transform());
    EXPECT_EQ(touch->pointer.get(), pointer);
    // A newly added component starts when a frame runs, so the binding can be counted only after
    // this.
    Frames(1);
    ASSERT_EQ(touch->GetBindings().Count(), 1u) << "its binding, made when it starts";
    EXPECT_EQ(pointer->touchSource, touch);
    ASSERT_TRUE(pointer->controller);
    pointer->controller->GetSource()->SetPointer(std::make_shared<game::IdlePointer>(0));
    pointer->controller->GetSource()->Press();
    EXPECT_TRUE(pointer->visibleFlag) << "a press on the field's binding shows the pointer";

    scene->Release();
    EXPECT_EQ(scene->GetTouchMove(), nullptr);
    // The pointer's link to the binding is checked after a frame, which lets the removal of the
    // touch object take effect.
    Frames(1);
    EXPECT_FALSE(pointer->controller) << "the binding went with its object";
}

// A saved place the tables lack does not stop the set-up: no map request, one error line naming the id.
TEST_F(FieldSceneTest, ASavedPlaceTheTablesLackSetsUpWithoutAMapRequestAndOneErrorLine) {
    game::FieldLocationState::Instance().SetMapId(999);
    // The transport id of 1 is also used by a save that does load, so it is the map id that has no
    // entry.
    game::FieldLocationState::Instance().SetTransportId(1);
    console().Clear();
    SetUpScene();
    // No request means that no load starts, yet the set-up still has to reach its closing step,
    // the request for the next scene.
    EXPECT_EQ(scene->GetMapController()->GetLoadRequest(), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "cannot be entered"), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Error, "id 999"), 1u);
    EXPECT_EQ(game::FieldLocationState::Instance().location.mapId, 999) << "the saved place is left alone";
    EXPECT_EQ(owner->requestedScenes, (std::vector<std::string>{"Main0"})) << "the set-up still ends";
}

// The event manager as the field's set-up reaches it: one pending event, a second refused as the real one
// refuses it.
class PendingEvents : public game::IFieldEventManager {
public:
    bool StartEvent(const std::optional<std::string>&, game::IEventListener*, bool) override { return false; }
    bool IsEventRunning() const override { return false; }
    void SetCurrentEventName(std::string) override {}
    void SetPendingEvent(std::string name) override {
        // Throwing here makes the order visible: a caller that wants to replace a waiting event
        // must clear it first, or the second call ends in an exception.
        if (!pending.empty())
            throw std::runtime_error("a second pending event: " + name);
        pending = std::move(name);
    }
    void ClearPendingEvent() override { pending.clear(); }
    bool HasPendingEvent() const override { return !pending.empty(); }
    void SetMapReady(bool ready) override { mapReady = ready; }
    void SetScriptProvider(game::IEventScriptProvider*) override {}
    void ClearScriptProvider(const game::IEventScriptProvider*) override {}
    void SetObjectProvider(game::IEventObjectProvider*) override {}
    void ClearObjectProvider(const game::IEventObjectProvider*) override {}
    void SetMapTransferHandler(game::MapTransferHandler*) override {}
    void ClearMapTransferHandler(const game::MapTransferHandler*) override {}
    void SetFieldHost(game::FieldEventHost*) override {}
    void SetLoaderHost(game::FieldLoaderHost*) override {}
    void ClearLoaderHost(const game::FieldLoaderHost*) override {}
    std::string pending;
    bool mapReady = false;
};

// The map controller's ready notification tells the event manager that scripts may move the player; a map
// change request takes that back until the next map is entered.
TEST_F(FieldSceneTest, TheMapReadyFlagFollowsTheMapsReadinessAndAMapChangeRequest) {
    PendingEvents events;
    // The seam keeps a plain pointer to this local object, so the test sets it back to null before
    // the object goes out of scope.
    game::FieldEventSeams::Current().manager = &events;
    game::FieldLocationState::Instance().StartNewGame(1, 0, 0, 1);
    SetUpScene();
    ASSERT_TRUE(static_cast<bool>(scene->GetMapController()->onMapReady));
    EXPECT_FALSE(events.mapReady);
    // Called by hand to report the map ready; the set-up has installed the callback but leaves the
    // flag false.
    scene->GetMapController()->onMapReady();
    EXPECT_TRUE(events.mapReady);
    auto request = std::make_shared<game::MapLoadRequest>();
    request->SetDestination(2, 0, 0);
    // The request on the host is enough to lower the flag; no main state has to be entered first.
    owner->host.RequestMapChangeDefault(request);
    EXPECT_FALSE(events.mapReady);
    scene->GetMapController()->onMapReady();
    EXPECT_TRUE(events.mapReady);
    game::FieldEventSeams::Current().manager = nullptr;
}

// A popup kept by an event (parked in ShakeRequests) shakes again once the entered map is ready.
TEST_F(FieldSceneTest, AKeptPopupShakesAgainOnceTheMapIsReady) {
    auto* popup = eng::GameObject::Create("Popup")->AddComponent<game::ShakeController>();
    popup->Initialize();
    float moved = 0.0f;
    // The request is parked before the set-up and waits there. The popup stays still until the map
    // reports ready, then takes the parked pattern, 5, and the receiver, which sums squares so
    // that opposite offsets cannot cancel: 3 and then -3 give 18, not 0.
    game::ShakeRequests::Instance().Set([&moved](float x, float y) { moved += x * x + y * y; }, 5,
                                        1.0f / 30.0f);
    game::FieldLocationState::Instance().StartNewGame(1, 0, 0, 1);
    SetUpScene();
    EXPECT_EQ(popup->CurrentState(), game::ShakeController::kStill);
    scene->GetMapController()->onMapReady();
    EXPECT_EQ(popup->CurrentState(), game::ShakeController::kShaking);
    EXPECT_EQ(popup->patternKey, 5);
    Frames(3);
    EXPECT_GT(moved, 0.0f) << "the kept receiver takes the offset";
}

// The set-up's request makes its arrival script the pending event, replacing one that waited.
TEST_F(FieldSceneTest, TheSetUpReplacesAWaitingEventWithTheArrivalScript) {
    PendingEvents events;
    // An event is waiting before the set-up. As the manager refuses a second one with an
    // exception, the new name can arrive only once the old one has been cleared.
    events.pending = "left over";
    game::FieldEventSeams::Current().manager = &events;
    game::FieldLocationState& state = game::FieldLocationState::Instance();
    state.StartNewGame(1, 1, 0, 1);
    console().Clear();
    SetUpScene();
    const auto& request = scene->GetMapController()->GetLoadRequest();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(events.pending, request->GetArrivalScriptName().value_or(std::string()));
    EXPECT_NE(events.pending, "left over");
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
    game::FieldEventSeams::Current().manager = nullptr;
}

// While the scene runs, a restored save loads its location's map through it; a location the tables lack
// changes nothing; the hook goes with the scene.
TEST_F(FieldSceneTest, ARestoredSaveLoadsTheSavedMapThroughTheRunningScene) {
    SetUpScene();
    game::FieldLocationState& state = game::FieldLocationState::Instance();
    state.SetMapId(2);
    state.SetTransportId(1);
    // The entry point is -1 and a position is saved, so the request carries a placement at (5, 6,
    // 349).
    state.SetEntryPoint(-1);
    state.SetPlayerPosition({5.0f, 6.0f, 349.0f}, 2);
    const auto& load = game::SaveGameHooks::Current().loadSavedMap;
    ASSERT_TRUE(static_cast<bool>(load));
    load();
    const auto& request = scene->GetMapController()->GetLoadRequest();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->GetMapId(), 2);
    ASSERT_TRUE(request->HasPlacement());
    EXPECT_EQ(request->GetPlacement()->positionA, (eng::Vector3{5.0f, 6.0f, 349.0f}));
    EXPECT_EQ(owner->host.GetMapChangeRequest(), request) << "the scene loads it";

    state.SetMapId(999);
    console().Clear();
    load();
    // The failed load leaves the request for map 2 in place; the check compares the same pointer.
    EXPECT_EQ(scene->GetMapController()->GetLoadRequest(), request);
    EXPECT_EQ(console().Count(eng::LogType::Error, "id 999"), 1u);

    scene->Release();
    // The release empties the hook, so a save restored later cannot call into a scene that is
    // gone.
    EXPECT_FALSE(static_cast<bool>(game::SaveGameHooks::Current().loadSavedMap));
}

TEST_F(FieldSceneTest, AnArrivalFadesInWhenPlainAndOtherwiseRunsTheArrivalEventsScript) {
    SetUpScene();
    // The second value picks the kind of arrival: 1 is the plain fade-in, 0 runs the script of the
    // arrival event.
    Enter(3, FieldSceneController::MakeArrivalParams(2, 1));
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kArrival);
    EXPECT_TRUE(scene->IsPlainArrival());
    // Walking follows when the fade has ended, so frames have to run in between.
    ASSERT_TRUE(RunField([&] { return scene->GetFieldState() == FieldSceneController::kWalking; }));
    ASSERT_EQ(scene->Map()->scripts.size(), 1u);
    EXPECT_FALSE(scene->Map()->scripts[0].has_value()) << "the fade-in arrival runs no script";
    EXPECT_TRUE(owner->host.GetHostFlag()) << "the fade-in arrival tells the host the view is flat";
    EXPECT_TRUE(scene->fieldInput->IsInputEnabled());

    bool cleared = false;
    // The scene drops a waiting event through this seam when the arrival runs its own script.
    game::FieldSceneSeams::Current().clearPendingEvent = [&] { cleared = true; };
    Enter(3, FieldSceneController::MakeArrivalParams(2, 0));
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kArrival);
    ASSERT_EQ(scene->Map()->scripts.size(), 2u);
    EXPECT_EQ(scene->Map()->scripts[1], std::optional<std::string>("field_arrival")) << "event record 1251";
    EXPECT_TRUE(cleared);
}

TEST_F(FieldSceneTest, AReturnWithoutAnEventWalksAgainAndOneWithAnEventRunsItFirst) {
    SetUpScene();
    Enter(3, FieldSceneController::MakeReturnParams());
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kReturn);
    ASSERT_TRUE(RunField([&] { return scene->GetFieldState() == FieldSceneController::kWalking; }));
    // Without an event no script call is made at all, unlike the plain arrival, which makes one
    // with no name.
    EXPECT_TRUE(scene->Map()->scripts.empty());

    // Set before the field is entered, since the return looks for it then. Record 1251 names the
    // field_arrival script, the same one the scripted arrival runs.
    scene->SetReturnEvent(1251, 4);
    Enter(3, FieldSceneController::MakeReturnParams());
    ASSERT_TRUE(RunField([&] { return scene->GetFieldState() == FieldSceneController::kWalking; }));
    ASSERT_EQ(scene->Map()->scripts.size(), 1u);
    EXPECT_EQ(scene->Map()->scripts[0], std::optional<std::string>("field_arrival"));
    // Clearing it keeps the next return from running the event again.
    EXPECT_FALSE(scene->GetReturnEventName().has_value()) << "cleared once the return has run";
}

// A continue screen that only says whether it is shown.
class ShownContinueScreen final : public eng::MonoBehaviour, public game::IContinueScreen {
public:
    eng::Routine OpeningRoutine() override { co_return; }
    void FollowUp() override {}
    void Open() override { shown = true; }
    void Close() override { shown = false; }
    void Tick() override {}
    bool IsShown() const override { return shown; }
    void SetContinueAction(std::function<void()>) override {}
    void SetTitleAction(std::function<void()>) override {}
    std::string TypeName() const override { return "ShownContinueScreen"; }
    bool shown = false;
};

// A battle's return parameters: a defeat without the defeat-return flag (flag 0) is the end of the game, the
// field standing still under the continue screen; every other return (flag 1, the scripted loss among them)
// walks on. Without a loaded continue screen the lost game goes back to the title.
TEST_F(FieldSceneTest, ABattleLostWithoutTheReturnFlagOpensTheContinueScreenAndEveryOtherReturnWalksOn) {
    SetUpScene();
    auto* hosts = eng::GameObject::CreateUI("Hosts")->AddComponent<game::ContinueScreenHost>();
    eng::GameObject* made = eng::GameObject::CreateUI("Continue");
    auto* screen = made->AddComponent<ShownContinueScreen>();
    // Attach finds the screen component on the object and returns it; the host opens that one when
    // the game is lost.
    ASSERT_EQ(hosts->Attach(made), screen);

    Enter(3, game::BattleParameters::CreateFieldReturn(1, 1));
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kWalking);
    EXPECT_TRUE(scene->fieldInput->IsInputEnabled());
    EXPECT_FALSE(screen->shown);

    // An event left for the battle's end does not run after a defeat: it is dropped with the lost game.
    PendingEvents events;
    events.SetPendingEvent("after_the_battle");
    // Installed for this entry alone, so the loss of the waiting event can be put down to the
    // defeat.
    game::FieldEventSeams::Current().manager = &events;
    Enter(3, game::BattleParameters::CreateFieldReturn(1, 0));
    game::FieldEventSeams::Current().manager = nullptr;
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kIdle);
    EXPECT_FALSE(scene->fieldInput->IsInputEnabled());
    EXPECT_TRUE(screen->shown);
    EXPECT_FALSE(events.HasPendingEvent());
    // The condition is never met, so ten frames run and the field is seen to stay idle over time.
    RunField([] { return false; }, 10);
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kIdle) << "the fallen party does not walk on";
    EXPECT_EQ(owner->state, 3);

    // The flag alone, without the battle's return value, is no battle's end.
    screen->shown = false;
    // The flag is 0 as in a defeat, yet the field walks: the parameters count as a battle's end
    // when the battle's return value is there too.
    auto flagOnly = std::make_shared<game::ParameterSet>();
    flagOnly->SetInt(game::BattleParameters::kReturnFlag, 0);
    Enter(3, flagOnly);
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kWalking);
    EXPECT_FALSE(screen->shown);

    // With the screen object destroyed the host has nothing to open, and the defeat sends the
    // owner to the title state.
    eng::Object::DestroyImmediate(made);
    Enter(3, game::BattleParameters::CreateFieldReturn(1, 0));
    EXPECT_EQ(owner->state, game::ContinueScreenHost::kTitleState);
}

// The battle's end covers the screen and no map load follows it: a return the party walks on from fades the
// field back in (half a second), and leaves a screen already clear, or one the host skips fades for, alone.
TEST_F(FieldSceneTest, AReturnFromABattleRevealsTheScreenTheBattlesEndCovered) {
    SetUpScene();
    eng::GameObject* faderObject = eng::GameObject::CreateUI("Fader");
    auto* fader = faderObject->AddComponent<game::UiFader>();
    fader->graphic = faderObject->AddComponent<eng::Image>();
    fader->Init();
    // A fade of zero seconds needs one frame to take hold; after it the fader is at its target and
    // covers the screen.
    const auto cover = [&] {
        fader->CrossFadeToColor(0.0f);
        host.RunFrames(1);
        ASSERT_TRUE(fader->IsAtTarget() && !fader->IsTransparent());
    };

    cover();
    Enter(3, game::BattleParameters::CreateFieldReturn(1, 1));
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kWalking);
    EXPECT_TRUE(fader->IsFading()) << "the field fades in";
    EXPECT_TRUE(host.RunUntil([&] { return fader->IsTransparent(); }, 40)) << "the field never showed";

    // The fader is transparent from the fade before, which is why this entry starts none.
    Enter(3, game::BattleParameters::CreateFieldReturn(1, 1));
    EXPECT_FALSE(fader->IsFading()) << "a clear screen is left alone";

    cover();
    // The screen is covered again, so the skip setting, and not a clear screen, is the reason that
    // no fade starts.
    owner->host.SetFadesSkipped(true);
    Enter(3, game::BattleParameters::CreateFieldReturn(1, 1));
    EXPECT_FALSE(fader->IsFading()) << "the host skips fades";
    owner->host.SetFadesSkipped(false);

    // Entered without the battle's return (a menu closing, say), the field leaves the fader to its owner.
    Enter(3, nullptr);
    // The screen is still covered from the skipped case and skipping is off again, so the absence
    // of a battle return is what holds the fade back.
    EXPECT_FALSE(fader->IsFading());
}

TEST_F(FieldSceneTest, WithoutKeysAnActiveSequenceIsWaitedForAndWalkingStartsOnTheFirstFrameAfterIt) {
    SetUpScene();
    // Set before the entry, because the entry looks at it to choose between waiting and walking.
    scene->Map()->sequenceActive = true;
    Enter(3, nullptr);
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kWaitForCamera);
    EXPECT_FALSE(scene->fieldInput->IsInputEnabled());
    scene->OnSceneStateUpdate(3);
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kWaitForCamera);
    scene->Map()->sequenceActive = false;
    // The state changes within the update that first finds the sequence over, with no frame in
    // between.
    scene->OnSceneStateUpdate(3);
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kWalking);
    EXPECT_EQ(scene->Map()->walkingRegistrations, 1);

    // While the owner does not run, the field states stand still.
    scene->Map()->sequenceActive = true;
    Enter(3, nullptr);
    owner->active = false;
    // The sequence is over and an update would now start the walk, but the owner is inactive, so
    // the update leaves the state as it is.
    scene->Map()->sequenceActive = false;
    scene->OnSceneStateUpdate(3);
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kWaitForCamera);
}

TEST_F(FieldSceneTest, AnActionQueuedAfterStopRunsOnceOnTheFirstFrameThePlayerStandsStill) {
    SetUpScene();
    auto* player = eng::GameObject::Create("Player")->AddComponent<field_scene_test::TestPlayer>();
    player->Place({8.0f, 8.0f, 0.0f}, 10, 4);
    scene->Map()->SetPlayer(player);
    Enter(3, nullptr);
    eng::Vector3 right{24.0f, 8.0f, 0.0f};
    // A step of 16 units is under way when the action is queued, which puts the field into the
    // waiting state instead of running the action at once.
    player->MoveTo(right, std::nullopt, "", false, std::nullopt, 0.0f);

    int runs = 0;
    std::int32_t stateWhenRun = -1;
    scene->QueueAfterStop([&] {
        ++runs;
        // Noted inside the action to show that the field is already idle when the action runs, so
        // a state that the action sets is not overwritten by that change.
        stateWhenRun = scene->GetFieldState();
    });
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kWaitForStop);
    int frames = 0;
    while (runs == 0 && frames < 60) {
        // Read before the update, because that is what the update decides on; the frame afterwards
        // moves the player.
        const bool moving = player->IsMoving();
        scene->OnSceneStateUpdate(3);
        EXPECT_EQ(runs, moving ? 0 : 1);
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(stateWhenRun, FieldSceneController::kIdle);
    scene->OnSceneStateUpdate(3);
    EXPECT_EQ(runs, 1) << "once only";
    EXPECT_FALSE(scene->HasAfterStopAction());
}

TEST_F(FieldSceneTest, AMenuRequestMidStepWaitsForTheStepToEnd) {
    SetUpScene();
    auto* player = eng::GameObject::Create("Player")->AddComponent<field_scene_test::TestPlayer>();
    player->Place({8.0f, 8.0f, 0.0f}, 10, 4);
    scene->Map()->SetPlayer(player);
    Enter(3, nullptr);
    eng::Vector3 right{24.0f, 8.0f, 0.0f};
    player->MoveTo(right, std::nullopt, "", false, std::nullopt, 0.0f);
    // The request is parked because a step is running. It then goes through stages: StepEnded
    // turns it into a wait for the stop, the next update finds the player standing still, and that
    // update changes the owner's main state to 5.
    scene->QueueSceneState5();
    EXPECT_TRUE(scene->GetPendingRequest()->HasPending());
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kWalking);
    ASSERT_TRUE(host.RunUntil([&] { return !player->IsMoving(); }, 30));
    // False tells the caller that the end of the step was used by a request; true means that
    // nothing was parked.
    EXPECT_FALSE(scene->StepEnded(false)) << "the parked request ran";
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kWaitForStop);
    scene->OnSceneStateUpdate(3);
    EXPECT_EQ(owner->state, 5) << "the menu opens once the player stands still";
    EXPECT_TRUE(scene->StepEnded(false)) << "nothing parked";
}

TEST_F(FieldSceneTest, ExchangingBackToThePreviousBuilderClearsTheAlternateFlag) {
    SetUpScene();
    const std::shared_ptr<game::FieldMapBuilder> first = scene->GetMapBuilder();
    // The name belongs to the map that is showing and has to move to whichever builder takes over.
    first->SetCurrentLinkedName("map.emberford");
    EXPECT_TRUE(scene->ExchangeBuilder()) << "no next builder: nothing happens";
    EXPECT_EQ(scene->GetMapBuilder(), first);

    auto second = std::make_shared<game::FieldMapBuilder>();
    // SetNextBuilder names the candidate; the offer's condition accepts it and the alternate flag
    // goes up, while the swap itself waits for ExchangeBuilder.
    scene->SetNextBuilder(second);
    scene->OfferBuilder([](const game::FieldMapBuilder&) { return true; });
    EXPECT_TRUE(scene->IsAlternateBuilderActive());
    scene->ExchangeBuilder();
    EXPECT_EQ(scene->GetMapBuilder(), second);
    EXPECT_EQ(scene->GetPreviousBuilder(), first);
    EXPECT_EQ(second->GetCurrentLinkedName(), "map.emberford") << "the map moves with the exchange";
    EXPECT_EQ(game::FieldMapLoader::GetBuilder(), second);
    EXPECT_EQ(scene->GetMapController()->GetBuilder(), second);

    // This makes the previous builder the next one; the exchange then recognises the way back,
    // clears the flag and leaves neither a previous nor a next builder.
    scene->RestorePreviousBuilder();
    scene->ExchangeBuilder();
    EXPECT_FALSE(scene->IsAlternateBuilderActive());
    EXPECT_EQ(scene->GetMapBuilder(), first);
    EXPECT_EQ(scene->GetPreviousBuilder(), nullptr);
    EXPECT_EQ(scene->GetNextBuilder(), nullptr);
}

TEST_F(FieldSceneTest, SuspendingAndRestoringGivesEveryComponentItsOwnFlagBackAndSkipsDestroyedOnes) {
    SetUpScene();
    eng::GameObject* child = eng::GameObject::Create("Child");
    child->transform()->SetParent(scene->transform(), false);
    auto* shown = child->AddComponent<eng::SpriteRenderer>();
    // Sits on the scene's own object and is switched off beforehand, while the other renderer and
    // the animator are on a child; the suspension has to cover both levels and remember the flags
    // one by one.
    auto* hidden = scene->gameObject()->AddComponent<eng::SpriteRenderer>();
    hidden->set_enabled(false);
    auto* animator = child->AddComponent<eng::Animator>();
    eng::GameObject* doomed = eng::GameObject::Create("Doomed");
    doomed->transform()->SetParent(scene->transform(), false);
    // A reference that turns null when its object is destroyed, unlike the plain pointers above.
    const eng::Ref<eng::SpriteRenderer> gone = doomed->AddComponent<eng::SpriteRenderer>();

    scene->SetSceneVisible(false);
    EXPECT_FALSE(shown->enabled());
    EXPECT_FALSE(hidden->enabled());
    EXPECT_FALSE(animator->enabled());
    // Destroyed between suspending and restoring, so the restore meets a remembered component that
    // no longer exists.
    eng::Object::DestroyImmediate(doomed);
    scene->SetSceneVisible(true);
    EXPECT_TRUE(shown->enabled());
    EXPECT_FALSE(hidden->enabled()) << "its own earlier flag";
    EXPECT_TRUE(animator->enabled());
    EXPECT_FALSE(gone);
}

TEST_F(FieldSceneTest, EveryStateEnteredSetsTheRegistrysMaskAndAStateOutsideIsAnIndexError) {
    SetUpScene();
    // The mask is tied to the main state: 13 gives 4 and 0 gives 0, so the second entry shows that
    // the mask is replaced and not added to.
    Enter(13, nullptr);
    EXPECT_EQ(game::ObjectGroupRegistry::Instance().GetMask(), 4);
    Enter(0, nullptr);
    EXPECT_EQ(game::ObjectGroupRegistry::Instance().GetMask(), 0);
    EXPECT_THROW(scene->BroadcastSceneState(17), eng::IndexOutOfRangeException);
    EXPECT_THROW(scene->BroadcastSceneState(-1), eng::IndexOutOfRangeException);
}

// A battle that never shows: the effect holds it as its target, but it never says it is done.
class NeverDoneTarget final : public game::EffectTarget {
public:
    // Staying unfinished keeps the effect in its waiting state until something releases it.
    bool IsDone() override { return false; }
    void Finish() override { ++finishes; }
    int finishes = 0;
};

// The set-up makes the field's effect director on a child of the scene. An entry effect left holding when
// the field enters a main state other than the battle entry (12) and the battle (13) is released with one
// warning line: one that never got its target (the battle never came), and one whose battle went before
// showing (its target is finished); the director is idle again either way.
TEST_F(FieldSceneTest, AnEntryEffectStillHeldWhenTheFieldLeavesTheBattleEntryIsReleasedWithOneWarning) {
    SetUpScene();
    ASSERT_TRUE(game::FieldEffectDirector::HasInstance());
    game::FieldEffectDirector& director = *game::FieldEffectDirector::Instance();
    EXPECT_EQ(director.transform()->parent(), scene->transform());
    ASSERT_NE(director.GetPlayer(), nullptr) << "set up";
    const auto released = [this] {
        return console().Count(eng::LogType::Warning, "the battle entry is released");
    };

    NeverDoneTarget battle;
    for (const bool withTarget : {false, true}) {
        SCOPED_TRACE(withTarget ? "its battle went" : "no target came");
        console().Clear();
        director.GetPlayer()->Play(eng::GameObject::Create("Entry")->AddComponent<game::FieldEffect>());
        Frames(2);
        ASSERT_TRUE(director.IsWaitingForTarget());
        if (withTarget) {
            // With a target the player moves on to state 4 and no longer asks for one, but the
            // target's refusal keeps the director busy.
            director.SetTarget(&battle);
            Frames(3);
            ASSERT_EQ(director.GetPlayer()->GetState(), 4) << "it waits for the battle to show";
            EXPECT_FALSE(director.IsWaitingForTarget());
        }
        // Entering 12 and then 13 follows the path of a battle that does come, where a release
        // would take its effect away.
        Enter(12, nullptr);
        Enter(13, nullptr);
        EXPECT_FALSE(director.IsIdle()) << "the entry and the battle keep it";
        EXPECT_EQ(released(), 0u);
        // Main state 3 is neither of the two, so the effect is released, with or without a target,
        // and the player returns to state 0.
        Enter(3, nullptr);
        EXPECT_TRUE(director.IsIdle());
        EXPECT_EQ(director.GetPlayer()->GetState(), 0);
        EXPECT_EQ(director.GetPlayer()->GetEffect(), nullptr);
        EXPECT_EQ(director.GetPlayer()->GetTarget(), nullptr);
        EXPECT_EQ(released(), 1u);
        Enter(3, nullptr);
        EXPECT_EQ(released(), 1u) << "an idle director has nothing to release";
    }
    // Two releases but one finish: the first round had no target.
    EXPECT_EQ(battle.finishes, 1) << "the held battle was finished with the effect";

    // A second set-up keeps the director there is.
    scene->Initialize();
    EXPECT_EQ(game::FieldEffectDirector::Instance().get(), &director);
}

TEST_F(FieldSceneTest, MainState10OpensTheOverlayPanelThroughItsFacade) {
    SetUpScene();
    auto* panelHost = eng::GameObject::CreateUI("UiManagers")->AddComponent<game::PanelOverlayHost>();
    StubPanelView* view = StubPanelView::Make();
    panelHost->Adopt(view->gameObject());
    Enter(10, nullptr);
    EXPECT_TRUE(view->IsOpen());
    EXPECT_TRUE(game::PanelOverlayFacade::IsOpen());
}

TEST_F(FieldSceneTest, LoadingTakesTheHostsRequestShowsTheBannerAndEntersTheField) {
    SetUpScene();
    auto request = std::make_shared<game::MapLoadRequest>();
    request->SetDestination(2, 0, 0);
    owner->host.RequestMapChangeDefault(request);
    // Set before the load, which reads it to choose the names on the banner.
    scene->Map()->arrivalKind = 3;
    scene->GetMapBuilder()->SetCurrentLinkedName("map.mistwood_road");
    Enter(1, nullptr);
    EXPECT_EQ(scene->GetMapController()->GetLoadRequest(), request);
    EXPECT_FALSE(scene->fieldInput->IsInputEnabled());
    ASSERT_TRUE(RunField([&] { return owner->state == 3; }, 120));
    EXPECT_EQ(owner->changes, (std::vector<int>{1, 2, 3})) << "state 2 while the map shows, then the field";
    ASSERT_NE(scene->GetBanner(), nullptr);
    EXPECT_EQ(scene->GetBanner()->GetShowCount(), 1);
    EXPECT_EQ(scene->GetBanner()->GetMapName(), "") << "arrival kind 3 shows the area alone";
    EXPECT_EQ(scene->GetBanner()->GetAreaName(), "North Gate");
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kWalking);
}

// The map load's two fades run on the screen fader, unless the field event host skips fades: then each ends
// in its first step and the fader is not touched.
TEST_F(FieldSceneTest, TheMapLoadsFadesEndAtOnceAndLeaveTheFaderAloneWhileFadesAreSkipped) {
    SetUpScene();
    eng::GameObject* faderObject = eng::GameObject::CreateUI("Fader");
    auto* fader = faderObject->AddComponent<game::UiFader>();
    fader->graphic = faderObject->AddComponent<eng::Image>();
    fader->Init();
    fader->CrossFade(0.0f);
    host.RunFrames(1);
    ASSERT_TRUE(fader->IsTransparent());

    owner->host.SetFadesSkipped(true);
    for (bool toBlack : {true, false}) {
        eng::Routine fade = toBlack ? scene->FadeToBlack(0.4f) : scene->FadeIn(0.5f);
        // The routine ends without yielding, so a caller that waits for it can go on in the same
        // frame.
        EXPECT_FALSE(fade.MoveNext()) << (toBlack ? "to black" : "in") << ": done in its first step";
        EXPECT_FALSE(fader->IsFading());
        EXPECT_TRUE(fader->IsTransparent()) << "the fader was not touched";
    }

    owner->host.SetFadesSkipped(false);
    eng::Routine unskipped = scene->FadeToBlack(0.4f);
    EXPECT_TRUE(unskipped.MoveNext()) << "a fade that is not skipped waits for the fader";
    EXPECT_TRUE(fader->IsFading());
}

// The scene-state step changes the main state in its first step and yields; only then does it count 0.2
// seconds of frame time. The next-scene step asks the owner for this scene once and ends a frame later.
TEST_F(FieldSceneTest, TheSceneStateStepYieldsOnceBeforeItsTimerAndTheSceneRequestEndsAFrameLater) {
    SetUpScene();
    owner->changes.clear();
    eng::Routine state = scene->EnterSceneState();
    EXPECT_TRUE(state.MoveNext());
    EXPECT_EQ(owner->changes, std::vector<int>{2});
    int steps = 0;
    // A frame runs in each pass so that the timer has frame time to add; the first yield, taken
    // before the loop, is left out of the count.
    while (state.MoveNext()) {
        ++steps;
        Frames(1);
    }
    int timerSteps = 0;
    // Repeats the sum in floats with the same frame time, so rounding affects both alike; at 60
    // frames a second it comes to about 12 steps.
    for (float counted = 0.0f; counted < 0.2f; counted += eng::Time::deltaTime())
        ++timerSteps;
    EXPECT_EQ(steps, timerSteps) << "the timer's steps come after the state change's own yield";

    // Cleared because the set-up has already asked for Main0 once, and the step's own request is
    // to be counted.
    owner->requestedScenes.clear();
    eng::Routine request = scene->RequestNextScene();
    EXPECT_TRUE(request.MoveNext());
    EXPECT_EQ(owner->requestedScenes, std::vector<std::string>{"Main0"});
    EXPECT_FALSE(request.MoveNext());
    EXPECT_EQ(owner->requestedScenes.size(), 1u);
}

TEST_F(FieldSceneTest, TheLoadingWaitTimesTheNoticeItselfUntilTheFieldWalks) {
    SetUpScene();
    auto request = std::make_shared<game::MapLoadRequest>();
    request->SetDestination(2, 0, 0);
    owner->host.RequestMapChangeDefault(request);
    scene->Map()->arrivalKind = 1;
    // Left on for the whole test, so the field cannot take over the timing of the notice from the
    // loading.
    scene->Map()->sequenceActive = true;
    Enter(1, nullptr);
    ASSERT_TRUE(RunField([&] { return owner->state == 3; }, 120));
    ASSERT_NE(scene->GetBanner(), nullptr);
    EXPECT_TRUE(scene->GetBanner()->IsShowing());
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kWaitForCamera);

    // The camera's sequence keeps the field from walking, so only the loading wait advances the notice:
    // it closes after its two seconds and the loading ends while the field still waits.
    ASSERT_TRUE(RunField([&] { return owner->runner->GetActiveCount() == 0; }, 600));
    EXPECT_FALSE(scene->GetBanner()->IsShowing());
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kWaitForCamera);
}

TEST_F(FieldSceneTest, AnIdleIndicatorTimerThatCannotStartLogsOneErrorAndTheFieldWalksOn) {
    // The timer manager was never initialised, so the idle indicator's countdown cannot start.
    console().Clear();
    SetUpScene();
    EXPECT_EQ(console().Count(eng::LogType::Error, "idle indicator cannot be timed"), 1u);
    Enter(3, FieldSceneController::MakeArrivalParams(2, 1));
    ASSERT_TRUE(RunField([&] { return scene->GetFieldState() == FieldSceneController::kWalking; }));
    auto* player = eng::GameObject::Create("Player")->AddComponent<field_scene_test::TestPlayer>();
    scene->Map()->SetPlayer(player);
    eng::Vector3 right{24.0f, 8.0f, 0.0f};
    // The step and the stop after it are what would start the countdown; without a timer they must
    // pass with no further error.
    player->MoveTo(right, std::nullopt, "", false, std::nullopt, 0.0f);
    EXPECT_FALSE(RunField([&] { return scene->GetFieldState() != FieldSceneController::kWalking; }, 30));
    EXPECT_FALSE(player->IsMoving()) << "the player walked and stopped";
    EXPECT_EQ(console().Count(eng::LogType::Error, "idle indicator cannot be timed"), 1u) << "logged once";
}

TEST_F(FieldSceneTest, ReleaseDisposesTheBuilderAndForgetsWhatTheSceneInstalled) {
    SetUpScene();
    // Held here so that the builder outlives the release and can be asked whether it was disposed.
    const std::shared_ptr<game::FieldMapBuilder> builder = scene->GetMapBuilder();
    scene->Release();
    EXPECT_TRUE(builder->IsDisposed());
    EXPECT_EQ(game::FieldMapLoader::Instance().PeekBuilder(), nullptr) << "the next load makes a new builder";
    EXPECT_FALSE(static_cast<bool>(game::FieldLocationState::Instance().captureCallback));
    EXPECT_EQ(scene->GetMapController(), nullptr);
    scene->OnSceneStateUpdate(2);  // no camera: nothing happens
    // Releasing twice has to work, with the map controller already gone.
    scene->Release();
}

// The automatic save of a map entry never replaces a good save with a failed one.
class FieldAutoSaveTest : public FieldSceneTest {
protected:
    static std::string Bytes(const std::filesystem::path& path) {
        // Binary mode keeps line ends as they are on disk, so the comparison covers the exact
        // bytes.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(FieldAutoSaveTest, AFailedSaveLogsTheSlotAndCodeAndLeavesThePreviousFile) {
    game::SaveManager& saves = game::SaveManager::Instance();
    eng::Routine load = saves.LoadAll();
    // The routine is stepped to its end by hand, so the loading is complete before a save is
    // tried.
    while (load.MoveNext()) {
    }
    console().Clear();
    EXPECT_EQ(FieldSceneController::SaveToCurrentSlot(), 0) << "no current slot: nothing saved";
    EXPECT_EQ(console().Count(eng::LogType::Warning, "no save slot is current"), 1u);

    // Writes a good file and makes slot 3 current, which the later call without a slot number
    // relies on.
    ASSERT_EQ(saves.SaveToSlot(3, nullptr, false), 1);
    // The file carries a hashed name, so the test derives it from slot3.ksav through the codec.
    const std::filesystem::path file =
        game::SaveManager::GetSaveDirectory() + game::SaveFileCodec::HashName("slot3.ksav");
    const std::string before = Bytes(file);
    ASSERT_FALSE(before.empty());

    // No disk space is reported as available, which makes the next save fail with code 500 and
    // leave the file alone.
    eng::DiskUtilsNative::SetAvailableOverride(0);
    console().Clear();
    EXPECT_EQ(FieldSceneController::SaveToCurrentSlot(), 500);
    EXPECT_EQ(console().Count(eng::LogType::Error, "slot 3 failed with code 500"), 1u);
    EXPECT_EQ(Bytes(file), before) << "byte for byte";
}

}  // namespace

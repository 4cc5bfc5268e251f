/*
 * Brings up the whole UI scene on the message window fixture and follows the root through
 * start-up, loading and its frame steps. Initialize walks the managers in a fixed order and queues
 * the loading on the owner's task runner; the loading warms up the message window, shows the
 * canvases, reports ready and then waits for the owner to start. Most order checks read one list
 * of calls, filled by the root's observer. The remaining tests take a piece away, such as a
 * manager, the placeholder, the owner or the widget, and check how far the sequence still gets.
 */
#include "game/ui/managers/UiSceneRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "game/app/SampleChoicePrefabs.h"
#include "game/core/ScreenEffect.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/system/measure/MeasureService.h"
#include "game/system/providers/ProviderHolderA.h"
#include "game/system/providers/ProviderHolderB.h"
#include "game/system/scenes/SceneSetHost.h"
#include "game/system/tasks/TaskRunner.h"
#include "game/ui/hosts/AssetScreenHost.h"
#include "game/ui/hosts/ContinueScreenHost.h"
#include "game/ui/hosts/ViewerScreenHost.h"
#include "game/ui/managers/ActorWindowHost.h"
#include "game/ui/managers/AnyInputWaiter.h"
#include "game/ui/managers/CharacterPicker.h"
#include "game/ui/managers/CountdownOverlayHost.h"
#include "game/ui/managers/EventPanelManager.h"
#include "game/ui/managers/FadeViewHost.h"
#include "game/ui/managers/FormationWidgetHost.h"
#include "game/ui/managers/KeptUiStepper.h"
#include "game/ui/managers/LinesDisplay.h"
#include "game/ui/managers/PanelOverlayHost.h"
#include "game/ui/managers/ParameterPanelOverlay.h"
#include "game/ui/managers/PickListManager.h"
#include "game/ui/managers/PlayStatsHost.h"
#include "game/ui/managers/RecordTextWindow.h"
#include "game/ui/managers/ResultPopupManager.h"
#include "game/ui/managers/SaveViewHost.h"
#include "game/ui/managers/SceneUiManager.h"
#include "game/ui/managers/SelectionLauncher.h"
#include "game/ui/managers/TextPanelOverlay.h"
#include "game/ui/managers/TextSequenceOverlay.h"
#include "game/ui/managers/UiManagerB.h"
#include "game/ui/managers/UiManagerC.h"
#include "game/ui/managers/UiManagerK.h"
#include "game/ui/managers/UiManagerL.h"
#include "game/ui/managers/UiManagerM.h"
#include "game/ui/managers/UiManagerN.h"
#include "game/ui/managers/UiPanelManager.h"
#include "game/ui/managers/UiScreenManager.h"
#include "game/ui/message/ChoiceListWindow.h"
#include "game/ui/message/MessageChoiceWindow.h"
#include "game/ui/message/MessageConfirmWindow.h"
#include "game/ui/message/MessageWindowFixture.h"

namespace {

using game::UiSceneRoot;
using Lines = std::vector<std::string>;

// The UI scene as start-up brings it up: the message window and every UI manager on the kept UI, the sample's
// data, the cameras and the event manager, and the UI scene's root bound to the host of its set.
class UiSceneRootTest : public MessageWindowFixture {
protected:
    UiSceneRootTest() {
        LoadSampleData();
        // The answer panels the choice windows load, as building the UI scene registers them.
        game::RegisterChoicePanels();
        eng::GameObject* rig = eng::GameObject::Create("Cameras");
        // The rig stays inactive while it is filled, so the camera manager does not start until
        // all its cameras are listed and the screen material is set. It is switched on only after
        // that.
        rig->SetActive(false);
        auto* cameras = rig->AddComponent<game::CameraManager>();
        // The whole camera set and the screen material, as start-up has them when the camera manager starts.
        for (int entry = 0; entry < 27; ++entry)
            cameras->cameras.emplace_back(eng::GameObject::Create("Camera")->AddComponent<eng::Camera>());
        eng::Material* screenMaterial = eng::Material::Create("ScreenImage");
        game::ScreenEffect::SetMaterial(screenMaterial);
        game::ScreenManager::Instance().SetCompositeMaterial(screenMaterial);
        rig->SetActive(true);
        events = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();

        managers = eng::GameObject::CreateUI("UiManagers");
        managers->AddComponent<game::MessageConfirmWindow>();
        managers->AddComponent<game::MessageChoiceWindow>();
        managers->AddComponent<game::ChoiceListWindow>();
        managers->AddComponent<game::UiManagerB>();
        managers->AddComponent<game::ParameterPanelOverlay>();
        managers->AddComponent<game::TextPanelOverlay>();
        managers->AddComponent<game::MeasureService>();
        managers->AddComponent<game::ProviderHolderA>();
        managers->AddComponent<game::ProviderHolderB>();
        managers->AddComponent<game::UiManagerC>();
        managers->AddComponent<game::FormationWidgetHost>();
        managers->AddComponent<game::PickListManager>();
        managers->AddComponent<game::SelectionLauncher>();
        managers->AddComponent<game::ResultPopupManager>();
        managers->AddComponent<game::SceneUiManager>();
        managers->AddComponent<game::EventPanelManager>();
        managers->AddComponent<game::TextSequenceOverlay>();
        managers->AddComponent<game::CharacterPicker>();
        managers->AddComponent<game::UiManagerK>();
        managers->AddComponent<game::AnyInputWaiter>();
        managers->AddComponent<game::UiScreenManager>();
        managers->AddComponent<game::SaveViewHost>();
        managers->AddComponent<game::FadeViewHost>();
        managers->AddComponent<game::PanelOverlayHost>();
        managers->AddComponent<game::CountdownOverlayHost>();
        managers->AddComponent<game::RecordTextWindow>();
        managers->AddComponent<game::LinesDisplayHost>();
        managers->AddComponent<game::UiPanelManager>();
        managers->AddComponent<game::UiManagerL>();
        managers->AddComponent<game::UiManagerM>();
        managers->AddComponent<game::UiManagerN>();
        managers->AddComponent<game::PlayStatsHost>();
        // Each host is added while the list is being built, and the list holds the address of its
        // parent field. The loop then points all four at the managers' transform.
        for (eng::Ref<eng::Component>* parent : {&managers->AddComponent<game::ContinueScreenHost>()->parent,
                                                 &managers->AddComponent<game::ViewerScreenHost>()->parent,
                                                 &managers->AddComponent<game::ActorWindowHost>()->parent,
                                                 &managers->AddComponent<game::AssetScreenHost>()->parent})
            *parent = managers->transform();

        set = eng::GameObject::Create("SetRoot")->AddComponent<game::SceneSetHost>();
        // The position in this list is the scene's bit in the ready mask. "Ui" is at index 1, so
        // its bit is 1 << 1, or 0b10. Putting another name before it would change the mask the
        // loading test expects.
        set->sceneNames = {"Other", "Ui"};
        eng::GameObject* scene = eng::GameObject::Create("Ui");
        root = scene->AddComponent<UiSceneRoot>();
        for (eng::Ref<eng::Canvas>* canvas : {&root->canvasA, &root->canvasB}) {
            eng::GameObject* go = eng::GameObject::CreateUI("Canvas");
            go->transform()->SetParent(scene->transform(), false);
            *canvas = go->AddComponent<eng::Canvas>();
        }
        eng::GameObject* placeholder = eng::GameObject::Create("Placeholder");
        placeholder->transform()->SetParent(scene->transform(), false);
        root->placeholder = placeholder->transform();
        // Binding comes before any Initialize: the root reports ready under this name and queues
        // its loading with this owner.
        root->Bind("Ui", set);
        // The observer is reached through the class and not through one root, so each fixture
        // replaces it with its own. An entry reads as phase, space, name, for example "tick
        // UiManagerC".
        UiSceneRoot::Observer() = [this](const std::string& phase, const std::string& name) {
            calls.push_back(phase + " " + name);
        };
    }

    // Searches the entries of every log type for a piece of text, where the console's Count also
    // asks for a type.
    bool LogHas(const std::string& text) {
        for (const eng::LogEntry& entry : console().entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    // Adds active and queued tasks, because a task moves from one count to the other when it
    // begins. The sum stays at 1 for as long as the loading is unfinished.
    std::size_t RunnerTasks() const {
        return set->GetRunner()->GetActiveCount() + set->GetRunner()->GetQueuedCount();
    }

    game::EventManager* events = nullptr;
    eng::GameObject* managers = nullptr;
    game::SceneSetHost* set = nullptr;
    UiSceneRoot* root = nullptr;
    Lines calls;
};

TEST_F(UiSceneRootTest, TheManagersAreInitialisedLoadedAndSteppedInTheTablesOrder) {
    root->Initialize();
    // The order matters as much as the names: the inits come first, then the loads, and the
    // formation widget host starts last, once everything else is up.
    EXPECT_EQ(calls,
              (Lines{"init MessageWindow",      "init MessageConfirmWindow", "init MessageChoiceWindow",
                     "init ChoiceListWindow",   "init UiManagerB",           "init ParameterPanelOverlay",
                     "init TextPanelOverlay",   "init UiManagerC",           "init BannerOverlayHost",
                     "init MeasureService",     "init ProviderHolderA",      "init ProviderHolderB",
                     "load MeshColourTable",    "load PickListManager",      "load SelectionLauncher",
                     "load ResultPopupManager", "load EventPanelManager",    "load TextSequenceOverlay",
                     "load CharacterPicker",    "load UiScreenManager",      "load SaveViewHost",
                     "load FadeViewHost",       "load PanelOverlayHost",     "load CountdownOverlayHost",
                     "load RecordTextWindow",   "load ContinueScreenHost",   "load PlayStatsHost",
                     "load ViewerScreenHost",   "load ActorWindowHost",      "load AssetScreenHost",
                     "load LinesDisplayHost",   "start FormationWidgetHost"}));
    // Initialize leaves both canvases on the hidden layer, so nothing half-built is drawn. The
    // loading moves them to the UI layer later.
    for (const eng::Ref<eng::Canvas>& canvas : {root->canvasA, root->canvasB}) {
        EXPECT_EQ(canvas->gameObject()->layer(), UiSceneRoot::kHiddenLayer);
        EXPECT_EQ(canvas->worldCamera(), game::CameraManager::Instance()->GetCamera02().get());
    }
    EXPECT_EQ(set->GetRunner()->GetQueuedCount(), 1u) << "the loading runs in the owner";
    // The sample names none of the other screen hosts' screens (only the continue prompt and the play
    // statistics overlay): each says so once, and nothing waits on them.
    for (const char* line : {"ViewerScreenHost: the name table names no screen",
                             "ActorWindowHost: the name table names no actor window",
                             "AssetScreenHost: the name table names no asset screen"})
        EXPECT_EQ(console().Count(eng::LogType::Error, line), 1u) << line;

    // Drops the start-up entries, so the comparison below covers exactly one frame.
    calls.clear();
    Frames(1);
    // Managers marked "tick" step every frame. Those marked "check" are asked first and get a tick
    // of their own only if they answer true, so an idle frame shows just the check.
    const Lines frame{"tick MessageConfirmWindow", "tick MessageChoiceWindow", "tick ParameterPanelOverlay",
                      "tick TextPanelOverlay",     "tick PickListManager",     "tick SelectionLauncher",
                      "tick ResultPopupManager",   "tick SceneUiManager",      "tick EventPanelManager",
                      "tick TextSequenceOverlay",  "tick CharacterPicker",     "tick UiManagerK",
                      "tick AnyInputWaiter",       "tick GuideWindowManager",  "tick ChoiceListWindow",
                      "tick RecordTextWindow",     "tick UiScreenManager",     "tick SaveViewHost",
                      "tick FadeViewHost",         "tick PanelOverlayHost",    "tick CountdownOverlayHost",
                      "tick UiPanelManager",       "tick UiManagerC",          "tick FormationWidgetHost",
                      "tick ContinueScreenHost",   "tick PlayStatsHost",       "tick ViewerScreenHost",
                      "tick ActorWindowHost",      "tick AssetScreenHost",     "check UiManagerL",
                      "check UiManagerM",          "check UiManagerN",         "check ProviderHolderA",
                      "check ProviderHolderB"};
    EXPECT_EQ(calls, frame);
    EXPECT_EQ(eng::GameObject::Find("Placeholder"), nullptr) << "the managers exist: the placeholder went";

    // A manager whose check answers true steps right after it.
    game::UiManagerM::Instance()->active = true;
    calls.clear();
    Frames(1);
    Lines withM = frame;
    // Three entries follow "check UiManagerM" in an idle frame: the checks of UiManagerN and the
    // two provider holders. Inserting at end() - 3 therefore puts the tick straight after its own
    // check.
    withM.insert(withM.end() - 3, "tick UiManagerM");
    EXPECT_EQ(calls, withM);
}

// The kept stepper takes the managers' frame over only once the root that initialised them has gone, so they
// step exactly once a frame throughout; before any root initialised them it steps nothing.
TEST_F(UiSceneRootTest, TheKeptStepperStepsTheManagersOnceTheRootHasLeft) {
    managers->AddComponent<game::KeptUiStepper>();
    // One manager's tick stands for a whole pass, since a pass ticks each manager at most once. If
    // root and stepper both ran, the count would be 2 after one frame.
    auto ticks = [this] {
        return std::count(calls.begin(), calls.end(), std::string("tick MessageConfirmWindow"));
    };
    root->Initialize();
    calls.clear();
    Frames(1);
    EXPECT_EQ(ticks(), 1) << "the root steps them; the stepper waits";

    // The root is destroyed at once and not at the end of a frame, so both frames that follow
    // belong to the stepper alone.
    eng::Object::DestroyImmediate(root->gameObject());
    calls.clear();
    Frames(2);
    EXPECT_EQ(ticks(), 2) << "the stepper steps them once a frame";
    EXPECT_EQ(calls.back(), "check ProviderHolderB") << "in the root's order, to its end";
}

TEST_F(UiSceneRootTest, TheKeptStepperStepsNothingBeforeARootInitialisedTheManagers) {
    managers->AddComponent<game::KeptUiStepper>();
    // The root goes without ever having been initialised. Its absence alone must not start the
    // stepper, as it would then step managers nobody has set up.
    eng::Object::DestroyImmediate(root->gameObject());
    Frames(2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(UiSceneRootTest, AMissingManagerStopsTheSequenceWithTheNullReferenceError) {
    // Only this component goes. The managers before it in the order are still there and run, which
    // shows exactly where the sequence stops.
    eng::Object::DestroyImmediate(managers->GetComponent<game::ParameterPanelOverlay>());
    EXPECT_THROW(root->Initialize(), eng::NullReferenceException);
    ASSERT_FALSE(calls.empty());
    // The observer hears of a step before the manager is used, so the last entry names the one
    // that is missing.
    EXPECT_EQ(calls.back(), "init ParameterPanelOverlay");
    EXPECT_EQ(set->GetRunner()->GetQueuedCount(), 0u) << "nothing after the missing manager ran";

    // Each frame's steps stop at it too; the engine logs the error and goes on.
    calls.clear();
    console().Clear();
    // Initialize has thrown, yet the root is still stepped by the engine. One frame gives one
    // logged exception, and the managers after the missing one get no tick.
    Frames(1);
    EXPECT_EQ(calls,
              (Lines{"tick MessageConfirmWindow", "tick MessageChoiceWindow", "tick ParameterPanelOverlay"}));
    EXPECT_EQ(console().Count(eng::LogType::Exception), 1u);
}

TEST_F(UiSceneRootTest, TheLoadingWarmsTheWindowUpAndReportsReadyThenWaitsForTheOwnersStart) {
    root->Initialize();
    // Ready is reported while the owner has not started. The loading must not wait for the start
    // first, because an owner that waits for its scenes would then never begin.
    ASSERT_TRUE(RunUntil([this] { return set->IsSceneReady("Ui"); }, 10));
    EXPECT_TRUE(LogHas("UI scene: warm-up message 'ui.warmup' shown in window type 0"));
    EXPECT_TRUE(LogHas("UI scene: warm-up message 'ui.warmup' shown in window type 1"));
    EXPECT_EQ(window->GetCurrentView(), window->GetView(1)) << "the last warm-up was in window type 1";
    EXPECT_FALSE(window->IsOpen()) << "and it was closed";
    EXPECT_EQ(set->GetReadyMask(), 0b10u);
    // (The fixture builds no popup prefabs: their managers' loads warn and fail on their own.)
    EXPECT_EQ(console().Count(eng::LogType::Warning, "ui.warmup"), 0u)
        << "the warm-up message is in the tables";

    // Ready, but the owner has not started: the loading waits, the scene already shown and flagged.
    Frames(20);
    // The one remaining task is the loading itself, held back only by the owner's start. Once
    // SetStarted(true) is called it ends within two frames.
    EXPECT_EQ(RunnerTasks(), 1u);
    EXPECT_EQ(events->MessageReady, 1);
    for (const eng::Ref<eng::Canvas>& canvas : {root->canvasA, root->canvasB})
        EXPECT_EQ(canvas->gameObject()->layer(), UiSceneRoot::kUiLayer);
    set->SetStarted(true);
    Frames(2);
    EXPECT_EQ(RunnerTasks(), 0u);
}

TEST_F(UiSceneRootTest, AMissingPlaceholderIsNamedAndTheSceneStillReportsReady) {
    root->placeholder = nullptr;
    console().Clear();
    root->Initialize();
    // The warning is there as soon as Initialize returns, before any frame has run. It names the
    // scene, so the log shows which root lacks its placeholder.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "'Ui' has no placeholder to remove"), 1u);
    set->SetStarted(true);
    ASSERT_TRUE(RunUntil([this] { return set->IsSceneReady("Ui"); }, 10));
    EXPECT_EQ(events->MessageReady, 1);
}

TEST_F(UiSceneRootTest, WithoutAHostAsOwnerNothingIsQueuedAndNothingReportsReady) {
    // Replaces the owner bound by the fixture. The set still exists, but the root no longer knows
    // it, so its runner must stay empty.
    root->Bind("Ui", nullptr);
    root->Initialize();
    EXPECT_EQ(set->GetRunner()->GetQueuedCount(), 0u);
    Frames(10);
    // Message readiness comes from the loading. With no runner to carry that, the flag stays 0 and
    // no warm-up message opens the window, however many frames pass.
    EXPECT_EQ(events->MessageReady, 0);
    EXPECT_FALSE(window->IsOpen());
}

// Counts its updates, so a test can tell one step a frame from none or two.
class StepCounter final : public game::FormationWidget {
public:
    void Update() override { ++steps; }
    int steps = 0;
};

TEST_F(UiSceneRootTest, TheFormationWidgetStartsSteppingTheFrameAfterTheUiComesUp) {
    auto widget = std::make_shared<StepCounter>();
    // The widget is in place before Initialize, because the host is started as the last step of
    // that call. The host must still report inactive right afterwards and switch on in a later
    // frame.
    game::FormationWidgetHost::Instance()->widget = widget;
    root->Initialize();
    EXPECT_FALSE(game::FormationWidgetHost::Instance()->widgetActive) << "not before the managers are up";
    Frames(3);
    EXPECT_TRUE(game::FormationWidgetHost::Instance()->widgetActive);
    // The exact frame in which stepping begins is left open, so the count so far is the base. From
    // 2, for example, two more frames must give 4; a result of 6 would mean that something else
    // steps the widget too.
    const int stepsSoFar = widget->steps;
    EXPECT_GE(stepsSoFar, 1);
    Frames(2);
    EXPECT_EQ(widget->steps, stepsSoFar + 2) << "once a frame, from the UI scene root";
}

// Without a widget the bring-up leaves the host off.
TEST_F(UiSceneRootTest, WithoutAWidgetTheFormationWidgetHostStaysOff) {
    root->Initialize();
    // The same three frames are enough to switch the host on in the test above, so staying off
    // here is not a matter of too short a wait.
    Frames(3);
    EXPECT_FALSE(game::FormationWidgetHost::Instance()->widgetActive);
}

}  // namespace

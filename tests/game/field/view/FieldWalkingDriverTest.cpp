#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/view/FieldSceneController.h"
#include "game/field/view/FieldSceneSeams.h"
#include "game/field/view/FieldSceneTestSupport.h"
#include "game/state/field/MapOverviewData.h"
#include "game/state/field/SceneState16Data.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/input/InputAction.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using game::FieldSceneController;
using game::InputAction;

// An input gate whose pressed actions the test names.
class ScriptedRelay : public game::FieldInputRelay {
public:
    bool IsPressed(const InputAction* action) const override {
        return IsInputEnabled() && action != nullptr && pressed.contains(std::string(action->name()));
    }
    bool IsHeld(const InputAction* action) const override { return IsPressed(action); }
    std::set<std::string> pressed;
};

class FieldWalkingDriverTest : public field_scene_test::FieldSceneTest {
protected:
    FieldWalkingDriverTest() {
        relay = eng::GameObject::Create("Relay")->AddComponent<ScriptedRelay>();
        scene->fieldInput = relay;
    }
    void Walk() {
        SetUpScene();
        // The map display comes after the field's set-up, which would otherwise wait for it to load.
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::AssetLoader>();
        graphics = managers->AddComponent<game::MapGraphics>();
        // The display is the instance the walking driver asks, whenever its own start runs.
        graphics->RegisterInstance();
        Enter(3, nullptr);
        ASSERT_EQ(scene->GetFieldState(), FieldSceneController::kWalking);
    }
    // One walking frame with the action pressed.
    void Press(const InputAction& action) {
        relay->pressed = {std::string(action.name())};
        scene->OnSceneStateUpdate(3);
        relay->pressed.clear();
    }
    field_scene_test::TestPlayer* StepRight() {
        auto* player = eng::GameObject::Create("Player")->AddComponent<field_scene_test::TestPlayer>();
        player->Place({8.0f, 8.0f, 0.0f}, 10, 4);
        scene->Map()->SetPlayer(player);
        eng::Vector3 right{24.0f, 8.0f, 0.0f};
        player->MoveTo(right, std::nullopt, "", false, std::nullopt, 0.0f);
        return player;
    }

    ScriptedRelay* relay = nullptr;
    game::MapGraphics* graphics = nullptr;
};

TEST_F(FieldWalkingDriverTest, ARequestMidStepIsParkedAndANewerOneReplacesIt) {
    Walk();
    game::MapOverviewData::Instance().SetHasScreen(true);
    game::SceneState16Data::Instance().SetHasScreen(true);
    field_scene_test::TestPlayer* player = StepRight();
    scene->RequestMapOverview();
    ASSERT_TRUE(scene->GetPendingRequest()->HasPending());
    EXPECT_EQ(scene->GetPendingRequest()->GetPending()->GetKind(), 1);
    scene->RequestSceneState16();
    EXPECT_EQ(scene->GetPendingRequest()->GetPending()->GetKind(), 0);
    EXPECT_EQ(owner->state, 3) << "nothing runs mid-step";

    ASSERT_TRUE(host.RunUntil([&] { return !player->IsMoving(); }, 30));
    EXPECT_FALSE(scene->StepEnded(false)) << "the parked request ran";
    EXPECT_EQ(owner->state, 16);
    EXPECT_EQ(std::count(owner->changes.begin(), owner->changes.end(), 7), 0) << "the replaced one never ran";
}

TEST_F(FieldWalkingDriverTest, TheMapOverviewIsHandedWhereThePlayerStandsAndFacesBeforeItOpens) {
    Walk();
    auto* player = eng::GameObject::Create("Player")->AddComponent<field_scene_test::TestPlayer>();
    player->Place({40.5f, -23.75f, 0.0f}, 10, 4);
    scene->Map()->SetPlayer(player);
    game::MapOverviewData::Instance().Set(nullptr, {}, {}, {1, 2});
    game::MapOverviewData::Instance().SetHasScreen(true);
    scene->RequestMapOverview();
    EXPECT_EQ(owner->state, 7);
    const game::MapOverviewData& overview = game::MapOverviewData::Instance();
    EXPECT_EQ(overview.GetPlayerPosition(), (eng::Vector2Int{40, -23})) << "whole numbers";
    EXPECT_EQ(overview.GetPlayerFacing(), player->GetFacing());
    EXPECT_TRUE(overview.GetList().empty()) << "the earlier list is cleared";
    EXPECT_EQ(overview.GetTexture(), nullptr) << "no layer cameras here, so no picture";
}

// Main state 7 shows nothing until a screen for it is installed: entered, it would leave the player with no
// screen and no way back. Until then the key does nothing but say so: no state change, nothing parked
// mid-step, the overview's data as it was.
TEST_F(FieldWalkingDriverTest, WithoutAScreenForTheMapOverviewItsKeyDoesNothing) {
    Walk();
    game::MapOverviewData::Instance().Set(nullptr, {3, 4, 0}, {}, {1, 2});
    scene->RequestMapOverview();
    EXPECT_EQ(owner->state, 3);
    EXPECT_EQ(std::count(owner->changes.begin(), owner->changes.end(), 7), 0);
    EXPECT_EQ(game::MapOverviewData::Instance().GetList(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(console().Count(eng::LogType::Error,
                              "Field: the map overview has no screen, so its key does nothing"),
              1u);

    field_scene_test::TestPlayer* player = StepRight();
    scene->RequestMapOverview();
    EXPECT_FALSE(scene->GetPendingRequest()->HasPending()) << "nothing waits for the step to end";
    ASSERT_TRUE(host.RunUntil([&] { return !player->IsMoving(); }, 30));
    scene->StepEnded(false);
    EXPECT_EQ(owner->state, 3);
}

// Main state 16 shows nothing until a screen for it is installed, as the overview's state 7: its key (the
// field's PageDown) does nothing but say so, also mid-step, and the field walks on.
TEST_F(FieldWalkingDriverTest, WithoutAScreenForMainState16ItsKeyDoesNothing) {
    Walk();
    Press(InputAction::PageDown);
    EXPECT_EQ(owner->state, 3);
    EXPECT_EQ(std::count(owner->changes.begin(), owner->changes.end(), 16), 0);
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kWalking);
    EXPECT_EQ(
        console().Count(eng::LogType::Error, "Field: main state 16 has no screen, so its key does nothing"),
        1u);

    field_scene_test::TestPlayer* player = StepRight();
    scene->RequestSceneState16();
    EXPECT_FALSE(scene->GetPendingRequest()->HasPending()) << "nothing waits for the step to end";
    ASSERT_TRUE(host.RunUntil([&] { return !player->IsMoving(); }, 30));
    scene->StepEnded(false);
    EXPECT_EQ(owner->state, 3);

    game::SceneState16Data::Instance().SetHasScreen(true);
    Press(InputAction::PageDown);
    EXPECT_EQ(owner->state, 16) << "with a screen the key opens the state";
}

TEST_F(FieldWalkingDriverTest, ABusyHostOrAnotherMainStateIgnoresRequests) {
    Walk();
    game::SceneState16Data::Instance().SetHasScreen(true);
    owner->host.SetBusy(true);
    EXPECT_FALSE(scene->IsOperable());
    scene->RequestSceneState16();
    EXPECT_EQ(owner->state, 3);
    owner->host.SetBusy(false);
    EXPECT_TRUE(scene->IsOperable());
    scene->RequestSceneState16();
    EXPECT_EQ(owner->state, 16);
}

TEST_F(FieldWalkingDriverTest, TheInputTablesBindTheSlots) {
    const auto& tables = FieldSceneController::InputTables();
    // Table 1 cannot open the overlay; its third action runs the map's action instead.
    scene->SelectInputTable(1);
    EXPECT_EQ(scene->GetSlotAction(1), nullptr);
    EXPECT_EQ(scene->GetSlotAction(6), &InputAction::Option1);
    scene->SelectInputTable(0);
    EXPECT_EQ(scene->GetSlotAction(0), &InputAction::Decide);
    EXPECT_EQ(scene->GetSlotAction(1), &InputAction::Option1);
    EXPECT_EQ(scene->GetSlotAction(6), nullptr);
    EXPECT_EQ(tables[2][0], InputAction::ToSlot(InputAction::Cancel));
    EXPECT_THROW(scene->SelectInputTable(3), eng::ArgumentOutOfRangeException);

    Walk();
    scene->SelectInputTable(1);
    Press(InputAction::Option1);
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kWalking) << "no overlay with table 1";
    scene->SelectInputTable(0);
    Press(InputAction::Option1);
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kWaitForStop) << "table 0 asks for the overlay";
}

TEST_F(FieldWalkingDriverTest, ThePanelModeDecidesWhatTheFourthAndEleventhActionsDo) {
    struct Case {
        std::int32_t panelMode;
        const InputAction* action;
        int state;
        int operationsA;
        int operationsB;
    };
    const Case cases[] = {
        {1, &InputAction::Option2, 6, 0, 0},
        {1, &InputAction::Special1, 3, 1, 0},
        {0, &InputAction::Option2, 7, 0, 0},
        {0, &InputAction::Special1, 3, 0, 1},
    };
    Walk();
    game::MapOverviewData::Instance().SetHasScreen(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action->name()) + " with panel mode " + std::to_string(c.panelMode));
        if (owner->state != 3)
            Enter(3, nullptr);
        ASSERT_EQ(scene->GetFieldState(), FieldSceneController::kWalking);
        graphics->SetPanelMode(c.panelMode);
        const int a = graphics->GetPanelOperationCountA();
        const int b = graphics->GetPanelOperationCountB();
        Press(*c.action);
        EXPECT_EQ(owner->state, c.state);
        EXPECT_EQ(graphics->GetPanelOperationCountA() - a, c.operationsA);
        EXPECT_EQ(graphics->GetPanelOperationCountB() - b, c.operationsB);
    }
}

TEST_F(FieldWalkingDriverTest, TheOverviewCapturesTheWholeMapCentred) {
    // A 40 x 30 map on a 1920 x 1080 screen under a camera of orthographic size 540.
    const FieldSceneController::OverviewCapture capture =
        FieldSceneController::ComputeOverviewCapture(40, 30, 1920.0f / 1080.0f, 540.0f);
    EXPECT_NEAR(capture.scale, 0.4444f, 0.0001f);
    EXPECT_EQ(capture.width, 854);
    EXPECT_EQ(capture.height, 480);
    EXPECT_EQ(capture.rect, (eng::Rect{107.0f, 0.0f, 640.0f, 480.0f}));
}

TEST_F(FieldWalkingDriverTest, TheHostFlagFollowsTheViewOnlyWhileTheFieldIsOperableAndThePlayerFree) {
    struct Case {
        const char* name;
        std::int32_t viewMode;
        bool busy;
        bool held;
        int state;
        bool answer;
        bool flag;
    };
    // The host's flag starts set, so a refusal that left it alone shows as true.
    const Case cases[] = {
        {"flat view", 0, false, false, 3, true, true},
        {"tilted view", 1, false, false, 3, true, false},
        {"tilted and zoomed view", 2, false, false, 3, true, true},
        {"busy host", 1, true, false, 3, false, true},
        {"player held by an event", 1, false, true, 3, false, true},
        {"another main state", 1, false, false, 7, false, true},
    };
    Walk();
    auto* player = eng::GameObject::Create("Player")->AddComponent<field_scene_test::TestPlayer>();
    scene->Map()->SetPlayer(player);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (owner->state != c.state)
            Enter(c.state, nullptr);
        scene->Map()->viewMode = c.viewMode;
        owner->host.SetBusy(c.busy);
        player->SetHeld(c.held);
        owner->host.SetHostFlag(true);
        EXPECT_EQ(scene->UpdateHostFlag(), c.answer);
        EXPECT_EQ(owner->host.GetHostFlag(), c.flag);
    }
}

TEST_F(FieldWalkingDriverTest, TheOverlayOpensAfterTheMapPublishedItsData) {
    int stateWhenPublished = -1;
    Walk();
    scene->Map()->onPublish = [&] { stateWhenPublished = owner->state; };
    game::UserDataManager::Instance().SetActiveIdList({99});
    Press(InputAction::Option1);
    ASSERT_EQ(scene->GetFieldState(), FieldSceneController::kWaitForStop);
    ASSERT_TRUE(RunField([&] { return owner->state == 5; }));
    EXPECT_EQ(stateWhenPublished, 3) << "published before main state 5 was entered";
    EXPECT_TRUE(game::UserDataManager::Instance().GetActiveIdList().empty())
        << "no area is current: the map's list C, empty without named rows";
    EXPECT_EQ(owner->parameters, nullptr);
}

TEST_F(FieldWalkingDriverTest, TheQuitQuestionShowsOnceAndNoGoesBackToWalking) {
    const std::string address =
        game::ObjectRegistry::Instance().GetAddress(game::PrefabFactory::kAssetGroup, "ButtonPopup");
    ASSERT_FALSE(address.empty());
    eng::PrefabCatalog::Register(address, [](eng::GameObject* root) { popup_test::BuildButtonPopup(root); });
    eng::GameObject* roots = eng::GameObject::CreateUI("UiRoots");
    auto* factory = roots->AddComponent<game::PrefabFactory>();
    factory->Blocker = eng::GameObject::CreateUI("Blocker");
    factory->PanelLayer = eng::GameObject::CreateUI("PanelLayer");
    factory->OverlayLayer = eng::GameObject::CreateUI("OverlayLayer");
    eng::Coroutine load = factory->StartCoroutine(factory->Load<game::ButtonPopup>());
    ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 30));

    Walk();
    scene->RequestQuit();
    ASSERT_NE(scene->GetQuitPopup(), nullptr);
    EXPECT_FALSE(relay->IsInputEnabled());
    EXPECT_FALSE(scene->ShowQuitPopup()) << "one question at a time";

    scene->GetQuitPopup()->GetSecondButton()->button->onClick.Invoke();
    EXPECT_EQ(scene->GetQuitPopup(), nullptr);
    EXPECT_EQ(scene->GetFieldState(), FieldSceneController::kWalking);
}

}  // namespace

// The elder's talk in Emberford through the real frame loop: the town is loaded, built and entered, the
// player walks to the elder by the input script and presses confirm; the field's trigger starts the elder's
// script on the real event manager, the messages show, the blessing flag is set and the field walks again.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/input/KeyCode.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/render/FieldObjectSeams.h"
#include "game/field/util/FieldConstants.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldInputRelay.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneTestSupport.h"
#include "game/field/view/FieldStageTestSupport.h"
#include "game/field/view/FieldTrigger.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/message/MessageWindowFixture.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace {

using game::FieldEventHost;
using game::FieldMapController;
using game::MessageWindowPresenter;

// The walking field's frame as far as this play goes: input only while the main state is walking, then the
// map controller's per-frame contract (the triggers release a trigger whose task is done).
class WalkingFrame : public eng::MonoBehaviour {
public:
    void Update() override {
        relay->SetEnabled(owner->state == FieldEventHost::kStateWalking);
        relay->UpdateInput();
        controller->StepMovement();
        controller->UpdateMovers();
        controller->UpdateTriggers();
        controller->UpdateView();
    }
    FieldMapController* controller = nullptr;
    game::FieldInputRelay* relay = nullptr;
    field_scene_test::TestOwner* owner = nullptr;
};

class ElderTalkPlayTest : public MessageWindowFixture {
protected:
    ElderTalkPlayTest() {
        LoadSampleData();
        game::UserDataManager::Instance().Clear();
        auto& formation = game::UserDataManager::Instance().Formation();
        formation.push_back(std::make_shared<game::FormationEntry>(
            std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, 1})));
        events = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
        events->MessageReady = 1;

        // An actor answers the confirm check's box cast with a tile-sized box.
        builder = field_stage_test::SetUpFieldStage(engine(), "test/elder", true);
        owner = eng::GameObject::Create("MainSceneRoot")->AddComponent<field_scene_test::TestOwner>();
        owner->state = FieldEventHost::kStateWalking;
    }
    ~ElderTalkPlayTest() override {
        controller.Release();
        owner->host.Dispose();
    }

    // The new game's start: Emberford at entrance 0, the field's host on the main scene root.
    void EnterTown() {
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetDestination(1, 0, 0);
        game::FieldMapLoader::Instance().Load(*request, false);
        ASSERT_TRUE(host.RunUntil(
            [] {
                game::FieldMapLoader::Instance().Update();
                return game::FieldMapLoader::Instance().IsLoadDone();
            },
            2000));
        ASSERT_FALSE(game::FieldMapLoader::Instance().HasFailed());
        eng::Routine build = builder->BuildMapCoroutine(game::FieldMapLoader::Instance().GetRequest());
        game::FieldMapLoader::Instance().Finish();
        ASSERT_TRUE(host.RunUntil([&build] { return !build.MoveNext(); }, 200));
        town = builder->GetHeldMap("location.emberford");
        ASSERT_NE(town, nullptr) << builder->GetBuildError();
        builder->ActivateMap("location.emberford");

        owner->host.Init(owner);
        controller.Initialize(eng::GameObject::Create("FieldScene"), &owner->host, builder);
        controller.CreateMapViews(eng::GameObject::Create("Views")->transform());
        controller.CreateActors();
        controller.SetLoadRequest(request);
        ASSERT_TRUE(controller.EnterMap());
        controller.ResumeFieldActivity();
        relay = eng::GameObject::Create("Relay")->AddComponent<game::FieldInputRelay>();
        relay->AddListeners(controller.GetControlHandlers());
        auto* frame = eng::GameObject::Create("Frame")->AddComponent<WalkingFrame>();
        frame->controller = &controller;
        frame->relay = relay;
        frame->owner = owner;
    }

    // Holds the key until the player reaches where the predicate holds, then lets go and waits for the step
    // to end.
    bool WalkUntil(eng::KeyCode key, const std::function<bool(const eng::Vector3&)>& there) {
        game::FieldActor* player = controller.GetPlayer();
        script->SetKey(key, true);
        bool reached = RunUntil([&] { return there(player->transform()->position()); }, 600);
        script->SetKey(key, false);
        reached = reached && RunUntil([player] { return !player->IsStepping(); }, 60);
        if (!reached)
            ADD_FAILURE() << "the player stands at " << player->transform()->position().x << ", "
                          << player->transform()->position().y;
        return reached;
    }

    game::EventManager* events = nullptr;
    field_scene_test::TestOwner* owner = nullptr;
    std::shared_ptr<game::FieldMapBuilder> builder;
    game::FieldEntity* town = nullptr;
    game::FieldInputRelay* relay = nullptr;
    FieldMapController controller;
    MessageWindowPresenter& presenter = MessageWindowPresenter::Instance();
};

TEST_F(ElderTalkPlayTest, ConfirmFacingTheElderRunsHisTalkAndTheFieldWalksAgainAfterIt) {
    EnterTown();
    ASSERT_FALSE(HasFailure());
    game::FieldActor* player = controller.GetPlayer();
    ASSERT_NE(player, nullptr);
    // The elder stands at pixel (96, 64): world (-72, 72); the player starts at (24, -104) and walks left
    // along the bottom row, then up to the tile below him.
    ASSERT_TRUE(WalkUntil(eng::KeyCode::A, [](const eng::Vector3& p) { return p.x <= -72.0f; }));
    ASSERT_TRUE(WalkUntil(eng::KeyCode::W, [](const eng::Vector3& p) { return p.y >= 56.0f; }));
    ASSERT_EQ(player->transform()->position().x, -72.0f);
    ASSERT_EQ(player->transform()->position().y, 56.0f);
    game::ScriptVariables& variables = game::ScriptVariables::Instance();
    ASSERT_EQ(variables.Get(game::ScriptVariableKind::VFlagA0, 10), 0);

    TapDecide();
    game::FieldTrigger* trigger = owner->host.GetCurrentTrigger();
    ASSERT_NE(trigger, nullptr) << "confirm facing the elder starts his trigger";
    EXPECT_TRUE(trigger->Matches(game::FieldConstants::kTriggerTalk));
    ASSERT_TRUE(RunUntil([this] { return events->IsEventRunning(); }, 10));
    EXPECT_EQ(owner->state, FieldEventHost::kStateEvent);
    EXPECT_EQ(events->GetListener(), dynamic_cast<game::FieldEventTrigger*>(trigger))
        << "the trigger hears the event's end";
    EXPECT_TRUE(events->GetManageParty());

    ASSERT_TRUE(RunUntil([this] { return presenter.GetCurrentKey() == "story.elder.greeting"; }, 10));
    ASSERT_TRUE(RunUntil([this] { return presenter.GetCurrentKey() == "story.elder.road"; }, 600))
        << "the greeting goes on by itself";
    EXPECT_EQ(variables.Get(game::ScriptVariableKind::VFlagA0, 10), 1) << "the elder's blessing";

    // The player reads on; the field stays in the event state until the last message is confirmed.
    const eng::Vector3 standing = player->transform()->position();
    for (int frame = 0; frame < 600 && events->IsEventRunning(); ++frame) {
        EXPECT_EQ(owner->state, FieldEventHost::kStateEvent);
        const int state = window->CurrentState();
        if (state == game::MessageWindow::kKeyWait || state == game::MessageWindow::kPageEnd ||
            presenter.IsInState8())
            TapDecide();
        else
            Frames(1);
    }
    ASSERT_FALSE(events->IsEventRunning());
    EXPECT_EQ(player->transform()->position(), standing) << "confirm presses never walk during the talk";
    ASSERT_TRUE(RunUntil([this] { return !owner->host.HasCurrent(); }, 10)) << "the trigger is released";
    EXPECT_EQ(owner->state, FieldEventHost::kStateWalking);

    // The field walks again.
    ASSERT_TRUE(WalkUntil(eng::KeyCode::D, [](const eng::Vector3& p) { return p.x >= -56.0f; }));
    EXPECT_EQ(player->transform()->position().x, -56.0f);
}

}  // namespace

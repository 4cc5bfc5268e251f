// The story's field events through the real frame loop: a sample map is loaded, built and entered on the real
// event manager. In Emberford the new game's arrival plays the opening scene (its messages go on by
// themselves, three friends join, and a later arrival does not play it again); the player walks to the elder
// by the input script and presses confirm: the field's trigger starts the elder's script, the messages show,
// the blessing flag is set and the field walks again. On Mistwood Road the gate stands shut until that flag
// is set.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/input/KeyCode.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/app/SampleChoicePrefabs.h"
#include "game/core/ScreenEffect.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/commands/ScreenAndSoundStage.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/render/FieldObjectSeams.h"
#include "game/field/util/FieldConstants.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldInputRelay.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneTestSupport.h"
#include "game/field/view/FieldStageTestSupport.h"
#include "game/field/view/FieldTrigger.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/party/NewGameSetup.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/managers/ScrollPanel.h"
#include "game/ui/managers/UiPanelManager.h"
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

class StoryFieldPlayTest : public MessageWindowFixture {
protected:
    StoryFieldPlayTest() {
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
    ~StoryFieldPlayTest() override {
        controller.Release();
        owner->host.Dispose();
    }

    // The new game's start: Emberford at entrance 0, the field's host on the main scene root.
    void EnterTown(std::shared_ptr<game::MapLoadRequest> request = nullptr) {
        if (request == nullptr) {
            request = std::make_shared<game::MapLoadRequest>();
            request->SetDestination(1, 0, 0);
        }
        EnterMap(request, "location.emberford");
    }
    // The map of the request, entered at its entrance; `town` is the entered map.
    void EnterMap(const std::shared_ptr<game::MapLoadRequest>& request, const std::string& name) {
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
        town = builder->GetHeldMap(name);
        ASSERT_NE(town, nullptr) << builder->GetBuildError();
        builder->ActivateMap(name);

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

    // The map's start as the field's loading steps run it after the map is entered: the pending (arrival)
    // event, else the map's own, held until it ends. False when it takes more than the frames given.
    bool RunMapStart(int limit) {
        game::TaskPtr start = controller.CreateMapStartRoutine(nullptr);
        start->Start();
        start->Update();
        for (int frame = 0; frame < limit && !start->IsDone(); ++frame) {
            Frames(1);
            start->Update();
        }
        return start->IsDone();
    }
    // The members standing in the formation.
    static int PresentMembers() {
        int present = 0;
        for (const auto& entry : game::UserDataManager::Instance().Formation())
            present += entry->GetCharacterId() != 0 ? 1 : 0;
        return present;
    }
    // From the town's entrance to the tile below the elder (pixel (96, 64): world (-72, 72)), facing him:
    // left along the bottom row, then up.
    void WalkToTheElder() {
        ASSERT_TRUE(WalkUntil(eng::KeyCode::A, [](const eng::Vector3& p) { return p.x <= -72.0f; }));
        ASSERT_TRUE(WalkUntil(eng::KeyCode::W, [](const eng::Vector3& p) { return p.y >= 56.0f; }));
        ASSERT_EQ(controller.GetPlayer()->transform()->position().x, -72.0f);
        ASSERT_EQ(controller.GetPlayer()->transform()->position().y, 56.0f);
    }
    // Confirms each message that waits for the player until the running event ends (false when it does not).
    bool ReadToTheEnd() {
        for (int frame = 0; frame < 600 && events->IsEventRunning(); ++frame) {
            const int state = window->CurrentState();
            if (state == game::MessageWindow::kKeyWait || state == game::MessageWindow::kPageEnd ||
                presenter.IsInState8())
                TapDecide();
            else
                Frames(1);
        }
        return !events->IsEventRunning();
    }
    std::size_t Shown(const std::string& key) {
        return engine().console().Count(eng::LogType::Error, "[General] Message " + key + ":");
    }

    game::EventManager* events = nullptr;
    field_scene_test::TestOwner* owner = nullptr;
    std::shared_ptr<game::FieldMapBuilder> builder;
    game::FieldEntity* town = nullptr;
    game::FieldInputRelay* relay = nullptr;
    FieldMapController controller;
    MessageWindowPresenter& presenter = MessageWindowPresenter::Instance();
};

TEST_F(StoryFieldPlayTest, ConfirmFacingTheElderRunsHisTalkAndTheFieldWalksAgainAfterIt) {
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

// A new game: the start record's event (the opening) is the first arrival's pending event and runs when the
// map starts. Its two messages go on by themselves, Brann, Cela and Dorn join, and the field walks after it.
// The next arrival on the same start (a continued save) sets it pending again, and it ends at once.
TEST_F(StoryFieldPlayTest, TheNewGamesArrivalPlaysTheOpeningOnceAndTheFieldWalksAfterIt) {
    game::UserDataManager::Instance().Clear();
    game::NewGameSetup::ResetAll();
    events->SetCommandTable();
    screen_sound_test::AddScreenFaderAndSound(engine());
    ASSERT_EQ(PresentMembers(), 1) << "Ada alone";
    auto request = std::make_shared<game::MapLoadRequest>();
    request->SetFromLocationState();
    ASSERT_EQ(request->GetArrivalScriptName(), std::optional<std::string>("opening"));
    EnterTown(request);
    ASSERT_FALSE(HasFailure());
    game::ScriptVariables& variables = game::ScriptVariables::Instance();

    for (int arrival = 1; arrival <= 2; ++arrival) {
        SCOPED_TRACE(arrival == 1 ? "the new game's arrival" : "a later arrival on the same start");
        // What the field scene does with the request's arrival script before the map loads.
        events->ClearPendingEvent();
        events->SetPendingEvent(*request->GetArrivalScriptName());
        owner->state = game::FieldEventHost::kStateEvent;
        ASSERT_TRUE(RunMapStart(900)) << "the opening ends without a key pressed";
        EXPECT_FALSE(events->IsEventRunning());
        EXPECT_FALSE(events->HasPendingEvent());
        EXPECT_EQ(Shown("story.opening"), 1u);
        EXPECT_EQ(Shown("story.ada.answer"), 1u);
        EXPECT_EQ(engine().console().Count(eng::LogType::Error, "Event 'opening' ended: end kind 0"),
                  static_cast<std::size_t>(arrival));
        EXPECT_EQ(PresentMembers(), 4);
        EXPECT_EQ(game::UserDataManager::Instance().Characters().size(), 4u);
        EXPECT_EQ(variables.Get(game::ScriptVariableKind::VInt, 14), 4) << "Cela's remembered row";
        EXPECT_EQ(variables.Get(game::ScriptVariableKind::VFlagA0, 11), 1) << "the opening has played";
    }

    // The field walks after the scene.
    owner->state = game::FieldEventHost::kStateWalking;
    game::FieldActor* player = controller.GetPlayer();
    ASSERT_NE(player, nullptr);
    const float startX = player->transform()->position().x;
    ASSERT_TRUE(
        WalkUntil(eng::KeyCode::A, [startX](const eng::Vector3& p) { return p.x <= startX - 16.0f; }));
}

// An arrival's event the entered map has no script for (a continued save's opening, loaded on a map away
// from the town) does not start; it no longer waits once the map has started, so a later event may wait (a
// fixed battle's return event), and the map's start is not held.
TEST_F(StoryFieldPlayTest, AnArrivalEventWithoutAScriptOnTheMapNoLongerWaitsOnceTheMapStarts) {
    EnterTown();
    ASSERT_FALSE(HasFailure());
    events->ClearPendingEvent();
    events->SetPendingEvent("no_such_arrival");
    owner->state = game::FieldEventHost::kStateEvent;
    ASSERT_TRUE(RunMapStart(120));
    EXPECT_FALSE(events->IsEventRunning());
    EXPECT_FALSE(events->HasPendingEvent());
    EXPECT_EQ(
        engine().console().Count(eng::LogType::Error, "There is no script for the event 'no_such_arrival'"),
        1u);
    EXPECT_EQ(
        engine().console().Count(eng::LogType::Error,
                                 "Field: the waiting event did not start on this map and no longer waits"),
        1u);
    EXPECT_NO_THROW(events->SetPendingEvent("shrine_guardian_won")) << "a return event may wait again";
    EXPECT_TRUE(events->HasPendingEvent());

    // A map start with nothing waiting says nothing of it.
    events->ClearPendingEvent();
    ASSERT_TRUE(RunMapStart(120));
    EXPECT_EQ(engine().console().Count(eng::LogType::Error, "no longer waits"), 1u);
}

// Mistwood Road's gate (object 4, on the one open tile of the wall across the road) is shut while the
// elder's blessing, script flag FlagA0 10, is clear: it stands on its tile and no one may step there. With
// the flag set at the map's entry it is open; an event that sets the flag on the map opens it when it ends,
// and one that clears it shuts it again.
TEST_F(StoryFieldPlayTest, MistwoodRoadsGateOpensOnTheEldersBlessing) {
    game::ScriptVariables& variables = game::ScriptVariables::Instance();
    events->SetCommandTable();
    const eng::Vector3 gateTile{20.0f, 5.0f, 0.0f};
    auto gateObject = [this]() -> eng::GameObject* {
        eng::Component* gate = controller.FindObjectById(4);
        return gate != nullptr ? gate->gameObject() : nullptr;
    };
    // Whether the player could step onto the gate's tile.
    auto passable = [this, &gateTile] {
        eng::Vector3 target = controller.TileToWorld(gateTile);
        return controller.IsFreeFor(*controller.GetPlayer(), target);
    };
    // An event on the map that sets or clears the flag, heard by the field's own trigger.
    auto runEvent = [this](const char* command) {
        const std::string text = std::string(R"({"Instructions": [{"Command": ")") + command +
                                 R"(", "ContextKind": 1, "Operands": {"Texts": ["FlagA0"], "Ints": [10]}},)" +
                                 R"( {"Command": "End", "ContextKind": 1}]})";
        std::shared_ptr<game::FieldEventTrigger> trigger = owner->host.CreateEventTrigger();
        ASSERT_TRUE(events->StartEvent(text, trigger.get(), true));
        ASSERT_TRUE(RunUntil([&trigger] { return trigger->IsDone(); }, 60));
    };

    auto request = std::make_shared<game::MapLoadRequest>();
    request->SetDestination(2, 0, 0);
    EnterMap(request, "location.mistwood_road");
    ASSERT_FALSE(HasFailure());
    ASSERT_NE(gateObject(), nullptr) << "the road has its gate";
    EXPECT_EQ(controller.WorldToTile(gateObject()->transform()->position()).x, gateTile.x);
    EXPECT_EQ(controller.WorldToTile(gateObject()->transform()->position()).y, gateTile.y);
    ASSERT_EQ(variables.Get(game::ScriptVariableKind::VFlagA0, 10), 0);
    EXPECT_TRUE(gateObject()->activeSelf()) << "shut without the blessing";
    EXPECT_FALSE(passable());

    runEvent("SetFlag");
    EXPECT_FALSE(gateObject()->activeSelf()) << "opened when the event that set the flag ends";
    EXPECT_TRUE(passable());
    runEvent("ClearFlag");
    EXPECT_TRUE(gateObject()->activeSelf());
    EXPECT_FALSE(passable());

    // A later entry with the flag set finds it open.
    variables.Set(game::ScriptVariableKind::VFlagA0, 10, 1);
    controller.WireObjectKinds({eng::Ref<eng::Component>(controller.FindObjectById(4))});
    EXPECT_FALSE(gateObject()->activeSelf());

    // A gate whose flag names no script variable (a kind far past the flags) is one error line naming it,
    // and it stays shut.
    auto* mapObject = gateObject()->GetComponent<game::MapObjectComponent>();
    ASSERT_NE(mapObject, nullptr);
    mapObject->record->openFlag = 40 << 8;
    engine().console().Clear();
    controller.RefreshFlagGates();
    EXPECT_TRUE(gateObject()->activeSelf());
    EXPECT_EQ(engine().console().Count(eng::LogType::Error, "The map object 4 has the open flag 10240"), 1u);
}

// Once blessed, the elder only tells of the road: her greeting is skipped, the flag stays set, and her last
// line still waits for the player's confirm before the field walks again.
TEST_F(StoryFieldPlayTest, TalkingToTheElderAgainSkipsTheGreetingAndKeepsTheBlessing) {
    game::ScriptVariables& variables = game::ScriptVariables::Instance();
    variables.Set(game::ScriptVariableKind::VFlagA0, 10, 1);
    EnterTown();
    ASSERT_FALSE(HasFailure());
    WalkToTheElder();
    ASSERT_FALSE(HasFailure());

    TapDecide();
    ASSERT_TRUE(RunUntil([this] { return presenter.GetCurrentKey() == "story.elder.road"; }, 30));
    Frames(60);
    EXPECT_TRUE(events->IsEventRunning()) << "the road's line waits for the confirm";
    EXPECT_EQ(owner->state, FieldEventHost::kStateEvent);
    ASSERT_TRUE(ReadToTheEnd());
    EXPECT_EQ(Shown("story.elder.greeting"), 0u);
    EXPECT_EQ(Shown("story.elder.road"), 1u);
    EXPECT_EQ(variables.Get(game::ScriptVariableKind::VFlagA0, 10), 1);
    ASSERT_TRUE(RunUntil([this] { return !owner->host.HasCurrent(); }, 10));
    EXPECT_EQ(owner->state, FieldEventHost::kStateWalking);
}

// The road's rehearsal, run from the road's own event texts: the countdown starts with its warning and is
// kept in the location record a save writes, the two members sent ahead come back to the party, and the
// credits roll on the scroll panel made from the sample's prefab until it finishes and closes.
TEST_F(StoryFieldPlayTest, TheRoadsRehearsalKeepsTheCountdownRejoinsThePartyAndRollsTheCredits) {
    events->SetCommandTable();
    game::RegisterChoicePanels();
    game::ScreenEffect::SetMaterial(eng::Material::Create("ScreenImage"));
    game::TimerManager::Instance().Clear();
    game::TimerManager::Instance().Init();
    auto* panels = eng::GameObject::Create("Panels")->AddComponent<game::UiPanelManager>();
    // The UI scene root's step of the panel manager, once a frame.
    struct PanelStep : eng::MonoBehaviour {
        void Update() override { game::UiPanelManager::Instance()->Tick(); }
    };
    eng::GameObject::Create("PanelStep")->AddComponent<PanelStep>();
    // A party of four in formation 0, and formations 1 and 2 free for the two sent ahead.
    auto& formation = game::UserDataManager::Instance().Formation();
    while (formation.size() < 4)
        formation.push_back(std::make_shared<game::FormationEntry>(
            std::make_shared<game::FormationEntryData>(game::FormationEntryData{0, 1})));
    for (std::int32_t group = 1; group <= 2; ++group)
        for (std::int32_t place = 0; place < 4; ++place)
            game::PartyFacade::Instance().SetFormationEntry(group, place, 0, 1);
    for (const std::int32_t number : {2, 3, 4}) {
        game::EventCommands::EnsureCharacterOwned(number);
        game::CharacterScriptHelper::JoinParty(number, -1, 1);
        game::PartyFacade::Instance().SetActiveEntry(number - 1,
                                                     game::EventCommands::ResolveIdOrThrow(number), 1);
    }
    const int members = PresentMembers();
    ASSERT_GE(members, 3);

    auto request = std::make_shared<game::MapLoadRequest>();
    request->SetDestination(2, 0, 0);
    EnterMap(request, "location.mistwood_road");
    ASSERT_FALSE(HasFailure());
    const std::optional<std::string> text = controller.GetScriptText("mistwood_rehearsal");
    ASSERT_TRUE(text.has_value()) << "the road holds its rehearsal";
    std::shared_ptr<game::FieldEventTrigger> trigger = owner->host.CreateEventTrigger();
    ASSERT_TRUE(events->StartEvent(*text, trigger.get(), true));
    host.SetNextFrameDuration(0.1);
    ASSERT_TRUE(RunUntil([&panels] { return panels->GetPanel() != nullptr && panels->IsBusy(); }, 400))
        << "the credits roll";
    EXPECT_FALSE(panels->GetPanel()->Items().empty()) << "the credits' pages made items";
    EXPECT_EQ(PresentMembers(), members) << "the party is whole again";
    EXPECT_NE(game::TimerManager::Instance().GetMainEntry(), nullptr) << "the countdown runs";
    ASSERT_TRUE(RunUntil([&trigger] { return trigger->IsDone(); }, 2000))
        << "the roll ends and the event too";
    EXPECT_EQ(panels->GetPanel()->GetState(), 0) << "the panel closed";
    const std::int32_t kept = game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VInt, 2);
    EXPECT_GT(kept, 30);
    EXPECT_LE(kept, 60) << "this stage steps no timers, so the minute may stand whole";
    // A save writes the running countdown with the location.
    const std::string saved = game::FieldLocationState::Instance().ToJson(false);
    game::FieldLocationState restored = game::FieldLocationState::Parse(saved);
    EXPECT_TRUE(restored.timeLimit.has_value()) << saved;
}

}  // namespace

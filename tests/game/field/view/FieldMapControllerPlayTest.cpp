// The field map controller through the real frame loop: the sample town is loaded and built by the map
// loader and builder, entered with the new game's request, and run by a driver that calls the controller's
// per-frame contract.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadContext.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/input/InputActionSet.h"
#include "engine/input/InputScript.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/app/SampleGameRules.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/FieldGraphic.h"
#include "game/field/actors/FieldTriggerActor.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/FieldMapSeams.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/movement/FieldMoveManager.h"
#include "game/field/movement/TalkTargetTracker.h"
#include "game/field/render/EncounterPool.h"
#include "game/field/render/FieldObjectSeams.h"
#include "game/field/render/MapObjectActor.h"
#include "game/field/render/TransportManager.h"
#include "game/field/render/WalkerData.h"
#include "game/field/util/FieldConstants.h"
#include "game/field/view/ColorFlash.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldInputRelay.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldObjectTalkTarget.h"
#include "game/field/view/FieldStageTestSupport.h"
#include "game/field/view/FieldStepController.h"
#include "game/field/view/FieldStepTestSupport.h"
#include "game/field/view/MapCameraRig.h"
#include "game/field/view/MapObjectActionRunner.h"
#include "game/field/view/MemberHookTable.h"
#include "game/field/view/SteeringHandlers.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/field/FieldObjectState.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/NewGameSetup.h"
#include "game/state/save/FieldLocationSaving.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/UserDataRestore.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/input/PadConfig.h"
#include "game/system/scenes/BattleParameters.h"

namespace {

using game::FieldMapController;

// The field scene's frame as far as the map controller goes.
class FieldFrameDriver : public eng::MonoBehaviour {
public:
    void Update() override {
        if (relay != nullptr) {
            relay->SetEnabled(true);
            relay->UpdateInput();
        }
        controller->StepMovement();
        controller->UpdateMovers();
        controller->UpdateTriggers();
        controller->UpdateView();
    }
    FieldMapController* controller = nullptr;
    game::FieldInputRelay* relay = nullptr;
};

// The main scene root as the field event host sees it: told when the field enters its battle entry
// (state 12), and the formation of every battle the battle switch hands on (state 13).
class BattleOwner : public field_step_test::FakeOwner {
public:
    void ChangeMainSceneState(int value, std::shared_ptr<game::ParameterSet> parameters) override {
        FakeOwner::ChangeMainSceneState(value, parameters);
        if (value == kBattleEntry && onBattleEntry)
            onBattleEntry();
        if (value == kBattleScene && parameters != nullptr)
            formations.push_back(parameters->GetInt(game::BattleParameters::kFormationId, 0));
    }
    static constexpr int kBattleEntry = 12;
    static constexpr int kBattleScene = 13;
    std::function<void()> onBattleEntry;
    std::vector<std::int32_t> formations;
};

class FieldMapControllerPlayTest : public CopiedDataTest {
protected:
    FieldMapControllerPlayTest() {
        copy.CopyMaps();
        // The town serves its event scripts from the events folder.
        std::filesystem::copy(testing_support::SampleDataRoot() / "events", copy.root() / "events");
        EXPECT_TRUE(LoadAll());
        // The sample game's own rules (its party meets random encounters, its saved field keeps the
        // followers and the moved objects), as start-up installs them.
        game::ServiceHub::Instance().InstallProvider(std::make_shared<game::SampleGameRules>());
        builder = field_stage_test::SetUpFieldStage(engine(), "test/controller", false);
    }
    ~FieldMapControllerPlayTest() override {
        controller.Release();
        eventHost.Dispose();
    }
    // The field event host over the recording scene owner, given to the controller by LoadAndEnter.
    void UseEventHost() {
        withHost = true;
        eventHost.Init(&owner);
    }

    // The new game's start: Emberford at entrance 0.
    void LoadAndEnterTown() { LoadAndEnter(1, "location.emberford"); }
    void LoadAndEnter(std::int32_t mapId, const std::string& name) {
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetDestination(mapId, 0, 0);
        LoadAndEnter(request, name);
    }
    void LoadAndEnter(const std::shared_ptr<game::MapLoadRequest>& request, const std::string& name) {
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

        controller.Initialize(eng::GameObject::Create("FieldScene"), withHost ? &eventHost : nullptr,
                              builder);
        // As the field scene does: the player is steered only while the field walks (state 3).
        if (withHost)
            controller.isWalking = [this] { return owner.state == 3; };
        controller.CreateMapViews(eng::GameObject::Create("Views")->transform());
        controller.CreateActors();
        // The run's placed objects, made with the actors as the field scene makes them.
        controller.CollectPlacedObjects();
        controller.SetLoadRequest(request);
        ASSERT_TRUE(controller.EnterMap());
        controller.ResumeFieldActivity();
        driver = eng::GameObject::Create("Driver")->AddComponent<FieldFrameDriver>();
        driver->controller = &controller;
    }
    // The game's input as it starts.
    void StartInput() {
        field_stage_test::CreateGameInput();
        Frames(1);
        game::KeyBindingSetup::ResetToDefaults();
    }
    // Runs a save manager routine to its end.
    static void RunToEnd(eng::Routine work) {
        for (int steps = 0; work.MoveNext(); ++steps) {
            eng::MainThreadContext::Current().Drain();
            ASSERT_LT(steps, 10000) << "the routine does not end";
        }
    }
    // Saves slot 1 through the save manager, the field capturing itself as the running scene has it do.
    void SaveSlot1() {
        game::UserDataRestore::Install();
        game::FieldLocationSaving::Install();
        game::SaveManager& saves = game::SaveManager::Instance();
        RunToEnd(saves.LoadAll());
        game::FieldLocationState::Instance().captureCallback = [this] { controller.StoreLocationState(); };
        ASSERT_EQ(saves.SaveToSlot(1, nullptr, false), 1);
        game::FieldLocationState::Instance().captureCallback = nullptr;
    }
    // Loads slot 1 back as a continue does.
    void LoadSlot1() {
        game::SaveManager& saves = game::SaveManager::Instance();
        RunToEnd(saves.LoadAll());
        bool loaded = false;
        RunToEnd(saves.LoadGame(1, [&loaded](bool ok) { loaded = ok; }));
        ASSERT_TRUE(loaded);
    }
    std::vector<game::FieldProxyActor*> Villagers() const {
        std::vector<game::FieldProxyActor*> found;
        for (const auto& child : *town->GetChildren())
            // The townspeople, not the three chests (the pickup, and the corner and storage chests' talk
            // scripts).
            if (child->dataType == 6 && child->record != nullptr &&
                child->record->triggerKind != game::FieldConstants::kTriggerPickup &&
                child->record->scriptName != "emberford_chest" &&
                child->record->scriptName != "emberford_storage")
                found.push_back(child->GetComponent<game::FieldProxyActor>());
        return found;
    }

    BattleOwner owner;
    game::FieldEventHost eventHost;
    bool withHost = false;
    std::shared_ptr<game::FieldMapBuilder> builder;
    game::FieldEntity* town = nullptr;
    FieldFrameDriver* driver = nullptr;
    FieldMapController controller;
};

TEST_F(FieldMapControllerPlayTest, TheNewGameEntersTheTownAtItsEntranceAndTheTownspeopleWalk) {
    LoadAndEnterTown();
    ASSERT_FALSE(HasFailure());
    game::FieldActor* player = controller.GetPlayer();
    ASSERT_NE(player, nullptr);
    // The entrance object stands at pixel (192, 240) of the town's 22 x 16 tile area.
    EXPECT_EQ(player->transform()->position(), (eng::Vector3{24.0f, -104.0f, 349.0f}));
    EXPECT_EQ(player->GetFacing(), (eng::Vector3{0.0f, -1.0f, 0.0f}));

    ASSERT_NE(controller.GetVehicle(), nullptr);
    EXPECT_FALSE(controller.GetVehicle()->gameObject()->activeSelf()) << "no ride is parked";
    EXPECT_EQ(game::UserDataManager::Instance().GetLocationRecordId(), 1);

    const std::vector<game::FieldProxyActor*> villagers = Villagers();
    ASSERT_EQ(villagers.size(), 45u) << "the elder, two villagers, the cellar door's bar, the town bell, the "
                                        "crate, the well and its frog, the shop keeper, the smith, the inn "
                                        "keeper, the relic collector, the drill master, the waystone, the "
                                        "old weaver, the kiln's sprites, the town crier, the bellows' "
                                        "keeper, the mender, the chronicler, the Thornback's bramble patch, "
                                        "the duelist, the surveyor, the glassblower, the wayfarer, the "
                                        "storyteller, the blade dancer, the archivist, the weapon rack, the "
                                        "herald, the tinsmith, the hall's keeper and her roll book, the "
                                        "orchard gate, the sundial, the apiary, the tanner, the cairn, the "
                                        "pawnbroker, the forge, the lantern-maker, the carter and the "
                                        "toymaker's tin troop and tin knight, the shadow-puppeteer";
    for (game::FieldProxyActor* villager : villagers)
        EXPECT_TRUE(controller.GetMoveManager()->HasBehaviour(villager)) << villager->gameObject()->name();

    std::vector<eng::Vector3> before;
    for (game::FieldProxyActor* villager : villagers)
        before.push_back(villager->transform()->position());
    Frames(120);
    int moved = 0;
    for (std::size_t i = 0; i < villagers.size(); ++i)
        moved += villagers[i]->transform()->position() != before[i] ? 1 : 0;
    EXPECT_GE(moved, 1) << "the townspeople walk";

    // The camera follows the player and keeps the view inside the town: 352 x 256 pixels, a view of 180
    // pixels' height on a 16:9 layout.
    const game::MapCameraRig& rig = *controller.GetCameraFollow();
    const float halfWidth = (352.0f - 180.0f * 16.0f / 9.0f) * 0.5f;
    const float halfHeight = (256.0f - 180.0f) * 0.5f;
    EXPECT_NEAR(rig.followPosition.x, std::clamp(24.0f, -halfWidth, halfWidth), 1e-3f);
    EXPECT_NEAR(rig.followPosition.y, std::clamp(-104.0f, -halfHeight, halfHeight), 1e-3f);
    EXPECT_EQ(rig.transform()->position().x, rig.followPosition.x);

    // Entering again while a ride is parked shows the vehicle where the player stands.
    game::FieldLocationState::Instance().SetRide(3, 0);
    controller.EnterMap();
    game::FieldActor* vehicle = controller.GetVehicle();
    EXPECT_TRUE(vehicle->gameObject()->activeSelf());
    EXPECT_EQ(vehicle->transform()->position(), player->transform()->position());
    ASSERT_NE(vehicle->GetEntityData(), nullptr);
    EXPECT_EQ(vehicle->GetEntityData()->kind, 6);
}

// Acting on a map object through the move sequencer first drops the interaction the field holds for the
// player: the talk target a scripted scene forced is let go; the move ends walking.
TEST_F(FieldMapControllerPlayTest, ActingOnAnObjectDropsTheForcedTalkTargetTheFieldHolds) {
    UseEventHost();
    LoadAndEnterTown();
    ASSERT_FALSE(HasFailure());
    // A sign with its marker, as a scripted scene would force it on the player.
    auto* sign = eng::GameObject::Create("Sign")->AddComponent<game::MapObjectActor>();
    eng::GameObject* markerObject = eng::GameObject::Create("Marker");
    markerObject->transform()->SetParent(sign->transform(), false);
    sign->marker = markerObject->AddComponent<game::FieldActorMarker>();
    const auto target = game::FieldObjectTalkTarget::Wrap(sign);
    ASSERT_NE(target, nullptr);
    game::TalkTargetTracker& tracker = *controller.GetTalkTracker();
    tracker.SetForcedTarget(
        target, 2, [] { return true; }, 0);
    ASSERT_EQ(tracker.GetForcedTarget(), target);

    eventHost.MoveWithObject(sign, 1);
    EXPECT_EQ(tracker.GetForcedTarget(), nullptr);
    EXPECT_TRUE(eventHost.IsMoveBusy());
    for (int frame = 0; frame < 60 && eventHost.IsMoveBusy(); ++frame) {
        owner.Run(1);
        Frames(1);
    }
    EXPECT_FALSE(eventHost.IsMoveBusy());
    EXPECT_EQ(owner.state, game::MapObjectActionRunner::kDoneState);
}

TEST_F(FieldMapControllerPlayTest, ThePartyWalksTheTownInItsGraphicsWithAdaLeading) {
    // The new game, with the three friends who join in the opening scene.
    game::UserDataManager::Instance().Clear();
    game::NewGameSetup::ResetAll();
    game::NewGameSetup::SetUpPartyWith({1, 2, 3, 4, 0});
    // Walking is available once its script flag is set (the opening does it).
    game::FieldObjectState(1).SetAvailable(true);
    LoadAndEnterTown();
    ASSERT_FALSE(HasFailure());
    ASSERT_NE(controller.GetAreaState(), nullptr);
    EXPECT_TRUE(controller.GetAreaState()->IsWalking()) << "the town is entered on foot";
    EXPECT_EQ(controller.GetLeaderSlot(), 0);

    const auto graphicOf = [](const game::FieldActor* actor) {
        return actor != nullptr && actor->GetGraphic() != nullptr ? actor->GetGraphic()->assetName
                                                                  : std::string("(none)");
    };
    game::FieldActor* player = controller.GetPlayer();
    EXPECT_EQ(graphicOf(player), "ada_field") << "Ada leads";
    const auto& party = controller.GetPartyActors();
    ASSERT_EQ(party.size(), 4u);
    const char* expected[] = {"ada_field", "brann_field", "cela_field", "dorn_field"};
    for (std::size_t i = 0; i < party.size(); ++i)
        EXPECT_EQ(graphicOf(party[i].get()), expected[i]) << "slot " << i;

    // She walks a tile to the right and keeps her graphic.
    const eng::Vector3 start = player->transform()->position();
    eng::Vector3 target = start + eng::Vector3{16.0f, 0.0f, 0.0f};
    player->MoveTo(target, 0, "", false, std::nullopt, 0.0f);
    Frames(60);
    EXPECT_EQ(player->transform()->position(), start + eng::Vector3(16.0f, 0.0f, 0.0f));
    EXPECT_EQ(graphicOf(player), "ada_field");

    // A map change refreshes them again: a leader slot saved empty goes to the first member and is kept.
    game::FieldLocationState::Instance().SetLeaderSlot(3);
    game::UserDataManager::Instance().Formation()[3] = std::make_shared<game::FormationEntry>(
        std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, 0}));
    controller.EnterMap();
    EXPECT_EQ(game::FieldLocationState::Instance().location.leaderSlot, 0);
    EXPECT_EQ(graphicOf(player), "ada_field");
    EXPECT_EQ(graphicOf(party[3].get()), "dorn_field") << "an emptied slot keeps its graphic until forced";
    controller.RefreshGraphics(true);
    EXPECT_EQ(graphicOf(party[3].get()), "party");
}

TEST_F(FieldMapControllerPlayTest, WalkingTheRoadCountsStepsAndCommitsAnEncounterAtTheThreshold) {
    // The game's input as it starts, the right key held by the input script.
    StartInput();

    // The encounter rules give the road's path (palette 1) group 1 on its zone 1.
    game::FieldMapSeams::Current().encounterPalettes = [] {
        return game::FieldMapSeams::PaletteTable{{1, {{1, 1}}}};
    };
    UseEventHost();
    LoadAndEnter(2, "location.mistwood_road");
    ASSERT_FALSE(HasFailure());
    game::EncounterChecker* checker = controller.GetEncounterChecker();
    ASSERT_NE(checker, nullptr);
    eng::Random::InitState(1234);
    checker->RedrawThreshold();
    const std::int32_t threshold = checker->GetThreshold();
    EXPECT_GE(threshold, 3) << "the road's step range is 3 to 6";
    EXPECT_LE(threshold, 6);

    game::FieldActor* player = controller.GetPlayer();
    ASSERT_NE(player, nullptr);
    int stepsEnded = 0;
    auto counter =
        std::make_shared<game::FieldActor::Listener>([&stepsEnded](game::FieldActor&) { ++stepsEnded; });
    player->AddListener(counter);
    std::vector<std::int32_t> counts;
    player->stepStarted = [&, previous = player->stepStarted](game::FieldActor& actor) {
        previous(actor);
        counts.push_back(checker->GetCounter());
    };
    struct Battle {
        std::int32_t stepsEnded;
        std::int32_t counter;
    };
    std::vector<Battle> battles;
    owner.onBattleEntry = [&] { battles.push_back({stepsEnded + 1, checker->GetCounter()}); };

    auto* relay = eng::GameObject::Create("Relay")->AddComponent<game::FieldInputRelay>();
    relay->AddListeners(controller.GetControlHandlers());
    driver->relay = relay;
    const float startX = player->transform()->position().x;
    eng::InputScript::Current().SetKey(eng::KeyCode::D, true);
    const bool met = host.RunUntil([&] { return !battles.empty(); }, 600);
    ASSERT_TRUE(met) << "steps ended: " << stepsEnded;
    eng::InputScript::Current().SetKey(eng::KeyCode::D, false);

    // Tile by tile, each step adding the area's weight of 1; the battle comes at the end of the step that
    // reached the threshold, with one of the road's four formations.
    for (std::size_t i = 0; i < counts.size(); ++i)
        EXPECT_EQ(counts[i], static_cast<std::int32_t>(i) + 1);
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(battles[0].stepsEnded, threshold);
    EXPECT_EQ(battles[0].counter, threshold);
    EXPECT_EQ(player->transform()->position().x, startX + 16.0f * static_cast<float>(threshold));
    // The host's battle switch hands the battle scene one of the road's four formations.
    owner.Run(2);
    ASSERT_EQ(owner.formations.size(), 1u);
    EXPECT_GE(owner.formations[0], 1);
    EXPECT_LE(owner.formations[0], 4);

    // Once the battle has started, the count begins again towards a new threshold.
    EXPECT_EQ(checker->GetCounter(), 0);
    EXPECT_GE(checker->GetThreshold(), 3);
    EXPECT_LE(checker->GetThreshold(), 6);
}

// The sample's ferry raft waits on the road's ford (its south half, terrain 2, which the raft passes):
// walking down the road towards it, the step that reaches the tile before it boards it, and the party steps
// onto its place. The raft's place and its availability are what a save holds once the ferryman's event has
// run; its actor is made by the transports' own set-up.
TEST_F(FieldMapControllerPlayTest, WalkingTowardsTheFerryRaftOnTheFordBoardsIt) {
    StartInput();
    constexpr std::int32_t kWalking = 1;
    constexpr std::int32_t kRaft = 2;
    std::vector<std::shared_ptr<game::FieldObjectState>> states;
    for (const std::int32_t id : {kWalking, kRaft}) {
        auto state = std::make_shared<game::FieldObjectState>(id);
        state->SetAvailable(true);
        states.push_back(state);
    }
    states[1]->SetMapValue(2);
    states[1]->SetPosition({3.0f, 8.0f, 349.0f});
    states[1]->SetFacing(4);
    game::UserDataManager::Instance().AddFieldObjectStates(states);

    LoadAndEnter(2, "location.mistwood_road");
    ASSERT_FALSE(HasFailure());
    game::TransportManager* areas = controller.GetAreaState();
    ASSERT_NE(areas, nullptr);
    ASSERT_EQ(areas->GetCurrentId(), kWalking) << "the party walks";
    areas->CreateActorView(kRaft, builder->CreateActorObject());
    controller.RestoreAreaObjects(0);
    game::FieldActor* raft = areas->Find(kRaft)->actor.get();
    ASSERT_NE(raft, nullptr);
    ASSERT_EQ(controller.WorldToTile(raft->transform()->position()), (eng::Vector3{3.0f, 8.0f, 0.0f}));

    auto* relay = eng::GameObject::Create("Relay")->AddComponent<game::FieldInputRelay>();
    relay->AddListeners(controller.GetControlHandlers());
    driver->relay = relay;
    game::FieldActor* player = controller.GetPlayer();
    ASSERT_EQ(controller.WorldToTile(player->transform()->position()), (eng::Vector3{3.0f, 4.0f, 0.0f}));
    eng::InputScript::Current().SetKey(eng::KeyCode::S, true);
    std::vector<eng::Vector3> tiles;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            tiles.push_back(controller.WorldToTile(player->transform()->position()));
            return areas->GetCurrentId() == kRaft;
        },
        300))
        << "boarded";
    eng::InputScript::Current().SetKey(eng::KeyCode::S, false);
    ASSERT_TRUE(host.RunUntil([&] { return !player->IsMoving(); }, 100));
    // Boarded at the raft: the party never stood on the ford on foot.
    for (const eng::Vector3& tile : tiles)
        EXPECT_LE(tile.y, 8.0f);
    const eng::Vector3 tile = controller.WorldToTile(player->transform()->position());
    EXPECT_EQ(tile.x, 3.0f);
    EXPECT_GE(tile.y, 8.0f) << "aboard on the ford";
    EXPECT_EQ(areas->GetCurrentId(), kRaft);
    EXPECT_EQ(controller.GetMapStateRecord()->id, kRaft);
}

// The sample's steering provider takes over in the tilted view: the pad steering with tilt, which rolls the
// field's own view; leaving the tilted view walks by pad again.
TEST_F(FieldMapControllerPlayTest, TheTiltedViewSteersThePlayerWithThePadSteeringThatRollsTheView) {
    LoadAndEnterTown();
    ASSERT_FALSE(HasFailure());
    const auto activeSlots = [this] {
        std::vector<int> slots;
        for (int i = 0; i < FieldMapController::kControlHandlerCount; ++i)
            if (controller.GetControlHandler(i)->IsActive())
                slots.push_back(i);
        return slots;
    };
    controller.EnterPerspective();
    controller.SwitchControlHandler(false);
    ASSERT_EQ(activeSlots(), std::vector<int>{FieldMapController::kPadSteerTiltSlot});
    auto* steer = dynamic_cast<game::PadSteerTiltHandler*>(
        controller.GetControlHandler(FieldMapController::kPadSteerTiltSlot));
    ASSERT_NE(steer, nullptr);
    EXPECT_EQ(steer->GetActor(), controller.GetPlayer());

    // The left boost held and left pressed: the perspective camera's roll turns by 0.4 degrees from the
    // view's.
    const game::PerspectiveFieldCamera* camera = controller.GetPerspectiveCamera();
    ASSERT_NE(camera, nullptr);
    const float start = controller.GetPerspectiveRoll();
    steer->OnButtonDown(3);
    steer->OnMove({-1.0f, 0.0f});
    steer->OnInputFrame();
    EXPECT_NEAR(camera->GetRoll(), start + 0.4f, 1e-3f);
    EXPECT_NEAR(steer->GetSteerState().turnRate, 0.3f, 1e-5f);

    controller.SwitchControlHandler(true);
    EXPECT_EQ(activeSlots(), std::vector<int>{FieldMapController::kPadSteerTiltSlot})
        << "the provider's choice";
    controller.EnterPerspectiveZoomed();
    controller.SwitchControlHandler(false);
    EXPECT_EQ(activeSlots(), std::vector<int>{0}) << "the zoomed view walks by pad";
    EXPECT_FALSE(steer->IsForwardHeld());
}

// The road's walls are its collision part's top and bottom rows, and nothing leads off its ends but the
// exits; the player's steps ask the same question before they start.
TEST_F(FieldMapControllerPlayTest, TheRoadsCollisionRowsAndItsEdgesBlockAndThePlayersStepsAreRefusedThere) {
    LoadAndEnter(2, "location.mistwood_road");
    ASSERT_FALSE(HasFailure());
    ASSERT_NE(town->collisionCells, nullptr) << "the cell table job stored the collision cells";
    const struct {
        int x;
        int y;
        bool blocked;
    } cases[] = {{3, 0, true},   {3, 1, false}, {3, 10, false}, {3, 11, true}, {0, 5, false},
                 {39, 5, false}, {-1, 5, true}, {40, 5, true},  {3, -1, true}, {3, 12, true}};
    for (const auto& c : cases) {
        const eng::Vector3 at =
            controller.TileToWorld({static_cast<float>(c.x), static_cast<float>(c.y), 0.0f});
        EXPECT_EQ(controller.IsTileBlocked(at), c.blocked) << "tile (" << c.x << ", " << c.y << ")";
    }

    // Standing on row 1, a step up is refused: the player stays and turns to face the wall.
    game::FieldActor* player = controller.GetPlayer();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->stepPermission) << "the map installs its walls on the player";
    const eng::Vector3 below = controller.TileToWorld({3.0f, 1.0f, 0.0f});
    player->transform()->set_position({below.x, below.y, player->transform()->position().z});
    eng::Vector3 up = player->transform()->localPosition() + eng::Vector3{0.0f, 16.0f, 0.0f};
    player->MoveTo(up, std::nullopt, std::string(), false, std::nullopt, 0.0f);
    EXPECT_FALSE(player->IsStepping());
    Frames(10);
    EXPECT_EQ(controller.WorldToTile(player->transform()->position()), (eng::Vector3{3.0f, 1.0f, 0.0f}));
    EXPECT_EQ(player->GetFacing(), (eng::Vector3{0.0f, 1.0f, 0.0f}));
}

// A save made on the road after a few steps, loaded back through the save manager, enters the road where the
// party stood: the same tile and facing, the same party, and the steps counted towards the next encounter.
TEST_F(FieldMapControllerPlayTest, ASaveMadeOnTheRoadLoadsBackToTheSameTileFacingPartyAndEncounterCount) {
    StartInput();
    game::FieldMapSeams::Current().encounterPalettes = [] {
        return game::FieldMapSeams::PaletteTable{{1, {{1, 1}}}};
    };
    int battles = 0;
    UseEventHost();
    owner.onBattleEntry = [&battles] { ++battles; };
    auto& formation = game::UserDataManager::Instance().Formation();
    formation.clear();
    for (int id : {1, 2, 3, 4})
        formation.push_back(std::make_shared<game::FormationEntry>(
            std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, id})));

    LoadAndEnter(2, "location.mistwood_road");
    ASSERT_FALSE(HasFailure());
    game::EncounterChecker* checker = controller.GetEncounterChecker();
    eng::Random::InitState(1234);
    checker->RedrawThreshold();
    const std::int32_t threshold = checker->GetThreshold();
    ASSERT_GE(threshold, 3) << "two steps stay below it";
    ASSERT_EQ(checker->GetCounter(), 0);

    // Two steps right along the path by the keys, then a turn to face down.
    auto* relay = eng::GameObject::Create("Relay")->AddComponent<game::FieldInputRelay>();
    relay->AddListeners(controller.GetControlHandlers());
    driver->relay = relay;
    game::FieldActor* player = controller.GetPlayer();
    const std::int32_t counted = checker->GetCounter();
    for (const eng::KeyCode key : {eng::KeyCode::D, eng::KeyCode::D}) {
        const eng::Vector3 from = controller.WorldToTile(player->transform()->position());
        eng::InputScript::Current().SetKey(key, true);
        ASSERT_TRUE(host.RunUntil(
            [&] { return !(controller.WorldToTile(player->transform()->position()) == from); }, 100));
        eng::InputScript::Current().SetKey(key, false);
        ASSERT_TRUE(host.RunUntil([&] { return !player->IsMoving(); }, 100));
    }
    player->SetFacing({0.0f, -1.0f}, true);
    const eng::Vector3 tile = controller.WorldToTile(player->transform()->position());
    EXPECT_EQ(tile, (eng::Vector3{5.0f, 4.0f, 0.0f})) << "from the entrance (3, 4)";
    const std::int32_t walked = checker->GetCounter();
    EXPECT_EQ(walked, counted + 2) << "each step adds the road's weight of 1";
    EXPECT_EQ(battles, 0);

    // The encounter pool has met a formation (flag 5) and stands at key 3.
    std::vector<std::int32_t> met(game::EncounterPool::kFlagCount, 0);
    met[5] = 1;
    game::EncounterPool::Instance().Initialize(&met, 3);

    // Saved through the save manager, the field capturing itself as the running scene has it do.
    SaveSlot1();
    ASSERT_FALSE(HasFailure());

    // Everything moves on before the load.
    formation.clear();
    game::FieldLocationState::Instance().Reset();
    checker->SetState(0, 9);
    game::EncounterPool::Instance().Clear();
    game::EncounterPool::Instance().SetCurrentKey(0);
    LoadSlot1();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(game::FieldLocationState::Instance().location.mapId, 2);
    ASSERT_EQ(formation.size(), 4u);
    for (std::size_t i = 0; i < formation.size(); ++i)
        EXPECT_EQ(formation[i]->GetCharacterId(), static_cast<std::int32_t>(i) + 1) << "slot " << i;

    controller.Release();
    auto request = std::make_shared<game::MapLoadRequest>();
    request->SetFromLocationState();
    controller.SetLoadRequest(nullptr);
    LoadAndEnter(request, "location.mistwood_road");
    ASSERT_FALSE(HasFailure());
    player = controller.GetPlayer();
    EXPECT_EQ(controller.WorldToTile(player->transform()->position()), tile);
    EXPECT_EQ(player->GetFacing(), (eng::Vector3{0.0f, -1.0f, 0.0f}));
    checker = controller.GetEncounterChecker();
    EXPECT_EQ(checker->GetCounter(), walked);
    EXPECT_EQ(checker->GetThreshold(), threshold);
    EXPECT_EQ(game::EncounterPool::Instance().ExportFlags(), met) << "the met formations come back";
    EXPECT_EQ(game::EncounterPool::Instance().GetCurrentKey(), 3);
}

// The sample's rules keep the followers and the moved objects of the saved field: an extra actor the party's
// script placed in the town and an object an event moved stand where they stood when the game was saved,
// after the save is loaded and the town entered at the saved place.
TEST_F(FieldMapControllerPlayTest, AFollowerAndAMovedObjectComeBackWhereTheSaveKeptThem) {
    // The run places object 900 in the town (as a launcher's run context gives it).
    constexpr std::int32_t kPlacedRow = 900;
    auto context = std::make_shared<game::RunContext>();
    context->actorPlacements = {{kPlacedRow, 1, 0, 0}};
    game::SharedContext::Instance().SetCurrent(context);
    LoadAndEnterTown();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(controller.PlacedObjects().size(), 1u);
    game::FieldActor* placed = controller.PlacedObjects()[0].get();
    ASSERT_TRUE(placed->gameObject()->activeSelf()) << "placed in the town";

    // A script puts the first extra actor into the town as a follower and an event moves the object.
    game::ScriptVariables& variables = game::ScriptVariables::Instance();
    variables.Set(game::ScriptVariableKind::VInt, 5, 1);
    variables.Set(game::ScriptVariableKind::VInt, 4, -1);
    variables.Set(game::ScriptVariableKind::VInt, 11, 1);
    eng::Vector3 followerAt = controller.TileToWorld({11.0f, 14.0f, 0.0f});
    followerAt.z = 349.0f;
    eng::Vector3 placeAt = followerAt;
    controller.PlaceExtraActor(FieldMapController::kFirstExtraActorId, placeAt, 2, true);
    controller.RefreshExtraActors();
    game::FieldActor* follower = controller.GetExtraActor(0);
    ASSERT_TRUE(follower->gameObject()->activeSelf()) << "shown on its map";
    eng::Vector3 movedTo = controller.TileToWorld({15.0f, 12.0f, 0.0f});
    movedTo.z = 349.0f;
    placed->Place(movedTo, 9, 8);

    // Saved through the save manager, the field capturing itself.
    game::FieldLocationState& state = game::FieldLocationState::Instance();
    state.SetAuxValue(17);
    SaveSlot1();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(state.location.auxValue, 17) << "saved unchanged";

    // The game goes on elsewhere, then the save is loaded.
    state.Reset();
    variables.Set(game::ScriptVariableKind::VInt, 5, 0);
    controller.Release();
    LoadSlot1();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(state.location.auxValue, 17);
    auto request = std::make_shared<game::MapLoadRequest>();
    request->SetFromLocationState();
    controller.SetLoadRequest(nullptr);
    LoadAndEnter(request, "location.emberford");
    ASSERT_FALSE(HasFailure());
    eng::Routine start = controller.MapStartRoutine(nullptr);
    for (int steps = 0; start.MoveNext(); ++steps)
        ASSERT_LT(steps, 100);

    follower = controller.GetExtraActor(0);
    EXPECT_TRUE(follower->gameObject()->activeSelf()) << "the follower is back on its map";
    EXPECT_EQ(follower->transform()->position(), followerAt);
    EXPECT_EQ(follower->GetFacing(), (eng::Vector3{1.0f, 0.0f, 0.0f}));
    ASSERT_EQ(controller.PlacedObjects().size(), 1u);
    placed = controller.PlacedObjects()[0].get();
    EXPECT_EQ(controller.WorldToTile(placed->transform()->position()), (eng::Vector3{15.0f, 12.0f, 0.0f}))
        << "the moved object stands where it was moved";
    EXPECT_EQ(placed->GetFacing(), (eng::Vector3{-1.0f, 0.0f, 0.0f}));
}

TEST_F(FieldMapControllerPlayTest, AStoredLocationKeepsTheTileAndComesBackToItThroughTheSavedLocation) {
    LoadAndEnterTown();
    ASSERT_FALSE(HasFailure());
    game::FieldActor* player = controller.GetPlayer();
    game::FieldLocationState& state = game::FieldLocationState::Instance();
    state.SetRide(0, 0);
    state.SetEntryPoint(3);
    controller.SetViewMode(2, false, 0, 0.0f);
    // The entrance (pixel (192, 240)) stands on tile (12, 14) of the town.
    const eng::Vector3 world = player->transform()->position();
    controller.StoreLocationState();
    EXPECT_EQ(state.location.mapId, 1);
    EXPECT_EQ(state.player.Position, (eng::Vector3{12.0f, 14.0f, world.z})) << "the tile with the world z";
    EXPECT_EQ(state.player.Facing, 4);
    EXPECT_EQ(state.location.entryPoint, -1);
    EXPECT_EQ(state.location.viewMode, 0) << "the zoomed view comes back flat";
    EXPECT_FALSE(state.ride.has_value()) << "a ride of id 0 is removed";

    // The next entry from the saved location puts the player on the same tile.
    controller.Release();
    auto request = std::make_shared<game::MapLoadRequest>();
    request->SetFromLocationState();
    ASSERT_EQ(request->GetEntrance(), -1);
    controller.SetLoadRequest(nullptr);
    LoadAndEnter(request, "location.emberford");
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(controller.GetPlayer()->transform()->position(), world);
}

TEST_F(FieldMapControllerPlayTest, ASavedPlaceOffTheMapStartsThePlayerAtTheEntranceWithOneWarning) {
    game::FieldLocationState& state = game::FieldLocationState::Instance();
    state.SetMapId(1);
    state.SetTransportId(1);
    state.SetEntryPoint(-1);
    state.SetPlayerPosition({40.0f, 3.0f, 349.0f}, 2);
    auto request = std::make_shared<game::MapLoadRequest>();
    request->SetFromLocationState();
    console().Clear();
    LoadAndEnter(request, "location.emberford");
    ASSERT_FALSE(HasFailure());
    int warnings = 0;
    for (const eng::LogEntry& entry : console().entries())
        if (entry.text.find("outside map 1") != std::string::npos) {
            ++warnings;
            EXPECT_NE(entry.text.find("(40, 3)"), std::string::npos) << entry.text;
        }
    EXPECT_EQ(warnings, 1);
    // The town's first entrance: pixel (192, 240), tile (12, 14).
    EXPECT_EQ(controller.WorldToTile(controller.GetPlayer()->transform()->position()),
              (eng::Vector3{12.0f, 14.0f, 0.0f}));
}

}  // namespace

namespace {

TEST_F(FieldMapControllerPlayTest, TheShrinesPoisonFloorHurtsAndPoisonsThePartyAndPoisonCostsEachStep) {
    game::UserDataManager::Instance().Clear();
    game::NewGameSetup::ResetAll();
    game::NewGameSetup::SetUpPartyWith({1, 2, 0, 0, 0});
    // The altar's colliders are plain objects on this stage.
    builder->GetPrefabs().byType[19] = builder->GetPrefabs().byType[0];
    LoadAndEnter(3, "location.lantern_shrine_1f");
    ASSERT_FALSE(HasFailure());
    game::FieldActor* player = controller.GetPlayer();
    game::FieldStepController* steps = controller.GetStepController();
    ASSERT_NE(steps, nullptr);
    ASSERT_EQ(steps->GetHandlers().size(), 3u) << "the shrine's floor, the conditions and the share";
    // The user data's party as it stands (a copy each time it is asked).
    const auto party = [] { return game::UserDataManager::Instance().GetPartyCharacters(); };
    ASSERT_EQ(party().size(), 2u);
    std::vector<std::int32_t> hp;
    for (const auto& member : party())
        hp.push_back(member->GetParameters()->GetCurrentHp());

    // The poison floor lies on the shrine's tiles (5, 11) to (10, 11): cells (3, 9) to (8, 9) of its area.
    const auto stepOn = [&](float cellX, float cellY) {
        const eng::Vector3 at = controller.CellToWorld({cellX, cellY});
        player->transform()->set_position({at.x, at.y, 349.0f});
        game::TaskPtr task = game::FieldStepController::CreateStepTask(
            steps, player, [] { return false; }, nullptr);
        task->Start();
        task->Update();
    };
    stepOn(4.0f, 9.0f);
    for (std::size_t i = 0; i < hp.size(); ++i) {
        EXPECT_EQ(party()[i]->GetParameters()->GetCurrentHp(), hp[i] - 2) << "the floor's loss of 2";
        EXPECT_TRUE(game::BattleUtility::HasCondition(party()[i]->GetParameters()->GetConditions(), 407))
            << "the floor gives the poison";
    }
    EXPECT_FALSE(steps->GetFlashPlayer().IsIdle()) << "the player flashes";
    // The field's frame updates the flash once: 0.05 s at 1000 degrees a second take it from 90 to 140.
    host.SetFrameDuration(0.05);
    Frames(1);
    ASSERT_NE(steps->GetFlashPlayer().GetFlash(), nullptr) << "one frame, one update";
    EXPECT_NEAR(steps->GetFlashPlayer().GetFlash()->GetAngle(), 140.0f, 1e-3f);
    Frames(1);
    EXPECT_TRUE(steps->GetFlashPlayer().IsIdle());
    host.SetFrameDuration(1.0 / 60.0);

    // Off the floor, the poison costs its step loss of 2.
    stepOn(4.0f, 4.0f);
    for (std::size_t i = 0; i < hp.size(); ++i)
        EXPECT_EQ(party()[i]->GetParameters()->GetCurrentHp(), hp[i] - 4);
}

TEST_F(FieldMapControllerPlayTest, EveryMapEntryRunsTheMemberHooksOfTheThreeKeysAndReleaseClearsThem) {
    game::UserDataManager::Instance().Clear();
    game::NewGameSetup::ResetAll();
    game::NewGameSetup::SetUpPartyWith({1, 2, 0, 0, 0});
    LoadAndEnterTown();
    ASSERT_FALSE(HasFailure());
    game::MemberHookTable* hooks = controller.GetMemberHooks();
    ASSERT_NE(hooks, nullptr);
    // The gate record, and one hook per key over the poison condition (column 1 = 407).
    master_test::PutRecord<game::ConditionRecord>({{0, 90}, {1, 409}});
    std::vector<std::string> calls;
    std::vector<std::shared_ptr<game::MemberHook>> added;
    for (const std::int32_t key : {2, 0, 1}) {
        added.push_back(std::make_shared<game::MemberHook>(
            *game::RecordLookup::All<game::ConditionRecord>(), 407,
            [&calls, key](std::int32_t member, std::int32_t record) {
                calls.push_back(std::to_string(key) + " " + std::to_string(member) + ":" +
                                std::to_string(record));
            }));
        hooks->Add(key, added.back());
    }
    controller.EnterMap();
    std::vector<std::string> expected;
    for (const std::int32_t key : {0, 1, 2})
        for (const auto& member : game::UserDataManager::Instance().GetCharacters(true))
            expected.push_back(std::to_string(key) + " " + std::to_string(member->GetId()) + ":2");
    ASSERT_GE(expected.size(), 6u);
    EXPECT_EQ(calls, expected) << "keys 0 to 2 in order, every stored character";

    controller.Release();
    EXPECT_EQ(controller.GetMemberHooks(), nullptr);
    for (const auto& hook : added)
        EXPECT_TRUE(hook->GetRecordIds().empty()) << "released hooks are cleared";
}

// The town's east lookout is a trigger whose name record names its event. The field's frame polls the map's
// triggers: a latch without an event name is only cleared and starts nothing; an offset zone is never polled.
TEST_F(FieldMapControllerPlayTest, TheFieldClearsLatchedTriggersAndLeavesOffsetZonesAlone) {
    UseEventHost();
    LoadAndEnterTown();
    ASSERT_FALSE(HasFailure());
    std::vector<game::actors::FieldTrigger*> built =
        town->GetRootObject()->GetComponentsInChildren<game::actors::FieldTrigger>(true);
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0]->eventName, "east_lookout");

    auto* unnamed = eng::GameObject::Create("Unnamed")->AddComponent<game::actors::PlainTrigger>();
    auto* zone = eng::GameObject::Create("Zone")->AddComponent<game::actors::OffsetZone>();
    for (game::actors::FieldTrigger* trigger : {static_cast<game::actors::FieldTrigger*>(unnamed),
                                                static_cast<game::actors::FieldTrigger*>(zone)}) {
        trigger->transform()->SetParent(town->GetRootObject()->transform(), false);
        trigger->Enable();
        trigger->Fire();
    }
    controller.CollectMapTriggers();
    const std::size_t states = owner.states.size();
    Frames(1);
    EXPECT_FALSE(unnamed->IsTriggered());
    EXPECT_EQ(owner.states.size(), states) << "no event started";
    EXPECT_TRUE(zone->IsTriggered()) << "a zone acts on its contacts alone";
}

}  // namespace

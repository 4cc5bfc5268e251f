/*
 * Follows a battle start through the field event host, from the call that names a formation to the
 * main scene's switch into battle. The call captures the map, enters state 12 and queues a
 * routine, which later enters state 13 with the battle's parameters. The queue moves only when a
 * test steps the owner's runner, so a test can look at the field between the two states. The host
 * is handed just the owner and the map; it reaches the effect director, the sound manager, the
 * encounter pool and the screen material by itself, so the fixture or the test must set them up
 * before a start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/core/ScreenEffect.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/FormationRecord.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/EncounterObjectLoader.h"
#include "game/field/actors/FieldEffect.h"
#include "game/field/actors/FieldEffectDirector.h"
#include "game/field/actors/FieldEffectPlayer.h"
#include "game/field/render/EncounterPool.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldSceneOwner.h"
#include "game/field/view/FieldStepTestSupport.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/system/scenes/BattleParameters.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/TaskRunner.h"

namespace {

using game::BattleParameters;
using game::FieldEventHost;

// The main scene root as the host sees it: its states with their parameters and a queue the test steps.
class SceneOwner : public game::FieldSceneOwner {
public:
    int GetMainSceneStateTyped() const override { return state; }
    void ChangeMainSceneState(int value, std::shared_ptr<game::ParameterSet> parameters) override {
        state = value;
        states.push_back(value);
        // The list keeps the order of the changes, but the parameters are those of the latest one,
        // so the battle's values can be read once state 13 has been entered.
        lastParameters = std::move(parameters);
    }
    std::shared_ptr<game::ParameterSet> GetStateParameters() const override { return lastParameters; }
    bool RequestScene(const std::string&) override { return false; }
    // Queued tasks wait here until a test calls the runner's Update.
    void EnqueueTask(game::TaskPtr task) override { runner.Enqueue(std::move(task)); }
    bool IsSceneOwnerActive() const override { return true; }
    game::FieldEventHost* GetFieldHost() override { return nullptr; }

    int state = 3;
    std::vector<int> states;
    std::shared_ptr<game::ParameterSet> lastParameters;
    game::TaskRunner runner{game::TaskRunner::kQueued};
};

// The map's default transition is 1; its capture is a small texture.
class CapturingMap : public field_step_test::FakeMap {
public:
    std::int32_t GetDefaultTransitionId() const override { return 1; }
    // Every capture adds its duration, so an empty list proves that nothing was captured. The
    // texture stays reachable so that a test can read the filter mode the host gave it.
    eng::Texture* CaptureTransitionTexture(float duration, bool, const CaptureAdjuster&) override {
        durations.push_back(duration);
        texture = eng::Texture2D::Create(4, 4, "Capture");
        return texture;
    }
    std::vector<float> durations;
    eng::Texture2D* texture = nullptr;
};

// Counts as loaded from the start, so a test gets prepared encounter objects without loading any.
class PreparedLoader : public game::EncounterObjectLoader {
public:
    bool IsLoaded() const override { return true; }
};

// The sample's transitions (1 entry_swirl, 2 entry_boss) and formations (music 72), plus formation 9
// without battle music. The effect prefabs are not loaded, so no effect object is made.
class FieldEventHostBattleStartTest : public CopiedDataTest {
protected:
    FieldEventHostBattleStartTest() {
        // The extra row goes into the test's own copy of the table and must be written before
        // LoadAll reads it.
        std::string formations = master_test::ReadFile(copy.root() / "master" / "formation.csv");
        formations += party_test::Line<game::FormationRecord>({{0, 9}, {1, 1}, {2, 0}}) + "\n";
        WriteTable("formation", formations);
        EXPECT_TRUE(LoadAll());
        sound = eng::GameObject::Create("Sound")->AddComponent<game::SoundManager>();
        director = eng::GameObject::Create("Director")->AddComponent<game::FieldEffectDirector>();
        director->Initialize();
        // The member initialiser has already made the material when this body runs, so what the
        // host writes to the screen effect can be read back through ToggleValue.
        game::ScreenEffect::SetMaterial(screenMaterial);
        host.Init(&owner);
        // One fake map fills all three roles, so its records show whatever the host asks of the
        // map.
        host.SetMapQueries(&map);
        host.SetMapContext(&map);
        host.SetEncounterAreaSource(&map);
    }

    float ToggleValue() const { return screenMaterial->GetFloat(game::ScreenEffect::Ids().toggle); }

    eng::Material* screenMaterial = eng::Material::Create("ScreenImage");
    game::SoundManager* sound = nullptr;
    game::FieldEffectDirector* director = nullptr;
    SceneOwner owner;
    CapturingMap map;
    FieldEventHost host;
};

TEST_F(FieldEventHostBattleStartTest, AnEncounterCapturesEntersStateTwelveAndSwitchesWithItsParameters) {
    // The factory must be in place before the load starts, because the load makes its loader
    // through it.
    game::EncounterObjectSeams::Current().createLoader = [](std::int32_t, std::int32_t) {
        return std::make_shared<PreparedLoader>();
    };
    director->StartEncounterLoad(2, 5);
    ASSERT_NE(director->GetPrepared(), nullptr);
    game::ScreenEffect::SetSmoothing(false);

    // This starts formation 2 on stage 5 with transition 0 and battle flag 3. Smoothing was
    // switched off beforehand because the host chooses the capture's filter from it.
    host.StartEncounter(2, true, 5, 0, 3);
    EXPECT_EQ(director->GetPrepared(), nullptr) << "the step's prepared objects are dropped";
    ASSERT_EQ(map.durations, std::vector<float>{1.0f}) << "transition 0 takes the map's default, entry_swirl";
    EXPECT_EQ(map.texture->filterMode, eng::FilterMode::Point);
    EXPECT_EQ(owner.states, std::vector<int>{12});
    EXPECT_EQ(map.battlesStarted, 1) << "the threshold is redrawn";
    EXPECT_FLOAT_EQ(sound->GetMusicChannelAdjust(0), 0.2f) << "the formation has battle music";

    // No effect is playing, so one step of the queue is enough to reach state 13.
    owner.runner.Update();
    EXPECT_EQ(owner.states, (std::vector<int>{12, 13}));
    ASSERT_NE(owner.lastParameters, nullptr);
    EXPECT_EQ(owner.lastParameters->GetInt(BattleParameters::kFormationId, 0), 2);
    EXPECT_EQ(owner.lastParameters->GetInt(BattleParameters::kStageId, 0), 5);
    // An ordinary encounter stores 0 here and a fixed battle 1. The default of -1 tells a stored 0
    // from a missing value.
    EXPECT_EQ(owner.lastParameters->GetInt(BattleParameters::kEncounterArg, -1), 0);
    EXPECT_EQ(owner.lastParameters->GetInt(BattleParameters::kBattleFlag, 0), 3);
}

TEST_F(FieldEventHostBattleStartTest, WithoutBattleMusicOrSmoothingOffTheMusicAndFilterFollow) {
    game::ScreenEffect::SetSmoothing(true);
    // Transition 2 is named outright, so the map's default is not used and the duration is 2.0
    // instead of entry_swirl's 1.0.
    host.StartEncounter(9, true, 1, 2, 0);
    EXPECT_EQ(map.durations, std::vector<float>{2.0f});
    EXPECT_EQ(map.texture->filterMode, eng::FilterMode::Bilinear);
    EXPECT_FLOAT_EQ(sound->GetMusicChannelAdjust(0), 0.0f) << "no battle music: the music is kept";

    // A fixed battle takes the fixed transition with flag 1 and start value 0.
    EXPECT_TRUE(host.StartEncounterAt(1, 4, 6, 2));
    EXPECT_EQ(map.durations.back(), 2.0f);
    EXPECT_EQ(host.GetFixedBattleValues(), (std::pair<std::int32_t, std::int32_t>{4, 6}));
    // The first encounter's routine is still waiting in the queue, so the last parameters belong
    // to the fixed battle only after the queue has moved past it.
    owner.runner.Update();
    owner.runner.Update();
    EXPECT_EQ(owner.lastParameters->GetInt(BattleParameters::kEncounterArg, 0), 1);
}

TEST_F(FieldEventHostBattleStartTest, TheFormationIsMarkedInThePoolAndASpecialAreaKeepsTheMusic) {
    // Group 4's member (flag 5) starts formation 2.
    auto member = std::make_shared<game::EncounterPoolMember>();
    member->flagIndex = 5;
    member->encounterId = 2;
    member->objectId = 50;
    std::vector<game::EncounterPoolDefinition> definitions{{4, {member}}};
    game::EncounterPool& pool = game::EncounterPool::Instance();
    pool.definitionSource = [&definitions] { return &definitions; };
    // With every flag at 0 nobody counts as met, so a 1 at index 5 afterwards is the work of this
    // battle.
    const std::vector<std::int32_t> cleared(400, 0);
    pool.Initialize(&cleared, 0);
    // Formation 2 has battle music and sets the channel's adjust to 0.2 elsewhere; in this area
    // the same formation must leave it at 0.
    pool.SetArea(game::EncounterPool::kSpecialAreaA, 1);
    ASSERT_TRUE(pool.IsSpecialArea());

    host.StartEncounter(2, true, 1, 1, 0);
    EXPECT_EQ(pool.ExportFlags()[5], 1) << "the formation is marked as met";
    EXPECT_FLOAT_EQ(sound->GetMusicChannelAdjust(0), 0.0f) << "the special area keeps the music";
    // The pool is a singleton shared with other tests, so it is emptied at the end.
    pool.Clear();
}

TEST_F(FieldEventHostBattleStartTest, ATransitionOrFormationWithoutARecordChangesNothing) {
    console().Clear();
    // A missing transition is logged and a missing formation throws. Both are found before the
    // capture and the state change, so the field is never left half switched.
    host.StartEncounter(2, true, 5, 77, 0);
    EXPECT_TRUE(map.durations.empty());
    EXPECT_TRUE(owner.states.empty());
    EXPECT_EQ(map.battlesStarted, 0);
    bool named = false;
    for (const eng::LogEntry& entry : console().entries())
        named = named || entry.text.find("transition 77") != std::string::npos;
    EXPECT_TRUE(named);

    try {
        // Transition 1 has a record, so the exception can come only from formation 404.
        host.StartEncounter(404, true, 5, 1, 0);
        ADD_FAILURE() << "no exception";
    } catch (const game::DataNotFoundException& error) {
        EXPECT_NE(std::string(error.what()).find("404"), std::string::npos);
    }
    EXPECT_TRUE(map.durations.empty());
    EXPECT_TRUE(owner.states.empty());
}

// The fixed battle's effect centres on its tile: the screen's centre gives (0, 0), its corners +-0.5.
TEST_F(FieldEventHostBattleStartTest, TheFixedBattlesTransitionCentresOnItsTileAsScreenOffsets) {
    // A size of 128 shows 256 units of height, and at 320 x 256 pixels that gives 320 units of
    // width. With its centre at (168, 136) the camera sees x 8 to 328 and y 8 to 264. Tile (0, 0)
    // has its centre at (8, 8), so its offsets are -160 / 320 = -0.5 and -128 / 256 = -0.5.
    eng::Screen::SetDisplay(320, 256, {});
    auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    for (int i = 0; i < 2; ++i)
        cameras->cameras.emplace_back(
            eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
    // Only the second camera is set up for the expected offsets; the first keeps its defaults and
    // fills index 0.
    eng::Camera* camera = cameras->cameras[1].get();
    camera->orthographicSize = 128.0f;
    camera->transform()->set_position({168.0f, 136.0f, 0.0f});
    auto* effect = eng::GameObject::Create("Effect")->AddComponent<game::FieldEffect>();
    // The map's tiles are 16 pixels with their centres at 16 x + 8: tile (10, 8) is the camera's point.
    const struct {
        int x, y;
        float centreX, centreY;
    } cases[] = {{10, 8, 0.0f, 0.0f}, {0, 0, -0.5f, -0.5f}, {20, 16, 0.5f, 0.5f}, {0, 16, -0.5f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        game::ScreenEffect::ToggleOff();
        // The start stores the tile as the fixed battle's values and the centring takes it from
        // there, so the start must come first. The flag is switched off before every case so that
        // an earlier case cannot pass for this one.
        host.StartEncounterAt(1, c.x, c.y, 2);
        host.CentreEncounterTransition(*effect);
        EXPECT_FLOAT_EQ(effect->GetCentreX(), c.centreX);
        EXPECT_FLOAT_EQ(effect->GetCentreY(), c.centreY);
        EXPECT_EQ(ToggleValue(), 1.0f) << "the centring turns the screen flag on";
    }
}

// The encounter routine: its sound beside it, the battle state once the transition is ready (not while the
// effect starts), with the parameters; a fixed battle's routine turns the screen flag off at its end.
TEST_F(FieldEventHostBattleStartTest, TheEncounterRoutineWaitsForTheTransitionAndEndsInBattleMode) {
    // No effect plays: the fixed battle's routine enters the battle state at once and, the effect player
    // idle, turns the screen flag off.
    game::ScreenEffect::ToggleOn();
    host.StartEncounterAt(1, 4, 6, 2);
    // The routine has work left after entering the battle state, so it is stepped again to reach
    // the end, where it clears the flag.
    owner.runner.Update();
    owner.runner.Update();
    EXPECT_EQ(owner.states, (std::vector<int>{12, 13}));
    EXPECT_EQ(owner.lastParameters->GetInt(BattleParameters::kEncounterArg, 0), 1);
    EXPECT_EQ(ToggleValue(), 0.0f) << "the fixed battle's routine clears the screen flag";

    // The fixed battle's states are dropped so that the lists below hold just the ordinary
    // encounter's.
    owner.states.clear();
    host.StartEncounter(2, true, 5, 0, 3);
    ASSERT_EQ(owner.states, std::vector<int>{12});
    // The effect starts (state 1): the routine waits until it waits to show.
    director->GetPlayer()->Play(nullptr);
    // The queue is stepped before the player has been updated, so the routine finds the effect
    // still starting and stays in state 12.
    owner.runner.Update();
    EXPECT_EQ(owner.states, std::vector<int>{12}) << "the transition is not ready while it starts";
    // The player's own update takes it out of the starting state, and the next step of the queue
    // then lets the routine through.
    director->GetPlayer()->Update();
    owner.runner.Update();
    EXPECT_EQ(owner.states, (std::vector<int>{12, 13}));
    EXPECT_EQ(owner.lastParameters->GetInt(BattleParameters::kFormationId, 0), 2);
    EXPECT_EQ(owner.lastParameters->GetInt(BattleParameters::kEncounterArg, -1), 0);
}

// Without a transition of the fixed name a story battle does not start: the host says so and nothing changes.
TEST_F(FieldEventHostBattleStartTest, AStoryBattleWithoutTheFixedTransitionDoesNotStart) {
    // The table is rewritten without row 2, entry_boss, and loaded again over what the fixture
    // loaded.
    WriteTable("table55", "id,int01,text0\n1,15,entry_swirl\n3,14,entry_flash\n");
    ASSERT_TRUE(LoadAll());
    // Unlike a missing formation, which throws, this failure comes back as false with a single
    // logged error.
    EXPECT_FALSE(host.StartEncounterAt(1, 4, 6, 2));
    EXPECT_TRUE(owner.states.empty()) << "the field stays where it was";
    EXPECT_TRUE(map.durations.empty()) << "nothing is captured";
    EXPECT_EQ(console().Count(eng::LogType::Error, "The fixed battle transition has no record"), 1u);
}

}  // namespace

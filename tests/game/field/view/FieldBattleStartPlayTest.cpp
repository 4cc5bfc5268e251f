// The field entry through the real frame loop. The battle start: the party walks Mistwood Road with a
// seeded generator until the committed encounter starts its battle: the map is captured, the entry effect
// plays, the field enters main state 12 and the battle switch takes the main scene to state 13 with the
// battle's parameter set. The map's sound: entering the town plays its music.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/input/InputActionSet.h"
#include "engine/input/InputScript.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/app/SampleGameRules.h"
#include "game/core/ScreenEffect.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/FieldEffect.h"
#include "game/field/actors/FieldEffectDirector.h"
#include "game/field/actors/SpriteEffect.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/FieldMapSeams.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldInputRelay.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneOwner.h"
#include "game/field/view/FieldStageTestSupport.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/input/PadConfig.h"
#include "game/system/scenes/BattleParameters.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/sound/SoundBankRegistry.h"
#include "game/system/sound/SoundEngine.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/TaskRunner.h"

namespace {

using game::FieldMapController;

// The main scene root as far as the field goes: its state with the parameters, and the queue it runs every
// frame.
class MainScene : public eng::MonoBehaviour, public game::FieldSceneOwner {
public:
    void Update() override { runner.Update(); }
    int GetMainSceneStateTyped() const override { return state; }
    void ChangeMainSceneState(int value, std::shared_ptr<game::ParameterSet> parameters) override {
        state = value;
        states.push_back(value);
        lastParameters = std::move(parameters);
    }
    std::shared_ptr<game::ParameterSet> GetStateParameters() const override { return lastParameters; }
    bool RequestScene(const std::string&) override { return false; }
    void EnqueueTask(game::TaskPtr task) override { runner.Enqueue(std::move(task)); }
    bool IsSceneOwnerActive() const override { return true; }
    game::FieldEventHost* GetFieldHost() override { return nullptr; }

    int state = 3;
    std::vector<int> states;
    std::shared_ptr<game::ParameterSet> lastParameters;
    game::TaskRunner runner{game::TaskRunner::kQueued};
};

// The field's frame as far as the map controller goes.
class FieldFrame : public eng::MonoBehaviour {
public:
    void Update() override {
        relay->SetEnabled(true);
        relay->UpdateInput();
        controller->StepMovement();
        controller->UpdateMovers();
        controller->UpdateTriggers();
        controller->UpdateView();
    }
    FieldMapController* controller = nullptr;
    game::FieldInputRelay* relay = nullptr;
};

class FieldBattleStartPlayTest : public CopiedDataTest {
protected:
    FieldBattleStartPlayTest() {
        copy.CopyMaps();
        // The town serves its event scripts from the events folder.
        std::filesystem::copy(testing_support::SampleDataRoot() / "events", copy.root() / "events");
        EXPECT_TRUE(LoadAll());
        // The sample game's own rules (its party meets random encounters, its saved field keeps the
        // followers and the moved objects), as start-up installs them.
        game::ServiceHub::Instance().InstallProvider(std::make_shared<game::SampleGameRules>());
        builder = field_stage_test::SetUpFieldStage(engine(), "test/battle_start", false);
        game::ScreenEffect::SetMaterial(eng::Material::Create("ScreenImage"));
        // The sample's entry effects, built as the sample's prefab builders do, loaded before the field.
        const game::ObjectRegistry& registry = game::ObjectRegistry::Instance();
        for (const std::string& name : registry.GetAllInGroup(game::FieldEffect::GetGroupName()))
            eng::PrefabCatalog::Register(registry.GetAddress(game::FieldEffect::GetGroupName(), name),
                                         &game::SpriteEffect::BuildPrefab);
        game::FieldEffectDirector::LoadAllEffects();
        EXPECT_TRUE(host.RunUntil([] { return game::FieldEffectDirector::AreEffectsLoaded(); }, 60));
        director = eng::GameObject::Create("Director")->AddComponent<game::FieldEffectDirector>();
        director->Initialize();
        scene = eng::GameObject::Create("MainScene")->AddComponent<MainScene>();
        fieldHost.Init(scene);
    }
    ~FieldBattleStartPlayTest() override { controller.Release(); }

    void EnterRoad() { Enter(2, "location.mistwood_road"); }
    void Enter(std::int32_t mapId, const std::string& name) {
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetDestination(mapId, 0, 0);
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
        builder->ActivateMap(name);
        controller.Initialize(eng::GameObject::Create("FieldScene"), &fieldHost, builder);
        controller.CreateMapViews(eng::GameObject::Create("Views")->transform());
        controller.CreateActors();
        controller.SetLoadRequest(request);
        ASSERT_TRUE(controller.EnterMap());
        controller.ResumeFieldActivity();
    }

    std::shared_ptr<game::FieldMapBuilder> builder;
    game::FieldEffectDirector* director = nullptr;
    MainScene* scene = nullptr;
    game::FieldEventHost fieldHost;
    FieldMapController controller;
};

TEST_F(FieldBattleStartPlayTest, TheRoadsCommittedEncounterStartsItsBattleThroughTheEntryEffect) {
    field_stage_test::CreateGameInput();
    Frames(1);
    game::KeyBindingSetup::ResetToDefaults();
    game::FieldMapSeams::Current().encounterPalettes = [] {
        return game::FieldMapSeams::PaletteTable{{1, {{1, 1}}}};
    };
    EnterRoad();
    ASSERT_FALSE(HasFailure());
    eng::Random::InitState(1234);
    game::EncounterChecker* checker = controller.GetEncounterChecker();
    checker->RedrawThreshold();

    auto* frame = eng::GameObject::Create("Frame")->AddComponent<FieldFrame>();
    frame->controller = &controller;
    frame->relay = eng::GameObject::Create("Relay")->AddComponent<game::FieldInputRelay>();
    frame->relay->AddListeners(controller.GetControlHandlers());
    eng::InputScript::Current().SetKey(eng::KeyCode::D, true);
    ASSERT_TRUE(host.RunUntil([&] { return scene->state == 13; }, 600)) << "states: " << scene->states.size();
    eng::InputScript::Current().SetKey(eng::KeyCode::D, false);

    // State 12 came first, the entry effect (entry_swirl, the road's default transition) plays, and the
    // battle's parameters carry one of the road's formations on its background.
    ASSERT_GE(scene->states.size(), 2u);
    EXPECT_EQ(scene->states[scene->states.size() - 2], 12);
    ASSERT_NE(director->GetPlayer()->GetEffect(), nullptr);
    const auto* captured =
        dynamic_cast<const eng::RenderTexture*>(director->GetPlayer()->GetEffect()->GetTexture());
    ASSERT_NE(captured, nullptr) << "the captured map";
    // The flat view at scale 1: camera 00's 180 units of height (camera 12's size 90) on the 16:9 layout.
    EXPECT_EQ(captured->width(), 320);
    EXPECT_EQ(captured->height(), 180);
    EXPECT_FALSE(director->IsIdle());
    ASSERT_NE(scene->lastParameters, nullptr);
    const std::int32_t formation = scene->lastParameters->GetInt(game::BattleParameters::kFormationId, 0);
    EXPECT_GE(formation, 1);
    EXPECT_LE(formation, 4);
    EXPECT_NE(scene->lastParameters->GetInt(game::BattleParameters::kStageId, -1), -1) << "the background";
    EXPECT_LE(checker->GetCounter(), 1) << "the count started again (the step under way may have counted)";
}

TEST_F(FieldBattleStartPlayTest, EnteringTheTownPlaysItsMusicOnChannelZero) {
    eng::GameObject* holder = eng::GameObject::Create("Sound");
    holder->SetActive(false);
    holder->AddComponent<game::SoundEngine>()->configurationAsset =
        engine().assets().LoadText("sound/engine_config");
    holder->AddComponent<game::SoundBankRegistry>();
    auto* sound = holder->AddComponent<game::SoundManager>();
    holder->SetActive(true);
    sound->Initialize();
    Enter(1, "location.emberford");
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(sound->GetMusicChannelSoundId(0), 70);
}

}  // namespace

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/core/ScreenEffect.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/FieldBuilderResourcesSupport.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldInputRelay.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/field/view/FieldSceneOwner.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace field_scene_test {

// A map controller that records what the scene controller asks of it.
class RecordingMapController : public game::FieldMapController {
public:
    bool sequenceActive = false;
    std::int32_t arrivalKind = 0;
    std::vector<std::optional<std::string>> scripts;
    int walkingRegistrations = 0;
    int stops = 0;
    std::int32_t viewMode = 0;

    bool IsViewMode(std::int32_t mode) const override { return viewMode == mode; }
    bool IsSequenceActive() const override { return sequenceActive; }
    std::int32_t GetArrivalKind() const override { return arrivalKind; }
    std::string GetAreaText() const override { return "North Gate"; }
    void RegisterWalkingServices() override { ++walkingRegistrations; }
    std::int32_t StopFieldActivity() override {
        ++stops;
        return 0;
    }
    // The scene's own sequencing is under test: no map is loaded, built or entered.
    game::TaskPtr MapLoadStep() override { return DoneStep(); }
    game::TaskPtr ActorBuildStep() override { return DoneStep(); }
    void PublishOverlayData() override {
        if (onPublish)
            onPublish();
        game::FieldMapController::PublishOverlayData();
    }
    std::function<void()> onPublish;
    game::TaskPtr TransitionRoutine(std::shared_ptr<game::TaskRunner> runner,
                                    std::optional<std::string> scriptName) override {
        scripts.push_back(scriptName);
        return game::FieldMapController::TransitionRoutine(std::move(runner), std::move(scriptName));
    }
};

// The field scene controller with the recording map controller.
class TestFieldScene : public game::FieldSceneController {
public:
    RecordingMapController* Map() const { return static_cast<RecordingMapController*>(GetMapController()); }
    eng::Routine FadeIn(float seconds) { return FadeRoutine(seconds, false); }
    eng::Routine FadeToBlack(float seconds) { return ColorFadeRoutine(seconds); }
    eng::Routine EnterSceneState() { return LoadingStepRoutineA(); }
    eng::Routine RequestNextScene() { return RequestNextSceneRoutine(); }

protected:
    std::unique_ptr<game::FieldMapController> CreateMapController() override {
        return std::make_unique<RecordingMapController>();
    }
};

// The main scene's root as far as the field sees it: a queue runner updated every frame, the main state
// (changing it leaves and enters it on the field scene, as the main scene set does) and a field host.
class TestOwner : public eng::MonoBehaviour, public game::FieldSceneOwner {
public:
    std::shared_ptr<game::TaskRunner> runner = std::make_shared<game::TaskRunner>(game::TaskRunner::kQueued);
    eng::Ref<game::FieldSceneController> scene;
    int state = 0;
    std::shared_ptr<game::ParameterSet> parameters;
    std::vector<int> changes;
    std::vector<std::string> requestedScenes;
    bool active = true;
    game::FieldEventHost host;

    void Update() override { runner->Update(); }
    int GetMainSceneStateTyped() const override { return state; }
    void ChangeMainSceneState(int next, std::shared_ptr<game::ParameterSet> with) override {
        changes.push_back(next);
        if (scene)
            scene->OnSceneStateExit(state);
        state = next;
        parameters = std::move(with);
        if (scene)
            scene->OnSceneStateEnter(next);
    }
    std::shared_ptr<game::ParameterSet> GetStateParameters() const override { return parameters; }
    bool RequestScene(const std::string& name) override {
        requestedScenes.push_back(name);
        return true;
    }
    void EnqueueTask(game::TaskPtr task) override { runner->Enqueue(std::move(task)); }
    bool IsSceneOwnerActive() const override { return active; }
    game::FieldEventHost* GetFieldHost() override { return &host; }
};

// A player that a test keeps stepping or standing.
class TestPlayer : public game::FieldActor {};

// The sample's master data, the camera entries and screen layers the field switches, the field scene with
// its input gate and its owner, initialised and set up.
class FieldSceneTest : public MasterDataTestBase {
protected:
    FieldSceneTest() {
        EXPECT_TRUE(LoadAll());
        EXPECT_TRUE(field_map_test::LoadBuilderResources(*loader, host))
            << "the map builder's resources load";
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 27; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        eng::Material* material = eng::Material::Create("ScreenImage");
        game::ScreenEffect::SetMaterial(material);
        game::ScreenManager::Instance().SetCompositeMaterial(material);

        owner = eng::GameObject::Create("MainRoot")->AddComponent<TestOwner>();
        eng::GameObject* root = eng::GameObject::Create("Main0");
        scene = root->AddComponent<TestFieldScene>();
        scene->fieldInput = root->AddComponent<game::FieldInputRelay>();
        scene->Bind("Main0", nullptr);
        scene->SetOwner(owner, owner);
        owner->scene = scene;
    }

    // Initialises the scene and runs its start-up tasks.
    void SetUpScene() {
        scene->Initialize();
        ASSERT_TRUE(host.RunUntil(
            [&] { return scene->GetMapController() != nullptr && owner->runner->GetActiveCount() == 0; },
            20));
    }
    void Enter(int state, std::shared_ptr<game::ParameterSet> parameters) {
        owner->ChangeMainSceneState(state, std::move(parameters));
    }
    // Runs frames (the owner's runner and the field's main-state update) until the condition holds.
    bool RunField(const std::function<bool()>& done, int frames = 60) {
        for (int i = 0; i < frames; ++i) {
            if (done())
                return true;
            Frames(1);
            scene->OnSceneStateUpdate(owner->state);
        }
        return done();
    }

    TestOwner* owner = nullptr;
    TestFieldScene* scene = nullptr;
};

}  // namespace field_scene_test

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/system/tasks/ITask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

class FieldEventHost;

// The central object of the field scene: it owns what lives on the visible map (the map views, the player
// and the other actors, the field cameras' links) and does every per-frame map operation; the field scene
// controller creates one when the scene is set up, calls it every frame and releases it when the scene
// ends. A plain object.
//
// So far its first form: what the field scene controller calls, each operation doing the least its caller
// needs (the per-frame steps and the queries do nothing and answer false; the loading steps are done at
// once; the fade-in and transition routines run the runner they are given). The map controller's own issue
// gives them their bodies; the scene controller's tests use a double.
class FieldMapController {
public:
    virtual ~FieldMapController() = default;

    // --- set-up and release ---
    // May throw; the scene controller logs the error and goes on.
    virtual void Initialize(eng::GameObject* root, FieldEventHost* host,
                            std::shared_ptr<FieldMapBuilder> builder);
    virtual void CreateMapViews(eng::Transform* parent);
    virtual void CreateActors() {}
    virtual void Release();

    // --- every frame ---
    virtual void StepMovement() {}
    virtual void UpdateMovers() {}
    virtual void UpdateTriggers() {}
    virtual void UpdateView() {}

    // --- queries ---
    virtual bool IsBusy() const { return false; }
    virtual bool IsSequenceActive() const { return false; }
    // The current map entity's linked-value test; false without a current map.
    virtual bool IsLinkedValueZero() const { return false; }
    // Starts the interaction in front of the player; true when one started (none so far).
    virtual bool TryInteract() { return false; }
    // Whether the view mode is the given one (0 flat, 1 tilted, 2 tilted and zoomed).
    virtual bool IsViewMode(std::int32_t mode) const { return viewMode_ == mode; }
    // The arrival kind of the entered map (0 to 6; it chooses the banner) and the area's text.
    virtual std::int32_t GetArrivalKind() const { return 0; }
    virtual std::string GetAreaText() const { return std::string(); }

    // --- field activity ---
    virtual void ResetView(bool /*immediate*/) {}
    virtual void ReleaseCameraEvent() {}
    virtual void StopPlayer() {}
    virtual void HaltPlayer() {}
    virtual void StopFieldActivity() {}
    virtual void ResumeFieldActivity() {}
    virtual void RegisterWalkingServices() {}
    virtual void SetStationaryMusic(bool /*stationary*/) {}
    // The object group registry's second signal, then the release of the layer material sets.
    virtual void NotifyAndReleaseLayers();
    // Writes the current map and the player's place into the saved field location, with entry point -1.
    virtual void StoreLocationState();

    // --- the loading sequence's steps and routines (tasks) ---
    virtual TaskPtr MapPreparationStep();
    virtual TaskPtr TransitionStartStep();
    virtual TaskPtr MapLoadStep();
    virtual TaskPtr ObjectPlacementRoutine(bool alternateBuilder);
    virtual TaskPtr ActorBuildStep();
    virtual TaskPtr ActorStartRoutine();
    virtual TaskPtr EffectLoadRoutine();
    virtual TaskPtr EffectFinishingStep();
    virtual TaskPtr MapShowStep();
    virtual TaskPtr ActorShowRoutine(bool noRequest);
    // Fades the map in while running the sequence.
    virtual TaskPtr FadeInRoutine(std::shared_ptr<TaskRunner> sequence);
    // Runs the script (when it fires) and the runner (when given).
    virtual TaskPtr TransitionRoutine(std::shared_ptr<TaskRunner> runner,
                                      std::optional<std::string> scriptName);
    // The camera step of the loading sequence's last routine.
    virtual void FinishCameraStep() {}

    // --- capture ---
    // Renders the map view at the scale into a temporary render texture, which the caller releases: layer
    // camera 13 with the culling mask, its view the height of layer camera 12's times the scale, at the
    // screen's aspect. Null without the cameras.
    virtual eng::RenderTexture* RenderToTexture(float scale, std::int32_t cullingMask, std::int32_t a,
                                                std::int32_t b, eng::Object* extra);

    // --- held references ---
    const std::shared_ptr<MapLoadRequest>& GetLoadRequest() const { return loadRequest_; }
    void SetLoadRequest(std::shared_ptr<MapLoadRequest> request) { loadRequest_ = std::move(request); }
    const std::shared_ptr<FieldMapBuilder>& GetBuilder() const { return builder_; }
    void SetBuilder(std::shared_ptr<FieldMapBuilder> builder) { builder_ = std::move(builder); }
    FieldActor* GetPlayer() const { return player_.get(); }
    void SetPlayer(FieldActor* player) { player_ = player; }
    FieldEventHost* GetHost() const { return host_; }
    eng::Transform* GetRootTransform() const { return rootTransform_.get(); }
    eng::Transform* GetViewParent() const { return viewParent_.get(); }

    // --- the eight callbacks the field scene controller installs ---
    std::function<void()> onMenuRequest;
    std::function<void(std::int32_t, bool)> onSceneState6Request;
    std::function<void()> onSceneState16Request;
    std::function<bool(bool abort)> onStepEnded;
    std::function<void(std::function<void()>)> onAfterStop;
    std::function<void(std::int32_t)> onInputTableSource;
    std::function<bool()> isWalking;
    std::function<void()> onMapReady;

protected:
    static TaskPtr DoneStep();

    std::int32_t viewMode_ = 0;

private:
    std::shared_ptr<MapLoadRequest> loadRequest_;
    std::shared_ptr<FieldMapBuilder> builder_;
    eng::Ref<FieldActor> player_;
    FieldEventHost* host_ = nullptr;
    eng::Ref<eng::Transform> rootTransform_;
    eng::Ref<eng::Transform> viewParent_;
};

}  // namespace game

#include "game/field/view/FieldMapController.h"

#include "game/field/actors/DirectionUtil.h"
#include "game/state/field/FieldLocationState.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/RunnerTask.h"

namespace game {

TaskPtr FieldMapController::DoneStep() {
    return ActionTask::Create([] { return true; });
}

void FieldMapController::Initialize(eng::GameObject* root, FieldEventHost* host,
                                    std::shared_ptr<FieldMapBuilder> builder) {
    rootTransform_ = root != nullptr ? root->transform() : nullptr;
    host_ = host;
    builder_ = std::move(builder);
}

void FieldMapController::CreateMapViews(eng::Transform* parent) {
    viewParent_ = parent;
}

void FieldMapController::Release() {
    loadRequest_ = nullptr;
    builder_ = nullptr;
    player_ = nullptr;
    host_ = nullptr;
    rootTransform_ = nullptr;
    viewParent_ = nullptr;
}

void FieldMapController::NotifyAndReleaseLayers() {
    ObjectGroupRegistry::Instance().Signal2();
}

void FieldMapController::StoreLocationState() {
    FieldLocationState& state = FieldLocationState::Instance();
    if (loadRequest_ != nullptr)
        state.SetMapId(loadRequest_->GetMapId());
    if (FieldActor* player = player_.get()) {
        const eng::Vector3 facing = player->GetFacing();
        state.SetPlayerPosition(player->transform()->position(),
                                DirectionUtil::ToFlags({facing.x, facing.y}));
    }
    state.SetEntryPoint(-1);
}

TaskPtr FieldMapController::MapPreparationStep() {
    return DoneStep();
}
TaskPtr FieldMapController::TransitionStartStep() {
    return DoneStep();
}
TaskPtr FieldMapController::MapLoadStep() {
    return DoneStep();
}
TaskPtr FieldMapController::ObjectPlacementRoutine(bool /*alternateBuilder*/) {
    return DoneStep();
}
TaskPtr FieldMapController::ActorBuildStep() {
    return DoneStep();
}
TaskPtr FieldMapController::ActorStartRoutine() {
    return DoneStep();
}
TaskPtr FieldMapController::EffectLoadRoutine() {
    return DoneStep();
}
TaskPtr FieldMapController::EffectFinishingStep() {
    return DoneStep();
}
TaskPtr FieldMapController::MapShowStep() {
    return DoneStep();
}
TaskPtr FieldMapController::ActorShowRoutine(bool /*noRequest*/) {
    return DoneStep();
}

TaskPtr FieldMapController::FadeInRoutine(std::shared_ptr<TaskRunner> sequence) {
    return RunnerTask::Create(std::move(sequence));
}

TaskPtr FieldMapController::TransitionRoutine(std::shared_ptr<TaskRunner> runner,
                                              std::optional<std::string> /*scriptName*/) {
    if (runner == nullptr)
        return DoneStep();
    return RunnerTask::Create(std::move(runner));
}

}  // namespace game

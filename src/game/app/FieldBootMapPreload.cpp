/*
 * Loads a list of maps while the field scene runs. Start queues one request per map and hands a
 * task to the main scene's owner, which steps the builder. The task holds that builder weakly and
 * shares a failure flag with this object. IsLoaded and IsDone first check that the same owner is
 * still current, so before a start or after a change of owner nothing is loaded and a wait is
 * over.
 */
#include "game/app/FieldBootMapPreload.h"

#include <exception>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/battle/windows/MapPreloadBuilder.h"
#include "game/event/commands/BootMapPreloadSeams.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/view/FieldSceneController.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/tasks/ActionTask.h"

namespace game {

namespace {
constexpr std::int32_t kEntrance = 1;
constexpr std::int32_t kDirection = 0;

// A dynamic_cast of null gives null, so a missing controller, another kind of scene set or another
// root all end as null. The caller does not own the result.
FieldSceneController* RunningField() {
    const std::shared_ptr<SceneSetController> current = SceneRegistry::Instance().GetCurrentController();
    auto* main = dynamic_cast<MainSceneSetController*>(current.get());
    return main != nullptr ? dynamic_cast<FieldSceneController*>(main->GetScene0Root()) : nullptr;
}
}  // namespace

bool FieldBootMapPreload::Start(const std::vector<std::int32_t>& mapIds) {
    MainSceneOwner* owner = MainSceneOwner::Current();
    FieldSceneController* field = RunningField();
    if (owner == nullptr || field == nullptr)
        return false;
    std::shared_ptr<MapPreloadBuilder> made;
    // The lambda fills the local by reference; if it is not called, made stays null and Start
    // fails with the members of an earlier start unchanged.
    field->OfferBuilder([&made](const FieldMapBuilder& sceneBuilder) {
        made = std::make_shared<MapPreloadBuilder>(sceneBuilder);
        return true;
    });
    if (made == nullptr)
        return false;
    // A load step that throws would leave its request current for ever: the preload stops there, named, and
    // counts as done, so a wait for its maps ends instead of lasting. The task steps the builder only while
    // this preload keeps it: a later start's builder replaces it, and the earlier task ends.
    auto failed = std::make_shared<bool>(false);
    owner->EnqueueTask(ActionTask::Create([kept = std::weak_ptr<MapPreloadBuilder>(made), failed] {
        const std::shared_ptr<MapPreloadBuilder> builder = kept.lock();
        if (builder == nullptr)
            return true;
        try {
            builder->Update();
        } catch (const std::exception& error) {
            const auto& request = builder->GetCurrentRequest();
            eng::Debug::LogError(
                fmt::format("Boot-map preload: the load of '{}' failed, the preload stops: {}",
                            request != nullptr ? request->GetMapName() : std::string(), error.what()));
            *failed = true;
            return true;
        }
        // False keeps the task running even once the queue is empty.
        return false;
    }));
    for (const std::int32_t id : mapIds) {
        auto request = std::make_shared<MapLoadRequest>();
        request->SetDestination(id, kEntrance, kDirection);
        made->Enqueue(std::move(request));
    }
    builder_ = std::move(made);
    failed_ = std::move(failed);
    owner_ = owner;
    return true;
}

const std::shared_ptr<MapPreloadBuilder>& FieldBootMapPreload::GetBuilder() const {
    return builder_;
}

bool FieldBootMapPreload::IsKept() const {
    // The owner's address is only compared, never dereferenced, so it may outlive the owner.
    return builder_ != nullptr && owner_ != nullptr && MainSceneOwner::Current() == owner_;
}

bool FieldBootMapPreload::IsLoaded(const std::string& mapName) const {
    // A failure is not consulted here: maps the builder already holds still count.
    return IsKept() && builder_->Find(mapName) != nullptr;
}

bool FieldBootMapPreload::IsDone() const {
    // IsKept must come first, since it guards the null builder_ and failed_ before a start. An
    // empty queue is not enough: the last map may still be the current request.
    return !IsKept() || *failed_ || !builder_->IsEnabled() ||
           (builder_->GetQueuedCount() == 0 && builder_->GetCurrentRequest() == nullptr);
}

void FieldBootMapPreload::Install() {
    BootMapPreloadSeams::Current().preload = std::make_shared<FieldBootMapPreload>();
}

}  // namespace game

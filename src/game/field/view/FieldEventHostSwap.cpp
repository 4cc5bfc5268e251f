// The field event host's sound routine and the object swap of map-object events.
#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/render/FieldRoutineObject.h"
#include "game/field/view/FieldEventHost.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/sound/AssetRequestBatch.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

eng::Routine FieldEventHost::PlaySoundRoutine(std::int32_t soundId) {
    if (soundId < 1 || !SoundManager::HasInstance() || SoundManager::Instance() == nullptr) {
        co_yield nullptr;
        co_return;
    }
    if (SoundManager::Instance()->PlaySe(soundId) != 0) {
        co_yield nullptr;
        co_return;
    }
    // Not playable yet: its bank loads, and it plays once the load has finished.
    std::shared_ptr<AssetRequestBatch> load;
    bool known = true;
    try {
        load = SoundManager::Instance()->PreloadSe(soundId);
    } catch (const DataNotFoundException& error) {
        eng::Debug::LogError(fmt::format("The sound {} cannot load: {}", soundId, error.what()));
        known = false;
    }
    if (!known) {
        co_yield nullptr;
        co_return;
    }
    while (load != nullptr && !load->IsDone())
        co_yield nullptr;
    load = nullptr;
    // A load that failed has finished too: nothing plays, and the line names the sound.
    if (!SoundManager::HasInstance() || SoundManager::Instance() == nullptr ||
        SoundManager::Instance()->PlaySe(soundId) == 0)
        eng::Debug::LogError(
            fmt::format("The sound {} still cannot play once its load ended: it is not played", soundId));
    co_yield nullptr;
}

void FieldEventHost::SwapObject(std::int32_t objectId, FieldActor* target, std::int32_t soundId) {
    if (GetState() != kStateWalking)
        return;
    // The other actors standing for the same object make way for its swap.
    for (const eng::Ref<GroupMember>& member : ObjectGroupRegistry::Instance().GetAll()) {
        if (!member)
            continue;
        auto* other = member->gameObject()->GetComponent<FieldActor>();
        if (other == nullptr || other == target || !eng::Alive(other))
            continue;
        const std::shared_ptr<FieldObjectData>& data = other->GetEntityData();
        if (data != nullptr && data->id == objectId)
            other->FadeOut(0.0f);
    }
    ChangeState(kStateObjectRoutine);
    if (target != nullptr)
        target->MarkHidden();
    for (const eng::Ref<GroupMember>& member : ObjectGroupRegistry::Instance().GetAll()) {
        auto* visual = dynamic_cast<FieldRoutineObject*>(member.get());
        if (visual == nullptr || !eng::Alive(visual) || visual->number != objectId)
            continue;
        auto runner = std::make_shared<TaskRunner>(TaskRunner::kParallel);
        runner->Add(CoroutineTask::Create(PlaySoundRoutine(soundId)));
        runner->Add(CoroutineTask::Create(
            ObjectSwapRoutine(this, eng::Ref<FieldRoutineObject>(visual), eng::Ref<FieldActor>(target))));
        RunTask(RunnerTask::Create(runner));
        return;
    }
    // Nothing plays the swap's parts: the field stays in the swap state, as the map data asks.
    eng::Debug::LogWarning(fmt::format("FieldEventHost: no routine object has the number {}", objectId));
}

eng::Routine FieldEventHost::ObjectSwapRoutine(FieldEventHost* host, eng::Ref<FieldRoutineObject> visual,
                                               eng::Ref<FieldActor> target) {
    if (visual != nullptr)
        visual->PlayParts(0, 0);
    while (visual != nullptr && visual->IsBusy())
        co_yield nullptr;
    if (target != nullptr)
        target->FadeOut(0.0f);
    if (host != nullptr && host->GetState() == kStateObjectRoutine)
        host->ReturnToWalk();
    co_yield nullptr;
}

}  // namespace game

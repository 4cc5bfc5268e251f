/*
 * Plays the actions of map objects as coroutines stepped once a frame: doors, stairs, warps,
 * pushed and jumping movers, treasures and object scripts. The routines reach the map through the
 * interfaces they are handed and the screen through the shared UiFader. They start something, then
 * yield until a poll says it has ended; the transition is only polled here, so its owner has to
 * keep updating it between steps. Waits on fades, transitions and moves are bounded by
 * kMaxWaitFrames, while waits on events, messages and scripts are not. In some actions a linked
 * object's event replaces the rest of the routine.
 */
#include "game/field/view/MapObjectActionRoutines.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/IPreparable.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/events/MapFlagUtil.h"
#include "game/field/render/AltitudeSequence.h"
#include "game/system/input/UiFader.h"
#include "game/system/sound/AssetRequestBatch.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/CoroutineTask.h"

namespace game {

namespace {

// Serves both directions: SetColorAndFade covers the screen with it and the wait ends on
// IsAtTarget, while SetColorAndFadeAlpha uncovers the screen and the wait ends on IsTransparent.
const eng::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Turns a part the action cannot do without into a reference, or throws an exception naming it.
// Parts an action can do without, such as the completion callback, are tested where they are used.
template <class T>
T& Require(T* part, const char* name) {
    if (part == nullptr)
        throw eng::NullReferenceException(fmt::format("MapObjectActionRoutines: the action has no {}", name));
    return *part;
}

// The instance is dereferenced as it is, so a UiFader has to exist before a routine that fades is
// played.
UiFader& Fader() {
    return *UiFader::Instance();
}

// Counts a wait's frames; past the bound the wait is given up with an error line naming what it waited for.
bool GiveUp(int& frames, const char* what) {
    // The caller owns the counter and starts it at 0 for each wait. If the bound were 3, the first
    // three calls would return false and the fourth would log the error and return true.
    if (++frames <= MapObjectActionRoutines::kMaxWaitFrames)
        return false;
    eng::Debug::LogError(
        fmt::format("MapObjectActionRoutines: {} did not come within {} frames; the action ends", what,
                    MapObjectActionRoutines::kMaxWaitFrames));
    return true;
}

// The context's own actor goes before the host's source actor. The result is null when there is
// neither, or when the actor is not a FieldActorVisual; the transition is then started with null.
FieldActorVisual* TransitionActor(const MapActionContext& context) {
    FieldActor* actor = context.transitionActor;
    if (actor == nullptr && context.host != nullptr)
        actor = context.host->GetSourceActor();
    return dynamic_cast<FieldActorVisual*>(actor);
}

bool IsLive(const FieldActor* actor) {
    return eng::Alive(actor);
}

// The result is a borrowed pointer into the actor's data. Read what is needed before the next
// co_yield, as the object can be gone when the routine resumes.
const MapActionEventData* EventDataOf(eng::GameObject* object) {
    if (object == nullptr || !eng::Alive(object))
        return nullptr;
    auto* actor = object->GetComponent<FieldActor>();
    if (actor == nullptr)
        return nullptr;
    return actor->GetEntityData().get();
}

// Position and facing come in separately because the place is not always where the facing actor
// stands: GroupMove passes the start of its step.
void CopyPlace(FieldActor& to, const eng::Vector3& position, const FieldActor& facingOf) {
    to.transform()->set_position(position);
    const eng::Vector3 facing = facingOf.GetFacing();
    to.SetFacing({facing.x, facing.y}, true);
}

}  // namespace

// TreasureOpen reads a result of 0 as a sound that did not start, and then requests it and plays
// it again.
std::int32_t TreasureOpenHost::PlaySound(std::int32_t id) {
    return SoundManager::Instance()->PlaySe(id);
}

std::shared_ptr<IPreparable> TreasureOpenHost::RequestSound(std::int32_t id) {
    return SoundManager::Instance()->PreloadSe(id);
}

const std::vector<std::int32_t>& MapObjectActionRoutines::JumpKinds() {
    static const std::vector<std::int32_t> kinds{3, 4};
    return kinds;
}

// True for kinds 3 and 4. JumpMove asks this about its entry's kind, GroupMove about its index
// argument.
bool MapObjectActionRoutines::IsJumpKind(std::int32_t kind) {
    const auto& kinds = JumpKinds();
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Only event B counts here, and an id of 0 or less means none. A condition value of 0 is due even
// without a field; otherwise the field's value must be equal. With condition 5, a field value of 5
// is due, while 4 or no value is not.
const MapActionEventData* MapObjectActionRoutines::FindDueEvent(const MapActionContext& context) {
    const MapActionEventData* data = EventDataOf(Require(context.host, "host").GetLinkedObject());
    if (data == nullptr || data->eventIdB <= 0)
        return nullptr;
    const bool due = data->conditionValue == 0 ||
                     (context.field != nullptr && context.field->GetConditionValue() == data->conditionValue);
    return due ? data : nullptr;
}

bool MapObjectActionRoutines::RunDueEvent(const MapActionContext& context) {
    const MapActionEventData* data = FindDueEvent(context);
    if (data == nullptr)
        return false;
    // True is returned even without a finish callback, so the caller still drops its own ending
    // when an event is due.
    if (context.finish)
        context.finish(*data, data->eventIdB);
    return true;
}

// The fade starts once the opening is done, so the two never overlap. The final true is yielded
// only when both completed; a wait that was given up ends the routine without it.
eng::Routine MapObjectActionRoutines::DoorEnter(MapActionContext context) {
    AltitudeSequence& transition = Require(context.transition, "transition");
    transition.BeginStart(TransitionActor(context));
    for (int frames = 0; !transition.IsStartDone(); co_yield nullptr)
        if (GiveUp(frames, "the door's opening"))
            co_return;
    Fader().SetColorAndFade(kFadeSeconds, kBlack);
    for (int frames = 0; !Fader().IsAtTarget(); co_yield nullptr)
        if (GiveUp(frames, "the fade to black"))
            co_return;
    co_yield true;
}

eng::Routine MapObjectActionRoutines::DoorExit(MapActionContext context) {
    MapTrigger& trigger = Require(context.trigger, "trigger");
    AltitudeSequence& transition = Require(context.transition, "transition");
    for (int frames = 0; trigger.GetState() != 3; co_yield nullptr)
        if (GiveUp(frames, "the trigger's ready state"))
            co_return;
    // Mode 4 is held while the transition plays and the screen clears; mode 3 comes back only
    // after both have ended.
    trigger.SetMode(4, nullptr);
    transition.Descend();
    // The idle test also ends this wait, so a transition that finishes before it is seen past
    // kDoorExitProgress does not hold the screen black until the bound.
    for (int frames = 0; transition.GetProgress() < kDoorExitProgress && !transition.IsIdle();
         co_yield nullptr)
        if (GiveUp(frames, "the door's transition"))
            co_return;
    Fader().SetColorAndFadeAlpha(kFadeSeconds, kBlack);
    for (int frames = 0; !Fader().IsTransparent(); co_yield nullptr)
        if (GiveUp(frames, "the fade from black"))
            co_return;
    for (int frames = 0; !transition.IsIdle(); co_yield nullptr)
        if (GiveUp(frames, "the door's transition end"))
            co_return;
    trigger.SetMode(3, nullptr);
    co_yield true;
}

// Unlike the door's entry, the fade starts while the climb is still running, at kStairsProgress.
// Both are then waited for in turn, so it does not matter which ends first.
eng::Routine MapObjectActionRoutines::Stairs(MapActionContext context) {
    AltitudeSequence& transition = Require(context.transition, "transition");
    transition.BeginAscend(TransitionActor(context));
    for (int frames = 0; transition.GetProgress() < kStairsProgress && !transition.IsAscendDone();
         co_yield nullptr)
        if (GiveUp(frames, "the stairs' transition"))
            co_return;
    Fader().SetColorAndFade(kStairsFadeSeconds, kBlack);
    for (int frames = 0; !Fader().IsAtTarget(); co_yield nullptr)
        if (GiveUp(frames, "the fade to black"))
            co_return;
    for (int frames = 0; !transition.IsAscendDone(); co_yield nullptr)
        if (GiveUp(frames, "the stairs' transition end"))
            co_return;
    co_yield true;
}

eng::Routine MapObjectActionRoutines::DoorLeave(MapActionContext context) {
    MapTrigger& trigger = Require(context.trigger, "trigger");
    AltitudeSequence& transition = Require(context.transition, "transition");
    for (int frames = 0; trigger.GetState() != 3; co_yield nullptr)
        if (GiveUp(frames, "the trigger's ready state"))
            co_return;
    trigger.SetMode(4, nullptr);
    transition.EndMotion();
    Fader().SetColorAndFadeAlpha(kFadeSeconds, kBlack);
    for (int frames = 0; !Fader().IsTransparent(); co_yield nullptr)
        if (GiveUp(frames, "the fade from black"))
            co_return;
    // The linked object's event is looked up only after the screen is clear and the transition
    // idle, so it never starts behind the black cover.
    for (int frames = 0; !transition.IsIdle(); co_yield nullptr)
        if (GiveUp(frames, "the door's transition end"))
            co_return;
    // A due event of the linked object takes over: the trigger stays in mode 4.
    if (RunDueEvent(context))
        co_return;
    trigger.SetMode(3, nullptr);
    co_yield true;
}

eng::Routine MapObjectActionRoutines::PathMove(MapActionContext context, eng::Ref<FieldActor> actor,
                                               std::shared_ptr<std::vector<eng::Vector3>> path) {
    MapTrigger& trigger = Require(context.trigger, "trigger");
    MapActionHost& host = Require(context.host, "host");
    if (actor == nullptr)
        throw eng::NullReferenceException("MapObjectActionRoutines: the path move has no actor");
    // The trigger mode and the actor's control are changed before the path is handed over, so the
    // first step already runs under them. A null path is moved as an empty one.
    trigger.SetMode(4, nullptr);
    host.SetControlEnabled(*actor, false);
    actor->MoveAlongPath(path != nullptr ? path : std::make_shared<std::vector<eng::Vector3>>(), std::nullopt,
                         FieldActor::GetDefaultMotionName(), false);
    // The bound grows with the path: three points allow three times kMaxWaitFrames, and an empty
    // or null path still gets one.
    const int limit = kMaxWaitFrames * std::max<int>(1, path != nullptr ? static_cast<int>(path->size()) : 0);
    for (int frames = 0; actor != nullptr && actor->IsMoving(); ++frames) {
        if (frames >= limit) {
            eng::Debug::LogError(fmt::format(
                "MapObjectActionRoutines: the path move did not arrive within {} frames; the actor stops",
                limit));
            // Clearing the path stops the actor, and the code below still runs, so control comes
            // back and the action is reported done even after a timeout.
            actor->ClearPath(true);
            break;
        }
        co_yield nullptr;
    }
    // The actor is held by a Ref and can be destroyed during a yield, so it is tested again before
    // use.
    if (actor == nullptr)
        co_return;
    host.SetControlEnabled(*actor, true);
    host.OnActionDone(true);
    if (const MapActionEventData* data = actor->GetEntityData().get();
        data != nullptr && context.field != nullptr)
        context.field->UpdateObject(data->id);
}

eng::Routine MapObjectActionRoutines::FadeOutIn(MapActionContext context) {
    Require(context.field, "field").SetFieldActive(false);
    Fader().SetColorAndFade(kFadeSeconds, kBlack);
    for (int frames = 0; !Fader().IsAtTarget(); co_yield nullptr)
        if (GiveUp(frames, "the fade to black"))
            co_return;
    // Called at full black, so whatever the completion moves is not seen moving. The argument
    // tells the actions apart: 0 here, 1 from FadeWarp. If the fade to black is given up, it is
    // not called.
    if (context.completion)
        context.completion(0);
    Fader().SetColorAndFadeAlpha(kFadeSeconds, kBlack);
    for (int frames = 0; !Fader().IsTransparent(); co_yield nullptr)
        if (GiveUp(frames, "the fade from black"))
            co_return;
    co_yield true;
}

eng::Routine MapObjectActionRoutines::FadeWarp(MapActionContext context) {
    MapActionHost& host = Require(context.host, "host");
    Fader().SetColorAndFade(kFadeSeconds, kBlack);
    for (int frames = 0; !Fader().IsAtTarget(); co_yield nullptr)
        if (GiveUp(frames, "the fade to black"))
            co_return;
    host.GetLinkedObject();
    if (context.completion)
        context.completion(1);
    Fader().SetColorAndFadeAlpha(kFadeSeconds, kBlack);
    for (int frames = 0; !Fader().IsTransparent(); co_yield nullptr)
        if (GiveUp(frames, "the fade from black"))
            co_return;
    co_yield true;
}

eng::Routine MapObjectActionRoutines::JumpMove(MapActionContext context, std::int32_t index) {
    MapActionHost& host = Require(context.host, "host");
    MapActionField& field = Require(context.field, "field");
    const MapActionObjectEntry* entry = host.GetObjectEntry(index);
    // A missing entry does not stop the move: kind 0 and no delay are used, and StartObjectEvent
    // is still called with the index.
    const std::int32_t kind = entry != nullptr ? entry->kind : 0;
    const float delay = entry != nullptr ? entry->delay : 0.0f;
    if (entry != nullptr) {
        const MapActionEventData* data = EventDataOf(entry->object.get());
        // Event A of the entry's object replaces the whole move. Unlike event B in FindDueEvent,
        // it needs no condition value, just an id above 0.
        if (data != nullptr && data->eventIdA > 0) {
            if (context.finish)
                context.finish(*data, data->eventIdA);
            co_return;
        }
    }
    eng::Ref<FieldActor> source(host.GetSourceActor());
    eng::Ref<FieldActor> target(host.GetTargetActor());
    if (target != nullptr) {
        target->FadeIn(0.0f);
        bool swap = false;
        if (IsJumpKind(kind)) {
            if (source != nullptr) {
                source->FadeOut(0.0f);
                // Remembers that the source was hidden here, so the exchange at the end shows it
                // again only in that case.
                swap = true;
                // When both already stand on the same place there is nothing to run, and only the
                // exchange of the two actors remains.
                if (source->transform()->position() != target->transform()->position()) {
                    host.SetControlEnabled(*target, false);
                    eng::Vector3 local = target->transform()->localPosition();
                    // The target takes the source's local z but keeps its own x and y, then runs
                    // the two points of the source's last step.
                    local.z = source->transform()->localPosition().z;
                    target->transform()->set_localPosition(local);
                    auto path = std::make_shared<FieldActor::Path>(
                        FieldActor::Path{source->GetStepFrom(), source->GetStepTo()});
                    target->MoveAlongPath(path, std::nullopt, FieldActor::GetDefaultMotionName(), false);
                    // A timeout breaks out instead of returning, because control must still be
                    // given back and the hidden source shown again.
                    for (int frames = 0; target != nullptr && target->IsMoving(); co_yield nullptr)
                        if (GiveUp(frames, "the jump's arrival"))
                            break;
                    if (target != nullptr)
                        host.SetControlEnabled(*target, true);
                }
            }
        } else if (kind == kFadingJumpKind) {
            target->FadeOut(kFadingJumpSeconds);
            co_yield nullptr;
            for (float waited = 0.0f; waited < kFadingJumpSeconds; co_yield nullptr)
                waited += eng::Time::deltaTime();
        }
        if (swap) {
            if (target != nullptr)
                target->FadeOut(0.0f);
            if (source != nullptr)
                source->FadeIn(0.0f);
        }
    }
    field.StartObjectEvent(index, 1, 0, 0);
    // Time is added before each yield. A delay of 1 second with frames of 0.25 seconds yields four
    // times; a delay of 0 does not yield at all.
    for (float waited = 0.0f; waited < delay; co_yield nullptr)
        waited += eng::Time::deltaTime();
    // No frame bound here: an event may run as long as it needs.
    while (field.IsEventRunning())
        co_yield nullptr;
}

eng::Routine MapObjectActionRoutines::DelayedEvent(MapActionContext context, std::int32_t index) {
    MapActionHost& host = Require(context.host, "host");
    MapActionField& field = Require(context.field, "field");
    const MapActionObjectEntry* entry = host.GetObjectEntry(index);
    const float delay = entry != nullptr ? entry->delay : 0.0f;
    for (float waited = 0.0f; waited < delay; co_yield nullptr)
        waited += eng::Time::deltaTime();
    while (field.IsEventRunning())
        co_yield nullptr;
    // Checked after the delay and after any running event, so the condition value is the one that
    // holds at that moment. When it is due, neither the object's own event nor the placing of the
    // target follows.
    if (RunDueEvent(context))
        co_return;
    field.StartObjectEvent(index, 1, 0, 0);
    field.RefreshObjects();
    // The actors are fetched after the last yield, so these plain pointers are not carried over a
    // frame.
    FieldActor* source = host.GetSourceActor();
    FieldActor* target = host.GetTargetActor();
    if (IsLive(target)) {
        target->FadeIn(0.0f);
        if (IsLive(source))
            CopyPlace(*target, source->transform()->position(), *source);
    }
}

eng::Routine MapObjectActionRoutines::GroupMove(MapActionContext context, eng::Vector3 position,
                                                std::int32_t index, bool flag, eng::Ref<FieldActor> moved) {
    MapActionHost& host = Require(context.host, "host");
    if (moved == nullptr)
        throw eng::NullReferenceException("MapObjectActionRoutines: the group move has no actor");
    eng::Ref<FieldActor> target(host.GetTargetActor());
    // Already at the destination: the routine only waits for the target actor to stop, and
    // control, events and group objects are left alone.
    if (moved->transform()->position() == position) {
        for (int frames = 0; target != nullptr && target->IsMoving(); co_yield nullptr)
            if (GiveUp(frames, "the target actor's stop"))
                co_return;
        co_return;
    }
    for (int frames = 0; target != nullptr && target->IsMoving(); co_yield nullptr)
        if (GiveUp(frames, "the target actor's stop"))
            co_return;
    if (moved == nullptr)
        co_return;
    host.SetControlEnabled(*moved, false);
    eng::GameObject* linked = host.GetLinkedObject();
    const MapActionEventData* linkedData = EventDataOf(linked);
    // The kind is copied now because it is needed after the step, when the linked object's data
    // may no longer be there.
    const std::int32_t linkedKind = linkedData != nullptr ? linkedData->kind : 0;
    if (flag) {
        Require(context.field, "field").StartObjectEvent(-1, 0, std::nullopt, std::nullopt);
        if (linked != nullptr && eng::Alive(linked))
            if (auto* actor = linked->GetComponent<FieldActor>())
                actor->gameObject()->SetActive(false);
    }
    host.GetObjectEntry(index);
    MapActionGroupObject* found = nullptr;
    // The index doubles as a kind here. For 3 or 4, a group object standing exactly on the
    // destination is told of the move's start and, after the wait, of its end.
    if (IsJumpKind(index))
        found = host.FindGroupObject(
            [position](const eng::Transform& transform) { return transform.position() == position; });
    if (found != nullptr)
        found->StartGroupMove();
    eng::Vector3 to = position;
    moved->MoveTo(to, std::nullopt, std::string(), false, std::nullopt, 0.0f);
    // Done after MoveTo, so GetStepFrom is the start of the new step: an inactive target is put on
    // the place the moved actor leaves.
    if (IsLive(target.get()) && !target->isActiveAndEnabled())
        CopyPlace(*target, moved->GetStepFrom(), *moved);
    // Control is off only while the step is set up; it is back before the wait for the arrival.
    host.SetControlEnabled(*moved, true);
    for (int frames = 0; moved != nullptr && moved->IsStepping(); co_yield 0)
        if (GiveUp(frames, "the group move's arrival"))
            break;
    if (moved != nullptr && IsLive(target.get()) && linkedKind == kFadingJumpKind)
        CopyPlace(*target, moved->transform()->position(), *moved);
    if (found != nullptr)
        found->EndGroupMove();
}

eng::Routine MapObjectActionRoutines::TreasureOpen(TreasureOpenHost& host, bool firstFlag, bool secondFlag) {
    const TreasureSettings* treasure = host.GetTreasure();
    if (treasure == nullptr)
        throw eng::InvalidCastException("MapObjectActionRoutines: the map object holds no treasure");
    const std::int32_t soundId = host.GetOpenSoundId();
    // Read once before any wait, so the branches below all act on the state the treasure had when
    // the routine began.
    const bool opened = MapFlagUtil::IsFlagOn(0, treasure->flagId);
    if (soundId >= 1 && !opened && host.PlaySound(soundId) == 0) {
        const std::shared_ptr<IPreparable> request = host.RequestSound(soundId);
        bool loaded = true;
        // A null request skips the wait and goes straight to the second try at playing.
        for (int frames = 0; request != nullptr && !request->IsReady(); co_yield 0) {
            if (++frames > kMaxWaitFrames) {
                eng::Debug::LogError(
                    fmt::format("MapObjectActionRoutines: the open sound {} did not load "
                                "within {} frames; the treasure opens without it",
                                soundId, kMaxWaitFrames));
                loaded = false;
                break;
            }
        }
        if (loaded)
            host.PlaySound(soundId);
    }
    // Runs before the branches, so an already opened treasure is marked as well.
    host.MarkUsed();
    if (firstFlag && opened) {
        const TaskPtr message = host.StartOpenedMessage();
        while (message != nullptr && !message->IsDone())
            co_yield nullptr;
        co_return;
    }
    // The handler takes the place of giving the item, and this routine then leaves the flag alone.
    // If no handler task is created, the normal opening below goes on.
    if (!secondFlag && treasure->handlerEventValue > 0) {
        if (!host.HasEventHost())
            co_return;
        if (TaskPtr handler = host.CreateHandlerTask()) {
            host.RunOnEventHost(std::move(handler));
            co_return;
        }
    }
    if (opened)
        co_return;
    const bool given = host.AddItem(treasure->itemId, treasure->itemCount);
    if (firstFlag) {
        const TaskPtr message = host.StartGotItemMessage(secondFlag);
        while (message != nullptr && !message->IsDone())
            co_yield nullptr;
    }
    // The flag is set only when AddItem succeeded; otherwise the treasure still counts as unopened
    // the next time.
    if (given)
        MapFlagUtil::SetFlag(0, treasure->flagId, 1);
    co_yield nullptr;
}

eng::Routine MapObjectActionRoutines::MapObjectEvent(MapObjectEventBinding& binding) {
    Require(binding.GetField(), "field").PrepareObjectEvent();
    const std::shared_ptr<TreasureOpenHost> runner = binding.CreateEventRunner();
    if (runner == nullptr)
        throw eng::NullReferenceException("MapObjectActionRoutines: the map object's event has no runner");
    // TreasureOpen holds the runner by reference, so this routine's shared pointer has to keep it
    // alive until the task is done. The event host runs the task; the loop below only polls it.
    const TaskPtr task = CoroutineTask::Create(TreasureOpen(*runner, true, false));
    binding.RunOnEventHost(task);
    while (!task->IsDone())
        co_yield nullptr;
    binding.FinishEventRunner(*runner);
}

eng::Routine MapObjectActionRoutines::MapObjectScript(MapObjectEventBinding& binding) {
    MapActionField& field = Require(binding.GetField(), "field");
    field.PrepareObjectEvent();
    field.SetEventFlag(false);
    for (int frames = 0; field.IsBusy(); co_yield nullptr)
        if (GiveUp(frames, "the field's free state"))
            co_return;
    const bool triggerFlag = binding.GetObjectTriggerFlag();
    binding.SetTriggerFlag(triggerFlag);
    // A pending event goes before the object's default one.
    const std::int32_t eventId = binding.GetPendingEventId().value_or(binding.GetDefaultEventId());
    const std::optional<std::string> script = binding.FindScriptName(eventId);
    if (script.has_value())
        binding.SetScriptName(*script);
    // StartScript is tried only when a name was found. Either failure clears the pending event and
    // ends the routine before the trigger's mode is changed.
    if (!script.has_value() || !binding.StartScript()) {
        binding.ClearPendingEvent();
        co_yield 0;
        co_return;
    }
    field.OnEventScriptStarted(0);
    // The mode is set only once the script has started: 11 when the object's trigger flag was on,
    // 12 when it was off.
    Require(binding.GetObjectTrigger(), "trigger").SetMode(triggerFlag ? 11 : 12, nullptr);
    while (!binding.IsScriptDone())
        co_yield 0;
    binding.ClearPendingEvent();
    co_yield 0;
}

}  // namespace game

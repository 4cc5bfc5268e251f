/*
 * Runs the field's events, object triggers, pickups, messages and guide sequences as tasks queued
 * on the scene owner, and moves the main scene between its states around them. Init has to supply
 * the scene owner first, because without it state changes and tasks are dropped. Triggers started
 * from objects or by id occupy the single current slot, while events fired by name are held in a
 * list; UpdateCurrentTrigger clears both as they finish. Sequences that enter another state carry
 * their way out as a later task.
 */
#include "game/field/view/FieldEventHost.h"

#include <fmt/format.h>

#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/events/IFieldEventManager.h"
#include "game/field/render/FieldRoutineObject.h"
#include "game/field/render/MapObjectInteraction.h"
#include "game/field/render/MoveRecordData.h"
#include "game/field/util/FieldConstants.h"
#include "game/field/view/FieldControlGate.h"
#include "game/field/view/FieldMapContext.h"
#include "game/field/view/FieldMapQueries.h"
#include "game/field/view/FieldMoveSequencer.h"
#include "game/field/view/FieldSceneOwner.h"
#include "game/field/view/FieldSceneSeams.h"
#include "game/field/view/FieldTrigger.h"
#include "game/field/view/ItemPickupTrigger.h"
#include "game/field/view/MapObjectActionRunner.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"
#include "game/ui/managers/GuideWindowManager.h"
#include "game/ui/managers/ScreenHost.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace game {

namespace {

// The result may be null, so its users test it before each call.
IFieldEventManager* EventManager() {
    return FieldEventSeams::Current().manager;
}

// Holds the trigger until the event has reported its end, so the event manager's listener stays valid.
eng::Routine EventRoutine(FieldEventHost* host, std::shared_ptr<FieldEventTrigger> trigger,
                          std::string name) {
    if (host == nullptr)
        co_return;
    // The state changes before Fire. A refused event reports no end to wait for, so walking is
    // restored here; otherwise the field would stay in the event state.
    host->EnterEventState();
    if (!trigger->Fire(name, false, true)) {
        host->ReturnToWalk();
        co_return;
    }
    while (!trigger->IsDone())
        co_yield nullptr;
}

// Wraps the tasks as one that runs them in the given order, so a state change placed last comes
// after the messages before it.
TaskPtr Sequence(std::vector<TaskPtr> tasks) {
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    runner->AddRange(tasks);
    return RunnerTask::Create(runner);
}

TaskPtr Action(std::function<bool()> action) {
    return ActionTask::Create(std::move(action));
}

// A message of a host sequence: closed once the player has finished it.
TaskPtr HostMessageTask(const std::string& key, const eng::Vector3& position) {
    return CoroutineTask::Create(FieldEventHost::MessageRoutine(key, position, true));
}

}  // namespace

FieldEventHost::FieldEventHost() {
    InstallLeastRoutines();
}

FieldEventHost::~FieldEventHost() {
    DisposeMoveSequencer();
}

// Fills in default routines that work without further set-up. The actor and event routines capture
// this host as a plain pointer, so they must not run after it is gone.
void FieldEventHost::InstallLeastRoutines() {
    // The actor is tested when the action runs, not when it is built, as frames may pass between
    // the two. Walking is restored whether or not the actor is still there.
    routines.actorRoutine = [this](FieldTrigger&, FieldActor* actor) {
        return Action([this, acting = eng::Ref<FieldActor>(actor)] {
            if (acting != nullptr)
                acting->ClearInRoutine();
            return ReturnToWalk();
        });
    };
    routines.createMoveSequencer = [](FieldSceneOwner* sceneHost, FieldMapQueries* queries,
                                      FieldMapContext* context, std::function<void()> callback) {
        return std::make_unique<MapObjectActionRunner>(sceneHost, queries, context, std::move(callback));
    };
    routines.eventRoutine = [this](FieldEventTrigger& trigger, const FieldObjectData& data) {
        // shared_from_this needs the trigger to be owned by a shared pointer already, which
        // CreateEventTrigger provides. The script name is copied into the coroutine, so the data
        // record need not outlive this call.
        auto held = std::static_pointer_cast<FieldEventTrigger>(trigger.shared_from_this());
        return CoroutineTask::Create(EventRoutine(this, std::move(held), data.scriptName));
    };
}

void FieldEventHost::Init(FieldSceneOwner* sceneHost) {
    sceneHost_ = sceneHost;
    mapChangeRequest_ = nullptr;
    mapChangeFlag_ = false;
    if (IFieldEventManager* manager = EventManager())
        manager->SetFieldHost(this);
}

void FieldEventHost::ChangeState(int state) {
    if (sceneHost_ != nullptr)
        sceneHost_->ChangeMainSceneState(state, nullptr);
}

// Gives 0 without a scene owner, the same condition under which ChangeState does nothing.
int FieldEventHost::GetState() const {
    return sceneHost_ != nullptr ? sceneHost_->GetMainSceneStateTyped() : 0;
}

// Drops a null task silently, so callers can pass a trigger's task on without testing it.
void FieldEventHost::RunTask(TaskPtr task) {
    if (sceneHost_ != nullptr && task != nullptr)
        sceneHost_->EnqueueTask(std::move(task));
}

void FieldEventHost::RequestMapChange(std::shared_ptr<MapLoadRequest> request, bool flag,
                                      std::int32_t value) {
    // The request, value and flag are stored before the state changes, so they are in place for
    // whatever handles the map change state.
    mapChangeRequest_ = std::move(request);
    postChangeValue_ = value;
    mapChangeFlag_ = flag;
    // The map is not ready for scripts again until the next one has been entered.
    if (IFieldEventManager* manager = EventManager())
        manager->SetMapReady(false);
    ChangeState(kStateMapChange);
}

void FieldEventHost::RequestMapChangeDefault(std::shared_ptr<MapLoadRequest> request) {
    RequestMapChange(std::move(request), true, 0);
}

void FieldEventHost::UpdateCurrentTrigger() {
    // Events fired by name are released here once they are done, whether or not there is a current
    // trigger.
    std::erase_if(firedTriggers_,
                  [](const std::shared_ptr<FieldEventTrigger>& fired) { return fired->IsDone(); });
    if (currentTrigger_ == nullptr)
        return;
    const TaskPtr& task = currentTrigger_->GetTask();
    // A trigger without a task has done all it does when it was started.
    if (task != nullptr && !task->IsDone())
        return;
    // Moving the pointer out empties the slot before Dispose runs, so a trigger set during
    // disposal is not overwritten, and the local keeps the old one alive until then.
    std::shared_ptr<FieldTrigger> done = std::move(currentTrigger_);
    done->Dispose();
}

std::shared_ptr<FieldEventTrigger> FieldEventHost::CreateEventTrigger() {
    return std::make_shared<FieldEventTrigger>(sceneHost_, this, mapQueries_);
}

FieldTrigger* FieldEventHost::StartObjectInteraction(FieldActor* actor) {
    // An actor that is missing, destroyed or without entity data starts nothing. After that the
    // order of the cases matters: a map object's own interaction comes first, then a move record,
    // then the trigger kind named in the data.
    if (actor == nullptr || !eng::Alive(actor) || actor->GetEntityData() == nullptr)
        return nullptr;
    // An interactive map object plays its interaction over frames; its trigger starts at the interaction's
    // end (StartObjectTrigger), so none is started here.
    if (auto* interaction = actor->gameObject()->GetComponent<MapObjectInteraction>();
        interaction != nullptr && interaction->view != nullptr) {
        // Without a player the interaction is not played, and the result is still null.
        if (FieldActor* player = mapContext_ != nullptr ? mapContext_->GetPlayer() : nullptr)
            interaction->Interact(*player);
        return nullptr;
    }
    if (auto record = std::dynamic_pointer_cast<const MoveRecordData>(actor->GetEntityData())) {
        auto trigger = std::make_shared<FieldObjectEventTrigger>(sceneHost_, this, mapQueries_);
        trigger->Init(actor, std::move(record));
        currentTrigger_ = trigger;
        RunTask(trigger->GetTask());
        return trigger.get();
    }
    return StartObjectSequence(actor, actor->GetEntityData()->triggerKind, actor->gameObject());
}

FieldTrigger* FieldEventHost::StartObjectSequence(FieldActor* actor, const std::string& kind,
                                                  eng::GameObject* extra) {
    if (kind.empty()) {
        // A plain object in front of the player has no kind: a warning, not an error.
        eng::Debug::LogWarning("FieldEventHost: a map-object sequence without a name starts nothing");
        return nullptr;
    }
    // Pickups have a trigger class of their own and leave here, before FieldTrigger::Create is
    // asked for the kind.
    if (kind == FieldConstants::kTriggerPickup)
        return StartItemPickup(actor, false, false);
    std::shared_ptr<FieldTrigger> trigger = FieldTrigger::Create(kind, sceneHost_, this, mapQueries_);
    // A kind that does not fit the actor shows up as an invalid cast in Setup. The new trigger is
    // disposed before it is stored, so the current trigger stays what it was.
    try {
        FieldTrigger::Setup(*trigger, actor, kind, extra);
    } catch (const eng::InvalidCastException& error) {
        eng::Debug::LogError(error.what());
        trigger->Dispose();
        return nullptr;
    }
    // A newer trigger only replaces the reference: the older one's task runs on to its end.
    currentTrigger_ = trigger;
    // A sound id of 0 or less means no sound. The sound is a separate task, queued ahead of the
    // trigger's own.
    if (trigger->GetSoundId() > 0 && sceneHost_ != nullptr)
        RunTask(CoroutineTask::Create(PlaySoundRoutine(trigger->GetSoundId())));
    if (sceneHost_ != nullptr && trigger->GetTask() != nullptr)
        RunTask(trigger->GetTask());
    FieldTrigger* started = trigger.get();
    // A trigger without a task has acted already: it is released at once, so it does not block the step
    // controller's questions until the next trigger.
    if (trigger->GetTask() == nullptr)
        UpdateCurrentTrigger();
    return started;
}

FieldTrigger* FieldEventHost::StartItemPickup(FieldActor* actor, bool skipStateChange, bool flagB) {
    auto trigger = std::make_shared<ItemPickupTrigger>(sceneHost_, this, mapQueries_);
    // Start comes before the task is taken from the trigger and queued, so both flags are known to
    // the trigger by then.
    trigger->Start(actor, skipStateChange, flagB);
    if (sceneHost_ != nullptr)
        RunTask(trigger->GetTask());
    currentTrigger_ = trigger;
    return trigger.get();
}

FieldTrigger* FieldEventHost::StartTriggerThen(
    FieldActor* actor, const std::string& kind, eng::GameObject* extra,
    const std::function<FieldTrigger*(FieldTrigger*, FieldActor*)>& callback) {
    FieldTrigger* trigger = StartObjectSequence(actor, kind, extra);
    // The callback is called even when no trigger was started, so it has to accept null. Its
    // result replaces the trigger as the return value.
    return callback ? callback(trigger, actor) : trigger;
}

bool FieldEventHost::StartScriptEvent(const std::string& name, IEventListener* listener) {
    IFieldEventManager* manager = EventManager();
    // With an empty name the text stays unset and the manager is still asked to start, leaving the
    // current event name alone. Without a manager the result is false.
    std::optional<std::string> text;
    if (!name.empty()) {
        if (mapQueries_ != nullptr)
            text = mapQueries_->GetScriptText(name);
        // A running event refuses the start: the name stays the running event's.
        if (manager != nullptr && !manager->IsEventRunning())
            manager->SetCurrentEventName(name);
    }
    return manager != nullptr && manager->StartEvent(text, listener, true);
}

bool FieldEventHost::StartEvent(const std::string& name, std::optional<std::int32_t> argument) {
    const bool walking = GetState() == kStateWalking;
    FieldActor* player = mapContext_ != nullptr ? mapContext_->GetPlayer() : nullptr;
    // An event asked for in the middle of a walking step is put off, so that it starts with the
    // player on a tile. At the step's end StartEvent runs again from the top with copies of the
    // arguments. A missing guard counts as permission, and the result here is the answer to the
    // deferral, not to the start of the event.
    if (walking && player != nullptr && player->IsStepping() &&
        (interactionGuard_ == nullptr || interactionGuard_->CanDefer()) && mapQueries_ != nullptr)
        return mapQueries_->DeferUntilStepEnd([this, name, argument] { StartEvent(name, argument); });
    // Reached while walking if the event was not put off; in other states the event is fired
    // without this call.
    if (walking && mapQueries_ != nullptr)
        mapQueries_->OnPositionAction();
    return FireEvent(name);
}

// Fires at once and leaves the current trigger as it is. The list keeps the trigger alive until it
// reports done, since the local pointer would otherwise end it on return. A refused one is dropped
// here.
bool FieldEventHost::FireEvent(const std::string& name) {
    std::shared_ptr<FieldEventTrigger> trigger = CreateEventTrigger();
    if (!trigger->Fire(name, true, true))
        return false;
    firedTriggers_.push_back(std::move(trigger));
    return true;
}

// Builds a record from the id and the link value, as if an object on the map had carried them.
// Unlike StartEvent it does not wait for a step to end; the trigger becomes the current one and
// its task is queued.
void FieldEventHost::StartEventById(const FieldObjectData& record, std::int32_t value) {
    MapObjectDef settings(record.id);
    settings.linkId = value;
    auto data = std::make_shared<FieldObjectData>();
    data->Setup(settings);
    std::shared_ptr<FieldEventTrigger> trigger = CreateEventTrigger();
    trigger->SetRoutine(*data);
    currentTrigger_ = trigger;
    RunTask(trigger->GetTask());
}

// The key and position are taken by value because the coroutine reads them after the caller has
// returned.
eng::Routine FieldEventHost::MessageRoutine(std::string key, eng::Vector3 position, bool closeFlag) {
    MessageWindowPresenter& presenter = MessageWindowPresenter::Instance();
    presenter.Show(key, 0, MessagePlacement(position), true, 0, false, 0, 0.0f);
    presenter.LogShown();
    // One frame passes between showing the message and first asking whether it is open.
    co_yield nullptr;
    while (presenter.IsOpen())
        co_yield nullptr;
    if (closeFlag)
        presenter.Close();
    co_yield nullptr;
}

std::int32_t FieldEventHost::MessagePlacement(const eng::Vector3& position) {
    // Both tests are needed, as the instance is used straight away. Without a camera there is
    // nothing to project with, and the low placement is the fallback.
    const eng::Camera* camera = CameraManager::HasInstance() && CameraManager::Instance() != nullptr
                                    ? CameraManager::Instance()->GetCamera00().get()
                                    : nullptr;
    if (camera == nullptr) {
        eng::Debug::LogWarning("FieldEventHost: no main field camera; the message takes the low placement");
        return kMessagePlacementLow;
    }
    const eng::Vector3 screen = camera->WorldToScreenPoint(position);
    // Two thirds of the screen height, in whole pixels. For a height of 1080 the limit is 720: a
    // point at y 500 gives the low placement, and one at 800, or at exactly 720, gives the high
    // one.
    const int limit = 2 * eng::Screen::height() / 3;
    return static_cast<float>(limit) > screen.y ? kMessagePlacementLow : kMessagePlacementHigh;
}

void FieldEventHost::ShowMessageAt(const std::string& key, const eng::Vector3& position,
                                   std::int32_t substituteId) {
    // The event state is set now, not when the queued message starts, while the return to walking
    // is queued behind the message.
    ChangeState(kStateEvent);
    TaskPtr task = WithSubstitute(CoroutineTask::Create(MessageRoutine(key, position, true)), substituteId);
    RunTask(Sequence({task, Action([this] { return ReturnToWalk(); })}));
}

// Puts another actor in the player's place while the task runs. An id of 0 returns the task
// unchanged. If the id finds no object or no actor, the enter and leave routines merely pass a
// frame and the task still plays.
TaskPtr FieldEventHost::WithSubstitute(TaskPtr task, std::int32_t substituteId) {
    if (substituteId == 0)
        return task;
    eng::GameObject* object = mapContext_ != nullptr ? mapContext_->GetSceneObject(substituteId) : nullptr;
    eng::Ref<FieldActor> substitute(object != nullptr ? object->GetComponent<FieldActor>() : nullptr);
    return Sequence({CoroutineTask::Create(SubstituteEnterRoutine(this, substitute)), std::move(task),
                     CoroutineTask::Create(SubstituteLeaveRoutine(this, substitute))});
}

eng::Routine FieldEventHost::SubstituteEnterRoutine(FieldEventHost* host, eng::Ref<FieldActor> substitute) {
    FieldActor* player =
        host != nullptr && host->mapContext_ != nullptr ? host->mapContext_->GetPlayer() : nullptr;
    if (substitute != nullptr && player != nullptr && eng::Alive(player)) {
        // Placement and layer are copied before the substitute is shown, and the player is hidden
        // last, so the substitute already stands in the right spot when they swap.
        substitute->CopyPlacementFrom(*player);
        substitute->gameObject()->set_layer(player->gameObject()->layer());
        substitute->FadeIn(0.0f);
        // The motion is carried over when the player has a visual with a named motion; otherwise
        // the substitute keeps its own.
        if (const auto* visual = dynamic_cast<const FieldActorVisual*>(player)) {
            const std::string& motion = visual->GetCurrentMotionName();
            if (!motion.empty())
                substitute->PlayMotion(motion, std::nullopt, std::nullopt);
        }
        player->FadeOut(0.0f);
    }
    co_yield nullptr;
}

eng::Routine FieldEventHost::SubstituteLeaveRoutine(FieldEventHost* host, eng::Ref<FieldActor> substitute) {
    if (substitute != nullptr) {
        // The player is looked up again, because frames have passed since the enter routine and it
        // may have changed. It is shown before the substitute is hidden.
        FieldActor* player =
            host != nullptr && host->mapContext_ != nullptr ? host->mapContext_->GetPlayer() : nullptr;
        if (player != nullptr)
            player->FadeIn(0.0f);
        substitute->FadeOut(0.0f);
    }
    co_yield nullptr;
}

void FieldEventHost::ShowMessagesThenScreen(const std::string& first, const std::string& second,
                                            const eng::Vector3& position) {
    std::vector<TaskPtr> tasks;
    if (!first.empty()) {
        // With a first message the event state begins at once. Without one, the state changes when
        // the second message's own action runs.
        ChangeState(kStateEvent);
        tasks.push_back(HostMessageTask(first, position));
    }
    if (!second.empty()) {
        tasks.push_back(Action([this] { return EnterEventState(); }));
        tasks.push_back(HostMessageTask(second, position));
    }
    // Runs even when both texts are empty. ScreenRoutine then sets the screen's state itself and
    // leads back to walking when the screen closes.
    tasks.push_back(Action([this] { return ReturnToWalk(); }));
    tasks.push_back(CoroutineTask::Create(ScreenRoutine(this)));
    RunTask(Sequence(std::move(tasks)));
}

void FieldEventHost::ShowGuideSequence(std::int32_t guideId, const std::string& before,
                                       const std::string& after, const eng::Vector3& position,
                                       std::int32_t endMode) {
    std::vector<TaskPtr> tasks;
    // The sequence's mode callbacks: the guide's state after the opening message, the event state before
    // the closing one, and the sequence's end mode last.
    auto guideMode = [this] {
        ChangeState(kStateSequence);
        return true;
    };
    // The end mode is captured by value, since the action runs long after this call has returned.
    auto setEndMode = [this, endMode] {
        ChangeState(endMode);
        return true;
    };
    if (!before.empty()) {
        ChangeState(kStateEvent);
        tasks.push_back(HostMessageTask(before, position));
        tasks.push_back(Action(guideMode));
    } else {
        // Without an opening message nothing has to finish first, so the guide's state is set
        // directly instead of by a task.
        ChangeState(kStateSequence);
    }
    const auto& seams = FieldSceneSeams::Current();
    // Gives null when no focus wait is installed. Those entries are pushed all the same and
    // removed before the sequence is built.
    auto focus = [&seams](std::int32_t m) { return seams.focusWait ? seams.focusWait(m) : nullptr; };
    // The order is hold, open, wait, close, then clear the shown flag, with the focus waits in
    // between.
    tasks.push_back(CoroutineTask::Create(HoldGuideRoutine()));
    tasks.push_back(focus(0));
    tasks.push_back(CoroutineTask::Create(OpenGuideRoutine(guideId)));
    tasks.push_back(focus(1));
    // The text key is the guide's number between the two fixed parts, so guide 12 puts "12" there.
    tasks.push_back(
        seams.focusWaitWithData
            ? seams.focusWaitWithData(kRestTextPrefix + std::to_string(guideId) + kRestTextSuffix, 3)
            : nullptr);
    tasks.push_back(CoroutineTask::Create(WaitGuideRoutine()));
    tasks.push_back(focus(-1));
    tasks.push_back(focus(2));
    tasks.push_back(CoroutineTask::Create(CloseGuideRoutine()));
    tasks.push_back(focus(3));
    tasks.push_back(Action([] { return ClearGuideShown(); }));
    if (!after.empty()) {
        tasks.push_back(Action([this] { return EnterEventState(); }));
        tasks.push_back(HostMessageTask(after, position));
    }
    tasks.push_back(Action(setEndMode));
    // Null entries must go before the sequence is made. With no focus seams and no texts, twelve
    // entries shrink to six: hold, open, wait, close, clear and the end mode.
    std::erase(tasks, nullptr);
    RunTask(Sequence(std::move(tasks)));
}

eng::Routine FieldEventHost::HoldGuideRoutine() {
    // Without a guide window manager this does nothing, as do opening, closing and clearing, so
    // the sequence still reaches its end mode.
    GuideWindowManager::IfExists([](GuideWindowManager& guides) { guides.SetHoldFlag(true); });
    co_yield nullptr;
}

eng::Routine FieldEventHost::OpenGuideRoutine(std::int32_t guideId) {
    GuideWindowManager::IfExists([guideId](GuideWindowManager& guides) { guides.Open(guideId, nullptr); });
    co_yield nullptr;
}

eng::Routine FieldEventHost::WaitGuideRoutine() {
    // The instance is tested again on every frame, so the wait also ends if the manager goes away
    // while the guide is held.
    while (GuideWindowManager::HasInstance() && GuideWindowManager::Instance()->IsHeld())
        co_yield nullptr;
    co_yield nullptr;
}

eng::Routine FieldEventHost::CloseGuideRoutine() {
    GuideWindowManager::IfExists([](GuideWindowManager& guides) { guides.Close(); });
    co_yield nullptr;
}

bool FieldEventHost::ClearGuideShown() {
    GuideWindowManager::IfExists([](GuideWindowManager& guides) { guides.ClearShownFlag(); });
    return true;
}

eng::Routine FieldEventHost::ScreenRoutine(FieldEventHost* host) {
    if (host != nullptr && host->sceneHost_ != nullptr)
        host->ChangeState(kStateScreen);
    ScreenHost& screen = ScreenHost::Instance();
    screen.Open();
    // Lets one frame pass after opening before the screen is first asked whether it is showing.
    co_yield nullptr;
    while (screen.IsShowing())
        co_yield nullptr;
    // The screen has closed (or none was held, and nothing opened): the field walks again, unless something
    // else changed its state meanwhile. Left in the screen's state, the field would take no input again.
    if (host != nullptr && host->sceneHost_ != nullptr && host->GetState() == kStateScreen)
        host->ReturnToWalk();
    co_yield nullptr;
}

bool FieldEventHost::EventEndedThisFrame() const {
    return eventEndFrame_ == eng::Time::frameCount();
}

// Stores the frame number for EventEndedThisFrame. An end noted in frame 100 gives true for the
// rest of frame 100 and false from frame 101, with nothing to reset.
void FieldEventHost::NoteEventEnded() {
    eventEndFrame_ = eng::Time::frameCount();
}

// Returns true so that it can serve directly as the body of an action task, as ReturnToWalk does.
bool FieldEventHost::EnterEventState() {
    ChangeState(kStateEvent);
    return true;
}

bool FieldEventHost::ReturnToWalk() {
    ChangeState(kStateWalking);
    return true;
}

void FieldEventHost::Dispose() {
    DisposeMoveSequencer();
    if (currentTrigger_ != nullptr)
        currentTrigger_->Dispose();
    currentTrigger_ = nullptr;
    firedTriggers_.clear();
    pendingEvent_ = false;
    // From here on ChangeState and RunTask do nothing, so a routine that still finishes later
    // cannot change the scene's state through this host.
    sceneHost_ = nullptr;
    mapChangeRequest_ = nullptr;
    mapChangeFlag_ = false;
    secondFlag_ = false;
    hostFlag_ = false;
    mapQueries_ = nullptr;
    mapContext_ = nullptr;
    encounterAreaSource_ = nullptr;
    interactionGuard_ = nullptr;
}

}  // namespace game

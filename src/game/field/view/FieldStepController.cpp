/*
 * Runs what happens around a player's step: CheckEncounter at its start, the task from
 * CreateStepTask at its end. Both leave the step alone while the event runner is busy, and they
 * share the encounter checker, whose enabled switch and pending encounter carry over from the
 * start of the step to its end. The end task goes from floor handlers to touches to the encounter
 * commit, each able to stop what follows. Handlers act back on the party through this object,
 * whose party_ is a working copy refilled from the user data. Collaborators and handlers are
 * borrowed, so they go in before Initialize and must stay alive until ClearHandlers or Dispose
 * lets go of them.
 */
#include "game/field/view/FieldStepController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "game/data/hooks/EncounterPartyRule.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/GameConstants.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/render/FieldStepListener.h"
#include "game/field/util/FieldConstants.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldEventRunner.h"
#include "game/field/view/FieldMapContext.h"
#include "game/field/view/FieldMapQueries.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/ActionTask.h"

namespace game {

namespace {

// The map kind whose step handlers run.
constexpr std::int32_t kHandlerMapKind = 1;
// The game constant capping the player's step count in the user data.
constexpr const char* kStepCountCapKey = "StepCountCap";

// Null for a null component, for one that is not a FieldActor and for an actor without data, so
// callers need a single check.
const FieldObjectData* DataOf(const eng::Component* object) {
    const auto* actor = dynamic_cast<const FieldActor*>(object);
    return actor != nullptr ? actor->GetEntityData().get() : nullptr;
}

}  // namespace

FieldStepController::~FieldStepController() = default;

// Nothing filters duplicates here: a handler added twice is checked and applied twice per step,
// and RemoveHandler takes out both entries.
void FieldStepController::AddHandler(FieldStepHandler* handler) {
    if (handler == nullptr)
        return;
    handler->SetFlashPlayer(&flashPlayer_);
    handlers_.push_back(handler);
}

void FieldStepController::RemoveHandler(FieldStepHandler* handler) {
    handlers_.erase(std::remove(handlers_.begin(), handlers_.end(), handler), handlers_.end());
}

void FieldStepController::AddPlainHandler(FieldStepHandler* handler) {
    if (handler != nullptr)
        handlers_.push_back(handler);
}

// The callback captures this controller, so the handler must not report a touch after the
// controller is gone; ClearHandlers clears the handler before forgetting it.
void FieldStepController::SetObjectTouchHandler(FieldObjectTouchHandler* handler) {
    touchHandler_ = handler;
    if (touchHandler_ != nullptr)
        touchHandler_->onTouched = [this](eng::Component* object) { OnObjectTouched(object); };
}

// The controller's own handlers go to the end of the list, so they are checked before the handlers
// added earlier and applied after them. Calling this again adds no second entry but initializes
// every handler again. The casts give the two different pointer types the one type the braced list
// needs.
void FieldStepController::Initialize() {
    conditionHandler_.SetFlashPlayer(&flashPlayer_);
    for (FieldStepHandler* own :
         {static_cast<FieldStepHandler*>(&conditionHandler_), static_cast<FieldStepHandler*>(&shareHandler_)})
        if (std::find(handlers_.begin(), handlers_.end(), own) == handlers_.end())
            handlers_.push_back(own);
    for (FieldStepHandler* handler : handlers_)
        handler->Initialize();
}

// Empty without a source. Both step methods read an empty answer as map kind 0 with encounters
// allowed, so floor handlers do not run but an encounter still can.
std::optional<MapStepInfo> FieldStepController::CurrentMapInfo() const {
    if (mapInfoSource_ == nullptr)
        return std::nullopt;
    return mapInfoSource_->GetMapInfo(mapInfoSource_->GetCurrentMapId());
}

bool FieldStepController::IsRunnerBlocking() const {
    return eventRunner_ != nullptr && (eventRunner_->HasCurrent() || eventRunner_->IsMoveBusy());
}

const MapStateRecord* FieldStepController::CurrentRecord() const {
    return mapContext_ != nullptr ? mapContext_->GetMapStateRecord() : nullptr;
}

// Truncates toward zero, so 3.9 gives 3 and -0.5 gives 0. Without map queries it answers false and
// leaves both outputs untouched.
bool FieldStepController::CellOf(const FieldActor& actor, std::int32_t& cellX, std::int32_t& cellY) const {
    if (mapQueries_ == nullptr)
        return false;
    const eng::Vector3& at = actor.transform()->localPosition();
    const eng::Vector2 cell = mapQueries_->WorldToCell({at.x, at.y, 0.0f});
    cellX = static_cast<std::int32_t>(std::trunc(cell.x));
    cellY = static_cast<std::int32_t>(std::trunc(cell.y));
    return true;
}

bool FieldStepController::CheckEncounter(FieldActor& actor) {
    EncounterChecker* checker = encounterChecker_;
    const bool allowed = !IsRunnerBlocking();
    // Done before the early returns below, so a busy runner turns the checker off even when the
    // party rule says no.
    if (!allowed && checker != nullptr)
        checker->SetEnabled(false);
    RefreshParty(party_);
    if (checker == nullptr)
        return false;
    // The area is brought up to date before the party rule is asked, so it follows the actor even
    // on steps that the rule keeps from counting.
    checker->UpdateArea(actor, false);
    if (!ServiceHub::Instance().GetSideHook<EncounterPartyRule>().Ask(party_))
        return false;
    const MapStateRecord* record = CurrentRecord();
    // Also lifts the switch-off a step zone made at the end of an earlier step, since
    // ApplyStepZones only ever disables. When the party rule refuses, the checker keeps the state
    // it had.
    checker->SetEnabled(allowed);
    if (!checker->HasPending() && record != nullptr && record->encountersFlag)
        checker->OnStep(actor, party_);
    return false;
}

// The task holds plain pointers, so the controller and the actor must outlive it. If the guard
// ends it, onDone is not called; if the runner is blocking, the step is not counted but onDone
// still gets true.
TaskPtr FieldStepController::CreateStepTask(FieldStepController* controller, FieldActor* actor,
                                            std::function<bool()> guard, std::function<void(bool)> onDone) {
    return ActionTask::Create([controller, actor, guard = std::move(guard), onDone = std::move(onDone)] {
        if (!guard || guard() || controller == nullptr || actor == nullptr)
            return true;
        bool answer = true;
        if (!controller->IsRunnerBlocking()) {
            CountStep();
            // Must come before the touches and the encounter commit, so that a zone has turned the
            // checker off by the time RunTouchAndEncounter asks it.
            controller->ApplyStepZones(*actor);
            bool flag = false;
            // A stop here drops the rest of the actor's path and skips RunTouchAndEncounter, so
            // the pending encounter is not cleared on this step.
            if (controller->RunFloorHandlers(*actor, flag)) {
                actor->ClearPath(false);
                answer = false;
            } else {
                answer = controller->RunTouchAndEncounter(*actor, true);
                if (!answer)
                    controller->flashPlayer_.Stop();
            }
            if (controller->encounterChecker_ != nullptr)
                controller->encounterChecker_->CheckAreaMusic(false);
        }
        // Empties the working copy so that the next GetParty reads the formation afresh.
        controller->party_.clear();
        if (onDone)
            onDone(answer);
        return true;
    });
}

void FieldStepController::ApplyStepZones(const FieldActor& actor) {
    if (encounterChecker_ == nullptr)
        return;
    const eng::Vector3 at = actor.transform()->position();
    for (const eng::Ref<FieldStepListener>& zone : stepZones_)
        if (zone != nullptr && zone->Contains(at))
            encounterChecker_->SetEnabled(false);
}

// With a cap of 100, 99 becomes 100 and 100 stays; a count already above the cap is left as it is,
// not lowered.
void FieldStepController::CountStep() {
    UserDataManager& user = UserDataManager::Instance();
    const std::int32_t steps = user.GetCappedCounter();
    if (steps < GameConstants::GetInt(kStepCountCapKey))
        user.SetCappedCounter(steps + 1);
}

// A handler that fired is not enough for true: something must also wait at the spot. The caller
// sets flag to false first, because only a kind-0 handler that fires writes it, and the last such
// one decides.
bool FieldStepController::RunFloorHandlers(FieldActor& actor, bool& flag) {
    std::int32_t cellX = 0;
    std::int32_t cellY = 0;
    if (!CellOf(actor, cellX, cellY))
        return false;
    const std::optional<MapStepInfo> info = CurrentMapInfo();
    bool fired = false;
    const std::int32_t mapKind = info.has_value() ? info->kind : 0;
    if (mapKind == kHandlerMapKind) {
        bool stop = false;
        // With the kinds 4, 0, 1, 4 in list order, the last 4 is checked first, then 1; if 1
        // fires, 0 is still checked, but the first 4 ends the loop unchecked.
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            const std::int32_t kind = (*it)->GetKind();
            if (stop && kind == 4)
                break;
            if (!(*it)->Check(*this, actor, cellX, cellY))
                continue;
            fired = true;
            if (kind == 0) {
                const PlayModeHook* hook = ServiceHub::Instance().Hook<PlayModeHook>();
                flag = hook != nullptr && hook->FloorEffect();
            } else if (kind == 1) {
                stop = true;
            }
            // A handler can change party members through this sink, so the list is rebuilt before
            // the next one is checked.
            RefreshParty(party_);
        }
        // Every handler takes part, whether or not its check fired, until one answers false.
        for (FieldStepHandler* handler : handlers_)
            if (!handler->Apply(*this, actor))
                break;
    }
    const auto& kinds = FieldConstants::GetObjectKindTable(mapKind);
    bool here = touchHandler_ != nullptr && touchHandler_->IsObjectAtActor(actor, kinds);
    // A pending encounter counts only when no object is here, the floor effect flag is set and the
    // map allows encounters.
    if (!here && flag && (!info.has_value() || info->encountersAllowed))
        here = encounterChecker_ != nullptr && encounterChecker_->HasPending();
    return fired && here;
}

bool FieldStepController::RunTouchAndEncounter(FieldActor& actor, bool allow) {
    std::int32_t cellX = 0;
    std::int32_t cellY = 0;
    if (!CellOf(actor, cellX, cellY))
        return true;
    const std::optional<MapStepInfo> info = CurrentMapInfo();
    const auto& kinds = FieldConstants::GetObjectKindTable(info.has_value() ? info->kind : 0);
    // True means nothing was set off, and a missing touch handler counts as that.
    bool result =
        touchHandler_ != nullptr ? touchHandler_->CheckTouch(*this, actor, cellX, cellY, kinds) : true;
    // Comes after CheckTouch so that the latest occupied object reflects this step, and before the
    // encounter so that listeners hear of it either way.
    NotifyTouchedObject();
    if (allow && result && (!info.has_value() || info->encountersAllowed))
        result = encounterChecker_ != nullptr ? !encounterChecker_->Check(*this, actor, cellX, cellY) : false;
    if (encounterChecker_ != nullptr)
        encounterChecker_->ClearPending();
    return result;
}

// Tells listeners about the most recently occupied object. With an object of another kind, or no
// data, neither callback runs: onNoObjectTouched is for no object at all.
void FieldStepController::NotifyTouchedObject() {
    eng::Component* latest = GetTouchedObject();
    if (latest != nullptr) {
        const FieldObjectData* data = DataOf(latest);
        if (data != nullptr && data->kind == 21 && onKind21Touched)
            onKind21Touched(data->extraValue);
        return;
    }
    if (onNoObjectTouched)
        onNoObjectTouched();
}

// Reacts to kind 3 only; the map gets the object's extra value before the onTouched listener gets
// its data.
void FieldStepController::OnObjectTouched(eng::Component* object) {
    const FieldObjectData* data = DataOf(object);
    if (data == nullptr || data->kind != 3)
        return;
    if (mapQueries_ != nullptr)
        mapQueries_->OnTargetTouched(data->extraValue);
    if (onTouched)
        onTouched(*data);
}

eng::Component* FieldStepController::GetTouchedObject() const {
    return touchHandler_ != nullptr ? touchHandler_->GetLatestTouched() : nullptr;
}

// The list matters only for being empty or not; the members come from the user data. Callers here
// pass party_ itself, so a filled copy is cleared and rebuilt, and an empty one is just filled.
// Passing another, empty list while party_ has members would append the formation to them.
void FieldStepController::RefreshParty(const Party& list) {
    if (!list.empty())
        party_.clear();
    for (const auto& character : UserDataManager::Instance().GetPartyCharacters())
        if (character != nullptr)
            party_.push_back(character);
}

// Like the two methods below, it is silently dropped while no map context is set, as after
// Dispose.
void FieldStepController::ApplyMemberRecord(std::int32_t memberId, std::int32_t recordId) {
    if (mapContext_ != nullptr)
        mapContext_->ApplyMemberRecord(memberId, recordId);
}

void FieldStepController::ApplyMemberLoss(std::int32_t memberId, std::int32_t amount) {
    if (mapContext_ != nullptr)
        mapContext_->ApplyMemberLoss(memberId, amount, false);
}

void FieldStepController::ApplyMemberValue(std::int32_t memberId, std::int32_t amount) {
    if (mapContext_ != nullptr)
        mapContext_->ApplyMemberValue(memberId, amount);
}

// Without a sound manager the handle is 0 too, so that case logs the same warning.
void FieldStepController::PlaySound(std::int32_t soundId) {
    const std::int32_t handle = SoundManager::HasInstance() ? SoundManager::Instance()->PlaySe(soundId) : 0;
    if (handle == 0)
        eng::Debug::LogWarningFormat("FieldStepController: the sound {} could not be played", soundId);
}

// Fills the copy on first use. The reference is to party_ itself, so its contents change with the
// next RefreshParty and are emptied when the step task ends.
const FieldStepController::Party& FieldStepController::GetParty() {
    if (party_.empty())
        RefreshParty(party_);
    return party_;
}

// Calls into each borrowed handler, the touch handler and the checker, so they must still exist.
// The map queries, map context and event runner stay set; the controller's own handlers leave the
// list too, until Initialize puts them back.
void FieldStepController::ClearHandlers() {
    for (FieldStepHandler* handler : handlers_)
        handler->Clear();
    handlers_.clear();
    if (touchHandler_ != nullptr)
        touchHandler_->Clear();
    touchHandler_ = nullptr;
    if (encounterChecker_ != nullptr)
        encounterChecker_->Clear();
    encounterChecker_ = nullptr;
    mapInfoSource_ = nullptr;
}

// Stops and releases the flash player before the handlers that hold a pointer to it are let go.
// The controller's own handlers are closed directly, as they may not be in the list if Initialize
// never ran.
void FieldStepController::Dispose() {
    flashPlayer_.Stop();
    flashPlayer_.Release();
    conditionHandler_.Dispose();
    shareHandler_.Clear();
    mapQueries_ = nullptr;
    mapContext_ = nullptr;
    eventRunner_ = nullptr;
    ClearHandlers();
    onTouched = nullptr;
    onKind21Touched = nullptr;
    onNoObjectTouched = nullptr;
    party_.clear();
}

}  // namespace game

/*
 * Drives switches that follow a map flag, areas that make the player jump, and areas whose
 * repeating timer toggles other areas inside them. A switch needs its record and then Arm before
 * Update can trigger it, and it fires once until ResetSwitch. A jump area remembers in
 * actorInside_ that it ordered a jump, so a later CheckActor can restore the move mode and report
 * the leave. A timer area takes its key from ApplyData and its inner list from Setup, so both come
 * before StartTimer.
 */
#include "game/field/render/FieldSwitchAreas.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/actors/FieldPlayerActor.h"
#include "game/field/actors/FieldTimingUtil.h"
#include "game/field/events/MapFlagUtil.h"
#include "game/field/render/SwitchAreaData.h"
#include "game/system/timers/TimerManager.h"

namespace game {

namespace {

// Map flags of kind 0 are the ones a switch follows.
constexpr std::int32_t kMapFlagKind = 0;

// The record's class as its source names it (game:: dropped).
std::string SwitchRecordTypeName(const FieldObjectData& record) {
    int status = 0;
    // The demangler allocates its text with malloc, hence std::free as the deleter. Using typeid
    // on the reference names the record's actual class, and a failed call falls back to the raw
    // name.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(typeid(record).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && readable ? std::string(readable.get()) : typeid(record).name();
    if (name.rfind("game::", 0) == 0)
        name.erase(0, 6);
    return name;
}

}  // namespace

// Both checks run before the base applies anything, so a missing or foreign record throws with
// inactive_ unchanged.
void MapSwitchObject::ApplyData() {
    const FieldObjectData* record = GetEntityData().get();
    if (record == nullptr)
        throw eng::NullReferenceException("MapSwitchObject '" + gameObject()->name() + "' has no record");
    const auto* own = dynamic_cast<const SwitchObjectData*>(record);
    if (own == nullptr)
        throw eng::InvalidCastException("MapSwitchObject '" + gameObject()->name() + "': a record of type " +
                                        SwitchRecordTypeName(*record) + " is not a SwitchObjectData");
    inactive_ = !own->switchEnabled;
    MapObjectActor::ApplyData();
}

void MapSwitchObject::SetEntityData(std::shared_ptr<FieldObjectData> record) {
    // The cast has to read the record before the move below empties it. A record of another class
    // leaves switchRecord_ null, and then triggering and resetting do nothing.
    switchRecord_ = std::dynamic_pointer_cast<SwitchObjectData>(record);
    MapObjectActor::SetEntityData(std::move(record));
}

void MapSwitchObject::Arm() {
    armed_ = true;
    if (switchRecord_ != nullptr && switchRecord_->hideOnArm)
        FadeOut(0.0f);
}

void MapSwitchObject::ResetSwitch() {
    if (switchRecord_ == nullptr || switchRecord_->switchKind != SwitchObjectData::kFlagSwitchKind)
        return;
    armed_ = false;
    triggered_ = false;
    SetMarkerKind(kArmedMarkerKind);
    // If the flag stayed on, the next Arm would let CheckTrigger fire again without a new flag
    // change.
    MapFlagUtil::SetFlag(kMapFlagKind, switchRecord_->flagId, 0);
    if (onReset)
        onReset(*this);
}

void MapSwitchObject::CheckTrigger() {
    if (switchRecord_ == nullptr || !armed_ || triggered_ ||
        switchRecord_->switchKind != SwitchObjectData::kFlagSwitchKind ||
        !MapFlagUtil::IsFlagOn(kMapFlagKind, switchRecord_->flagId))
        return;
    SetMarkerKind(kTriggeredMarkerKind);
    // Set before the callback, so a nested check cannot fire again. Nothing is written after the
    // callback, so a ResetSwitch made inside it holds.
    triggered_ = true;
    if (onTriggered)
        onTriggered(*this);
}

void MapSwitchObject::Update() {
    MapObjectActor::Update();
    if (!inactive_)
        CheckTrigger();
}

void MapSwitchObject::HideMarkerWhenActive() {
    if (!inactive_ && marker)
        marker->Hide();
}

bool MapSwitchObject::ShowMarkerIf() {
    return !inactive_ && MapObjectActor::ShowMarkerIf();
}

void MapSwitchObject::Release() {
    // The callbacks go first, so nothing the base release does can reach them.
    onTriggered = nullptr;
    onReset = nullptr;
    MapObjectActor::Release();
    switchRecord_ = nullptr;
}

void FieldJumpArea::Setup(const std::vector<FieldActor*>* objects) {
    FieldAreaActor::Setup(objects);
    actorInside_ = false;
    const auto* record = dynamic_cast<const JumpAreaData*>(GetEntityData().get());
    jumpEnabled_ = record != nullptr && !record->disabled;
}

bool FieldJumpArea::Contains(const eng::Vector3& point) const {
    return jumpEnabled_ && FieldAreaActor::Contains(point);
}

void FieldJumpArea::CheckActor(FieldPlayerActor& actor) {
    const eng::Vector3 p = actor.transform()->position();
    if (IsEnabled() && !actor.IsStepping() && Contains(p)) {
        if (actor.HasQueuedPath() && onStartMoving)
            onStartMoving(actor);
        if (const auto* record = dynamic_cast<const JumpAreaData*>(GetEntityData().get())) {
            // Offsets count tiles of 16: from (160, 96), offsets 2 and -1 give the target (192,
            // 80).
            eng::Vector3 target{p.x + static_cast<float>(record->offsetX) * 16.0f,
                                p.y + static_cast<float>(record->offsetY) * 16.0f, p.z};
            actor.SetMoveMode(kJumpMoveMode, false);
            actor.MoveTo(target, std::nullopt, record->motionName, false, std::nullopt,
                         FieldTimingUtil::GetSecondsPerTile(record->jumpSpeedKind, 1.0f));
            // Makes the leave part below due once the actor's step has ended and it stands
            // outside.
            actorInside_ = true;
            if (enterAction)
                enterAction(actor);
        }
        return;
    }
    // Leaving does not require the area to be enabled, so one switched off in mid-jump still puts
    // the actor back in move mode 0.
    if (!actorInside_ || actor.IsStepping())
        return;
    if (IsEnabled() && Contains(p))
        return;
    actor.SetMoveMode(0, true);
    const eng::Vector3 facing = actor.GetFacing();
    actor.SetFacing({facing.x, facing.y}, true);
    actorInside_ = false;
    if (leaveAction)
        leaveAction(actor);
}

void FieldJumpArea::ShowPartnerPoseEnd() {
    // The start and end poses differ just in the last argument, 0 or 1; without a partner nothing
    // is shown.
    if (FieldActorVisual* visual = GetPartner())
        visual->ShowMotionPose(std::string(), 1.0f);
}

void FieldJumpArea::ShowPartnerPoseStart() {
    if (FieldActorVisual* visual = GetPartner())
        visual->ShowMotionPose(std::string(), 0.0f);
}

void FieldTimerArea::ApplyData() {
    FieldAreaActor::ApplyData();
    // Starting, stopping and disabling all address the timer by this key, so areas with the same
    // two numbers share it.
    if (const auto* record = dynamic_cast<const TimerAreaData*>(GetEntityData().get()))
        timerKey_ = std::to_string(record->keyFirst) + kKeySeparator + std::to_string(record->keySecond);
}

void FieldTimerArea::Setup(const std::vector<FieldActor*>* objects) {
    CollectInnerAreas(objects);
    FieldAreaActor::Setup(objects);
}

void FieldTimerArea::CollectInnerAreas(const std::vector<FieldActor*>* objects) {
    // A null object list still leaves an empty list here; a null innerAreas_ means not set up, or
    // disabled.
    innerAreas_ = std::make_unique<std::vector<eng::Ref<FieldAreaActor>>>();
    if (objects == nullptr)
        return;
    for (FieldActor* object : *objects) {
        auto* inner = dynamic_cast<FieldAreaActor*>(object);
        // Skipping itself keeps the area from toggling itself on expiry.
        if (inner == nullptr || inner == this)
            continue;
        const auto* record = dynamic_cast<const TimerAreaData*>(inner->GetEntityData().get());
        if (record == nullptr)
            continue;
        // This tests one point, the record's area.x and area.y, not the whole extent, so an area
        // that reaches past the border can still count as inner.
        const eng::Vector3 point{record->area.x, record->area.y, inner->transform()->position().z};
        if (Contains(point))
            innerAreas_->emplace_back(inner);
    }
}

void FieldTimerArea::StartTimer() {
    const auto* record = dynamic_cast<const TimerAreaData*>(GetEntityData().get());
    if (record == nullptr)
        return;
    // The timer runs in the field's frames (context 3) and those of its event scenes (11), and repeats.
    TimerManager::Instance().StartTimer(
        timerKey_, record->seconds, {3, 11},
        [self = eng::Ref<FieldTimerArea>(this)] {
            // The timer may outlast the area; the Ref then tests false and the expiry is dropped.
            if (self)
                self->OnTimerExpired();
        },
        true);
}

void FieldTimerArea::StopTimer() {
    // The inner list is kept, so StartTimer can run again without another Setup.
    TimerManager::Instance().StopTimer(timerKey_, false);
}

void FieldTimerArea::Disable() {
    // With the list gone, a late expiry finds nothing to toggle.
    innerAreas_.reset();
    TimerManager::Instance().StopTimer(timerKey_, true);
}

void FieldTimerArea::ToggleInnerAreas() {
    if (innerAreas_ == nullptr)
        return;
    for (const eng::Ref<FieldAreaActor>& inner : *innerAreas_)
        if (inner)
            inner->Toggle();
}

void FieldTimerArea::OnTimerExpired() {
    ToggleInnerAreas();
}

}  // namespace game

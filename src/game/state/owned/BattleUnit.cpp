/*
 * Forwards motion requests from battle code to the unit's motion controller and keeps the unit's
 * small lists and its busy counter. Each forward passes through one guard, so a controller has to
 * be set with SetMotionControl before any of them is called. The id lists for pending conditions
 * and traits grow without duplicates. The unit owns its controllers, and the order in which they
 * are destroyed matters.
 */
#include "game/state/owned/BattleUnit.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

BattleUnit::~BattleUnit() {
    // The controller's behaviours name this unit; they go first, while it is whole.
    controller_.reset();
    // Declared after controller_, motion_ would go first in the implicit member teardown;
    // resetting both here makes the controller go before the motion.
    motion_.reset();
}

namespace {

// Turns a missing controller into an exception that names the calling method, instead of a null
// dereference.
BattleUnit::MotionControl& RequireMotion(BattleUnit::MotionControl* motion, const char* caller) {
    if (motion == nullptr)
        throw eng::NullReferenceException(std::string(caller) + ": the unit has no motion controller");
    return *motion;
}

}  // namespace

bool BattleUnit::SetMotion(std::int32_t motionId) {
    return RequireMotion(motion_.get(), "BattleUnit::SetMotion").SetMotion(motionId);
}

void BattleUnit::PlayMotionDirect(std::int32_t phase) {
    RequireMotion(motion_.get(), "BattleUnit::PlayMotionDirect").PlayActionMotion(phase);
}

void BattleUnit::SetMotionMode(std::int32_t mode) {
    RequireMotion(motion_.get(), "BattleUnit::SetMotionMode").SetMode(mode);
}

void BattleUnit::TrySetMotionValue(std::int32_t value) {
    RequireMotion(motion_.get(), "BattleUnit::TrySetMotionValue").TrySetMotionValue(value, false);
}

void BattleUnit::SetMotionKind(std::int32_t commandId) {
    RequireMotion(motion_.get(), "BattleUnit::SetMotionKind").SetKindForCommand(commandId, nullptr);
}

void BattleUnit::SetMotionType(std::int32_t type) {
    RequireMotion(motion_.get(), "BattleUnit::SetMotionType").SetUnitType(type);
}

void BattleUnit::ClearSideFlag() {
    RequireMotion(motion_.get(), "BattleUnit::ClearSideFlag").ClearSideFlag();
}

void BattleUnit::RefreshSideFlag() {
    RequireMotion(motion_.get(), "BattleUnit::RefreshSideFlag").RefreshSideFlag(*this);
}

void BattleUnit::SetStateTarget(std::shared_ptr<void> target) {
    RequireMotion(motion_.get(), "BattleUnit::SetStateTarget").SetStateTarget(std::move(target));
}

void BattleUnit::SetStateData(std::shared_ptr<void> data) {
    RequireMotion(motion_.get(), "BattleUnit::SetStateData").SetStateData(std::move(data));
}

void BattleUnit::SetMotionKindForAction(const BattleAction& action) {
    constexpr int kKindColumn = 4;
    constexpr std::int32_t kNoCommandKind = 11;
    constexpr std::int32_t kItemKind = 623;
    const MasterRecord* command = action.GetFirstCommand();
    std::int32_t kind = command == nullptr ? kNoCommandKind : command->GetInt(kKindColumn);
    // A command whose own kind is 11 is treated like no command, so the item still decides: kind
    // 11 with an item of kind 1 gives 623, while kind 5 stays 5 whatever the item.
    if (kind == kNoCommandKind) {
        const OwnedItem* item = action.GetFirstItem();
        kind = item != nullptr && item->GetKind() == 1 ? kItemKind : kNoCommandKind;
    }
    RequireMotion(motion_.get(), "BattleUnit::SetMotionKindForAction").SetKindForCommand(kind, &action);
}

void BattleUnit::DestroyView() {
    // view_ itself is not cleared, since HasLostView needs to know that a view was once assigned.
    if (view_)
        eng::Object::Destroy(view_.get());
}

void BattleUnit::ChangeBusyCount(bool increment) {
    if (!increment) {
        // A surplus decrement at 0 is dropped, so it cannot cancel a later increment.
        busyCount_ = std::max(0, busyCount_ - 1);
        return;
    }
    // Raised before the hook runs, so OnBusyRaised sees the new count.
    ++busyCount_;
    OnBusyRaised();
}

void BattleUnit::AddPendingConditionIds(const std::vector<std::int32_t>& ids) {
    // The search covers ids added earlier in this same loop, so {7, 7} queues 7 once.
    for (std::int32_t id : ids)
        if (std::find(pendingConditionIds_.begin(), pendingConditionIds_.end(), id) ==
            pendingConditionIds_.end())
            pendingConditionIds_.push_back(id);
}

void BattleUnit::AddTraits(const std::vector<std::int32_t>& ids) {
    for (std::int32_t id : ids)
        if (!HasTrait(id))
            traits_.push_back(id);
}

bool BattleUnit::HasTrait(std::int32_t id) const {
    return std::find(traits_.begin(), traits_.end(), id) != traits_.end();
}

bool BattleUnit::HasCondition630() const {
    return BattleUtility::UnitHasConditionMatching(this, BattleUtility::kSideSwapConditionB);
}

void BattleUnit::SetController(std::unique_ptr<Controller> controller) {
    // The previous controller is destroyed here, so code running inside it must not touch its own
    // members after this call.
    controller_ = std::move(controller);
}

}  // namespace game

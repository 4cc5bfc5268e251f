/*
 * Keeps one current behaviour for a battle unit and hands over to a successor in a fixed order:
 * the old one is stopped unless the caller keeps it, the new one is bound, and only then do the
 * pointers move. While the new behaviour's Init runs, GetBehaviour and Notify therefore still
 * reach the old one. The controller's own Init must come first, because both swaps pass on the
 * owner and roster it stores.
 */
#include "game/battle/ai/AiController.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/battle/ai/AiBehaviourBase.h"
#include "game/battle/ai/CommandInputBehaviour.h"
#include "game/battle/ai/IdleBehaviour.h"
#include "game/battle/ai/PartyInputBehaviour.h"
#include "game/battle/ai/QueuedInputBehaviour.h"
#include "game/battle/core/BattleManager.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

AiController::~AiController() = default;

void AiController::Init(BattleUnit* unit, BattleUnitRoster* roster) {
    owner_ = unit;
    roster_ = roster;
    // RebuildBehaviour calls CreateBehaviour directly and does not pass through this test.
    if (BattleManager::Instance().HasBattleFlag(kPartyHeldFlag) && !BattleUtility::IsNotPartyUnit(unit)) {
        behaviour_ = std::make_shared<IdleBehaviour>();
        return;
    }
    CreateBehaviour();
}

void AiController::SetBehaviour(BehaviourPtr behaviour, bool keepOld, std::int32_t /*extraValue*/) {
    if (!keepOld && behaviour_ != nullptr)
        behaviour_->Stop();
    // A null successor is accepted: the unit is then left without a behaviour, and Notify throws
    // until another is set.
    if (behaviour != nullptr)
        behaviour->Init(owner_, roster_);
    retired_ = std::move(behaviour_);
    behaviour_ = std::move(behaviour);
}

std::type_index AiController::GetBehaviourType() const {
    if (behaviour_ == nullptr)
        return std::type_index(typeid(void));
    // typeid gives the run-time type only through a reference to the object; applied to the
    // pointer it would give the pointer's static type.
    const AiBehaviourBase& current = *behaviour_;
    return std::type_index(typeid(current));
}

void AiController::Notify(ActionPtr action) {
    RequireBehaviour("AiController::Notify").SubmitAction(std::move(action));
}

// Exact types are compared, so a class derived from one of these three does not count unless it is
// listed too.
bool AiController::IsPlayerInputBehaviour() const {
    const std::type_index type = GetBehaviourType();
    return type == std::type_index(typeid(CommandInputBehaviour)) ||
           type == std::type_index(typeid(QueuedInputBehaviour)) ||
           type == std::type_index(typeid(PartyInputBehaviour));
}

bool AiController::HoldsPartyInputBehaviour() const {
    return GetBehaviourType() == std::type_index(typeid(PartyInputBehaviour));
}

void AiController::Replace(BehaviourPtr next) {
    if (behaviour_ != nullptr)
        behaviour_->Stop();
    if (next != nullptr)
        next->Init(owner_, roster_);
    retired_ = std::move(behaviour_);
    behaviour_ = std::move(next);
}

AiBehaviourBase& AiController::RequireBehaviour(const char* operation) const {
    if (behaviour_ == nullptr)
        throw eng::NullReferenceException(fmt::format("{}: the unit in slot {} has no behaviour", operation,
                                                      owner_ == nullptr ? -1 : owner_->GetSlotIndex()));
    return *behaviour_;
}

BattleUnit& AiController::RequireOwner(const char* operation) const {
    if (owner_ == nullptr)
        throw eng::NullReferenceException(fmt::format("{}: the controller has no unit", operation));
    return *owner_;
}

}  // namespace game

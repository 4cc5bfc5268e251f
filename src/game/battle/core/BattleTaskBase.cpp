/*
 * Keeps what battle tasks share: a borrowed action and the effect players that work on it.
 * AssignAction stores the action and builds the main player on it; FinishEffects later hands that
 * player's results over and resets the targets' motion flag. SetAction by itself builds no player,
 * so CreateEffectPlayer has to run before FinishEffects, which throws without one.
 */
#include "game/battle/core/BattleTaskBase.h"

#include <string>

#include "engine/core/Errors.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

BattleTaskBase::BattleTaskBase() = default;
BattleTaskBase::~BattleTaskBase() = default;

BattleAction& BattleTaskBase::RequireAction(const char* caller) const {
    if (action_ == nullptr)
        throw eng::NullReferenceException(std::string(caller) + ": the task has no action");
    return *action_;
}

void BattleTaskBase::AssignAction(BattleAction* action) {
    // The action must be stored first: the player is built on the stored action, so the other
    // order would throw or bind the player to the previous action.
    SetAction(action);
    CreateEffectPlayer();
}

void BattleTaskBase::CreateEffectPlayer() {
    effectPlayer = std::make_shared<ActionEffectPlayer>(RequireAction("BattleTaskBase::CreateEffectPlayer"));
}

void BattleTaskBase::FinishEffects() {
    if (effectPlayer == nullptr)
        throw eng::NullReferenceException("BattleTaskBase::FinishEffects: the task has no effect player");
    // Only the main player hands over here; the players in extraEffects are not touched.
    effectPlayer->HandOver();
    for (BattleUnit* target : RequireAction("BattleTaskBase::FinishEffects").targets)
        if (target != nullptr && target->GetMotionControl() != nullptr)
            target->GetMotionControl()->SetTypeMotion(false);
}

BattleTaskBase::ResultMap* BattleTaskBase::GetEffectResults() const {
    return effectPlayer == nullptr ? nullptr : effectPlayer->Results().get();
}

bool BattleTaskBase::IsActorParty() const {
    return action_ != nullptr && action_->actor != nullptr && action_->actor->IsPartyUnit();
}

std::vector<std::shared_ptr<ActionEffectPlayer>> BattleTaskBase::GetAllEffectPlayers() const {
    // The main player takes the first place even when it is null, so the result is never empty and
    // its first entry needs a test. With no main player and two further ones, the caller gets
    // three entries, the first of them null.
    std::vector<std::shared_ptr<ActionEffectPlayer>> players{effectPlayer};
    players.insert(players.end(), extraEffects.begin(), extraEffects.end());
    return players;
}

void BattleTaskBase::SetActorMotionKind(const BattleAction& action) {
    constexpr int kBattleTaskBaseKindColumn = 4;
    constexpr std::int32_t kNoCommandKind = 11;
    if (action.actor == nullptr)
        return;
    const MasterRecord* command = action.GetFirstCommand();
    action.actor->SetMotionKind(command == nullptr ? kNoCommandKind
                                                   : command->GetInt(kBattleTaskBaseKindColumn));
}

}  // namespace game

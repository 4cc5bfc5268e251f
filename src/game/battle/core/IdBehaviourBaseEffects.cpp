/*
 * Starts the scene effect kSceneEffectId on the party unit that carries this behaviour, provided
 * its actor is away from the position of its body, and returns true only when this call started
 * it.
 */
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

bool IdBehaviourBase::PlayPartyCharacterEffect() {
    if (unit_ == nullptr || BattleUtility::IsNotPartyUnit(unit_) || unit_->GetCharacter() == nullptr)
        return false;
    const ActorView* view = FindActorView(unit_->GetView().get());
    ActorStateMachineBase* actor = view != nullptr ? view->GetActorMachine() : nullptr;
    const eng::Renderer* body = view != nullptr ? view->GetBodyRenderer() : nullptr;
    // A missing view leaves both pointers null, so this one test covers a missing view, actor or
    // body before the position is read.
    if (actor == nullptr || body == nullptr || !actor->IsAwayFrom(body->transform()->position()))
        return false;
    BattleScriptBridge& bridge = BattleManager::Instance().GetScriptBridge();
    // While a task of this effect can be found, nothing is started and the actor's flag stays as
    // it was.
    if (bridge.FindEffectTask(kSceneEffectId) != nullptr)
        return false;
    bridge.PlayEffectOnParty({unit_->GetCharacter()->GetCharacterId()}, kSceneEffectId);
    actor->characterEffectPlayed = true;
    return true;
}

}  // namespace game

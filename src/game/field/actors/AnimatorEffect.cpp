/*
 * Plays an animator without a sprite; setup bypasses SpriteEffect's own and hashes the state name
 * itself.
 */
#include "game/field/actors/AnimatorEffect.h"

namespace game {

void AnimatorEffect::BuildPrefab(eng::GameObject* root) {
    AddPrefabParts<AnimatorEffect>(root, false);
}

void AnimatorEffect::Setup(eng::GameObject* owner) {
    FieldEffect::Setup(owner);
    stateHash_ = eng::Animator::StringToHash(stateName);
}

}  // namespace game

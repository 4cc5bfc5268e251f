#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class BattleSpriteRenderer;

// What an effect's players may ask of whoever plays the effect (the battle's BattleEffectEventTarget);
// every operation does nothing (or answers nothing) here.
class EffectActionContext {
public:
    virtual ~EffectActionContext() = default;
    virtual void CheckUnit(BattleSpriteRenderer* /*sprite*/) {}
    virtual void SetBehaviourValue(BattleSpriteRenderer* /*sprite*/, bool /*flag*/, std::int32_t /*value*/) {}
    virtual void ReactToHit(const std::string& /*motion*/, bool /*flag*/,
                            const std::vector<BattleSpriteRenderer*>& /*sprites*/) {}
    virtual void SetSourceAnimState(bool /*state*/) {}
    virtual void SendActorValuePair(BattleSpriteRenderer* /*actor*/, std::int32_t /*a*/, std::int32_t /*b*/) {
    }
    virtual void RetargetToFallenEnemy() {}
    virtual void LockPartyMotions(bool /*lock*/) {}
    virtual void ApplyCurrentAction() {}
    virtual void SetVariationList(const std::vector<std::int32_t>& /*list*/) {}
    virtual std::vector<std::int32_t> GetVariationList() { return {}; }
    // The answers of the variant's two effect command rules for the current action.
    virtual bool VariantCommandHookA() { return false; }
    virtual bool VariantCommandHookB() { return false; }
    virtual void ShowSpriteIndex(BattleSpriteRenderer* /*actor*/, std::int32_t /*index*/) {}
    virtual std::int32_t GetActorSaveValue() { return 0; }
    virtual bool IsActorSideSwapped() { return false; }
};

}  // namespace game

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/effects/AttachedEffectGroup.h"
#include "game/battle/effects/EffectTrack.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/core/MirrorGroup.h"

namespace game {

class ConditionRecord;
class EffectActionContext;

// The effects that stay on one owner sprite until they are removed: each an instance of an effect prefab
// under the set, kept by a key unique within the set (and, for a condition's effect, by the condition),
// placed on the owner's anchor in its children's layers, mirrored with the owner's facing. A group being
// removed still counts until the engine destroys it.
class AttachedEffectSet : public eng::MonoBehaviour {
public:
    void SetOwner(EffectActionContext* newContext, MirrorGroup* newFacingSource);
    // Whom the set's effect tracks ask while they play (null: nobody).
    EffectActionContext* GetContext() const { return context_; }
    // Copies the prefab under the set as the key's group and starts its tracks on the owner. A key already
    // held is refused with a warning and changes nothing.
    void Attach(const eng::GameObject& prefab, std::int32_t newKind, std::int32_t key,
                std::optional<std::int32_t> conditionId = std::nullopt);
    AttachedEffectGroup* AddGroup(eng::GameObject& instance, std::int32_t newKind, std::int32_t key);
    // Stops the key's tracks and destroys its group; nothing for an unknown key.
    void Remove(std::int32_t key);
    // Removes every group attached for the condition.
    void RemoveByCondition(std::int32_t conditionId);
    // The groups attached for the condition, in attach order.
    std::vector<AttachedEffectGroup*> GroupsOfCondition(std::int32_t conditionId) const;
    // The order value becomes the condition id while the unit's conditions hold it; otherwise it stays.
    void UpdateOrder(const std::vector<const ConditionRecord*>& conditions, std::int32_t conditionId);
    // Starts every group's tracks and pieces again and places the groups on the owner as it faces now.
    // NullReferenceException without a facing source.
    void Refresh();
    AttachedEffectGroup* FindGroup(std::int32_t key) const;
    // The source's groups attached again on this set from the prefabs they came from (a group made
    // otherwise has none and is left out), with their kinds, keys and conditions; then the effects of the
    // conditions that show on no duplicate (ShowsOnDuplicate false) go, except condition 404's.
    void DuplicateFrom(const AttachedEffectSet& source);
    // The source's placement taken: kind, order, flags, offset, saved position and position key.
    void CopyStateFrom(const AttachedEffectSet& source);
    // The groups attached from a prefab whose condition's record shows its effect on a duplicate.
    std::int32_t CountDuplicatedGroups() const;
    // Column 24 of the condition's records: 1 shows its effect on a duplicate of the owner; a condition
    // without a record, or a set without a condition table, shows none.
    static bool ShowsOnDuplicate(std::int32_t conditionId);
    static constexpr std::int32_t kDuplicateColumn = 24;
    static constexpr std::int32_t kKeptOnDuplicateCondition = 404;
    std::int32_t GroupCount() const { return static_cast<std::int32_t>(groups_.size()); }
    // True for an unknown key, a group without tracks, or one whose tracks are all done.
    bool IsFinished(std::int32_t key) const;
    // Whether every effect track of the condition's first group has started (false without a group).
    bool IsConditionEffectPlaying(std::int32_t conditionId) const;
    void SetFlipAll(bool toggle);
    // With the fixed-position flag: back to the saved world place, at a world scale of 1.
    void KeepWorldScale();
    // With the fixed-position flag: the x offset against the set's scale.
    void ApplyOffsetX();
    void SetOffsetX(float value) { offsetX = value; }
    void SetLayerFlag(bool value) { layerFlag = value; }
    // The condition manager's effect records by condition, for the unit the set shows.
    void BindConditionEffects(const ConditionEffectSeams::EffectTable& table) { conditionEffects_ = table; }
    const ConditionEffectSeams::EffectTable& GetConditionEffects() const { return conditionEffects_; }
    virtual eng::Vector2 GetOffset() const { return {0.0f, 0.0f}; }
    virtual void OnGroupRefreshed(std::int32_t /*groupKind*/, const std::string& /*textureName*/) {}
    static eng::GameObject* InstantiateUnder(const eng::Component& parent, const eng::GameObject& prefab);

    std::int32_t kind = 0;
    eng::Ref<BattleSpriteRenderer> ownerSprite;
    bool fixedPosition = false;
    eng::Vector3 savedPosition{0.0f, 0.0f, 0.0f};
    float offsetX = 0.0f;
    bool layerFlag = false;
    // Where the set's effects stand among the unit's effects (a condition may raise it while it holds).
    std::int32_t order = 0;
    // The position key of the owner's place, given at the set-up (a sprite unit's asset path record's key;
    // 0 for a foe).
    std::int32_t positionKey = 0;

    std::string TypeName() const override { return "AttachedEffectSet"; }

private:
    // The effect kind whose tracks take the layer flag on a refresh.
    static constexpr std::int32_t kLayerFlagTrackKind = 13;

    void Forget(const AttachedEffectGroup* group);

    std::vector<eng::Ref<AttachedEffectGroup>> groups_;
    std::map<const AttachedEffectGroup*, std::vector<eng::Ref<EffectTrack>>> partsByGroup_;
    std::map<const AttachedEffectGroup*, std::int32_t> conditionByGroup_;
    std::map<const AttachedEffectGroup*, eng::Ref<const eng::GameObject>> prefabByGroup_;
    EffectActionContext* context_ = nullptr;
    eng::Ref<MirrorGroup> facingSource_;
    ConditionEffectSeams::EffectTable conditionEffects_;
};

}  // namespace game

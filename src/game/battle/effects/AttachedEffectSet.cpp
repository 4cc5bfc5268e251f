/*
 * Manages the effects attached to one battle sprite, from instantiating a prefab to dropping its
 * records. A list holds the groups in attach order, and three maps keyed by group pointer add
 * tracks, condition and prefab; Attach fills them and Forget empties them together. The owner
 * sprite, context and facing source must be set before use, as Attach passes the first two to the
 * tracks and Refresh throws without a sprite or facing source. Refresh is the regular step that
 * advances the tracks and places the groups.
 */
#include "game/battle/effects/AttachedEffectSet.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Material.h"
#include "game/battle/effects/AttachEntryLookup.h"
#include "game/battle/effects/EffectActionContext.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/RecordLookup.h"
#include "game/field/render/RenderTextureHelper.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/EffectObjectInfo.h"

namespace game {

// Tracks receive the context in Attach, so a context set here reaches only effects attached
// afterwards.
void AttachedEffectSet::SetOwner(EffectActionContext* newContext, MirrorGroup* newFacingSource) {
    context_ = newContext;
    facingSource_ = newFacingSource;
}

eng::GameObject* AttachedEffectSet::InstantiateUnder(const eng::Component& parent,
                                                     const eng::GameObject& prefab) {
    return eng::Instantiate(&prefab, parent.transform());
}

void AttachedEffectSet::Attach(const eng::GameObject& prefab, std::int32_t newKind, std::int32_t key,
                               std::optional<std::int32_t> conditionId) {
    // A key names one live group. The test comes before any write, so a rejected attach leaves the
    // set's kind and fixed position as they were.
    if (FindGroup(key) != nullptr) {
        eng::Debug::LogWarningFormat(
            "AttachedEffectSet '{}': an effect with key {} is attached already; kind {} "
            "is not attached",
            gameObject()->name(), key, newKind);
        return;
    }
    // Both values belong to the whole set, so the latest attached effect decides them; without an
    // entry the fixed position keeps its last value.
    kind = newKind;
    if (const BattleContextData::AttachEntry* entry = AttachEntryLookup::Find(newKind))
        fixedPosition = entry->fixedPosition;
    eng::GameObject* instance = InstantiateUnder(*this, prefab);
    AttachedEffectGroup* group = AddGroup(*instance, newKind, key);
    // A group without a condition gets no entry, which is how the condition lookups pass over it.
    if (conditionId)
        conditionByGroup_[group] = *conditionId;
    // Remembered so that DuplicateFrom can instantiate the same effect for another set.
    prefabByGroup_[group] = &prefab;
    BattleSpriteRenderer* owner = ownerSprite.get();
    for (EffectTrack* track : instance->GetComponentsInChildren<EffectTrack>(true)) {
        // An attached effect plays in full on its owner alone, unmirrored.
        track->Setup(owner, {owner}, {}, owner, true, false, false, false, 0);
        // Given before the first tick, so the track has its context from its first step.
        track->SetContext(context_);
        track->Tick(0.0f);
    }
    // The place KeepWorldScale holds the set at while its position is fixed.
    savedPosition = transform()->position();
}

AttachedEffectGroup* AttachedEffectSet::AddGroup(eng::GameObject& instance, std::int32_t newKind,
                                                 std::int32_t key) {
    auto* group = instance.AddComponent<AttachedEffectGroup>();
    group->Init(newKind, key);
    groups_.emplace_back(group);
    const std::vector<EffectTrack*> tracks = instance.GetComponentsInChildren<EffectTrack>(true);
    // A group without tracks gets no entry, and IsFinished and IsConditionEffectPlaying both
    // answer true for that case.
    if (!tracks.empty())
        partsByGroup_[group] = std::vector<eng::Ref<EffectTrack>>(tracks.begin(), tracks.end());
    return group;
}

void AttachedEffectSet::Remove(std::int32_t key) {
    AttachedEffectGroup* group = FindGroup(key);
    if (group == nullptr)
        return;
    for (EffectTrack* track : group->gameObject()->GetComponentsInChildren<EffectTrack>(true))
        track->StopIfRunning();
    group->gameObject()->SetActive(true);
    // The records are not dropped here but when the group reports its destruction, so the callback
    // has to be in place before Destroy is called.
    group->onDestroyed = [this, group] { Forget(group); };
    eng::Object::Destroy(group->gameObject());
}

void AttachedEffectSet::RemoveByCondition(std::int32_t conditionId) {
    // Keys are gathered first, because a removal can end in Forget, which erases from the list
    // this loop walks.
    std::vector<std::int32_t> keys;
    for (const eng::Ref<AttachedEffectGroup>& group : groups_) {
        const auto found = conditionByGroup_.find(group.get());
        if (group && found != conditionByGroup_.end() && found->second == conditionId)
            keys.push_back(group->key);
    }
    for (std::int32_t key : keys)
        Remove(key);
}

std::vector<AttachedEffectGroup*> AttachedEffectSet::GroupsOfCondition(std::int32_t conditionId) const {
    std::vector<AttachedEffectGroup*> found;
    for (const eng::Ref<AttachedEffectGroup>& group : groups_) {
        const auto entry = conditionByGroup_.find(group.get());
        if (group && entry != conditionByGroup_.end() && entry->second == conditionId)
            found.push_back(group.get());
    }
    return found;
}

// Leaves the order as it was when the condition is not among those given.
void AttachedEffectSet::UpdateOrder(const std::vector<const ConditionRecord*>& conditions,
                                    std::int32_t conditionId) {
    if (BattleUtility::HasCondition(conditions, conditionId))
        order = conditionId;
}

// The pointer serves only as a key and is never dereferenced, so this can run while the group is
// being destroyed.
void AttachedEffectSet::Forget(const AttachedEffectGroup* group) {
    std::erase_if(groups_,
                  [group](const eng::Ref<AttachedEffectGroup>& held) { return held.get() == group; });
    partsByGroup_.erase(group);
    conditionByGroup_.erase(group);
    prefabByGroup_.erase(group);
}

// Both requirements are tested before the loop, so a failure leaves no group half refreshed.
void AttachedEffectSet::Refresh() {
    if (!facingSource_)
        throw eng::NullReferenceException("AttachedEffectSet '" + gameObject()->name() +
                                          "' has no facing source");
    if (!ownerSprite)
        throw eng::NullReferenceException("AttachedEffectSet '" + gameObject()->name() +
                                          "' has no owner sprite");
    const bool flipped = facingSource_->mirrored;
    // Works on a copy, so a change to the list during the hooks and ticks cannot upset the loop;
    // the null test skips groups destroyed meanwhile.
    const std::vector<eng::Ref<AttachedEffectGroup>> groups = groups_;
    for (const eng::Ref<AttachedEffectGroup>& group : groups) {
        if (!group)
            continue;
        const eng::Material* material = ownerSprite->sharedMaterial();
        const eng::Texture* texture =
            material != nullptr ? material->GetTexture(RenderTextureHelper::kMainTexture) : nullptr;
        // Without a material or main texture the hook gets an empty name and is still called.
        OnGroupRefreshed(group->kind, texture != nullptr ? texture->name() : std::string());
        for (EffectTrack* track : group->gameObject()->GetComponentsInChildren<EffectTrack>(true)) {
            // Notified before the tick, so the flag already counts in this step.
            if (track->kind == kLayerFlagTrackKind)
                track->Notify(layerFlag);
            track->Tick(0.0f);
        }
        for (EffectObjectInfo* part : group->gameObject()->GetComponentsInChildren<EffectObjectInfo>(true))
            part->AdvanceTo(0.0f);
        // Comes last, so the group's placement stands over child positions written by the tracks
        // and parts.
        group->Apply(*ownerSprite, GetOffset(), flipped);
    }
}

bool AttachedEffectSet::ShowsOnDuplicate(std::int32_t conditionId) {
    const RecordDictionary<ConditionRecord>* conditions = RecordLookup::All<ConditionRecord>();
    if (conditions == nullptr)
        return false;
    // Records can share a condition id, so the search goes on past a match whose column is not 1;
    // one flagged record is enough.
    for (const ConditionRecord& record : *conditions)
        if (record.GetConditionId() == conditionId && record.GetInt(kDuplicateColumn) == 1)
            return true;
    return false;
}

// Attaches everything first and strips afterwards. Source groups that are destroyed or have no
// prefab are skipped, and a key already used in this set is refused by Attach with its warning.
// Groups without a condition are kept.
void AttachedEffectSet::DuplicateFrom(const AttachedEffectSet& source) {
    for (const eng::Ref<AttachedEffectGroup>& group : source.groups_) {
        const auto prefab = source.prefabByGroup_.find(group.get());
        if (!group || prefab == source.prefabByGroup_.end() || !prefab->second)
            continue;
        const auto condition = source.conditionByGroup_.find(group.get());
        std::optional<std::int32_t> conditionId;
        if (condition != source.conditionByGroup_.end())
            conditionId = condition->second;
        Attach(*prefab->second, group->kind, group->key, conditionId);
    }
    // The conditions to strip in the order their groups were attached.
    std::vector<std::int32_t> stripped;
    // Walks this set's own groups, so effects it held before the copy are stripped by the same
    // rule.
    for (const eng::Ref<AttachedEffectGroup>& group : groups_) {
        const auto condition = conditionByGroup_.find(group.get());
        if (group && condition != conditionByGroup_.end() && condition->second != kKeptOnDuplicateCondition &&
            !ShowsOnDuplicate(condition->second))
            stripped.push_back(condition->second);
    }
    for (const std::int32_t conditionId : stripped)
        RemoveByCondition(conditionId);
}

// Copies plain values only; groups, owner, context and facing source stay as they are. Attach
// overwrites kind, fixed position and saved position, so to keep the source's values this has to
// follow DuplicateFrom.
void AttachedEffectSet::CopyStateFrom(const AttachedEffectSet& source) {
    kind = source.kind;
    order = source.order;
    fixedPosition = source.fixedPosition;
    savedPosition = source.savedPosition;
    offsetX = source.offsetX;
    layerFlag = source.layerFlag;
    positionKey = source.positionKey;
}

// Counts less than DuplicateFrom keeps: groups without a condition are left out, and the condition
// that is kept there without a test needs its flag here.
std::int32_t AttachedEffectSet::CountDuplicatedGroups() const {
    std::int32_t count = 0;
    for (const eng::Ref<AttachedEffectGroup>& group : groups_) {
        const auto condition = conditionByGroup_.find(group.get());
        if (group && prefabByGroup_.contains(group.get()) && condition != conditionByGroup_.end() &&
            ShowsOnDuplicate(condition->second))
            ++count;
    }
    return count;
}

AttachedEffectGroup* AttachedEffectSet::FindGroup(std::int32_t key) const {
    for (const eng::Ref<AttachedEffectGroup>& group : groups_)
        if (group && group->key == key)
            return group.get();
    return nullptr;
}

// An unknown key counts as finished, so waiting on a removed effect ends. Destroyed tracks do not
// hold it up either.
bool AttachedEffectSet::IsFinished(std::int32_t key) const {
    const AttachedEffectGroup* group = FindGroup(key);
    if (group == nullptr)
        return true;
    const auto parts = partsByGroup_.find(group);
    if (parts == partsByGroup_.end())
        return true;
    return std::none_of(parts->second.begin(), parts->second.end(),
                        [](const eng::Ref<EffectTrack>& track) { return track && track->IsPending(); });
}

bool AttachedEffectSet::IsConditionEffectPlaying(std::int32_t conditionId) const {
    const std::vector<AttachedEffectGroup*> groups = GroupsOfCondition(conditionId);
    if (groups.empty())
        return false;
    // Only the earliest attached group of the condition is judged. Here a destroyed track makes
    // the answer false, unlike in IsFinished.
    const auto parts = partsByGroup_.find(groups.front());
    if (parts == partsByGroup_.end())
        return true;
    return std::all_of(parts->second.begin(), parts->second.end(),
                       [](const eng::Ref<EffectTrack>& track) { return track && track->started; });
}

void AttachedEffectSet::SetFlipAll(bool toggle) {
    for (const eng::Ref<AttachedEffectGroup>& group : groups_)
        if (group)
            group->SetFlip(toggle);
}

void AttachedEffectSet::KeepWorldScale() {
    if (!fixedPosition)
        return;
    transform()->set_position(savedPosition);
    const eng::Vector3 world = transform()->lossyScale();
    eng::Vector3 local = transform()->localScale();
    // Local over world scale cancels the parents: under a parent scaled 2, a local 1 has world 2
    // and becomes 0.5, which shows at world 1. A repeat gives 0.5 / 1, so the result is stable. An
    // axis with world scale 0 is left alone to avoid the division.
    local.x = world.x != 0.0f ? local.x / world.x : local.x;
    local.y = world.y != 0.0f ? local.y / world.y : local.y;
    local.z = world.z != 0.0f ? local.z / world.z : local.z;
    transform()->set_localScale(local);
}

// Sets the local x outright, replacing the one that follows from KeepWorldScale's position, so the
// offset shows only if this runs after it.
void AttachedEffectSet::ApplyOffsetX() {
    if (!fixedPosition)
        return;
    const float world = transform()->lossyScale().x;
    // Turns a world distance into a local one: under a parent scaled 2 the factor is 0.5, so an
    // offsetX of 3 gives a local x of -1.5. A world scale of 0 uses the offset unscaled.
    const float factor = world != 0.0f ? transform()->localScale().x / world : 1.0f;
    eng::Vector3 local = transform()->localPosition();
    local.x = -(offsetX * factor);
    transform()->set_localPosition(local);
}

}  // namespace game

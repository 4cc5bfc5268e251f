/*
 * Places and mirrors the children of one attached effect on its owner. Init must run first, since
 * it picks the anchor and records one camera origin per child, matched later by child index. Apply
 * then does the full placement, while SetFlip only redoes the facing.
 */
#include "game/battle/effects/AttachedEffectGroup.h"

#include <cmath>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "game/battle/effects/AttachEntryLookup.h"
#include "game/battle/effects/BattleEffectLookup.h"
#include "game/state/owned/EffectObjectInfo.h"

namespace game {

void AttachedEffectGroup::Init(std::int32_t newKind, std::int32_t newKey) {
    kind = newKind;
    key = newKey;
    // Without an entry the anchor already held stays in force.
    if (const BattleContextData::AttachEntry* entry = AttachEntryLookup::Find(newKind))
        anchorKind = entry->anchorKind;
    // A second Init would otherwise append, and the indices would no longer match the children.
    layerOrigins.clear();
    for (int i = 0; i < transform()->childCount(); ++i) {
        const eng::GameObject& child = *transform()->GetChild(i)->gameObject();
        const eng::Vector3 camera =
            BattleEffectLookup::GetCameraAnchor(BattleEffectLookup::GetLayoutCode(child));
        layerOrigins.push_back({camera.x, camera.y, 0.0f});
    }
}

void AttachedEffectGroup::Apply(const BattleSpriteRenderer& owner, const eng::Vector2& offset,
                                bool newFlipped) {
    flipped = newFlipped;
    for (int i = 0; i < transform()->childCount(); ++i) {
        eng::Transform& child = *transform()->GetChild(i);
        // The anchor is asked for unflipped because the next step does the mirroring; flipping
        // here too would undo it. The layer origin is added after that step, so it keeps its sign.
        child.set_localPosition(BattleEffectLookup::GetAnchorOffset(owner, anchorKind, false) +
                                eng::Vector3{offset.x, offset.y, 0.0f});
        MirrorChildPosition(child);
        // A child added since Init has no origin and goes without one.
        if (static_cast<std::size_t>(i) < layerOrigins.size())
            child.set_localPosition(child.localPosition() + layerOrigins[static_cast<std::size_t>(i)]);
        MirrorChildScale(child);
    }
    for (EffectObjectInfo* part : gameObject()->GetComponentsInChildren<EffectObjectInfo>(true))
        part->SetRendererFlip(flipped);
}

// Positions are left alone, so after a toggle they match the new facing only once Apply runs.
void AttachedEffectGroup::SetFlip(bool toggle) {
    if (toggle)
        flipped = !flipped;
    for (int i = 0; i < transform()->childCount(); ++i)
        MirrorChildScale(*transform()->GetChild(i));
}

bool AttachedEffectGroup::IsMirroredChild(const eng::Transform& child) const {
    return flipped && BattleEffectLookup::GetLayoutCode(*child.gameObject()) != kUnmirroredLayer;
}

void AttachedEffectGroup::MirrorChildScale(eng::Transform& child) const {
    eng::Vector3 scale = child.localScale();
    // Built from the absolute value so that repeated calls agree: a flipped 1.5 becomes -1.5 and
    // stays there, where a plain negation would swing back.
    scale.x = IsMirroredChild(child) ? -std::fabs(scale.x) : std::fabs(scale.x);
    child.set_localScale(scale);
}

void AttachedEffectGroup::MirrorChildPosition(eng::Transform& child) const {
    if (!IsMirroredChild(child))
        return;
    const eng::Vector3 world = child.position();
    // Mirrors about world x = 0, not about the owner: 3 becomes -3.
    child.set_position({-world.x, world.y, world.z});
}

}  // namespace game

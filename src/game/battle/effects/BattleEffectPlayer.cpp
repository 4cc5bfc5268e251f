/*
 * Runs one battle effect from its start to its removal. Play gathers tracks, pieces and animators,
 * arranges the hit callback, settles the facing in flipped and the holder, sets up the tracks,
 * then places the children and advances everything to time zero. Update adds the frame time to
 * elapsed, hands that total to AdvanceAll and ends the effect once its tracks, animators and
 * particle systems are done. The flags played_, finished and destroyed_ gate Update, so it does
 * nothing before a successful Play or after the end.
 */
#include "game/battle/effects/BattleEffectPlayer.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/effects/BattleEffectLookup.h"
#include "game/battle/effects/EffectHitSource.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

// The formation kinds whose facing rules a hit source may ask for, and the one that adds the pieces'
// formation offsets.
constexpr std::int32_t kEffectOffsetFormation = 4;
constexpr std::int32_t kEffectFacingFormationB = 5;
constexpr std::int32_t kRemappedAnchor = 6;

std::int32_t EffectFormationKind() {
    return BattleManager::Instance().GetFormationKind();
}

// The first piece on the object or under it, inactive ones included.
EffectObjectInfo* FirstPieceUnder(const eng::GameObject& object) {
    return object.GetComponentInChildren<EffectObjectInfo>(true);
}

}  // namespace

// Tracks come from this object alone, pieces and animators from the whole subtree. Each list is
// cleared first, so a repeated call replaces its contents instead of doubling them.
void BattleEffectPlayer::Collect() {
    components_.clear();
    for (EffectTrack* track : gameObject()->GetComponents<EffectTrack>())
        components_.emplace_back(track);
    parts_.clear();
    for (EffectObjectInfo* part : gameObject()->GetComponentsInChildren<EffectObjectInfo>(true))
        parts_.emplace_back(part);
    animators_.clear();
    for (eng::Animator* animator : gameObject()->GetComponentsInChildren<eng::Animator>(true))
        animators_.emplace_back(animator);
}

// An effect without pieces answers false, where std::all_of alone would answer true for an empty
// list.
bool BattleEffectPlayer::AllPartsOfKind(std::int32_t targetKind) const {
    return !parts_.empty() && std::all_of(parts_.begin(), parts_.end(), [targetKind](const auto& part) {
        return part && part->targetKind == targetKind;
    });
}

bool BattleEffectPlayer::AnyPartInvertsFacing() const {
    return std::any_of(parts_.begin(), parts_.end(),
                       [](const auto& part) { return part && part->invertsFacing; });
}

bool BattleEffectPlayer::RemapsLayers() {
    const RunContext* run = SharedContext::GetCurrent();
    if (run == nullptr || !run->battle.remapsPartyEffectLayers)
        return false;
    const BattleAction* action = BattleManager::Instance().FindCurrentAction();
    return action != nullptr && !action->targets.empty() && action->targets.front() != nullptr &&
           action->targets.front()->IsPartyUnit();
}

// Compares the actor with the first target only; a missing action, actor or target gives the same
// false as opposite sides.
bool BattleEffectPlayer::ActionSidesMatch() {
    const BattleAction* action = BattleManager::Instance().FindCurrentAction();
    if (action == nullptr || action->actor == nullptr || action->targets.empty() ||
        action->targets.front() == nullptr)
        return false;
    return action->actor->IsPartyUnit() == action->targets.front()->IsPartyUnit();
}

void BattleEffectPlayer::PlaySingle(BattleSpriteRenderer* caster, BattleSpriteRenderer* target,
                                    const SpriteList& targetData, EffectActionContext* context,
                                    MirrorGroup* holder, bool fullPlay, std::int32_t layerValue,
                                    bool invertFacing, std::int32_t newPendingSingleTarget,
                                    const EffectHitSource* hitSource, HitCallback onHit) {
    // A null target makes a list with one null entry, not a missing list, so Play removes the
    // effect instead of falling back to the caster.
    const SpriteList targets{target};
    Play(caster, &targets, targetData, context, holder, fullPlay, hitSource, layerValue, invertFacing,
         newPendingSingleTarget, std::move(onHit));
}

void BattleEffectPlayer::Play(BattleSpriteRenderer* caster, const SpriteList* targetList,
                              const SpriteList& targetData, EffectActionContext* context, MirrorGroup* holder,
                              bool fullPlay, const EffectHitSource* hitSource, std::int32_t layerValue,
                              bool invertFacing, std::int32_t newPendingSingleTarget, HitCallback onHit) {
    // Only a null list falls back to the caster; an empty one leaves first null and ends in the
    // removal below.
    SpriteList targets = targetList != nullptr ? *targetList : SpriteList{caster};
    if (caster == nullptr && !targets.empty())
        caster = targets.front();
    BattleSpriteRenderer* first = targets.empty() ? nullptr : targets.front();
    // Past this check both caster and first are set, because a null caster has just taken the
    // front target. The call to DecideFacing relies on that when it dereferences caster.
    if (holder == nullptr || first == nullptr) {
        eng::Debug::LogWarningFormat(
            "BattleEffectPlayer: the effect '{}' is played without {}; it is removed", gameObject()->name(),
            holder == nullptr ? "a facing holder" : "a target");
        destroyed_ = true;
        eng::Object::Destroy(gameObject());
        return;
    }
    played_ = true;
    pendingSingleTarget = newPendingSingleTarget;
    // Must precede SetupHitTiming and DecideFacing, which read parts_, and the search of
    // components_ below.
    Collect();
    SetupHitTiming(caster, first, fullPlay, std::move(onHit));

    // A play that is not full starts from the holder's present mirroring; only a full play works
    // out its own facing.
    flipped = holder->mirrored;
    if (fullPlay) {
        const bool keepsFacing = std::any_of(components_.begin(), components_.end(), [](const auto& track) {
            return track && track->settings.keepsFacing;
        });
        // One track that keeps its facing settles it for the whole effect: DecideFacing is skipped
        // and pendingSingleTarget stays as it is.
        if (keepsFacing) {
            flipped = false;
        } else {
            flipped = DecideFacing(*caster, targets);
            // The inversion is ignored when all pieces are of kind 5; an effect without pieces
            // does not count as such and is inverted.
            if (invertFacing && !AllPartsOfKind(5))
                flipped = !flipped;
        }
        MirrorGroup::SetMirrored(*holder, flipped);
    }
    // A hit source can overrule the facing found above, even in a play that is not full, unless
    // the first target's facingMode is 2.
    if (first->facingMode != 2 && hitSource != nullptr) {
        if (hitSource->UsesFixedFacing()) {
            if (first->facingMode == 0 || first->facingMode == 1)
                flipped = first->facingMode == 1;
        } else if (hitSource->UsesFormationFacing()) {
            const std::int32_t formation = EffectFormationKind();
            // Here both units count. For either target mode, a caster in mode 0 mirrors the effect
            // and one in mode 1 does not. The branches differ for a caster in mode 2: a target in
            // mode 0 gives unmirrored, one in mode 1 mirrored.
            if (formation == kEffectOffsetFormation || formation == kEffectFacingFormationB) {
                if (first->facingMode == 0)
                    flipped = caster != nullptr && caster->facingMode <= 0;
                else if (first->facingMode == 1)
                    flipped = caster == nullptr || caster->facingMode != 1;
            }
        }
        MirrorGroup::SetMirrored(*holder, flipped);
    }

    const bool sameSide = ActionSidesMatch();
    const bool remap = RemapsLayers();
    for (const eng::Ref<EffectTrack>& track : components_) {
        if (!track)
            continue;
        if (remap) {
            // None of the results 5, 8 and 2 is the source of another replacement, so a code moves
            // at most once.
            track->ReplaceAnchor(6, 5);
            track->ReplaceAnchor(9, 8);
            track->ReplaceAnchor(3, 2);
        }
        track->Setup(first, targets, targetData, caster, fullPlay, flipped, true, sameSide, layerValue);
        track->SetContext(context);
        track->SetHitSource(hitSource);
    }

    // The children are listed first, so destroying one in the loop below cannot shift the indexes
    // of those still to visit.
    std::vector<eng::GameObject*> children;
    for (int i = 0; i < transform()->childCount(); ++i)
        children.push_back(transform()->GetChild(i)->gameObject());
    for (eng::GameObject* child : children) {
        if (!fullPlay &&
            (BattleEffectLookup::GetSideCode(*child) == 1 || BattleEffectLookup::IsInfoFlagSet(*child))) {
            eng::Object::Destroy(child);
            continue;
        }
        SetupParticlePart(*child, fullPlay, *first, flipped);
        // The anchor has to change before PlaceOnTarget, which reads anchorKind from this same
        // piece.
        if (EffectObjectInfo* piece = FirstPieceUnder(*child);
            piece != nullptr && piece->anchorKind == kRemappedAnchor && remap)
            piece->anchorKind = kDefaultAnchor;
        PlaceOnTarget(caster != nullptr ? caster->transform() : first->transform(), first->transform(),
                      *child, *holder);
    }
    if (transform()->childCount() == 0)
        MirrorGroup::SetMirrored(*holder, flipped);
    // Brings tracks and pieces to time zero within the play itself. A suppressed track can already
    // end the effect here.
    AdvanceAll(0.0f);
}

// A pending single target is used up by one decision and, like pieces all of kind 2, makes the
// passed sprite's side decide; otherwise the first target does. A sprite on side 1 then gives
// false, which a piece with invertsFacing turns into true.
bool BattleEffectPlayer::DecideFacing(const BattleSpriteRenderer& facingTarget, const SpriteList& targets) {
    const bool casterSide = AllPartsOfKind(2);
    const bool targetMode = AllPartsOfKind(5);
    bool result = false;
    if (pendingSingleTarget != 0 || casterSide) {
        pendingSingleTarget = 0;
        result = facingTarget.side != 1;
    } else {
        const BattleSpriteRenderer* first = targets.empty() ? nullptr : targets.front();
        if (first != nullptr) {
            // For kind 5 the side matters only in facingMode 2: mode 2 on side 1 gives true, mode
            // 0 gives false on either side.
            if (targetMode)
                result = first->facingMode == 2 ? first->side == 1 : first->facingMode == 1;
            else
                result = first->side == 1;
        }
    }
    return AnyPartInvertsFacing() ? !result : result;
}

// Reports the hit at once with the earliest piece's kind, and again later through a hit action
// stored on one chosen piece. Unless forced, a single piece of kind 1 cancels both calls.
void BattleEffectPlayer::SetupHitTiming(BattleSpriteRenderer* caster, BattleSpriteRenderer* target,
                                        bool force, HitCallback onHit) {
    std::vector<EffectObjectInfo*> parts;
    for (const eng::Ref<EffectObjectInfo>& part : parts_)
        if (part)
            parts.push_back(part.get());
    const auto earliest = std::min_element(
        parts.begin(), parts.end(), [](const auto* a, const auto* b) { return a->startTime < b->startTime; });
    const std::int32_t firstKind = earliest != parts.end() ? (*earliest)->targetKind : kNoPartHitKind;
    if (!force &&
        std::any_of(parts.begin(), parts.end(), [](const auto* part) { return part->targetKind == 1; }))
        return;
    if (onHit)
        onHit(caster, target, firstKind, true);

    const auto withoutAction = [](const std::vector<EffectObjectInfo*>& ordered) -> EffectObjectInfo* {
        const auto found = std::find_if(ordered.begin(), ordered.end(),
                                        [](const EffectObjectInfo* part) { return !part->HasHitAction(); });
        return found != ordered.end() ? *found : nullptr;
    };
    std::vector<EffectObjectInfo*> byHit = parts;
    std::stable_sort(byHit.begin(), byHit.end(),
                     [](const auto* a, const auto* b) { return a->hitTime > b->hitTime; });
    // The piece with the latest hit time and no hit action yet is taken. With hit times 0.2, 0.5
    // and 0.4 that is the 0.5 piece, or the 0.4 one if the former already has an action.
    EffectObjectInfo* chosen = withoutAction(byHit);
    // When the hit times give no usable piece, the latest start time decides; if that finds none
    // either, only the immediate call is made.
    if (chosen == nullptr || chosen->hitTime == 0.0f) {
        std::vector<EffectObjectInfo*> byStart = parts;
        std::stable_sort(byStart.begin(), byStart.end(),
                         [](const auto* a, const auto* b) { return a->startTime > b->startTime; });
        chosen = withoutAction(byStart);
    }
    if (chosen == nullptr)
        return;
    const std::int32_t hitKind = chosen->targetKind;
    chosen->SetHitAction([onHit, caster, target, hitKind] {
        if (onHit)
            onHit(caster, target, hitKind, false);
    });
}

// Looks at the object itself, not below it as FirstPieceUnder does, so a piece deeper down is not
// set up here.
void BattleEffectPlayer::SetupParticlePart(eng::GameObject& object, bool keep,
                                           const BattleSpriteRenderer& sprite, bool newFlipped) {
    if (auto* part = object.GetComponent<EffectObjectInfo>())
        part->Setup(sprite.GetSpriteBounds(), newFlipped, keep);
}

void BattleEffectPlayer::PlaceOnTarget(const eng::Transform* caster, const eng::Transform* target,
                                       eng::GameObject& child, const MirrorGroup& holder) const {
    const EffectObjectInfo* piece = FirstPieceUnder(child);
    const std::int32_t anchorKind = piece != nullptr ? piece->anchorKind : kDefaultAnchor;
    eng::Transform* placed = child.transform();
    placed->set_localPosition(BattleEffectLookup::GetWorldAnchor(
        BattleEffectLookup::GetSideCode(child), anchorKind,
        caster != nullptr ? caster->gameObject() : nullptr,
        target != nullptr ? target->gameObject() : nullptr, holder.mirrored));
    // Mirroring comes before the camera position is added, so that position is not negated. With
    // layout code 2, a local x of 3 and a camera x of 10, the mirrored child ends at -3 + 10 = 7.
    BattleEffectLookup::MirrorObject(child, holder.mirrored);
    placed->set_localPosition(placed->localPosition() +
                              BattleEffectLookup::GetCameraAnchor(BattleEffectLookup::GetLayoutCode(child)));
    if (EffectFormationKind() == kEffectOffsetFormation) {
        eng::Vector3 offset = piece != nullptr ? piece->formationOffset : eng::Vector3{0.0f, 0.0f, 0.0f};
        // The sign is read after MirrorObject, which may have just negated the scale: an offset x
        // of 2 on a scale x of -1 is added as -2.
        if (placed->localScale().x < 0.0f)
            offset.x = -offset.x;
        placed->set_localPosition(placed->localPosition() + offset);
    }
}

// The time is the total since the play, not a step. Tracks go first, and a suppressed one ends the
// effect before the pieces are advanced.
void BattleEffectPlayer::AdvanceAll(float time) {
    for (EffectTrack* track : gameObject()->GetComponentsInChildren<EffectTrack>(true)) {
        track->Tick(time);
        if (track->IsSuppressed()) {
            destroyed_ = true;
            eng::Object::Destroy(gameObject());
            return;
        }
    }
    for (const eng::Ref<EffectObjectInfo>& part : parts_)
        if (part)
            part->AdvanceTo(time);
}

void BattleEffectPlayer::Update() {
    // Nothing to play before Play (a prefab copy made this frame is played by its owner later), nor once
    // it is over.
    if (!played_ || finished || destroyed_)
        return;
    // Gathered anew each frame, and before AdvanceAll, which walks parts_.
    parts_.clear();
    for (EffectObjectInfo* part : gameObject()->GetComponentsInChildren<EffectObjectInfo>(true))
        parts_.emplace_back(part);
    particleSystems.clear();
    for (eng::ParticleSystem* particles : gameObject()->GetComponentsInChildren<eng::ParticleSystem>(true))
        particleSystems.emplace_back(particles);
    elapsed += eng::Time::deltaTime();
    // The build variant's battle object sees every frame of a played effect first.
    BattleRules::Current().UpdateEffects();
    AdvanceAll(elapsed);
    if (destroyed_)
        return;
    components_.clear();
    for (EffectTrack* track : gameObject()->GetComponents<EffectTrack>())
        components_.emplace_back(track);
    // Tracks on children are advanced by AdvanceAll but cannot hold back the end; only those on
    // this object are asked.
    if (std::any_of(components_.begin(), components_.end(),
                    [](const auto& track) { return track && track->IsPending(); }))
        return;
    animators_.clear();
    for (eng::Animator* animator : gameObject()->GetComponentsInChildren<eng::Animator>(true))
        animators_.emplace_back(animator);
    for (const eng::Ref<eng::Animator>& animator : animators_) {
        if (!animator)
            continue;
        const eng::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        // A normalizedTime of 1 is one full pass, so 0.9 waits and 1.2 does not. A looping state
        // holds the effect for as long as it is current on layer 0.
        if (state.normalizedTime < 1.0f || state.loop)
            return;
    }
    // A paused system counts as running, so pausing the particles does not end the effect.
    for (const eng::Ref<eng::ParticleSystem>& particles : particleSystems)
        if (particles && (particles->isPaused() || particles->isPlaying()))
            return;
    // Set even when a track holds the object: it then stays in place, and later updates skip it.
    finished = true;
    const bool holds = std::any_of(components_.begin(), components_.end(),
                                   [](const auto& track) { return track && track->settings.holdsObject; });
    if (!holds)
        eng::Object::Destroy(gameObject());
}

}  // namespace game

/*
 * Moves several party units at once, each along its own path entry with its own delay and
 * duration. The begin hook builds one runner per fitting unit with its ends fixed, the apply hook
 * advances the runners by the frame time, and the end hook puts the sprites back and drops the
 * runners. A unit past its duration is carried along with the follow object, if there is one, by
 * that object's movement since the last tick. Runners hold plain sprite pointers, which must stay
 * valid until the end hook.
 */
#include "game/battle/effects/MultiUnitPathPlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/effects/BattleEffectEventTarget.h"
#include "game/battle/effects/BattleEffectLookup.h"
#include "game/battle/effects/PathMoverRules.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {
namespace {

// Replaces a zero or negative entry duration, which the progress is divided by.
constexpr float kShortestRun = 0.1f;
constexpr std::int32_t kFlipsAlways = 2;
constexpr std::int32_t kFlipsOnSide = 4;
constexpr std::int32_t kFlipsByGroup = 5;

// Null for a sprite without a unit and for a unit outside the party, so callers need one test for
// both.
const BattleUnit* PartyUnitOf(const BattleSpriteRenderer* sprite) {
    const BattleUnit* unit = BattleEffectEventTarget::UnitOfSprite(sprite);
    return unit != nullptr && unit->IsPartyUnit() ? unit : nullptr;
}

}  // namespace

std::optional<std::int32_t> MultiUnitPathPlayer::PartySlotOf(const BattleSpriteRenderer* sprite) const {
    if (const BattleUnit* unit = PartyUnitOf(sprite))
        return unit->GetSlotIndex();
    return std::nullopt;
}

// A unit without a status counts as able; a removed one or one at 0 HP does not.
bool MultiUnitPathPlayer::CanAct(const BattleSpriteRenderer* sprite) const {
    const BattleUnit* unit = PartyUnitOf(sprite);
    if (unit == nullptr || unit->IsRemoved())
        return false;
    const BattleUnitStatus* status = unit->GetParameters();
    return status == nullptr || status->GetCurrentHp() > 0;
}

// Counts runners whose unit could act at the begin. One that is still waiting or has passed its
// duration is counted too.
std::size_t MultiUnitPathPlayer::RunningPaths() const {
    return static_cast<std::size_t>(
        std::count_if(runners_.begin(), runners_.end(), [](const Runner& runner) { return runner.able; }));
}

void MultiUnitPathPlayer::OnPrepare() {
    runners_.clear();
    // Stays 0 unless the target sprite is raised and belongs to a party unit. QueryFlip uses this
    // saved group, not the unit's present one.
    savedFormationGroup_ = 0;
    if (targetSprite != nullptr && targetSprite->raised)
        if (const BattleUnit* unit = PartyUnitOf(targetSprite))
            savedFormationGroup_ = unit->GetFormationGroup();
}

// 0 the unit sprite, 1 the handed transform, 2 the fixed point, 3 the unit's parent, 4 the follow object;
// a missing source is the origin.
eng::Vector3 MultiUnitPathPlayer::Source(std::int32_t mode, const BattleSpriteRenderer& sprite,
                                         const eng::Transform* handed, eng::Vector2 fixed) const {
    switch (mode) {
        case 0:
            return sprite.transform()->position();
        case 1:
            return handed != nullptr ? handed->position() : eng::Vector3::zero();
        case 2:
            return {fixed.x, fixed.y, 0.0f};
        case 3:
            return sprite.transform()->parent() != nullptr ? sprite.transform()->parent()->position()
                                                           : eng::Vector3::zero();
        case 4:
            return settings.pathFollowObject != nullptr ? settings.pathFollowObject->transform()->position()
                                                        : eng::Vector3::zero();
        default:
            return eng::Vector3::zero();
    }
}

void MultiUnitPathPlayer::OnBeginTransform(eng::Transform* transform) {
    // Cleared before the skip test, so a track that is not to play leaves no runners from an
    // earlier begin.
    runners_.clear();
    if (!playSkippable)
        return;
    // The floor at 0 comes before the cast because a negative count would turn into a huge
    // unsigned one. With a pathCount of 3 and five units, only the first three in the list are
    // looked at.
    const std::size_t count =
        std::min(static_cast<std::size_t>(std::max(settings.pathCount, 0)), targetUnits.size());
    const auto offset = [this](eng::Vector2 by) { return eng::Vector3{mirrored ? -by.x : by.x, by.y, 0.0f}; };
    for (std::size_t a = 0; a < count; ++a) {
        BattleSpriteRenderer* sprite = targetUnits[a];
        const std::optional<std::int32_t> slot = sprite != nullptr ? PartySlotOf(sprite) : std::nullopt;
        // A slot the track has no entry for runs nothing.
        if (!slot || *slot < 0 || *slot >= settings.pathCount ||
            static_cast<std::size_t>(*slot) >= settings.pathEntries.size())
            continue;
        Runner runner;
        runner.sprite = sprite;
        // The entry goes by the unit's party slot, not by its place in the list: the first sprite,
        // if in slot 2, runs entry 2.
        runner.entry = static_cast<std::size_t>(*slot);
        runner.able = CanAct(sprite);
        const EffectPathEntry& entry = settings.pathEntries[runner.entry];
        // A unit that cannot act keeps a runner, but the apply and end hooks pass it over, so its
        // position and scale are left alone.
        if (!runner.able) {
            runner.start = runner.end = sprite->transform()->position();
            runners_.push_back(std::move(runner));
            continue;
        }
        // A slot beyond the anchor list uses code 0.
        const std::int32_t code = static_cast<std::size_t>(*slot) < settings.pathAnchorCodes.size()
                                      ? settings.pathAnchorCodes[*slot]
                                      : 0;
        runner.start =
            Source(entry.startMode, *sprite, transform, entry.startPoint) + offset(entry.startOffset);
        runner.end = Source(entry.endMode, *sprite, transform, entry.endPoint) + offset(entry.endOffset);
        // With end mode 1 but no handed transform, the end takes the sprite's own anchor offset
        // instead. Only the fixed point, mode 2, gets no anchor at all.
        if (entry.endMode == 1 && transform != nullptr)
            runner.end = runner.end + BattleEffectLookup::GetAnchorPoint(*transform, code, mirrored);
        else if (entry.endMode != 2)
            runner.end = runner.end + BattleEffectLookup::GetAnchorOffset(*sprite, code, mirrored);
        // The sprite's extra offset is added as it is, not mirrored as the entry offsets are.
        const eng::Vector2 own = sprite->GetExtraOffset();
        runner.end = runner.end - PathMoverRules::HandedOrTargetDrop(transform, sprite) +
                     eng::Vector3{own.x, own.y, 0.0f};
        if (entry.setScale)
            sprite->transform()->set_localScale(entry.scale);
        // Decided once, as both ends are fixed now; a path that does not descend never needs the
        // falling curve.
        runner.falling = runner.start.y > runner.end.y;
        if (runner.falling)
            runner.fallingY = PathMoverRules::FallingCurve(entry.curveY);
        runners_.push_back(std::move(runner));
    }
    // The first tick measures the follow object's movement from here.
    if (settings.pathFollowObject != nullptr)
        followWas_ = settings.pathFollowObject->transform()->localPosition();
}

void MultiUnitPathPlayer::OnApplyTransform(eng::Transform* /*transform*/, float /*value*/, float /*time*/) {
    const float frame = eng::Time::deltaTime();
    eng::GameObject* follow = settings.pathFollowObject.get();
    const eng::Vector3 followNow =
        follow != nullptr ? follow->transform()->localPosition() : eng::Vector3::zero();
    for (Runner& runner : runners_) {
        if (!runner.able || runner.entry >= settings.pathEntries.size())
            continue;
        const EffectPathEntry& entry = settings.pathEntries[runner.entry];
        runner.waited += frame;
        // The frame that passes the delay counts in full towards the run. With a delay of 0.1 s
        // and frames of 0.04 s, the third frame brings waited to 0.12 and ran to 0.04.
        if (runner.waited <= entry.delay)
            continue;
        runner.ran += frame;
        const float duration = entry.duration > 0.0f ? entry.duration : kShortestRun;
        eng::Transform* moved = runner.sprite->transform();
        // Without a follow object the curves go on being evaluated past progress 1: 0.6 s into a
        // run of 0.5 s, u is 1.2.
        if (runner.ran > duration && follow != nullptr) {
            // The movement is a step since the last tick, so it is added to the present position;
            // flipped formations take it with x reversed.
            eng::Vector3 by = followNow - followWas_;
            if (QueryFlip())
                by.x = -by.x;
            moved->set_position(moved->position() + by);
            continue;
        }
        const float u = runner.ran / duration;
        const float y = runner.falling ? -runner.fallingY.Evaluate(u) : entry.curveY.Evaluate(u);
        moved->set_position({PathMoverRules::Between(entry.curveX.Evaluate(u), runner.start.x, runner.end.x),
                             PathMoverRules::Between(y, runner.start.y, runner.end.y), 0.0f});
    }
    // Updated after the loop so that all runners of this tick see the same step, and on each tick
    // even while none has finished, so that a runner starting to follow takes only the latest
    // step.
    followWas_ = followNow;
}

void MultiUnitPathPlayer::OnEndTransform(eng::Transform* /*transform*/) {
    for (const Runner& runner : runners_) {
        if (!runner.able)
            continue;
        // Goes to the parent's origin and scale 1 whether or not the entry set a scale.
        runner.sprite->transform()->set_localPosition(eng::Vector3::zero());
        runner.sprite->transform()->set_localScale(eng::Vector3::one());
    }
    runners_.clear();
}

// Tells whether the follow movement is reversed in x. Kind 2 always reverses it, kind 5 when the
// saved group is 1, and kind 4 when the target's party unit has placedSide 0, which is read at the
// time of the call. Other kinds, and kind 4 without a party unit, do not.
bool MultiUnitPathPlayer::QueryFlip() {
    const std::int32_t kind = BattleManager::Instance().GetFormationKind();
    if (kind == kFlipsAlways)
        return true;
    if (kind == kFlipsByGroup)
        return savedFormationGroup_ == 1;
    if (kind == kFlipsOnSide) {
        const BattleUnit* unit = PartyUnitOf(targetSprite);
        return unit != nullptr && unit->placedSide == 0;
    }
    return false;
}

}  // namespace game

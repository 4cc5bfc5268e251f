/*
 * Drives every effect track below one object from a single clock and times the two sound calls
 * that go with them. Setup passes sprites, context and direction to the tracks, zeroes the clock
 * and lets PrepareSounds make the first call and note the later hit. Update does nothing until
 * Setup has run, and stops once done is set. The tracks are gathered anew on each call, so
 * children added or removed between frames are taken into account.
 */
#include "game/battle/effects/EffectRoot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/effects/EffectTrack.h"
#include "game/state/owned/EffectObjectInfo.h"

namespace game {

std::vector<EffectTrack*> EffectRoot::GetTracks() const {
    return gameObject()->GetComponentsInChildren<EffectTrack>(true);
}

void EffectRoot::Setup(BattleSpriteRenderer* actorSprite, std::vector<BattleSpriteRenderer*> targetSprites,
                       std::vector<BattleSpriteRenderer*> partySprites, std::int32_t playOption,
                       SoundCallback sound, EffectActionContext* context) {
    actorSprite_ = actorSprite != nullptr || targetSprites.empty() ? actorSprite : targetSprites.front();
    sound_ = std::move(sound);
    BattleSpriteRenderer* single = targetSprites.empty() ? actorSprite_ : targetSprites.front();
    for (EffectTrack* track : GetTracks()) {
        // This has to come before the track's Setup, which hands the settings to its player, so
        // that the player starts with the replaced code.
        if (replaceAnchor)
            track->ReplaceAnchor(3, 2);
        track->Setup(single, targetSprites, partySprites, actorSprite_, playOption != 0, false, true, false,
                     0);
        // The context goes to the player that Setup has just chosen; set earlier, it would be
        // dropped or reach a previous player.
        track->SetContext(context);
        track->SetReverse(reverse ? 1 : 0);
    }
    clock_ = 0.0f;
    done = false;
    setUp_ = true;
    PrepareSounds(single);
}

void EffectRoot::PrepareSounds(BattleSpriteRenderer* target) {
    soundTarget_ = target;
    hitDue_ = false;
    if (!sound_)
        return;
    constexpr std::int32_t kNoObjectKind = 4;
    const std::vector<EffectObjectInfo*> infos =
        gameObject()->GetComponentsInChildren<EffectObjectInfo>(true);
    const EffectObjectInfo* first = nullptr;
    const EffectObjectInfo* latestHit = nullptr;
    for (const EffectObjectInfo* info : infos) {
        if (first == nullptr || info->startTime < first->startTime)
            first = info;
        // Hit times of zero or below count as no later hit.
        if (info->hitTime > 0.0f && (latestHit == nullptr || info->hitTime > latestHit->hitTime))
            latestHit = info;
    }
    sound_(actorSprite_, soundTarget_, first != nullptr ? first->targetKind : kNoObjectKind, true);
    if (latestHit != nullptr) {
        hitDue_ = true;
        hitTime_ = latestHit->hitTime;
        hitKind_ = latestHit->targetKind;
    }
}

void EffectRoot::Update() {
    if (!setUp_ || done)
        return;
    clock_ += eng::Time::deltaTime();
    if (hitDue_ && clock_ >= hitTime_) {
        // Cleared before the call so that the hit sounds once.
        hitDue_ = false;
        if (sound_)
            sound_(actorSprite_, soundTarget_, hitKind_, false);
    }
    const std::vector<EffectTrack*> tracks = GetTracks();
    for (EffectTrack* track : tracks) {
        track->Tick(clock_);
        if (track->IsSuppressed()) {
            eng::Object::Destroy(gameObject());
            done = true;
            return;
        }
    }
    // The late pass starts only after every track has ticked, so it sees the whole frame's
    // changes.
    for (EffectTrack* track : tracks)
        track->TickLate(clock_);
    // A hit still due keeps the effect alive: with tracks over at 1.0 s and a hit at 1.5 s, done
    // waits for 1.5 s.
    done = !hitDue_ && std::none_of(tracks.begin(), tracks.end(),
                                    [](const EffectTrack* track) { return track->IsPending(); });
}

void EffectRoot::SetSprites(const std::vector<BattleSpriteRenderer*>& sprites) {
    for (EffectTrack* track : GetTracks())
        track->SetSpriteTargets(sprites);
}

void EffectRoot::SetTarget(eng::GameObject* target) {
    for (EffectTrack* track : GetTracks())
        track->settings.targetObject = target;
}

}  // namespace game

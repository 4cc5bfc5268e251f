/*
 * Drives an actor through a cycle of waiting unseen and flying past the player, as a state machine
 * that Init builds and Update advances. The waiting state counts down and hands over to the
 * passing state, which keeps the actor flying while legs are queued or the player is near and then
 * returns to waiting. OnFieldState switches the cycle off or back to waiting from outside. The
 * sound handle links the pass to Pause, Resume and Dispose; it is negative until a pass starts a
 * sound, and the sound code skips a negative handle.
 */
#include "game/field/movement/FlybyBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/movement/FieldObjectServices.h"
#include "game/field/render/WalkerData.h"
#include "game/system/debug/FieldRunLists.h"
#include "game/system/sound/ISoundPlayback.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

// Keys of the state machine, also returned by CurrentState. They run opposite to the field states:
// field state 0 leads to key 1, field state 1 to key 0.
constexpr std::int32_t kOff = 0;
constexpr std::int32_t kWaiting = 1;
constexpr std::int32_t kPassing = 2;
constexpr std::int32_t kPassSpeed = 4;

// The sound of the run's flyby sound list for the object id. The master table through which the id reaches
// the list is not named: the list is keyed by the object id itself.
std::optional<std::int32_t> FlybySoundOf(std::int32_t objectId) {
    // The first entry with the id wins; without one the passes stay silent.
    for (const FieldRunLists::FlybySound& entry : FieldRunLists::Current().flybySounds)
        if (entry.objectId == objectId)
            return entry.soundId;
    return std::nullopt;
}

// The integer Range leaves out its upper bound, so the draw is 0, 1 or 2 and the height −64, 0 or
// 64.
float Height() {
    return 64.0f * static_cast<float>(eng::Random::Range(0, 3)) - 64.0f;
}

}  // namespace

void FlybyBehaviour::Init(FieldActor* actor, FieldMapServices* mapServices,
                          FieldObjectServices* objectServices) {
    soundHandle = -1;
    FieldMoveBehaviour::Init(actor, mapServices, objectServices);
    steppingFlag = false;
    // It flies: its legs cross walls and the party, so no collider stops its steps.
    if (actor_ != nullptr)
        actor_->SetCollisionEnabled(false);
    soundId = FlybySoundOf(Record()->id);
    // Off has no update action, so the actor stays hidden until a state change from outside, such
    // as field state 0.
    states.AddState(kOff, [this] {
        actor_->ClearPath(true);
        actor_->FadeOut(0.0f);
        StopPassSound();
    });
    states.AddState(
        kWaiting,
        [this] {
            waitCountdown = kWaitSeconds;
            actor_->ClearPath(true);
            actor_->FadeOut(0.0f);
        },
        [this] {
            waitCountdown -= eng::Time::deltaTime();
            if (waitCountdown < 0.0f) {
                waitCountdown = 0.0f;
                states.ChangeState(kPassing);
            }
        });
    states.AddState(
        kPassing, [this] { StartPass(); }, [this] { UpdatePass(); });
    states.ChangeState(kWaiting);
    // Each leg takes 0.06 s × 18 whatever its length.
    actor->SetSpeedScale(1.0f / 18.0f);
    if (actor->viewRoot) {
        eng::Vector3 lifted = actor->viewRoot->localPosition();
        // Sets the lift instead of adding to it, so a repeated Init raises the view no further.
        lifted.y = 9.0f;
        actor->viewRoot->set_localPosition(lifted);
    }
}

// Falls back to the origin without services or a player; a pass is then laid out around the
// origin.
eng::Vector3 FlybyBehaviour::PlayerPosition() const {
    const FieldActor* player = objectServices_ != nullptr ? objectServices_->GetPlayerObject() : nullptr;
    return player != nullptr ? player->transform()->position() : eng::Vector3{};
}

void FlybyBehaviour::Update(FieldActor* player) {
    FieldMoveBehaviour::Update(player);
    states.Update();
}

void FlybyBehaviour::OnFieldState(std::int32_t state) {
    if (state == 0)
        states.ChangeState(kWaiting);
    else if (state == 1)
        states.ChangeState(kOff);
}

void FlybyBehaviour::StartPass() {
    // Range gives 0 or 1, so m is −288 or 288 and picks the side. With the player at x 1000 and m
    // 288 the actor starts at 1288 and its legs end at 1000 and 712.
    const float m = static_cast<float>(2 * eng::Random::Range(0, 2) - 1) * kReach;
    const eng::Vector3 q = PlayerPosition();
    const float z = actor_->transform()->position().z;
    const eng::Vector3 start{q.x + m, q.y + Height(), z};
    actor_->FadeIn(0.0f);
    actor_->transform()->set_position(start);
    std::vector<eng::Vector3> legs;
    // Each leg draws its own height, so the path can slant and can bend at the player's x.
    for (int i = 1; i <= 2; ++i)
        legs.push_back(eng::Vector3{start.x - static_cast<float>(i) * m, q.y + Height(), z});
    WalkPath(*actor_, legs, kPassSpeed, false);
    if (soundId.has_value() && SoundManager::HasInstance())
        soundHandle = SoundManager::Instance()->PlaySe(*soundId, 0.0f, 0.0f, 0.0f);
    // Mixes at once: the actor is at least 288 away here, so the sound begins at volume 0, panned
    // fully to its side.
    UpdateSound();
}

void FlybyBehaviour::UpdatePass() {
    const eng::Vector3 a = actor_->transform()->position();
    const eng::Vector3 q = PlayerPosition();
    const bool near = std::fabs(a.x - q.x) < kReach;
    // The start lies 288 away and does not count as near, so it is the queued leg that carries a
    // new pass in. With the queue empty, a leg under way is given up once the player is out of
    // reach.
    if (actor_->HasQueuedPath() || (actor_->IsStepping() && near)) {
        UpdateSound();
        return;
    }
    if (!actor_->IsStepping() && near) {
        // Goes on along the line of its previous leg.
        const eng::Vector3 o = actor_->GetStepFrom();
        const eng::Vector3 d = actor_->GetStepTo();
        // A last leg from (1000, 64) to (712, 0) has slope 64/288 and sign −1, so the next one
        // ends at x 424, y −64. A leg without x movement gets slope 0, which avoids dividing by
        // zero.
        const float dx = d.x - o.x;
        const float slope = dx != 0.0f ? (d.y - o.y) / dx : 0.0f;
        const float sign = dx > 0.0f ? 1.0f : (dx < 0.0f ? -1.0f : 0.0f);
        const float x = a.x + sign * kReach;
        const float y = o.y - slope * o.x + slope * x;
        StepTo(*actor_, eng::Vector3{x, y, a.z}, kPassSpeed, false);
        return;
    }
    if (soundHandle >= 0)
        SoundManager::IfExists([&](SoundManager& sound) {
            sound.StopByHandle(soundHandle, 0.0f);
            sound.SetFinishedCallbackByHandle(soundHandle, &FlybyBehaviour::OnSoundEnd);
        });
    // Forgets the ended sound, so a later Pause or Resume does not act on its handle.
    soundHandle = -1;
    states.ChangeState(kWaiting);
}

// An actor 144 to the left gives pan −0.5. Height counts only toward the distance: 64 straight
// above gives pan 0 at distance 64.
std::pair<float, float> FlybyBehaviour::SoundMix(const eng::Vector3& a, const eng::Vector3& q) {
    const float pan = (a.x - q.x) / kReach;
    const float distance = std::hypot(a.x - q.x, a.y - q.y);
    return {pan, SoundManager::PositionalVolume(distance)};
}

void FlybyBehaviour::UpdateSound() {
    if (soundHandle < 0)
        return;
    const auto mix = SoundMix(actor_->transform()->position(), PlayerPosition());
    SoundManager::IfExists([&](SoundManager& sound) {
        sound.SetPanByHandle(soundHandle, mix.first, 0.0f);
        sound.ApplyToPlayback(soundHandle, mix.second, 0.0f);
    });
}

void FlybyBehaviour::StopPassSound() {
    if (soundHandle < 0)
        return;
    SoundManager::IfExists([&](SoundManager& sound) {
        if (sound.IsActiveByHandle(soundHandle)) {
            sound.StopByHandle(soundHandle, 0.0f);
            sound.SetFinishedCallbackByHandle(soundHandle, &FlybyBehaviour::OnSoundEnd);
        }
    });
}

// Undoes the mix of the pass on its playback: pan back to the centre, volume back to full.
void FlybyBehaviour::OnSoundEnd(ISoundPlayback& playback) {
    playback.SetPan(0.0f, 0.0f);
    playback.SetVolume(1.0f, 0.0f);
}

void FlybyBehaviour::Pause() {
    FieldMoveBehaviour::Pause();
    // The base Pause must run first, because the flag tested here is read after it: the sound
    // stops only if the behaviour really became inactive.
    if (!active && soundHandle >= 0)
        SoundManager::IfExists([&](SoundManager& sound) {
            if (sound.IsActiveByHandle(soundHandle))
                sound.PauseByHandle(soundHandle, 0.0f);
        });
}

void FlybyBehaviour::Resume() {
    FieldMoveBehaviour::Resume();
    if (soundHandle >= 0)
        SoundManager::IfExists([&](SoundManager& sound) {
            // Only a paused sound goes on; one that has ended is not started again.
            if (sound.IsPausedByHandle(soundHandle))
                sound.ResumeByHandle(soundHandle, 0.0f);
        });
}

void FlybyBehaviour::Dispose() {
    soundId.reset();
    // The state actions capture this object, so they are dropped along with the behaviour.
    states.ClearStates();
    StopPassSound();
    FieldMoveBehaviour::Dispose();
}

}  // namespace game

/*
 * Runs one timed window of an effect and passes its progress to a player chosen by kind. The
 * constructor makes a player for each kind, Setup picks one and fills it, and Tick then begins it,
 * applies the curve's value each frame and ends it. Setup must come before Tick, which throws
 * without a player, while the setters quietly do nothing. Elapsed time, the started and finished
 * flags and the settings are shared by all the tick methods.
 */
#include "game/battle/effects/EffectTrack.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleRules.h"

namespace game {
namespace {

// Created on first use, so makers registered during static initialisation find the map ready
// whatever the order of the source files.
std::map<std::int32_t, EffectTrack::PlayerMaker>& Makers() {
    static std::map<std::int32_t, EffectTrack::PlayerMaker> makers;
    return makers;
}

}  // namespace

// An empty maker removes the entry, and the kind falls back to the plain EffectPlayer. Only tracks
// constructed afterwards notice a change, since players are made in the constructor.
void EffectTrack::RegisterPlayer(std::int32_t playerKind, PlayerMaker maker) {
    if (maker)
        Makers()[playerKind] = std::move(maker);
    else
        Makers().erase(playerKind);
}

std::function<bool(const EffectTrack&)>& EffectTrack::SuppressionRule() {
    static std::function<bool(const EffectTrack&)> rule;
    ENG_REGISTER_STATIC_RESET([] { rule = nullptr; });
    return rule;
}

EffectTrack::EffectTrack() {
    for (std::int32_t k = 0; k < kKindCount; ++k) {
        auto found = Makers().find(k);
        players_[k] = found != Makers().end() ? found->second() : std::make_unique<EffectPlayer>(k);
    }
}

EffectTrack::~EffectTrack() = default;

EffectPlayer* EffectTrack::GetPlayerOfKind(std::int32_t playerKind) const {
    auto found = players_.find(playerKind);
    return found != players_.end() ? found->second.get() : nullptr;
}

void EffectTrack::Setup(BattleSpriteRenderer* targetSprite, std::vector<BattleSpriteRenderer*> targetSprites,
                        std::vector<BattleSpriteRenderer*> targetUnits, BattleSpriteRenderer* targetActor,
                        bool playSkippableFlag, bool mirrored, bool alsoCompanion, bool flagB,
                        std::int32_t valueA) {
    player_ = GetPlayerOfKind(kind);
    if (player_ == nullptr)
        throw eng::KeyNotFoundException("The effect track on \"" + gameObject()->name() +
                                        "\" has player kind " + std::to_string(kind) + ", outside 0 to " +
                                        std::to_string(kKindCount - 1));
    playSkippable = playSkippableFlag;
    player_->playSkippable = playSkippableFlag;
    player_->mirrored = mirrored;
    player_->alsoCompanion = alsoCompanion;
    player_->flagB = flagB;
    player_->valueA = valueA;
    // The player gets its settings before Bind and OnPrepare run, so both can rely on them.
    player_->settings = settings;
    player_->Bind(targetSprite, std::move(targetSprites), std::move(targetUnits));
    player_->targetActor = targetActor;
    player_->parent = transform();
    player_->OnPrepare();
    if (settings.startAtOnce)
        settings.startTime = 0.0f;
}

// More than a query: a skippable track, when the play does not allow skippable ones, is put
// straight into its finished state. The player is neither begun nor ended, and this happens even
// before the start time is reached.
bool EffectTrack::Skipped() {
    if (!settings.skippable || playSkippable)
        return false;
    elapsed = settings.duration;
    started = true;
    finished = true;
    return true;
}

// With a duration of 2 s, 0.5 s elapsed gives time 0.25 and the curve's value there. A last frame
// that overshoots to 2.1 s gives 1.0, not 1.05.
std::pair<float, float> EffectTrack::TimeAndValue() const {
    // A window of no length has nothing to run through: it shows its end.
    const float time = settings.duration > 0.0f ? std::min(elapsed / settings.duration, 1.0f) : 1.0f;
    return {time, settings.timeCurve.Evaluate(time)};
}

void EffectTrack::TickForward(float effectTime) {
    Tick(effectTime, false);
}

void EffectTrack::TickReverse(float effectTime) {
    Tick(effectTime, true);
}

// The effect's clock only decides when the track may start; from then on the track counts its own
// elapsed time from frame deltas.
void EffectTrack::Tick(float effectTime, bool backwards) {
    if (Skipped() || finished || effectTime < settings.startTime)
        return;
    if (player_ == nullptr)
        throw eng::InvalidOperationException("The effect track on \"" + gameObject()->name() +
                                             "\" ticks before its set-up");
    if (!started) {
        const auto& rule = SuppressionRule();
        // A rule that is set replaces the battle rules' answer entirely. The question comes before
        // Begin, so a suppressed track never touches its sprites through the player.
        if (rule ? rule(*this) : BattleRules::Current().SuppressesTrack(*this))
            suppressed = true;
        if (suppressed)
            return;
        if (backwards)
            elapsed = settings.duration;
        player_->Begin();
        started = true;
    }
    // With manual time the elapsed value is left to whoever sets it, and the track neither ends
    // nor loops by itself.
    if (!settings.manualTime)
        elapsed += backwards ? -eng::Time::deltaTime() : eng::Time::deltaTime();
    const auto [time, value] = TimeAndValue();
    player_->Apply(value, time);
    // Tested after Apply, so the last value is shown before the end. Forwards, the limit itself
    // still counts as running: with a duration of 1 s, elapsed 1.0 goes on and 1.02 ends.
    // Backwards, reaching 0 ends at once.
    const bool ended = backwards ? elapsed <= 0.0f : elapsed > settings.duration;
    if (!ended || settings.manualTime)
        return;
    // A loop restarts from the exact edge and drops the overshoot: 1.02 s of 1 s goes back to 0,
    // not 0.02. The player is not ended in between.
    if (settings.loop) {
        elapsed = backwards ? settings.duration : 0.0f;
        return;
    }
    if (!settings.keepAtEnd)
        player_->End();
    finished = true;
}

// Uses the elapsed time Tick left behind and does not advance it. A track that finished in this
// frame's Tick gets no late pass.
void EffectTrack::TickLate(float effectTime) {
    if (Skipped() || finished || effectTime < settings.startTime || player_ == nullptr)
        return;
    const auto [time, value] = TimeAndValue();
    player_->ApplyLate(value, time);
}

// Ends the player even when the track has already finished, unlike StopIfRunning; a track that
// keeps its end state is left alone by both.
void EffectTrack::Finish() {
    if (player_ != nullptr && !settings.keepAtEnd)
        player_->End();
}

void EffectTrack::StopIfRunning() {
    if (player_ != nullptr && !finished && !settings.keepAtEnd)
        player_->End();
}

// Not const, because asking can settle a skipped track as finished.
bool EffectTrack::IsDue(float effectTime) {
    if (Skipped())
        return false;
    return !finished && effectTime >= settings.startTime;
}

void EffectTrack::SetContext(EffectActionContext* context) {
    if (player_ != nullptr)
        player_->context = context;
}

void EffectTrack::SetHitSource(const EffectHitSource* source) {
    if (player_ != nullptr)
        player_->hitSource = source;
}

void EffectTrack::SetSpriteTargets(std::vector<BattleSpriteRenderer*> sprites) {
    if (player_ != nullptr)
        player_->targetSprites = std::move(sprites);
}

void EffectTrack::Notify(bool flag) {
    if (player_ != nullptr)
        player_->OnNotify(flag);
}

void EffectTrack::ReplaceAnchor(std::int32_t oldCode, std::int32_t newCode) {
    for (std::int32_t* code : {&settings.moveEndAnchorCode, &settings.arcAnchorCode,
                               &settings.pointEndAnchorCode, &settings.orbitAnchorCode})
        if (*code == oldCode)
            *code = newCode;
    std::replace(settings.pathAnchorCodes.begin(), settings.pathAnchorCodes.end(), oldCode, newCode);
    // The player was handed its settings in Setup, so a replacement made after that has to be
    // passed on again.
    if (player_ != nullptr)
        player_->settings = settings;
}

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "game/battle/effects/EffectPlayer.h"

namespace game {

// One aspect of an effect over a window of the effect's own clock: it owns a player of each of the 49
// kinds and drives the one its kind selects. Each tick (forward, or backwards from the end when reversed)
// begins the player once the effect time reaches startTime, applies the time curve's value at the
// normalised time, and at the end restarts (loop), keeps the final state (keepAtEnd) or runs the player's
// end. A skippable track set up without playSkippable finishes at once. A duration of 0 or less applies
// time 1.
class EffectTrack : public eng::MonoBehaviour {
public:
    // Kinds 0 to 48: the 48 player classes and the timing track of kind 0 (EffectPlayerKinds).
    static constexpr std::int32_t kKindCount = 49;
    // Makes the player of a kind (a null maker removes it); kinds without a maker get the base player, which
    // applies nothing.
    using PlayerMaker = std::function<std::unique_ptr<EffectPlayer>()>;
    static void RegisterPlayer(std::int32_t kind, PlayerMaker maker);
    // Asked when a track would start: true suppresses it, and its owner destroys the effect. Unset, the
    // running variant's battle rules answer (BattleRules::SuppressesTrack).
    static std::function<bool(const EffectTrack&)>& SuppressionRule();

    EffectTrack();
    ~EffectTrack() override;

    // Chooses the player (a kind outside 0 to 48 is a KeyNotFoundException naming the object), hands it
    // the flags, the settings and the targets, runs OnPrepare; startAtOnce moves startTime to 0.
    void Setup(BattleSpriteRenderer* targetSprite, std::vector<BattleSpriteRenderer*> targetSprites,
               std::vector<BattleSpriteRenderer*> targetUnits, BattleSpriteRenderer* targetActor,
               bool playSkippable, bool mirrored, bool alsoCompanion, bool flagB, std::int32_t valueA);
    void Tick(float effectTime) {
        if (reverse != 0)
            TickReverse(effectTime);
        else
            TickForward(effectTime);
    }
    void TickForward(float effectTime);
    void TickReverse(float effectTime);
    void TickLate(float effectTime);
    // The player's end unless keepAtEnd.
    void Finish();
    // The player's end unless finished or keepAtEnd.
    void StopIfRunning();
    bool IsPending() const { return !started || (!settings.manualTime && !finished); }
    bool IsDue(float effectTime);
    bool IsSuppressed() const { return suppressed; }
    std::int32_t GetReverse() const { return reverse; }
    void SetReverse(std::int32_t value) { reverse = value; }
    void SetContext(EffectActionContext* context);
    void SetHitSource(const EffectHitSource* source);
    void SetSpriteTargets(std::vector<BattleSpriteRenderer*> sprites);
    void Notify(bool flag);
    // Every anchor code of the settings equal to oldCode becomes newCode.
    void ReplaceAnchor(std::int32_t oldCode, std::int32_t newCode);
    EffectPlayer* GetPlayer() const { return player_; }
    EffectPlayer* GetPlayerOfKind(std::int32_t kind) const;

    std::int32_t kind = 0;
    EffectTrackSettings settings;
    float elapsed = 0.0f;
    bool started = false;
    bool finished = false;
    bool playSkippable = false;
    bool suppressed = false;
    std::int32_t reverse = 0;
    std::string TypeName() const override { return "EffectTrack"; }

private:
    // The skip rule; answers whether the track was skipped.
    bool Skipped();
    // Normalised time and the curve's value at it.
    std::pair<float, float> TimeAndValue() const;
    void Tick(float effectTime, bool backwards);

    std::map<std::int32_t, std::unique_ptr<EffectPlayer>> players_;
    EffectPlayer* player_ = nullptr;
};

}  // namespace game

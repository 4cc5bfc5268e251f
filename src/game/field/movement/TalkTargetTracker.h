#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/movement/TalkTargetActor.h"

namespace game {

class FieldObjectData;

// Which map records the talk target tracker treats specially: records limited to some map states (their
// state values), records that need a clear way from the player (path-gated; some ids are exempt), records
// talked to only from straight in front, and the record kinds that may be talked to across a counter. The
// defaults: an actor record with a state list is limited to those states; nothing is path-gated or
// front-only; no kind talks across counters.
struct TalkRecordRules {
    // The state values of a state-limited record; none for a record that is not limited.
    std::function<const std::vector<std::int32_t>*(const FieldObjectData&)> stateValues;
    std::function<bool(const FieldObjectData&)> isPathGated;
    std::function<bool(const FieldObjectData&)> isFrontOnly;
    std::vector<std::int32_t> acrossCounterKinds;
    std::vector<std::int32_t> ungatedIds;

    static TalkRecordRules Defaults();
};

// Picks the actor the player would talk to. While the player walks, an actor standing in front of the player
// (one tile away, or further across a counter for the kinds that talk across counters), with a clear way and
// willing to turn, faces the player and shows its attention state; one of them becomes the talk target. A
// forced target set from outside (a scripted scene) holds the attention whenever no actor reacts by itself.
// On a looping map every tested point is wrapped into the map's wrap area. The field map controller owns
// one, sets it up after each map build, feeds it the map's actors and counters and updates it every frame.
// Main thread only.
class TalkTargetTracker {
public:
    // What a forced target's caller handed over; answers whether it did something.
    using Callback = std::function<bool()>;
    // The callback mode that chains the confirmation sound after the caller's callback.
    static constexpr std::int32_t kConfirmCallbackMode = 8;

    TalkTargetTracker();

    // Takes the player, the map's actors (in priority order) and counters, whether it works and the map's
    // wrap area (a width or height of 0: no wrap on that axis); drops the target.
    void Setup(FieldActor* player, const std::vector<TalkTargetActorPtr>& newActors,
               const std::vector<CounterArea>& newCounters, bool enable, const eng::Rect& newWrapArea);
    // Appends actors and counters, then rebuilds the active list for the state value.
    void AddActors(const std::vector<TalkTargetActorPtr>& newActors,
                   const std::vector<CounterArea>& newCounters, std::int32_t stateValue);
    // The active actors: every actor but those whose record is limited to states other than the value.
    void RebuildActive(std::int32_t stateValue);
    // The area the player is now in: its id is kept and the active list rebuilt for it.
    void SetArea(std::int32_t areaId) {
        areaId_ = areaId;
        RebuildActive(areaId);
    }
    std::int32_t GetAreaId() const { return areaId_; }
    // A value the field's scripts hand the tracker (0 until set).
    void SetValue(std::int32_t value) { value_ = value; }
    std::int32_t GetValue() const { return value_; }
    // Moves the actor in front of the first path-gated actor (when there is one), then rebuilds the active
    // list.
    void PromoteActor(const TalkTargetActorPtr& actor, std::int32_t stateValue);
    // With an actor: its marker shows the attention state (the actor given the mode unless the marker is of
    // kind 5), it becomes the forced target with the callback (the confirmation sound chained after it in
    // callback mode 8), and the tracker updates at once. Without: a held forced target is given the mode and
    // dropped. Either way the target is dropped first.
    void SetForcedTarget(const TalkTargetActorPtr& actor, std::int32_t mode, Callback callback,
                         std::int32_t callbackMode);
    void ClearForcedTarget();
    // The frame's pass: reach, the reacting actors, the target and the markers' states.
    void Update();
    // Drops the player, the context, the actors, the target and the forced target.
    void Dispose();

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    const TalkTargetActorPtr& GetTarget() const { return target_; }
    const TalkTargetActorPtr& GetForcedTarget() const { return forcedTarget_; }
    const Callback& GetForcedCallback() const { return forcedCallback_; }
    const std::vector<TalkTargetActorPtr>& GetActors() const { return actors_; }
    const std::vector<TalkTargetActorPtr>& GetActiveActors() const { return activeActors_; }
    const std::vector<TalkTargetActorPtr>& GetReacting() const { return reacting_; }
    // The reach in tiles per direction (up, right, down, left) of the last update.
    const std::array<std::int32_t, 4>& GetReach() const { return reach_; }
    void SetContext(eng::Object* value) { context_ = value; }
    eng::Object* GetContext() const { return context_.get(); }
    void ClearPlayer() { player_ = nullptr; }
    FieldActor* GetPlayer() const { return player_.get(); }
    void SetRecordRules(TalkRecordRules rules) { rules_ = std::move(rules); }
    const TalkRecordRules& GetRecordRules() const { return rules_; }

    // Plays the confirmation sound while the map graphics' panel mode is on; answers whether it played.
    static bool PlayConfirmation();

private:
    bool IsInReach(const TalkTargetActor& actor, const FieldObjectData& record, const eng::Vector3& p,
                   const eng::Vector3& facing) const;
    bool HasClearWay(const FieldObjectData& record, const eng::Vector3& p, const eng::Vector3& q) const;
    bool TurnTowards(TalkTargetActor& actor, const eng::Vector3& p) const;
    eng::Vector3 Wrap(const eng::Vector3& point) const;
    // The reach of the facing's direction; 1 when the facing is none of the four.
    std::int32_t ReachOf(const eng::Vector3& facing) const;
    static const FieldObjectData& RecordOf(const TalkTargetActor& actor);
    static FieldActorMarker& MarkerOf(const TalkTargetActor& actor);

    std::array<eng::Vector3, 4> directions_;
    eng::Ref<FieldActor> player_;
    eng::Ref<eng::Object> context_;
    std::vector<TalkTargetActorPtr> actors_;
    std::vector<TalkTargetActorPtr> activeActors_;
    std::vector<CounterArea> counters_;
    TalkTargetActorPtr target_;
    TalkTargetActorPtr forcedTarget_;
    Callback forcedCallback_;
    eng::Rect wrapArea_{};
    std::vector<TalkTargetActorPtr> reacting_;
    std::array<std::int32_t, 4> reach_{};
    bool enabled_ = false;
    std::int32_t areaId_ = 0;
    std::int32_t value_ = 0;
    TalkRecordRules rules_ = TalkRecordRules::Defaults();
};

}  // namespace game

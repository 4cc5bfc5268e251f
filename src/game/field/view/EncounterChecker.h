#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "game/field/map/EncounterMap.h"
#include "game/field/view/EncounterRoll.h"
#include "game/field/view/FieldStepHandler.h"

namespace game {

class EncounterAreaSource;
class EncounterPool;
class FieldActor;
class FieldMapContext;
class FieldMapQueries;
class FormationRecord;
class OwnedCharacter;

// Random encounters: counts the player's steps by the area's step weight and, once the count reaches a
// threshold drawn from the map's step range, rolls the area's group for a formation, prepares its battle
// while the step runs and starts it when the step ends (its step-handler check). A roll that gives no slot,
// or a slot without a formation, leaves the count at the threshold, so every later step rolls again. In the
// special areas (kind 31 or 32 on a map of mode 1) the roll only decides whether a battle comes; its
// formation is drawn from the encounter pool. Every battle the field starts redraws the threshold and
// restarts the count. Randomness is the engine's generator, seeded from the clock's milliseconds.
class EncounterChecker final : public FieldStepHandler {
public:
    EncounterChecker();

    void Init(EncounterAreaSource* areaSource, FieldMapContext* mapContext, FieldMapQueries* mapQueries);
    void SetEnabled(bool value) { enabled_ = value; }
    bool IsEnabled() const { return enabled_; }
    // A threshold not yet reached survives (a map change keeps the count); otherwise a new threshold from
    // minimum to maximum (both included), the count 0 and any prepared battle dropped.
    void SetStepRange(std::int32_t minimum, std::int32_t maximum);
    void RedrawThreshold();
    // Rectangles (x, y, width, height in map coordinates) inside which no encounter happens.
    void AddNoEncounterZones(const std::vector<eng::Rect>& zones);
    bool IsInNoEncounterZone(const eng::Vector2& position) const;
    // The saved count and threshold, as they were.
    void SetState(std::int32_t counter, std::int32_t threshold) {
        counter_ = counter;
        threshold_ = threshold;
    }
    void RestoreHistory(const std::vector<std::int32_t>* flags, std::int32_t stepIndex);

    // A step begins (or the area is refreshed): the pool's area kind and map record from the area under
    // the actor (its current place, or where its step goes), and the map told when the special state changed.
    void UpdateArea(const FieldActor& actor, bool useCurrentPosition);
    // A step begins: counts it and, at the threshold, rolls and prepares a battle; true when one is pending.
    bool OnStep(const FieldActor& actor, const std::vector<std::shared_ptr<OwnedCharacter>>& party);
    bool HasPending() const { return pending_.has_value(); }
    // The step ends: starts the pending battle through the area source; false when none could start.
    bool CommitPending();
    void ClearPending();
    // Counts without the area query; the slot rolled at the threshold, else -1.
    std::int32_t CountSteps(const EncounterGroup* group, std::int32_t weight);
    // On a map of type 1, tells the map when the special state and the playing music disagree.
    void CheckAreaMusic(bool skip);
    // 18 while the checker holds the pool.
    std::int32_t GetSpecialMusicId() const;
    void SetHistoryMapRecord(std::optional<std::int32_t> modeValue);

    // FieldStepHandler: the check commits the pending battle while enabled.
    std::int32_t GetKind() const override { return 2; }
    bool Check(PartyEffectSink& sink, FieldActor& actor, std::int32_t cellX, std::int32_t cellY) override;
    void Clear() override;
    void Dispose();

    // 1 to 1000 on the engine's generator (reseeded from the clock when asked) for the group: its slot or -1.
    static std::int32_t Roll(const EncounterGroup* group, bool reseed);
    // Hands the battle to the battle preparation (the spawner loads while the step runs).
    static void PrepareBattle(std::int32_t formationId, std::int32_t background);

    std::int32_t GetCounter() const { return counter_; }
    std::int32_t GetThreshold() const { return threshold_; }
    std::int32_t GetMinimumSteps() const { return minimumSteps_; }
    std::int32_t GetMaximumSteps() const { return maximumSteps_; }
    const std::optional<EncounterAreaEntry>& GetPending() const { return pending_; }
    EncounterRoll* GetRoll() const { return roll_.get(); }

private:
    static void SeedFromClock();
    static std::int32_t BackgroundOf(const EncounterAreaEntry& area);
    bool IsSpecialActive() const;

    EncounterAreaSource* areaSource_ = nullptr;
    FieldMapContext* mapContext_ = nullptr;
    FieldMapQueries* mapQueries_ = nullptr;
    bool enabled_ = false;
    // The special areas' music entry (EncounterPool::kAreaMusicId) is started when it is not; a sound
    // without a record is not asked for again.
    void EnsureAreaMusicEntry();
    bool areaMusicMissing_ = false;
    std::int32_t minimumSteps_ = 0;
    std::int32_t maximumSteps_ = 0;
    std::int32_t threshold_ = 0;
    std::int32_t counter_ = 0;
    std::optional<EncounterAreaEntry> pending_;
    std::unique_ptr<EncounterRoll> roll_;
    std::vector<eng::Rect> noEncounterZones_;
    EncounterPool* history_ = nullptr;
};

}  // namespace game

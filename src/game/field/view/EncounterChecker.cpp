/*
 * Decides on which step a random battle comes and hands it over in two phases. OnStep adds the
 * area's weight to a count, rolls once the count reaches the threshold, starts loading the battle
 * and stores the area in pending_. Check, through CommitPending, later starts that battle by
 * reading the choice back from the roll or the encounter pool. UpdateArea keeps the pool's area
 * kind and map mode current, which decides which of the two supplies the formation. Init must come
 * before OnStep can find an area, and RedrawThreshold begins a new count.
 */
#include "game/field/view/EncounterChecker.h"

#include "engine/math/Random.h"
#include "engine/platform/DateTime.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/FormationRecord.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldEffectDirector.h"
#include "game/field/render/EncounterPool.h"
#include "game/field/view/EncounterAreaSource.h"
#include "game/field/view/FieldMapContext.h"
#include "game/field/view/FieldMapQueries.h"

namespace game {

namespace {

// The field effect director keeps the battle objects an encounter prepares (none without a director).
void ClearPreparedBattle() {
    if (FieldEffectDirector::HasInstance())
        FieldEffectDirector::Instance()->ClearPrepared();
}

}  // namespace

// The pool is a shared instance that the checker only points to, while the roll belongs to the
// checker.
EncounterChecker::EncounterChecker()
    : roll_(std::make_unique<EncounterRoll>()), history_(&EncounterPool::Instance()) {
    SeedFromClock();
}

void EncounterChecker::SeedFromClock() {
    eng::Random::InitState(eng::DateTime::Now().millisecond());
}

// The three pointers are borrowed and may be null; each use tests them. Without an area source no
// step is counted by OnStep.
void EncounterChecker::Init(EncounterAreaSource* areaSource, FieldMapContext* mapContext,
                            FieldMapQueries* mapQueries) {
    areaSource_ = areaSource;
    mapContext_ = mapContext;
    mapQueries_ = mapQueries;
}

void EncounterChecker::SetStepRange(std::int32_t minimum, std::int32_t maximum) {
    minimumSteps_ = minimum;
    maximumSteps_ = maximum;
    // With threshold 20 and count 5, 15 steps remain, so the old threshold stays and the new range
    // first matters at the next redraw. A new checker has 0 - 0 = 0 and draws at once. The
    // subtraction is done in 64 bits so that restored values cannot overflow it.
    if (static_cast<std::int64_t>(threshold_) - counter_ > 0)
        return;
    RedrawThreshold();
}

void EncounterChecker::RedrawThreshold() {
    // The upper end of the draw is exclusive, hence the + 1: a range of 10 to 20 is drawn as
    // Range(10, 21).
    threshold_ = eng::Random::Range(minimumSteps_, maximumSteps_ + 1);
    counter_ = 0;
    // A battle loaded for the old count must not outlive it.
    ClearPreparedBattle();
}

// Zones add up over calls until Clear or Dispose empties the list.
void EncounterChecker::AddNoEncounterZones(const std::vector<eng::Rect>& zones) {
    noEncounterZones_.insert(noEncounterZones_.end(), zones.begin(), zones.end());
}

// All four edges belong to the zone: x 2 with width 3 covers 2 to 5 inclusive. OnStep does not
// call this itself but relies on the area source to give no area there.
bool EncounterChecker::IsInNoEncounterZone(const eng::Vector2& position) const {
    for (const eng::Rect& zone : noEncounterZones_)
        if (position.x >= zone.x && position.x <= zone.x + zone.width && position.y >= zone.y &&
            position.y <= zone.y + zone.height)
            return true;
    return false;
}

void EncounterChecker::RestoreHistory(const std::vector<std::int32_t>* flags, std::int32_t stepIndex) {
    if (history_ == nullptr)
        return;
    // The pool's own set-up clears it, rebuilds its index, loads the flags and reseeds from the clock.
    history_->Initialize(flags, stepIndex);
}

// Also false once the pool is released, which is why OnStep and CommitPending may use history_
// without a test after a true answer.
bool EncounterChecker::IsSpecialActive() const {
    return history_ != nullptr && history_->IsSpecialArea();
}

// Changes only the map's mode value; the area kind is read back and set again unchanged.
void EncounterChecker::SetHistoryMapRecord(std::optional<std::int32_t> modeValue) {
    if (history_ != nullptr)
        history_->SetArea(history_->GetAreaKind(), modeValue);
}

void EncounterChecker::UpdateArea(const FieldActor& actor, bool useCurrentPosition) {
    if (history_ == nullptr)
        return;
    // Both states must be read before SetArea overwrites them, or the change could not be detected
    // below.
    const bool wasFirst = history_->HasNoArea();
    const bool wasSpecial = history_->IsSpecialArea();
    const eng::Vector3 at = useCurrentPosition ? actor.transform()->localPosition() : actor.GetStepTo();
    std::optional<EncounterAreaEntry> entry;
    if (areaSource_ != nullptr)
        entry = areaSource_->GetEncounterAt({at.x, at.y}, true);
    // No area counts as kind 0, so walking out of a special area is noticed as well.
    const std::int32_t kind = entry.has_value() && entry->area.has_value() ? entry->area->kind : 0;
    const MapStateRecord* record = mapContext_ != nullptr ? mapContext_->GetMapStateRecord() : nullptr;
    history_->SetArea(kind,
                      record != nullptr ? std::optional<std::int32_t>(record->modeValue) : std::nullopt);
    EnsureAreaMusicEntry();
    // The first area is reported even if it is not special, as there is no earlier state to
    // compare with.
    if (!wasFirst && history_->IsSpecialArea() == wasSpecial)
        return;
    if (mapQueries_ != nullptr)
        mapQueries_->OnSpecialAreaChanged();
}

// The flag is not reset anywhere in the class, so a missing sound stays unasked for as long as the
// checker lives.
void EncounterChecker::EnsureAreaMusicEntry() {
    // A sound without a record warns once (the manager names it) and is not asked for again.
    if (!areaMusicMissing_ && !EncounterPool::EnsureAreaMusic())
        areaMusicMissing_ = true;
}

bool EncounterChecker::OnStep(const FieldActor& actor, const std::vector<std::shared_ptr<OwnedCharacter>>&) {
    // A step taken while a battle is pending is neither counted nor rolled and answers false; true
    // comes only from the step that prepares the battle.
    if (!enabled_ || pending_.has_value() || areaSource_ == nullptr)
        return false;
    const eng::Vector3 at = actor.GetStepTo();
    std::optional<EncounterAreaEntry> area = areaSource_->GetEncounterAt({at.x, at.y}, true);
    // Steps where no battle could come are not counted.
    if (!area.has_value() || area->group == nullptr || !area->group->HasFormations())
        return false;

    const std::int32_t fallback = area->area.has_value() ? area->area->stepWeight : 1;
    const PlayModeHook* hook = ServiceHub::Instance().Hook<PlayModeHook>();
    const std::int32_t weight = hook != nullptr ? hook->AdjustEncounterStep(fallback, nullptr) : 1;
    counter_ += weight;

    std::int32_t slot = -1;
    // With threshold 30 and count 29, a weight of 2 gives 31 and 30 - 31 = -1, so the roll
    // happens; one step short, at a difference of 1, it does not.
    if (static_cast<std::int64_t>(threshold_) - counter_ < 1 && roll_ != nullptr)
        slot = roll_->Roll(area->group.get());
    const FormationRecord* formation = nullptr;
    // The pool is advanced only after a successful roll, so steps without a battle do not use up
    // its formations.
    if (slot != -1 && IsSpecialActive())
        formation = history_->PickNext();
    else
        formation = area->group->GetFormation(slot);
    if (formation == nullptr)
        return false;

    // Must come before the move below, because the background is read from the area.
    PrepareBattle(formation->GetId(), BackgroundOf(*area));
    pending_ = std::move(area);
    return true;
}

// Draws nothing new: GetFor and GetCurrent read back the choice made in OnStep, so the battle
// started matches the one being loaded. The count is not changed here; RedrawThreshold restarts
// it.
bool EncounterChecker::CommitPending() {
    if (!pending_.has_value() || pending_->group == nullptr)
        return false;
    const std::int32_t slot = roll_ != nullptr ? roll_->GetFor(pending_->group.get()) : -1;
    const FormationRecord* formation =
        IsSpecialActive() ? history_->GetCurrent() : pending_->group->GetFormation(slot);
    if (formation == nullptr)
        return false;
    const std::int32_t background = BackgroundOf(*pending_);
    if (areaSource_ != nullptr)
        areaSource_->BeginEncounterBattle(formation, background);
    if (roll_ != nullptr)
        roll_->Reset();
    pending_.reset();
    return true;
}

// The count and threshold stay, so if the threshold was reached, the next counted step rolls
// again.
void EncounterChecker::ClearPending() {
    if (roll_ != nullptr)
        roll_->Reset();
    pending_.reset();
}

// Uses the same threshold test as OnStep, but neither sets pending_ nor prepares a battle. With
// threshold 10 and count 8, a weight of 2 rolls.
std::int32_t EncounterChecker::CountSteps(const EncounterGroup* group, std::int32_t weight) {
    counter_ += weight;
    if (static_cast<std::int64_t>(threshold_) - counter_ <= 0 && roll_ != nullptr)
        return roll_->Roll(group);
    return -1;
}

void EncounterChecker::CheckAreaMusic(bool skip) {
    if (skip || history_ == nullptr)
        return;
    const MapStateRecord* record = mapContext_ != nullptr ? mapContext_->GetMapStateRecord() : nullptr;
    if (record == nullptr)
        return;
    history_->RefreshAreaMusic(record->typeValue, [this] {
        if (mapQueries_ != nullptr)
            mapQueries_->OnAreaMusicMismatch();
    });
}

std::int32_t EncounterChecker::GetSpecialMusicId() const {
    return history_ != nullptr ? EncounterPool::kAreaMusicId : 0;
}

// The arguments are not used. While disabled, the pending battle is left in place and not
// discarded.
bool EncounterChecker::Check(PartyEffectSink&, FieldActor&, std::int32_t, std::int32_t) {
    return enabled_ && CommitPending();
}

// The count, threshold, step range and the pointers from Init survive, so counting can go on
// afterwards.
void EncounterChecker::Clear() {
    pending_.reset();
    if (roll_ != nullptr)
        roll_->Reset();
    noEncounterZones_.clear();
}

void EncounterChecker::Dispose() {
    pending_.reset();
    roll_ = nullptr;
    noEncounterZones_.clear();
    areaSource_ = nullptr;
    mapContext_ = nullptr;
    mapQueries_ = nullptr;
    // This empties the shared pool itself, not just the checker's view of it.
    if (history_ != nullptr)
        history_->Clear();
    history_ = nullptr;
}

std::int32_t EncounterChecker::Roll(const EncounterGroup* group, bool reseed) {
    if (reseed)
        SeedFromClock();
    if (group == nullptr)
        return -1;
    // The upper end is exclusive, so the number is 1 to 1000.
    return group->PickSlot(eng::Random::Range(1, 1001));
}

void EncounterChecker::PrepareBattle(std::int32_t formationId, std::int32_t background) {
    if (FieldEffectDirector::HasInstance())
        FieldEffectDirector::Instance()->StartEncounterLoad(formationId, background);
}

// An override of 7 wins over an area background of 3; an override of 0 or less means none and
// gives 3, or 0 without area data.
std::int32_t EncounterChecker::BackgroundOf(const EncounterAreaEntry& area) {
    if (area.backgroundOverride >= 1)
        return area.backgroundOverride;
    return area.area.has_value() ? area.area->background : 0;
}

}  // namespace game

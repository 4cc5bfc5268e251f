// The marsh-lights' side fight on Mistwood Road (a script with the line `stages marsh-wisps`): the stages of
// a new game as far as the road, then the Marsh Wisp's battle and the conditions its moves lay, each of its
// stages with its detector.
//
// The conditions come and go while the battle runs, several of them within a stage before theirs is waited
// for, so every detector of the fight first notes, frame by frame, which of the wisp's conditions each unit
// holds and what each does to its holder (MarshNotes::Track), and then reads its own fact from the notes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "game/app/Playthrough.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionBehaviour405.h"
#include "game/battle/units/ConditionBehaviour409.h"
#include "game/battle/units/ConditionBehaviour413.h"
#include "game/battle/units/ConditionBehaviour420.h"
#include "game/battle/units/ConditionBehaviour424.h"
#include "game/battle/units/ConditionBehaviour430.h"
#include "game/battle/units/ConditionBehaviour431.h"
#include "game/battle/units/ConditionBehaviour437.h"
#include "game/battle/units/ConditionBehaviour442.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/battle/windows/UnitDisplay.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {

// The marsh-lights' formation (one Marsh Wisp), its foe's name key, the event that starts it and its
// return's line.
constexpr std::int32_t kMarshFormation = 660;
constexpr const char* kMarshWispKey = "enemy.marsh.wisp";
constexpr const char* kMarshEventStarted = "Event 'mistwood_marsh' started";
constexpr const char* kMarshSettledKey = "field.marsh.settled";
// The wisp's conditions: the mire's stacks, the sucking mire's hold, the float, the glimmer's effect, the
// lull, the sway, the fen-hush on the wisp itself, the soaking and the drying that lifts it, the beckoning
// and the murk.
constexpr std::int32_t kMarshStack = 405;
constexpr std::int32_t kMarshMired = 408;
constexpr std::int32_t kMarshFloat = 409;
constexpr std::int32_t kMarshGlimmer = 413;
constexpr std::int32_t kMarshLull = 416;
constexpr std::int32_t kMarshSway = 418;
constexpr std::int32_t kMarshHush = 420;
constexpr std::int32_t kMarshDamp = 432;
constexpr std::int32_t kMarshDrying = 423;
constexpr std::int32_t kMarshBeckon = 431;
constexpr std::int32_t kMarshMurk = 442;
constexpr std::int32_t kMarshWatch = 424;
constexpr std::int32_t kMarshCall = 429;
constexpr std::int32_t kMarshPair = 430;
constexpr std::int32_t kMarshVeil = 437;
constexpr std::int32_t kMarshTracked[] = {kMarshStack, kMarshMired, kMarshFloat, kMarshGlimmer, kMarshLull,
                                          kMarshSway,  kMarshHush,  kMarshDamp,  kMarshDrying,  kMarshBeckon,
                                          kMarshMurk,  kMarshWatch, kMarshCall,  kMarshPair,    kMarshVeil};
// Mistwood Road.
constexpr const char* kMarshMap = "mistwood_road";

bool InMarshBattle() {
    const BattleManager& battle = BattleManager::Instance();
    return !battle.GetPartyUnits().empty() && battle.GetFormationId() == kMarshFormation;
}

// Whether the unit holds the condition: its behaviour, or its record where the id has no behaviour.
bool MarshHolds(const BattleUnit& unit, std::int32_t conditionId) {
    return Playthrough::ConditionBehaviourOf(unit, conditionId) != nullptr ||
           (unit.GetParameters() != nullptr &&
            BattleUtility::UnitHasConditionId(*unit.GetParameters(), conditionId));
}

}  // namespace

// What the marsh fight showed so far: for each of the wisp's conditions, the first unit that held it, the
// frames it began and ended on (-1 while it has not), and what it did to the unit while it held and as it
// ended.
struct Playthrough::MarshNotes {
    struct Held {
        BattleUnit* unit = nullptr;
        std::string name;
        bool party = false;
        std::int64_t began = -1;
        std::int64_t ended = -1;
        // Whether it ended with the battle (its unit gone) rather than on its own.
        bool withBattle = false;
        // Held busy, and busy no more once it ended.
        bool busy = false;
        bool busyAfter = false;
        // The stacks: the first and the highest count, the limit, the stack amount the body showed at the
        // highest count and after the end.
        std::int32_t firstCount = 0;
        std::int32_t topCount = 0;
        std::int32_t limit = 0;
        float shownAmount = 0.0f;
        float amountAfter = 0.0f;
        // The float: the lowest and highest bob of the view's offset, and the offset after the end.
        float lowest = 0.0f;
        float highest = 0.0f;
        float offsetAfter = 0.0f;
        bool floated = false;
        // The condition's effect attached to the unit's view while it held, and gone after.
        bool effectShown = false;
        bool effectAfter = false;
        // The motion: the motion value it held, whether the hold was on, and both after the end.
        std::int32_t motionValue = -1;
        bool motionHeld = false;
        std::int32_t motionValueAfter = -1;
        bool motionHeldAfter = false;
        // The foe's tint after the fen-hush: its colour's alpha and amount.
        float tintAlpha = 0.0f;
        float tintAmount = 0.0f;
        // The soaking gone from the party by the frame the drying ended.
        bool dampLifted = false;
        // The beckoning held as its own marker behaviour (condition 431's class).
        bool beckonMarker = false;
        // The murk's second modifier table: its size while it held.
        std::size_t murkTable = 0;
        bool murkBuilt = false;
        // The fen-watch's low-HP switch: whether it ever switched the unit to the pattern row.
        bool watched = false;
        bool switched = false;
        // The pair: its size, whether its holder took it first, and the holder's gauge while it held.
        std::size_t pairSize = 0;
        bool pairFirst = false;
        bool paired = false;
        // The veil: the staged look's sprite record made ready while its stages stayed idle, the view's mark
        // of the condition (and its text) while it held, and the mark gone after the end.
        std::int32_t stagedLook = 0;
        bool stagesIdle = false;
        bool marked = false;
        std::string markText;
        bool markAfter = false;
    };
    std::map<std::int32_t, Held> held;

    static bool PartyHolds(std::int32_t id) {
        for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
            if (unit != nullptr && unit->GetParameters() != nullptr &&
                BattleUtility::UnitHasConditionId(*unit->GetParameters(), id))
                return true;
        return false;
    }

    // What the condition does to its holder this frame, while it holds.
    static void Watch(std::int32_t id, Held& note, IdBehaviourBase& behaviour) {
        BattleUnit& unit = *note.unit;
        note.busy = note.busy || unit.IsBusy();
        BattleUnitView* view = ConditionUnitParts::View(&unit);
        if (ConditionEffectSeams::CountOfCondition(unit, id) > 0)
            note.effectShown = true;
        if (const UnitMotionController* motion = ConditionUnitParts::Motion(&unit)) {
            note.motionValue = motion->GetMotionValue();
            note.motionHeld = note.motionHeld || motion->IsHeld();
        }
        if (auto* stack = dynamic_cast<ConditionBehaviour405*>(&behaviour)) {
            if (note.firstCount == 0)
                note.firstCount = stack->GetCount();
            if (stack->GetCount() > note.topCount && view != nullptr && view->body != nullptr)
                note.shownAmount = view->body->GetFloat(ConditionBehaviour405::kStackAmountProperty);
            note.topCount = std::max(note.topCount, stack->GetCount());
            note.limit = stack->GetMaxCount();
        } else if (auto* lift = dynamic_cast<ConditionBehaviour409*>(&behaviour)) {
            if (lift->IsActive() && view != nullptr) {
                const float y = view->GetOffset(ConditionBehaviour409::kOffsetKey).y;
                note.lowest = note.floated ? std::min(note.lowest, y) : y;
                note.highest = note.floated ? std::max(note.highest, y) : y;
                note.floated = true;
            }
        } else if (dynamic_cast<ConditionBehaviour431*>(&behaviour) != nullptr) {
            note.beckonMarker = true;
        } else if (auto* watch = dynamic_cast<ConditionBehaviour424*>(&behaviour)) {
            note.watched = true;
            note.switched = note.switched || watch->IsSwitched();
        } else if (auto* pair = dynamic_cast<ConditionBehaviour430*>(&behaviour)) {
            note.paired = true;
            note.pairSize = pair->GetPair().size();
            note.pairFirst = pair->IsFirst();
        } else if (auto* veil = dynamic_cast<ConditionBehaviour437*>(&behaviour)) {
            note.stagedLook = veil->GetObjectId();
            note.stagesIdle = veil->IsIdle();
            if (view != nullptr && view->statusMarkerShown && view->statusMarkerId == id) {
                note.marked = true;
                note.markText = view->statusMarkerText;
            }
        } else if (dynamic_cast<ConditionBehaviour442*>(&behaviour) != nullptr) {
            note.murkBuilt = true;
            note.murkTable = behaviour.GetModifiers().tableB.size();
        }
    }

    // What is left of it on the frame it ended.
    static void Ended(std::int32_t id, Held& note) {
        BattleUnit& unit = *note.unit;
        note.busyAfter = unit.IsBusy();
        note.effectAfter = ConditionEffectSeams::CountOfCondition(unit, id) > 0;
        if (const UnitMotionController* motion = ConditionUnitParts::Motion(&unit)) {
            note.motionValueAfter = motion->GetMotionValue();
            note.motionHeldAfter = motion->IsHeld();
        }
        BattleUnitView* view = ConditionUnitParts::View(&unit);
        if (view != nullptr) {
            note.markAfter = view->statusMarkerShown && view->statusMarkerId == id;
            note.offsetAfter = view->GetOffset(ConditionBehaviour409::kOffsetKey).y;
            if (view->body != nullptr) {
                note.amountAfter = view->body->GetFloat(ConditionBehaviour405::kStackAmountProperty);
                note.tintAlpha = view->body->GetColor(ConditionBehaviour420::kTintColourProperty).a;
                note.tintAmount = view->body->GetFloat(ConditionBehaviour420::kTintAmountProperty);
            }
        }
        if (id == kMarshDrying)
            note.dampLifted = !PartyHolds(kMarshDamp);
    }

    // Notes the conditions every unit of the marsh battle holds this frame (nothing outside it).
    void Track() {
        if (!InMarshBattle())
            return;
        const std::int64_t frame = eng::Time::frameCount();
        const std::vector<BattleUnit*> units = BattleManager::Instance().GetAllUnits();
        for (BattleUnit* unit : units) {
            if (unit == nullptr || unit->GetParameters() == nullptr)
                continue;
            for (std::int32_t id : kMarshTracked) {
                if (held.contains(id) || !MarshHolds(*unit, id))
                    continue;
                Held note;
                note.unit = unit;
                note.name = Playthrough::SideUnitName(*unit);
                note.party = unit->IsPartyUnit();
                note.began = frame;
                held[id] = std::move(note);
            }
        }
        for (auto& [id, note] : held) {
            if (note.ended >= 0)
                continue;
            const bool present = std::find(units.begin(), units.end(), note.unit) != units.end();
            if (!present) {
                note.ended = frame;
                note.withBattle = true;
                continue;
            }
            if (MarshHolds(*note.unit, id)) {
                if (IdBehaviourBase* behaviour = Playthrough::ConditionBehaviourOf(*note.unit, id))
                    Watch(id, note, *behaviour);
                continue;
            }
            note.ended = frame;
            Ended(id, note);
        }
    }
    // The note of the condition once it has ended on its own on a unit of that side, or null.
    const Held* Over(std::int32_t id, bool party) const {
        const auto found = held.find(id);
        if (found == held.end() || found->second.party != party || found->second.ended < 0 ||
            found->second.withBattle)
            return nullptr;
        return &found->second;
    }
};

const std::vector<Playthrough::RoadStage>& Playthrough::MarshStages() {
    // A new game out onto Mistwood Road as the playthrough plays it (without the elder), then the marsh.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = MistwoodWalkStages();
        const std::vector<RoadStage> marsh = {
            {{"marsh", "the Marsh Wisp",
              "the marsh-lights' event to start the Marsh Wisp's battle (formation 660)", 1800},
             &Playthrough::MarshMet},
            {{"stacked", "mire-laden",
              "Mire Weight's stacks (condition 405) on a member to grow and show, then wear off", 7200},
             &Playthrough::MarshStacked},
            {{"mired", "mired", "Sucking Mire to hold a member fast and busy (condition 408), then let go",
              5400},
             &Playthrough::MarshMired},
            {{"floated", "afloat", "Wisp Lift to float a member (condition 409), bobbing, then set it down",
              5400},
             &Playthrough::MarshFloated},
            {{"glimmered", "the glimmer",
              "Wisp Glimmer's effect (condition 413) on a member's view, gone as it wears off", 5400},
             &Playthrough::MarshGlimmered},
            {{"lulled", "lulled", "Fen Lull to hold a member's motion (condition 416), then release it",
              5400},
             &Playthrough::MarshLulled},
            {{"swayed", "swaying", "Reed Sway to set a member's motion value (condition 418) and reset it",
              5400},
             &Playthrough::MarshSwayed},
            {{"hushed", "the fen-hush",
              "Fen Hush on the wisp itself (condition 420), its tint back at its end", 5400},
             &Playthrough::MarshHushed},
            {{"dried", "dried",
              "Marsh Splash to soak a member (condition 432) and Drying Light's end (423) to lift the "
              "soaking",
              5400},
             &Playthrough::MarshDried},
            {{"beckoned", "beckoned", "Beckoning's marker (condition 431) on a member, then gone", 5400},
             &Playthrough::MarshBeckoned},
            {{"murked", "the murk", "Marsh Murk's modifier table (condition 442) on a member, then gone",
              5400},
             &Playthrough::MarshMurked},
            {{"watched", "the fen-watch",
              "Fen Watch's low-HP switch (condition 424) on a member, which leaves it unswitched above low "
              "HP",
              5400},
             &Playthrough::MarshWatched},
            {{"called", "the wisp call",
              "Wisp Call's pair request (condition 429) on a member, gone at once without a partner", 5400},
             &Playthrough::MarshCalled},
            {{"paired", "the wisp pair",
              "Wisp Pair's paired state (condition 430) on a member, left once its pair is idle", 5400},
             &Playthrough::MarshPaired},
            {{"veiled", "the wisp veil",
              "Wisp Veil on the wisp itself (condition 437): its mark shown and its staged look made ready, "
              "then "
              "gone",
              5400},
             &Playthrough::MarshVeiled},
            {{"marsh-won", "the marsh quiet", kSideFightWonWaitsFor, 9000}, &Playthrough::MarshWon},
        };
        made.insert(made.end(), marsh.begin(), marsh.end());
        return made;
    }();
    return stages;
}

Playthrough::MarshNotes& Playthrough::Marsh() {
    if (marsh_ == nullptr)
        marsh_ = std::make_shared<MarshNotes>();
    marsh_->Track();
    return *marsh_;
}

std::optional<std::string> Playthrough::MarshMet() {
    Marsh();
    const BattleUnit* wisp = SideFoe(kMarshFormation, kMarshWispKey);
    if (wisp == nullptr || !Seen(kMarshEventStarted))
        return std::nullopt;
    return fmt::format("in the battle with formation {} from the marsh-lights' event: {} at {}/{} HP; {}",
                       kMarshFormation, Playthrough::SideUnitName(*wisp),
                       wisp->GetParameters()->GetCurrentHp(), wisp->GetParameters()->GetMaxHp(),
                       DescribeParty(Party()));
}

std::optional<std::string> Playthrough::MarshStacked() {
    const MarshNotes::Held* note = Marsh().Over(kMarshStack, true);
    if (note == nullptr || note->topCount <= note->firstCount || note->amountAfter != 1.0f)
        return std::nullopt;
    return fmt::format(
        "Mire Weight laid stacks on {} (condition {}): {} -> {} of {}, the body's stack amount {:.2f}; "
        "worn off after {} frames, the amount back to {:.2f}",
        note->name, kMarshStack, note->firstCount, note->topCount, note->limit, note->shownAmount,
        note->ended - note->began, note->amountAfter);
}

std::optional<std::string> Playthrough::MarshMired() {
    const MarshNotes::Held* note = Marsh().Over(kMarshMired, true);
    if (note == nullptr || !note->busy || note->busyAfter)
        return std::nullopt;
    return fmt::format("Sucking Mire held {} fast and busy (condition {}) for {} frames, then let go",
                       note->name, kMarshMired, note->ended - note->began);
}

std::optional<std::string> Playthrough::MarshFloated() {
    const MarshNotes::Held* note = Marsh().Over(kMarshFloat, true);
    if (note == nullptr || !note->floated || note->highest <= note->lowest || note->offsetAfter != 0.0f)
        return std::nullopt;
    return fmt::format(
        "Wisp Lift floated {} (condition {}): the view bobbed between {:.2f} and {:.2f} for {} frames, "
        "then set down (offset {:.2f})",
        note->name, kMarshFloat, note->lowest, note->highest, note->ended - note->began, note->offsetAfter);
}

std::optional<std::string> Playthrough::MarshGlimmered() {
    const MarshNotes::Held* note = Marsh().Over(kMarshGlimmer, true);
    if (note == nullptr || !note->effectShown || note->effectAfter)
        return std::nullopt;
    return fmt::format(
        "Wisp Glimmer lit {} (condition {}): its effect (asset record {}) on the view for {} frames, "
        "gone as it wore off",
        note->name, kMarshGlimmer, ConditionBehaviour413::kEffectVariation, note->ended - note->began);
}

std::optional<std::string> Playthrough::MarshLulled() {
    const MarshNotes::Held* note = Marsh().Over(kMarshLull, true);
    if (note == nullptr || !note->motionHeld || note->motionHeldAfter)
        return std::nullopt;
    return fmt::format("Fen Lull held {}'s motion (condition {}) for {} frames, then released it", note->name,
                       kMarshLull, note->ended - note->began);
}

std::optional<std::string> Playthrough::MarshSwayed() {
    const MarshNotes::Held* note = Marsh().Over(kMarshSway, true);
    if (note == nullptr || note->motionValue != 1 || note->motionValueAfter != 0)
        return std::nullopt;
    return fmt::format(
        "Reed Sway set {}'s motion value to {} (condition {}) for {} frames; worn off, it is {} again",
        note->name, note->motionValue, kMarshSway, note->ended - note->began, note->motionValueAfter);
}

std::optional<std::string> Playthrough::MarshHushed() {
    const MarshNotes::Held* note = Marsh().Over(kMarshHush, false);
    if (note == nullptr || note->tintAlpha != 1.0f || note->tintAmount != 1.0f)
        return std::nullopt;
    return fmt::format(
        "Fen Hush held the {}'s fire (condition {}) for {} frames; worn off, its tint is back (alpha "
        "{:.1f}, amount {:.1f})",
        note->name, kMarshHush, note->ended - note->began, note->tintAlpha, note->tintAmount);
}

std::optional<std::string> Playthrough::MarshDried() {
    const MarshNotes::Held* damp = Marsh().Over(kMarshDamp, true);
    const MarshNotes::Held* drying = Marsh().Over(kMarshDrying, true);
    if (damp == nullptr || drying == nullptr || !drying->dampLifted)
        return std::nullopt;
    return fmt::format(
        "Marsh Splash soaked {} (condition {}); Drying Light (condition {}) on {} wore off after {} frames "
        "and lifted the soaking from the party",
        damp->name, kMarshDamp, kMarshDrying, drying->name, drying->ended - drying->began);
}

std::optional<std::string> Playthrough::MarshBeckoned() {
    const MarshNotes::Held* note = Marsh().Over(kMarshBeckon, true);
    if (note == nullptr || !note->beckonMarker)
        return std::nullopt;
    return fmt::format("Beckoning marked {} (condition {}, held by its own marker behaviour) for {} frames",
                       note->name, kMarshBeckon, note->ended - note->began);
}

std::optional<std::string> Playthrough::MarshMurked() {
    const MarshNotes::Held* note = Marsh().Over(kMarshMurk, true);
    if (note == nullptr || !note->murkBuilt)
        return std::nullopt;
    return fmt::format(
        "Marsh Murk wrapped {} (condition {}): its second modifier table built from the unit's groups "
        "({} entries) for {} frames",
        note->name, kMarshMurk, note->murkTable, note->ended - note->began);
}

std::optional<std::string> Playthrough::MarshWatched() {
    const MarshNotes::Held* note = Marsh().Over(kMarshWatch, true);
    if (note == nullptr || !note->watched || note->switched)
        return std::nullopt;
    return fmt::format(
        "Fen Watch set its low-HP switch on {} (condition {}): above low HP (condition {}) it did not switch "
        "the member to pattern row {}; worn off after {} frames",
        note->name, kMarshWatch, ConditionBehaviour424::kLowHpConditionId, ConditionBehaviour424::kPatternKey,
        note->ended - note->began);
}

std::optional<std::string> Playthrough::MarshCalled() {
    const MarshNotes::Held* note = Marsh().Over(kMarshCall, true);
    if (note == nullptr || MarshNotes::PartyHolds(kMarshCall))
        return std::nullopt;
    return fmt::format(
        "Wisp Call's pair request (condition {}) on {}: no other member called, so it left after {} frames",
        kMarshCall, note->name, note->ended - note->began);
}

std::optional<std::string> Playthrough::MarshPaired() {
    const MarshNotes::Held* note = Marsh().Over(kMarshPair, true);
    if (note == nullptr || !note->paired)
        return std::nullopt;
    return fmt::format(
        "Wisp Pair paired {} (condition {}, {} of a pair of {}): its gauge filled at once; the state left "
        "after {} frames, once the pair was idle",
        note->name, kMarshPair, note->pairFirst ? "the first" : "the second", note->pairSize,
        note->ended - note->began);
}

std::optional<std::string> Playthrough::MarshVeiled() {
    const MarshNotes::Held* note = Marsh().Over(kMarshVeil, false);
    if (note == nullptr || !note->marked || note->markAfter || !note->stagesIdle)
        return std::nullopt;
    return fmt::format(
        "Wisp Veil on the {} (condition {}): the view's mark shows \"{}\", its staged look (sprite record "
        "{}) "
        "made ready while its stages stayed idle (no release cued them); worn off after {} frames, the mark "
        "gone",
        note->name, kMarshVeil, note->markText, note->stagedLook, note->ended - note->began);
}

std::optional<std::string> Playthrough::MarshWon() {
    Marsh();
    return SideFightWon(kMarshMap, kMarshSettledKey);
}

}  // namespace game

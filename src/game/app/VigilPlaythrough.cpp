// The Vigil Keeper's side fight on the Lantern Shrine's first floor (a script with the line
// `stages shrine-vigil`): the stages of a new game out to the shrine's first floor, then the keeper's battle,
// whose turns hold one rite of its vigil each; a stage for each rite shows it landing, doing its work and
// wearing off.
//
// The rites overlap while the battle runs, so every detector of the fight first notes, frame by frame, which
// of them each unit holds and what the unit shows meanwhile (VigilNotes::Track), and then reads its own fact
// from the notes.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "game/app/Playthrough.h"
#include "game/battle/ai/AiController.h"
#include "game/battle/ai/FixedActionBehaviour.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionBehaviour610.h"
#include "game/battle/units/ConditionBehaviour611.h"
#include "game/battle/units/ConditionBehaviour619.h"
#include "game/battle/units/ConditionBehaviour661.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/windows/UnitDisplay.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {

// The keeper's formation (the Vigil Keeper alone), its name key, the event that starts it and its return's
// line.
constexpr std::int32_t kVigilFormation = 980;
constexpr const char* kVigilKeeperKey = "enemy.vigil.keeper";
constexpr const char* kVigilEventStarted = "Event 'shrine_vigil' started";
constexpr const char* kVigilQuietKey = "field.vigil.quiet";
constexpr const char* kVigilShrineMap = "lantern_shrine_1f";
// The rites: the ward (the keeper's dimmed look, the record a watch takes), the watch, the doze that ends
// it, the chant, the oath and the vow, and the guttering flame (the low-HP condition) they answer.
constexpr std::int32_t kVigilWard = ConditionBehaviour661::kStolenConditionId;
constexpr std::int32_t kVigilWardRecord = 980;
constexpr std::int32_t kVigilWatch = ConditionBehaviour661::kConditionId;
constexpr std::int32_t kVigilDoze = 8;
constexpr std::int32_t kVigilChant = ConditionBehaviour619::kConditionId;
constexpr std::int32_t kVigilOath = ConditionBehaviour610::kConditionId;
constexpr std::int32_t kVigilVow = ConditionBehaviour611::kConditionId;
constexpr std::int32_t kVigilGutter = 4;
// The chant, whose record is not of the repeating kind.
constexpr std::int32_t kVigilChantCommand = 983;
constexpr std::int32_t kVigilTracked[] = {kVigilWard, kVigilWatch, kVigilDoze,  kVigilChant,
                                          kVigilOath, kVigilVow,   kVigilGutter};

bool InVigilBattle() {
    const BattleManager& battle = BattleManager::Instance();
    return !battle.GetPartyUnits().empty() && battle.GetFormationId() == kVigilFormation;
}

const BattleUnit* VigilKeeper() {
    return Playthrough::SideFoe(kVigilFormation, kVigilKeeperKey);
}

// The body's status amount (the look a foe's ward dims to half), or -1 without a body.
float VigilLookAmount(const BattleUnit& unit) {
    const BattleUnitView* view = ConditionUnitParts::View(&unit);
    if (view == nullptr || view->body == nullptr)
        return -1.0f;
    return view->body->GetFloat(BattleSpriteRenderer::kStatusAmountProperty);
}

// Whether the unit's list holds the ward's own record.
bool VigilHoldsWard(const BattleUnit& unit) {
    const BattleUnitStatus* status = unit.GetParameters();
    if (status == nullptr)
        return false;
    return std::any_of(status->Conditions().begin(), status->Conditions().end(),
                       [](const ConditionRecord* record) {
                           return record != nullptr && record->GetId() == kVigilWardRecord;
                       });
}

// Whether the unit's controller runs the behaviour that repeats one command.
bool VigilRepeating(const BattleUnit& unit) {
    const auto* controller = dynamic_cast<const AiController*>(unit.GetController());
    return controller != nullptr &&
           dynamic_cast<const FixedActionBehaviour*>(controller->GetBehaviour()) != nullptr;
}

// Whether the unit's behaviour of the low-HP command condition has queued its command.
template <typename Behaviour>
bool VigilQueued(const BattleUnit& unit) {
    for (const auto& behaviour : unit.GetConditionBehaviours())
        if (const auto* found = dynamic_cast<const Behaviour*>(behaviour.get()); found != nullptr)
            return found->IsQueued();
    return false;
}

}  // namespace

// What the keeper's fight showed so far: for each rite, the first unit that held it, the frames it began and
// ended on (-1 while it has not), whether it did its work while it held and whether that work was gone once
// it ended.
struct Playthrough::VigilNotes {
    struct Held {
        const BattleUnit* unit = nullptr;
        std::string name;
        bool party = false;
        std::int64_t began = -1;
        std::int64_t ended = -1;
        bool worked = false;
        bool undone = false;
        // The watch: whether the keeper was dozing as it ended. The chant: the command it found to repeat.
        bool dozingAtEnd = false;
        std::int32_t linkedCommand = -1;
    };
    std::map<std::int32_t, Held> held;

    static bool Working(std::int32_t id, const BattleUnit& unit) {
        switch (id) {
            case kVigilWard:
                return VigilLookAmount(unit) == ConditionBehaviour604Amount();
            case kVigilWatch: {
                const BattleUnit* keeper = VigilKeeper();
                return unit.IsBusy() && keeper != nullptr && !VigilHoldsWard(*keeper);
            }
            case kVigilChant:
                return VigilRepeating(unit);
            case kVigilOath:
                return VigilQueued<ConditionBehaviour610>(unit);
            case kVigilVow:
                return VigilQueued<ConditionBehaviour611>(unit);
            case kVigilDoze:
            case kVigilGutter:
                return true;
            default:
                return false;
        }
    }

    // Whether the work is gone from the unit once the rite has ended.
    static bool Undone(std::int32_t id, const BattleUnit& unit) {
        switch (id) {
            case kVigilWard:
                return VigilLookAmount(unit) != ConditionBehaviour604Amount();
            case kVigilWatch:
                return !unit.IsBusy();
            case kVigilChant:
                return !VigilRepeating(unit);
            default:
                return true;
        }
    }

    static float ConditionBehaviour604Amount() { return 0.5f; }

    // Notes the rites every unit of the keeper's battle holds this frame (nothing outside it).
    void Track() {
        if (!InVigilBattle())
            return;
        const std::int64_t frame = eng::Time::frameCount();
        const std::vector<BattleUnit*> units = BattleManager::Instance().GetAllUnits();
        for (const BattleUnit* unit : units) {
            if (unit == nullptr || unit->GetParameters() == nullptr)
                continue;
            for (std::int32_t id : kVigilTracked) {
                if (held.contains(id) || !BattleConditionManager::HasBehaviour(*unit, id))
                    continue;
                Held note;
                note.unit = unit;
                note.name = Playthrough::SideUnitName(*unit);
                note.party = unit->IsPartyUnit();
                note.began = frame;
                if (id == kVigilChant)
                    for (const auto& behaviour : unit->GetConditionBehaviours())
                        if (const auto* chant = dynamic_cast<const ConditionBehaviour619*>(behaviour.get()))
                            note.linkedCommand = chant->GetLinkedCommandId();
                held[id] = std::move(note);
            }
        }
        for (auto& [id, note] : held) {
            if (note.ended >= 0)
                continue;
            if (std::find(units.begin(), units.end(), note.unit) == units.end()) {
                note.ended = frame;
                continue;
            }
            if (BattleConditionManager::HasBehaviour(*note.unit, id)) {
                note.worked = note.worked || Working(id, *note.unit);
                continue;
            }
            note.ended = frame;
            note.undone = Undone(id, *note.unit);
            if (const BattleUnit* keeper = VigilKeeper(); id == kVigilWatch && keeper != nullptr)
                note.dozingAtEnd = BattleConditionManager::HasBehaviour(*keeper, kVigilDoze);
        }
    }

    const Held* Done(std::int32_t id, bool party) const { return WorkedAndUndone(held, id, party); }
};

Playthrough::VigilNotes& Playthrough::Vigil() {
    if (vigil_ == nullptr)
        vigil_ = std::make_shared<VigilNotes>();
    vigil_->Track();
    return *vigil_;
}

const std::vector<Playthrough::RoadStage>& Playthrough::VigilStages() {
    // A new game out to the shrine as frost_lanterns.txt walks it, then the keeper's battle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        made.push_back({{"vigil", "the Vigil Keeper",
                         "the watch-lamp's event to start the Vigil Keeper's battle (formation 980)", 1800},
                        &Playthrough::VigilMet});
        made.push_back(
            {{"vigil-watch", "the watch",
              "Keep Watch's condition 661 on a member: held still while it takes the keeper's ward "
              "(condition 604) off it, and let go as the keeper dozes off",
              5400},
             &Playthrough::VigilWatchKept});
        made.push_back({{"vigil-oath", "the oath",
                         "Vigil Oath's condition 610 on the keeper: once its flame gutters (condition 4) it "
                         "plays Last Light (command 242) on itself, and the oath wears off",
                         5400},
                        &Playthrough::VigilOathAnswered});
        made.push_back({{"vigil-vow", "the vow",
                         "Ember Vow's condition 611 on the keeper: once its flame gutters (condition 4) it "
                         "plays Kept Ember (command 243) on itself, and the vow wears off",
                         5400},
                        &Playthrough::VigilVowAnswered});
        made.push_back(
            {{"vigil-chant", "the chant",
              "Vigil Chant's condition 619 on the keeper: the repeating behaviour takes its turns while it "
              "holds, and its own choosing comes back as it wears off",
              5400},
             &Playthrough::VigilChanted});
        made.push_back(
            {{"vigil-won", "the vigil kept", kSideFightWonWaitsFor, 5400}, &Playthrough::VigilWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::VigilMet() {
    Vigil();
    const BattleUnit* keeper = VigilKeeper();
    if (keeper == nullptr || !Seen(kVigilEventStarted))
        return std::nullopt;
    const BattleUnitStatus& status = *keeper->GetParameters();
    return fmt::format(
        "in the battle with formation {} from the watch-lamp's event ({} foe): {} at {}/{} HP; {}",
        kVigilFormation, BattleManager::Instance().GetEnemyUnits().size(), Playthrough::SideUnitName(*keeper),
        status.GetCurrentHp(), status.GetMaxHp(), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::VigilWatchKept() {
    VigilNotes& notes = Vigil();
    const VigilNotes::Held* ward = notes.Done(kVigilWard, false);
    const VigilNotes::Held* watch = notes.Done(kVigilWatch, true);
    if (ward == nullptr || watch == nullptr || !watch->dozingAtEnd)
        return std::nullopt;
    // The ward held until the watch began and went in that frame.
    if (ward->began >= watch->began || ward->ended != watch->began)
        return std::nullopt;
    return fmt::format(
        "Vigil Ward put condition {} on the keeper (its look dimmed to half); Keep Watch put condition {} on "
        "{}, who stood held for {} frames, and its watch took the ward off the keeper at once; the keeper "
        "dozed off (condition {}) and the watch ended, {} free again",
        kVigilWard, kVigilWatch, watch->name, watch->ended - watch->began, kVigilDoze, watch->name);
}

std::optional<std::string> Playthrough::VigilChanted() {
    const VigilNotes::Held* note = Vigil().Done(kVigilChant, false);
    if (note == nullptr || note->linkedCommand < 0)
        return std::nullopt;
    // While the chant holds, the keeper's turns come from the behaviour the chant put in: one that found no
    // command of the repeating kind hands the turn to the keeper's own choosing, whose move is not the chant.
    static constexpr const char* kFoePlays = "Battle: a foe plays command ";
    std::string own;
    for (const auto& [frame, line] : lines_) {
        if (frame <= note->began || frame > note->ended)
            continue;
        const std::size_t at = line.find(kFoePlays);
        if (at == std::string::npos)
            continue;
        const std::string rest = line.substr(at + std::string(kFoePlays).size());
        const std::string id = rest.substr(0, rest.find(' '));
        if (id != std::to_string(kVigilChantCommand)) {
            own = id;
            break;
        }
    }
    if (own.empty())
        return std::nullopt;
    return fmt::format(
        "Vigil Chant put condition {} on the keeper: its controller took the repeating behaviour, which "
        "found "
        "command {} to repeat and handed the keeper's turn to its own choosing (command {}); the chant wore "
        "off "
        "after {} frames and the controller built its own behaviour again",
        kVigilChant, note->linkedCommand, own, note->ended - note->began);
}

namespace {

// The low-HP command's play line after the condition began and up to its end.
bool VigilAnswered(const std::vector<std::pair<std::int64_t, std::string>>& lines, std::int64_t began,
                   std::int64_t ended, std::int32_t command) {
    const std::string played = fmt::format("plays command {}", command);
    return std::any_of(lines.begin(), lines.end(), [&](const auto& entry) {
        return entry.first > began && entry.first <= ended && entry.second.find(played) != std::string::npos;
    });
}

}  // namespace

std::optional<std::string> Playthrough::VigilOathAnswered() {
    VigilNotes& notes = Vigil();
    const VigilNotes::Held* note = notes.Done(kVigilOath, false);
    if (note == nullptr || !notes.held.contains(kVigilGutter) ||
        !VigilAnswered(lines_, note->began, note->ended, ConditionBehaviour610::kCommandId))
        return std::nullopt;
    return fmt::format(
        "Vigil Oath put condition {} on the keeper: its flame guttered (condition {}) and it played Last "
        "Light (command {}) on itself once; the oath wore off after {} frames",
        kVigilOath, kVigilGutter, ConditionBehaviour610::kCommandId, note->ended - note->began);
}

std::optional<std::string> Playthrough::VigilVowAnswered() {
    VigilNotes& notes = Vigil();
    const VigilNotes::Held* note = notes.Done(kVigilVow, false);
    if (note == nullptr || !notes.held.contains(kVigilGutter) ||
        !VigilAnswered(lines_, note->began, note->ended, ConditionBehaviour611::kCommandId))
        return std::nullopt;
    return fmt::format(
        "Ember Vow put condition {} on the keeper: its flame guttered (condition {}) and it played Kept "
        "Ember "
        "(command {}) on itself once; the vow wore off after {} frames",
        kVigilVow, kVigilGutter, ConditionBehaviour611::kCommandId, note->ended - note->began);
}

std::optional<std::string> Playthrough::VigilWon() {
    return SideFightWon(kVigilShrineMap, kVigilQuietKey);
}

}  // namespace game

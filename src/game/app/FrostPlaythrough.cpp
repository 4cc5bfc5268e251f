// The Frost Lantern's side fight on the Lantern Shrine's first floor (a script with the line
// `stages frost-lanterns`): the stages of a new game out to the shrine's first floor, then the lantern's
// battle, whose turns lay one cold working each; a stage for each working shows it landing, doing its work
// and wearing off.
//
// The workings overlap while the battle runs, so every detector of the fight first notes, frame by frame,
// which of them each unit holds and what its view, body and gauges show meanwhile (FrostNotes::Track), and
// then reads its own fact from the notes.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "game/app/Playthrough.h"
#include "game/battle/ai/AiController.h"
#include "game/battle/ai/Condition506AiBehaviour.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/time/BattleTimeSystem.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionBehaviour506.h"
#include "game/battle/units/ConditionBehaviour612.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/windows/UnitDisplay.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {

// The lanterns' formation (the Frost Lantern alone), its name key, the event that starts it and its return's
// line.
constexpr std::int32_t kFrostFormation = 700;
constexpr const char* kFrostLanternKey = "enemy.frost.lantern";
constexpr const char* kFrostEventStarted = "Event 'shrine_frost' started";
constexpr const char* kFrostQuietKey = "field.frost.quiet";
constexpr const char* kFrostShrineMap = "lantern_shrine_1f";
// The lantern's workings: the rime's mark, the rime's coat (the stone look), the wisp (the status marker),
// the beacon (the cover that draws attacks), the quickening (turns out of time) and the snuff (HP 0).
constexpr std::int32_t kRimeMark = 601;
constexpr std::int32_t kRimeCoat = 604;
constexpr std::int32_t kFrostWisp = 607;
constexpr std::int32_t kBeacon = ConditionBehaviour612::kConditionId;
constexpr std::int32_t kQuickening = ConditionBehaviour506::kConditionId;
constexpr std::int32_t kSnuffed = 608;
constexpr std::int32_t kRimeBound = 515;
constexpr std::int32_t kFrostKnockedOut = 5;
// The lantern's chill, whose attribute group holds the flag that a beacon's bearer draws.
constexpr std::int32_t kChill = 706;
// The basic attack a quickened unit's turns order (the command record the battle's attacks are made from).
constexpr std::int32_t kBasicAttack = 1;
constexpr std::int32_t kFrostTracked[] = {kRimeMark,   kRimeCoat, kFrostWisp, kBeacon,
                                          kQuickening, kSnuffed,  kRimeBound};

bool InFrostBattle() {
    const BattleManager& battle = BattleManager::Instance();
    return !battle.GetPartyUnits().empty() && battle.GetFormationId() == kFrostFormation;
}

const BattleUnit* FrostLantern() {
    return Playthrough::SideFoe(kFrostFormation, kFrostLanternKey);
}

// The unit's current action behaviour, or null.
const AiBehaviourBase* FrostBehaviourOf(const BattleUnit& unit) {
    const auto* controller = dynamic_cast<const AiController*>(unit.GetController());
    return controller == nullptr ? nullptr : controller->GetBehaviour();
}

bool TimeStopped() {
    return BattleManager::Instance().GetEffectRegistry().HasId(ConditionBehaviour506::kBattleEffectId);
}

// Whether the view's status marker is up, and (for a non-zero id) shows that condition.
bool MarkerShown(const BattleUnit& unit, std::int32_t id) {
    const BattleUnitView* view = ConditionUnitParts::View(&unit);
    return view != nullptr && view->statusMarkerShown && (id == 0 || view->statusMarkerId == id);
}

// Whether the body wears the stone look.
bool StoneLook(const BattleUnit& unit) {
    const BattleUnitView* view = ConditionUnitParts::View(&unit);
    return view != nullptr && view->body != nullptr &&
           view->body->GetFloat(BattleSpriteRenderer::kStoneLookProperty) >= 1.0f;
}

// Whether a member's icon row shows the cover icon.
bool CoverIcon(const BattleUnit& unit) {
    const auto* view = dynamic_cast<const PartyUnitView*>(ConditionUnitParts::View(&unit));
    if (view == nullptr)
        return false;
    const std::vector<std::int32_t>& ids = view->equipmentEffects.GetIds();
    return std::find(ids.begin(), ids.end(), ConditionBehaviour612::kCoverIcon) != ids.end();
}

// Whether every other unit's gauge stands frozen.
bool OthersFrozen(const BattleUnit& holder) {
    const auto* gauges = dynamic_cast<const BattleTimeSystem*>(BattleManager::Instance().GetBattleSystem());
    if (gauges == nullptr)
        return false;
    bool any = false;
    for (const BattleUnit* unit : BattleManager::Instance().GetAllUnits()) {
        if (unit == nullptr || unit == &holder)
            continue;
        if (!gauges->IsFrozen(*unit))
            return false;
        any = true;
    }
    return any;
}

}  // namespace

// What the lantern's fight showed so far: for each working, the first unit that held it, the frames it began
// and ended on (-1 while it has not), whether it did its work while it held and whether that work was gone
// once it ended.
struct Playthrough::FrostNotes {
    struct Held {
        const BattleUnit* unit = nullptr;
        std::string name;
        bool party = false;
        std::int64_t began = -1;
        std::int64_t ended = -1;
        std::int32_t hpAtStart = 0;
        std::int32_t maxHp = 0;
        // Whether its work showed while it held, and was gone as it ended.
        bool worked = false;
        bool undone = false;
        // The mark's text (the rime's mark), and the lantern's strikes while time stood still.
        std::string markText;
        std::int32_t hpWhileHeld = -1;
        // Whether the unit held the knock-out while the working held.
        bool knockedOut = false;
        // Whether the battle's cover step drew an action onto the beacon's bearer (its behaviour armed).
        bool drawn = false;
    };
    std::map<std::int32_t, Held> held;
    // Each unit's HP as the frame before left it (a working may change it in the frame it lands).
    std::map<const BattleUnit*, std::int32_t> lastHp;

    static bool Working(std::int32_t id, const BattleUnit& unit) {
        switch (id) {
            case kRimeMark:
                return MarkerShown(unit, kRimeMark);
            case kRimeCoat:
                return StoneLook(unit);
            case kFrostWisp:
                return MarkerShown(unit, 0);
            case kBeacon:
                return CoverIcon(unit);
            case kQuickening:
                return TimeStopped() && OthersFrozen(unit) &&
                       dynamic_cast<const Condition506AiBehaviour*>(FrostBehaviourOf(unit)) != nullptr;
            case kSnuffed:
                return unit.GetParameters()->GetCurrentHp() == 0;
            case kRimeBound:
                return unit.GetFlagA() && unit.IsBusy() && unit.GetLinkedUnit() == FrostLantern();
            default:
                return false;
        }
    }

    // Whether the work is gone from the unit once the working has ended.
    static bool Undone(std::int32_t id, const BattleUnit& unit) {
        switch (id) {
            case kRimeMark:
                return !MarkerShown(unit, kRimeMark);
            case kRimeCoat:
                return !StoneLook(unit);
            case kFrostWisp:
                return !MarkerShown(unit, kFrostWisp);
            case kBeacon:
                return !CoverIcon(unit);
            case kQuickening:
                return !TimeStopped() &&
                       dynamic_cast<const Condition506AiBehaviour*>(FrostBehaviourOf(unit)) == nullptr;
            case kSnuffed:
                return true;
            case kRimeBound:
                return !unit.GetFlagA() && !unit.IsBusy();
            default:
                return false;
        }
    }

    // Notes the workings every unit of the lantern's battle holds this frame (nothing outside it).
    void Track() {
        if (!InFrostBattle())
            return;
        const std::int64_t frame = eng::Time::frameCount();
        const std::vector<BattleUnit*> units = BattleManager::Instance().GetAllUnits();
        for (const BattleUnit* unit : units) {
            if (unit == nullptr || unit->GetParameters() == nullptr)
                continue;
            for (std::int32_t id : kFrostTracked) {
                if (held.contains(id) || !BattleConditionManager::HasBehaviour(*unit, id))
                    continue;
                const BattleUnitStatus& status = *unit->GetParameters();
                Held note;
                note.unit = unit;
                note.name = Playthrough::SideUnitName(*unit);
                note.party = unit->IsPartyUnit();
                note.began = frame;
                const auto before = lastHp.find(unit);
                note.hpAtStart = before != lastHp.end() ? before->second : status.GetCurrentHp();
                note.maxHp = status.GetMaxHp();
                held[id] = std::move(note);
            }
        }
        for (auto& [id, note] : held) {
            if (note.ended >= 0)
                continue;
            const bool present = std::find(units.begin(), units.end(), note.unit) != units.end();
            if (!present) {
                note.ended = frame;
                continue;
            }
            const BattleUnitStatus& status = *note.unit->GetParameters();
            if (BattleConditionManager::HasBehaviour(*note.unit, id)) {
                if (const ConditionBehaviour612* cover = ConditionBehaviour612::FindOn(*note.unit);
                    id == kBeacon && cover != nullptr && cover->GetFlag())
                    note.drawn = true;
                if (Working(id, *note.unit)) {
                    note.worked = true;
                    note.hpWhileHeld = status.GetCurrentHp();
                    if (const BattleUnitView* view = ConditionUnitParts::View(note.unit); view != nullptr)
                        note.markText = view->statusMarkerText;
                }
                note.knockedOut =
                    note.knockedOut || BattleUtility::HasCondition(status.Conditions(), kFrostKnockedOut);
                continue;
            }
            note.ended = frame;
            note.undone = Undone(id, *note.unit);
        }
        for (const BattleUnit* unit : units)
            if (unit != nullptr && unit->GetParameters() != nullptr)
                lastHp[unit] = unit->GetParameters()->GetCurrentHp();
    }

    const Held* Done(std::int32_t id, bool party) const { return WorkedAndUndone(held, id, party); }
};

Playthrough::FrostNotes& Playthrough::Frost() {
    if (frost_ == nullptr)
        frost_ = std::make_shared<FrostNotes>();
    frost_->Track();
    return *frost_;
}

const std::vector<Playthrough::RoadStage>& Playthrough::FrostStages() {
    // A new game out to the shrine as ember_idol.txt walks it, then the lanterns' battle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        made.push_back(
            {{"frost", "the Frost Lantern",
              "the frost lanterns' event to start the Frost Lantern's battle (formation 700)", 1800},
             &Playthrough::FrostMet});
        made.push_back(
            {{"rime-mark", "the rime's mark",
              "Rime Mark's condition 601 on a member: its mark on the view, gone as it wears off", 5400},
             &Playthrough::FrostRimeMarked});
        made.push_back(
            {{"rime-coat", "the rime's coat",
              "Rime Coat's condition 604 on a member: the stone look on its body, gone as it wears off",
              5400},
             &Playthrough::FrostRimeCoated});
        made.push_back(
            {{"wisp", "the frost wisp",
              "Frost Wisp's condition 607 on a member: the status marker over it, down as it wears off",
              5400},
             &Playthrough::FrostWispFollowed});
        made.push_back(
            {{"quickening", "the quickening",
              "Quickening's condition 506 on a member: the time stop holding every other gauge while it "
              "orders basic attacks out of turn, and time running again as it wears off",
              5400},
             &Playthrough::FrostQuickened});
        made.push_back(
            {{"snuffed", "the snuff",
              "Snuff's condition 608 on a member: its HP 0 at once, held off the knock-out while it "
              "lasts, and knocked out as it wears off",
              5400},
             &Playthrough::FrostSnuffed});
        made.push_back({{"rime-bound", "the rime's bind",
                         "Rime Bind's condition 515 on a member: linked to the lantern, its link flag up and "
                         "held busy, both "
                         "gone as it wears off",
                         5400},
                        &Playthrough::FrostRimeBound});
        made.push_back(
            {{"beacon", "the beacon",
              "Beacon Frost's condition 612 on a member: the cover icon in its row and the lantern's chills "
              "drawn onto it, both gone as it wears off",
              5400},
             &Playthrough::FrostBeaconLit});
        made.push_back(
            {{"frost-won", "the lanterns dark", kSideFightWonWaitsFor, 5400}, &Playthrough::FrostWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::FrostMet() {
    Frost();
    const BattleUnit* lantern = FrostLantern();
    if (lantern == nullptr || !Seen(kFrostEventStarted))
        return std::nullopt;
    const BattleUnitStatus& status = *lantern->GetParameters();
    return fmt::format(
        "in the battle with formation {} from the lanterns' event ({} foe): {} at {}/{} HP; {}",
        kFrostFormation, BattleManager::Instance().GetEnemyUnits().size(),
        Playthrough::SideUnitName(*lantern), status.GetCurrentHp(), status.GetMaxHp(),
        DescribeParty(Party()));
}

std::optional<std::string> Playthrough::FrostRimeMarked() {
    const FrostNotes::Held* note = Frost().Done(kRimeMark, true);
    if (note == nullptr)
        return std::nullopt;
    return fmt::format(
        "Rime Mark put condition {} on {}: its view's mark showed \"{}\" for {} frames, and cleared as it "
        "wore "
        "off",
        kRimeMark, note->name, note->markText, note->ended - note->began);
}

std::optional<std::string> Playthrough::FrostRimeCoated() {
    const FrostNotes::Held* note = Frost().Done(kRimeCoat, true);
    if (note == nullptr)
        return std::nullopt;
    return fmt::format(
        "Rime Coat put condition {} on {}: its body wore the stone look for {} frames, and its own look came "
        "back as it wore off",
        kRimeCoat, note->name, note->ended - note->began);
}

std::optional<std::string> Playthrough::FrostWispFollowed() {
    const FrostNotes::Held* note = Frost().Done(kFrostWisp, true);
    if (note == nullptr)
        return std::nullopt;
    return fmt::format(
        "Frost Wisp put condition {} on {}: the status marker stood over it for {} frames, and went down as "
        "it "
        "wore off",
        kFrostWisp, note->name, note->ended - note->began);
}

std::optional<std::string> Playthrough::FrostRimeBound() {
    const FrostNotes::Held* note = Frost().Done(kRimeBound, true);
    if (note == nullptr)
        return std::nullopt;
    // No command menu for the bound member while the bind holds.
    const std::string menu = fmt::format("the command menu opens for {}", note->name);
    for (const auto& [frame, line] : lines_)
        if (frame > note->began && frame < note->ended && line.find(menu) != std::string::npos)
            return std::nullopt;
    return fmt::format(
        "Rime Bind put condition {} on {}: linked to the Frost Lantern, its link flag up and held busy (no "
        "command "
        "menu) for {} frames; flag and hold gone as it wore off",
        kRimeBound, note->name, note->ended - note->began);
}

std::optional<std::string> Playthrough::FrostBeaconLit() {
    const FrostNotes::Held* note = Frost().Done(kBeacon, true);
    if (note == nullptr || !note->drawn)
        return std::nullopt;
    // The lantern's chills while the beacon burns: each one's popup over the bearer, whoever it was aimed at.
    const std::string chill = fmt::format("Battle: a foe plays command {} through", kChill);
    static constexpr const char* kPopup = "Battle: the number popup shows ";
    const std::string over = fmt::format(" over {} at", note->name);
    std::int32_t drawn = 0;
    bool awaiting = false;
    for (const auto& [frame, line] : lines_) {
        if (frame < note->began || frame > note->ended)
            continue;
        if (line.find(chill) != std::string::npos) {
            awaiting = true;
        } else if (awaiting && line.find(kPopup) != std::string::npos) {
            if (line.find(over) == std::string::npos)
                return std::nullopt;
            ++drawn;
            awaiting = false;
        }
    }
    if (drawn < 2)
        return std::nullopt;
    return fmt::format(
        "Beacon Frost put condition {} on {}: the cover icon ({}) showed in its icon row and the cover step "
        "drew the lantern's chills onto it, all {} of them (command {}) over {} frames; the icon went as it "
        "wore off",
        kBeacon, note->name, ConditionBehaviour612::kCoverIcon, drawn, kChill, note->ended - note->began);
}

std::optional<std::string> Playthrough::FrostQuickened() {
    const FrostNotes::Held* note = Frost().Done(kQuickening, true);
    if (note == nullptr)
        return std::nullopt;
    // Its turns out of time: the basic attack its behaviour orders, with no command menu opened for it, while
    // it holds.
    const std::string ordered =
        fmt::format("Battle: {} orders command {} on 1 target", note->name, kBasicAttack);
    const std::string menu = fmt::format("the command menu opens for {}", note->name);
    std::int32_t strikes = 0;
    for (const auto& [frame, line] : lines_) {
        if (frame < note->began || frame > note->ended)
            continue;
        if (line.find(menu) != std::string::npos)
            return std::nullopt;
        if (line.find(ordered) != std::string::npos)
            ++strikes;
    }
    if (strikes < 2)
        return std::nullopt;
    return fmt::format(
        "Quickening put condition {} on {}: the time stop (battle-wide effect {}) held every other gauge "
        "while "
        "it ordered {} basic attacks (command {}) out of turn, no command menu opened for it, and time ran "
        "again as it wore off, its own choosing back",
        kQuickening, note->name, ConditionBehaviour506::kBattleEffectId, strikes, kBasicAttack);
}

std::optional<std::string> Playthrough::FrostSnuffed() {
    // The member stands at 0 HP while the snuff holds (it keeps the knock-out off), and falls once it ends.
    const FrostNotes::Held* note = Frost().Done(kSnuffed, true);
    if (note == nullptr || note->hpWhileHeld != 0 || note->knockedOut)
        return std::nullopt;
    const std::vector<BattleUnit*> party = BattleManager::Instance().GetPartyUnits();
    if (std::find(party.begin(), party.end(), note->unit) == party.end() ||
        !BattleUtility::HasCondition(note->unit->GetParameters()->Conditions(), kFrostKnockedOut))
        return std::nullopt;
    return fmt::format(
        "Snuff put condition {} on {}: its HP went from {}/{} to 0 at once and it stood at 0 HP, not knocked "
        "out, for {} frames; it fell (condition {}) as the snuff wore off",
        kSnuffed, note->name, note->hpAtStart, note->maxHp, note->ended - note->began, kFrostKnockedOut);
}

std::optional<std::string> Playthrough::FrostWon() {
    return SideFightWon(kFrostShrineMap, kFrostQuietKey);
}

}  // namespace game

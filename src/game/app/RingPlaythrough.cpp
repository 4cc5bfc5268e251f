// The fairy ring's side fight on Mistwood Road (a script with the line `stages fairy-ring`): the stages of a
// new game as far as the road, then the ring's battle (the Ring Warden and a Puffcap) and what their
// conditions do, each of its stages with its detector.
//
// The conditions come and go while the battle runs, some of them within a stage before theirs is waited
// for, so every detector of the fight first notes, frame by frame, which of the ring's conditions each unit
// holds (RingNotes::Track) and then reads its own fact from the notes.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "game/app/Playthrough.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/CountdownConditionBehaviour.h"
#include "game/battle/windows/UnitDisplay.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {

// The ring's formation (a Ring Warden and a Puffcap), its foes' name keys, the event that starts it and its
// return's line.
constexpr std::int32_t kRingFormation = 420;
constexpr const char* kWardenKey = "enemy.ring.warden";
constexpr const char* kPuffcapKey = "enemy.ring.puffcap";
constexpr const char* kRingEventStarted = "Event 'mistwood_ring' started";
constexpr const char* kRingSettledKey = "field.ring.settled";
// The ring's conditions: the spores' mark, the rooting hold, the dance's random commands, the toll's and the
// ripening's countdowns, the regrowth, the spell-spore, and the ring-sleep the toll ends in; the knock-out.
constexpr std::int32_t kSporeDust = 665;
constexpr std::int32_t kRooted = 673;
constexpr std::int32_t kRingDazed = 630;
constexpr std::int32_t kFairyToll = 671;
constexpr std::int32_t kRegrowth = 680;
constexpr std::int32_t kRipening = 664;
constexpr std::int32_t kSpellSpore = 668;
constexpr std::int32_t kRingSleep = 34;
constexpr std::int32_t kRingBound = 625;
constexpr std::int32_t kSnared = 675;
constexpr std::int32_t kLastToll = 679;
constexpr std::int32_t kSteppedOut = 657;
constexpr std::int32_t kWhirled = 676;
constexpr std::int32_t kRingKnockedOut = 5;
constexpr std::int32_t kTracked[] = {kSporeDust, kRooted,     kRingDazed, kFairyToll, kRegrowth,
                                     kRipening,  kSpellSpore, kRingSleep, kRingBound, kSnared,
                                     kLastToll,  kSteppedOut, kWhirled};
// Mistwood Road.
constexpr const char* kRingMap = "mistwood_road";

bool InRingBattle() {
    const BattleManager& battle = BattleManager::Instance();
    return !battle.GetPartyUnits().empty() && battle.GetFormationId() == kRingFormation;
}

// The foe of that name key in the ring's battle, or null outside it.
const BattleUnit* RingFoe(const char* key) {
    return Playthrough::SideFoe(kRingFormation, key);
}

// The values a countdown condition's lines showed over any unit, in order.
std::vector<std::int32_t> RingCounts(const std::vector<std::pair<std::int64_t, std::string>>& lines,
                                     std::int32_t conditionId) {
    const std::regex shows(
        fmt::format(R"(Battle: the countdown of condition {} over .* shows (-?\d+))", conditionId));
    std::vector<std::int32_t> counts;
    for (const auto& [frame, line] : lines) {
        std::smatch match;
        if (std::regex_search(line, match, shows))
            counts.push_back(std::stoi(match[1].str()));
    }
    return counts;
}

std::string RingCountText(const std::vector<std::int32_t>& counts) {
    return counts.empty() ? std::string("none")
                          : fmt::format("from {} down to {}", counts.front(), counts.back());
}

}  // namespace

// What the ring's fight showed so far: for each of its conditions, the first unit that held it, the frames
// it began and ended on (-1 while it has not), and what the unit was like then.
struct Playthrough::RingNotes {
    struct Held {
        const BattleUnit* unit = nullptr;
        std::string name;
        bool party = false;
        std::int64_t began = -1;
        std::int64_t ended = -1;
        // HP and maximum as it began, and as it ended.
        std::int32_t hpAtStart = 0;
        std::int32_t maxHp = 0;
        std::int32_t hpAtEnd = 0;
        // Whether the unit's view showed the condition's mark while it held (and the mark's text), and
        // whether the unit was held busy.
        bool marked = false;
        std::string markText;
        bool busy = false;
        // Whether the unit's view hid its body while the condition held.
        bool hidden = false;
    };
    std::map<std::int32_t, Held> held;

    // Notes the conditions every unit of the ring's battle holds this frame (nothing outside it).
    void Track() {
        if (!InRingBattle())
            return;
        const std::int64_t frame = eng::Time::frameCount();
        const std::vector<BattleUnit*> units = BattleManager::Instance().GetAllUnits();
        for (const BattleUnit* unit : units) {
            if (unit == nullptr || unit->GetParameters() == nullptr)
                continue;
            for (std::int32_t id : kTracked) {
                if (held.contains(id) || Playthrough::ConditionBehaviourOf(*unit, id) == nullptr)
                    continue;
                const BattleUnitStatus& status = *unit->GetParameters();
                Held note;
                note.unit = unit;
                note.name = Playthrough::SideUnitName(*unit);
                note.party = unit->IsPartyUnit();
                note.began = frame;
                note.hpAtStart = status.GetCurrentHp();
                note.maxHp = status.GetMaxHp();
                held[id] = std::move(note);
            }
        }
        for (auto& [id, note] : held) {
            if (note.ended >= 0)
                continue;
            const bool present = std::find(units.begin(), units.end(), note.unit) != units.end();
            if (present && Playthrough::ConditionBehaviourOf(*note.unit, id) != nullptr) {
                note.busy = note.busy || note.unit->IsBusy();
                const BattleUnitView* view = ConditionUnitParts::View(note.unit);
                if (view != nullptr && view->body != nullptr && !view->body->gameObject()->activeSelf())
                    note.hidden = true;
                if (view != nullptr && view->statusMarkerShown && view->statusMarkerId == id) {
                    note.marked = true;
                    note.markText = view->statusMarkerText;
                }
                continue;
            }
            note.ended = frame;
            if (present)
                note.hpAtEnd = note.unit->GetParameters()->GetCurrentHp();
        }
    }
    const Held* Find(std::int32_t id) const {
        const auto found = held.find(id);
        return found == held.end() ? nullptr : &found->second;
    }
    // The holder of the condition, when it is held by a party member (or by a foe, `party` false).
    const Held* OnSide(std::int32_t id, bool party) const {
        const Held* note = Find(id);
        return note != nullptr && note->party == party ? note : nullptr;
    }
};

const std::vector<Playthrough::RoadStage>& Playthrough::RingStages() {
    // A new game out onto Mistwood Road as the playthrough plays it (without the elder), then the ring.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = MistwoodWalkStages();
        const std::vector<RoadStage> ring = {
            {{"ring", "the fairy ring", "the ring's event to start the Ring Warden's battle (formation 420)",
              1800},
             &Playthrough::RingMet},
            {{"ripening", "ripening",
              "the Puffcap's ripening count (condition 664) shown over it and counting down", 3600},
             &Playthrough::RingRipening},
            {{"spored", "spored", "the Warden's Spore Ring to dust a member with spores (condition 665)",
              3600},
             &Playthrough::RingSpored},
            {{"spell-spore", "spellbound", "the Puffcap's Spell Puff to spellbind a member (condition 668)",
              3600},
             &Playthrough::RingSpellSpore},
            {{"burst", "burst", "the ripening's count run out and the Puffcap knocked out", 3600},
             &Playthrough::RingBurst},
            {{"spores-gone", "the spores gone", "the spores (condition 665) to wear off the member", 3600},
             &Playthrough::RingSporesGone},
            {{"rooted", "rooted", "a member rooted (condition 673) and let go again", 5400},
             &Playthrough::RingRooted},
            {{"dazed", "dazed", "a member dazed into random commands (condition 630) and clear again", 5400},
             &Playthrough::RingDazed},
            {{"toll", "the toll",
              "the fairy toll's count (condition 671) shown over a member and counting down", 5400},
             &Playthrough::RingToll},
            {{"regrown", "regrown", "the Warden's Regrow (condition 680) played and its HP full again", 5400},
             &Playthrough::RingRegrown},
            {{"toll-out", "the toll run out",
              "the toll's count run out and its member asleep in the ring (34)", 5400},
             &Playthrough::RingTollOut},
            {{"ring-bound", "ring-bound",
              "the Warden's Ring Bind to hold it still in the ring (condition 625) and let go", 5400},
             &Playthrough::RingBound},
            {{"snared", "snared", "a member caught in a toadstool snare (condition 675) and let go", 5400},
             &Playthrough::RingSnared},
            {{"stepped-out", "stepped out",
              "the Warden's Ring Step to hide it in the ring (condition 657) and bring it back", 5400},
             &Playthrough::RingSteppedOut},
            {{"whirled", "whirled",
              "a member whirled into the random pool's abilities (condition 676) and clear again", 5400},
             &Playthrough::RingWhirled},
            {{"last-toll", "the last toll",
              "the Warden's Last Toll (condition 679) played and the Warden at 0 HP", 5400},
             &Playthrough::RingLastToll},
            {{"ring-won", "the ring settled", kSideFightWonWaitsFor, 9000}, &Playthrough::RingWon},
        };
        made.insert(made.end(), ring.begin(), ring.end());
        return made;
    }();
    return stages;
}

Playthrough::RingNotes& Playthrough::Ring() {
    if (ring_ == nullptr)
        ring_ = std::make_shared<RingNotes>();
    ring_->Track();
    return *ring_;
}

std::optional<std::string> Playthrough::RingMet() {
    Ring();
    const BattleUnit* warden = RingFoe(kWardenKey);
    const BattleUnit* puffcap = RingFoe(kPuffcapKey);
    if (warden == nullptr || puffcap == nullptr || !Seen(kRingEventStarted))
        return std::nullopt;
    return fmt::format(
        "in the battle with formation {} from the ring's event ({} foes): {} at {}/{} HP, {} at "
        "{}/{} HP; {}",
        kRingFormation, BattleManager::Instance().GetEnemyUnits().size(), Playthrough::SideUnitName(*warden),
        warden->GetParameters()->GetCurrentHp(), warden->GetParameters()->GetMaxHp(),
        Playthrough::SideUnitName(*puffcap), puffcap->GetParameters()->GetCurrentHp(),
        puffcap->GetParameters()->GetMaxHp(), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::RingRipening() {
    const RingNotes::Held* note = Ring().OnSide(kRipening, false);
    const std::vector<std::int32_t> counts = RingCounts(lines_, kRipening);
    if (note == nullptr || counts.size() < 2 || counts.back() >= counts.front())
        return std::nullopt;
    return fmt::format("the ripening (condition {}) over the {}: its count shown {}", kRipening, note->name,
                       RingCountText(counts));
}

std::optional<std::string> Playthrough::RingSpored() {
    const RingNotes::Held* note = Ring().OnSide(kSporeDust, true);
    if (note == nullptr || !note->marked)
        return std::nullopt;
    return fmt::format("Spore Ring dusted {} with spores (condition {}): the view's mark shows \"{}\"",
                       note->name, kSporeDust, note->markText);
}

std::optional<std::string> Playthrough::RingSpellSpore() {
    const RingNotes::Held* note = Ring().OnSide(kSpellSpore, true);
    if (note == nullptr || !note->marked)
        return std::nullopt;
    return fmt::format("Spell Puff spellbound {} (condition {}): the view's mark shows \"{}\"", note->name,
                       kSpellSpore, note->markText);
}

std::optional<std::string> Playthrough::RingBurst() {
    Ring();
    const std::string countdown = fmt::format("Battle: the countdown of condition {} over", kRipening);
    bool ranOut = false;
    for (const auto& [frame, line] : lines_)
        if (line.find(countdown) != std::string::npos && line.find("runs out") != std::string::npos)
            ranOut = true;
    const BattleUnit* puffcap = RingFoe(kPuffcapKey);
    if (!ranOut || puffcap == nullptr ||
        !BattleUtility::HasCondition(puffcap->GetParameters()->Conditions(), kRingKnockedOut))
        return std::nullopt;
    return fmt::format("the ripening's count {} ran out: the {} burst, knocked out (condition {})",
                       RingCountText(RingCounts(lines_, kRipening)), Playthrough::SideUnitName(*puffcap),
                       kRingKnockedOut);
}

std::optional<std::string> Playthrough::RingSporesGone() {
    const RingNotes::Held* note = Ring().OnSide(kSporeDust, true);
    if (note == nullptr || note->ended < 0)
        return std::nullopt;
    return fmt::format("the spores wore off {} after {} frames", note->name, note->ended - note->began);
}

namespace {

// The commands of the log's lines `prefix` names ("Battle: Ada plays command "), in order, from the frames
// the condition held.
std::vector<std::string> RingCommandsWhileHeld(const std::vector<std::pair<std::int64_t, std::string>>& lines,
                                               const std::string& prefix, std::int64_t began,
                                               std::int64_t ended) {
    std::vector<std::string> commands;
    for (const auto& [frame, line] : lines)
        if (frame >= began && frame <= ended)
            if (const std::size_t at = line.find(prefix); at != std::string::npos)
                commands.push_back(line.substr(at + prefix.size(),
                                               line.find(' ', at + prefix.size()) - (at + prefix.size())));
    return commands;
}

}  // namespace

std::optional<std::string> Playthrough::RingRooted() {
    const RingNotes::Held* note = Ring().OnSide(kRooted, true);
    if (note == nullptr || note->ended < 0 || !note->busy)
        return std::nullopt;
    return fmt::format("Rooting Spores held {} still and busy (condition {}) for {} frames, then let go",
                       note->name, kRooted, note->ended - note->began);
}

std::optional<std::string> Playthrough::RingDazed() {
    const RingNotes::Held* note = Ring().OnSide(kRingDazed, true);
    if (note == nullptr || note->ended < 0)
        return std::nullopt;
    // What the dazed member played of its own choosing while the dance held it.
    const std::vector<std::string> played = RingCommandsWhileHeld(
        lines_, fmt::format("Battle: {} plays command ", note->name), note->began, note->ended);
    return fmt::format("Ring Dance dazed {} (condition {}) for {} frames: commands of its own choosing {}",
                       note->name, kRingDazed, note->ended - note->began,
                       played.empty() ? std::string("none") : Joined(played));
}

std::optional<std::string> Playthrough::RingToll() {
    const RingNotes::Held* note = Ring().OnSide(kFairyToll, true);
    const std::vector<std::int32_t> counts = RingCounts(lines_, kFairyToll);
    if (note == nullptr || counts.size() < 2 || counts.back() >= counts.front())
        return std::nullopt;
    return fmt::format("the fairy toll (condition {}) over {}: its count shown {}", kFairyToll, note->name,
                       RingCountText(counts));
}

std::optional<std::string> Playthrough::RingRegrown() {
    const RingNotes::Held* note = Ring().OnSide(kRegrowth, false);
    if (note == nullptr || note->ended < 0 || note->hpAtEnd != note->maxHp)
        return std::nullopt;
    return fmt::format("Regrow (condition {}) played over the {}: its HP {} -> {}/{}", kRegrowth, note->name,
                       note->hpAtStart, note->hpAtEnd, note->maxHp);
}

std::optional<std::string> Playthrough::RingTollOut() {
    const RingNotes::Held* toll = Ring().OnSide(kFairyToll, true);
    const RingNotes::Held* sleep = Ring().OnSide(kRingSleep, true);
    if (toll == nullptr || sleep == nullptr ||
        !Seen(fmt::format("Battle: the countdown of condition {} over", kFairyToll)) || !Seen("runs out"))
        return std::nullopt;
    const std::vector<std::int32_t> counts = RingCounts(lines_, kFairyToll);
    return fmt::format("the toll's count {} ran out: {} asleep in the ring (condition {}), {} HP",
                       RingCountText(counts), sleep->name, kRingSleep, sleep->hpAtStart);
}

std::optional<std::string> Playthrough::RingBound() {
    const RingNotes::Held* note = Ring().OnSide(kRingBound, false);
    if (note == nullptr || note->ended < 0 || !note->busy)
        return std::nullopt;
    return fmt::format(
        "Ring Bind held the {} still and busy (condition {}, a listed monster's motions) for {} "
        "frames, then let go",
        note->name, kRingBound, note->ended - note->began);
}

std::optional<std::string> Playthrough::RingSnared() {
    const RingNotes::Held* note = Ring().OnSide(kSnared, true);
    if (note == nullptr || note->ended < 0 || !note->busy)
        return std::nullopt;
    return fmt::format("Toadstool Snare held {} still and busy (condition {}) for {} frames, then let go",
                       note->name, kSnared, note->ended - note->began);
}

std::optional<std::string> Playthrough::RingSteppedOut() {
    const RingNotes::Held* note = Ring().OnSide(kSteppedOut, false);
    if (note == nullptr || note->ended < 0 || !note->hidden || !note->busy)
        return std::nullopt;
    const BattleUnit* warden = RingFoe(kWardenKey);
    const BattleUnitView* view = warden == nullptr ? nullptr : ConditionUnitParts::View(warden);
    if (view == nullptr || view->body == nullptr || !view->body->gameObject()->activeSelf())
        return std::nullopt;
    return fmt::format(
        "Ring Step hid the {} in the ring (condition {}: its body hidden, busy) for {} frames; "
        "its body is shown again",
        note->name, kSteppedOut, note->ended - note->began);
}

std::optional<std::string> Playthrough::RingWhirled() {
    const RingNotes::Held* note = Ring().OnSide(kWhirled, true);
    if (note == nullptr || note->ended < 0)
        return std::nullopt;
    // What the whirled member ordered from the random pool while the whirl held it.
    const std::vector<std::string> played = RingCommandsWhileHeld(
        lines_, fmt::format("Battle: {} orders command ", note->name), note->began, note->ended);
    return fmt::format(
        "Toadstool Whirl whirled {} (condition {}) for {} frames: commands ordered from the random pool {}",
        note->name, kWhirled, note->ended - note->began,
        played.empty() ? std::string("none") : Joined(played));
}

std::optional<std::string> Playthrough::RingLastToll() {
    const RingNotes::Held* note = Ring().OnSide(kLastToll, false);
    if (note == nullptr || note->ended < 0 || note->hpAtEnd != 0 || !note->busy)
        return std::nullopt;
    return fmt::format("the Last Toll (condition {}) held the {} busy for {} frames and took its HP {} -> 0",
                       kLastToll, note->name, note->ended - note->began, note->hpAtStart);
}

std::optional<std::string> Playthrough::RingWon() {
    return SideFightWon(kRingMap, kRingSettledKey);
}

}  // namespace game

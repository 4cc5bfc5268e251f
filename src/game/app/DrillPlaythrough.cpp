// The drill master's practice bout in Emberford's drill yard (a script with the line `stages drill-yard`):
// the stages of a new game as far as the town, the walk to the yard, then the bout, each of its stages with
// its detector.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/units/ConditionBehaviour617.h"
#include "game/battle/windows/UnitDisplay.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {

// The bout's formation (the drill master alone), the event that starts it and its return's line.
constexpr std::int32_t kDrillFormation = 380;
constexpr const char* kMasterKey = "enemy.drill.master";
constexpr const char* kDrillEventStarted = "Event 'emberford_drill' started";
constexpr const char* kDoneKey = "field.drill.done";
// The drill's conditions: the forced attacks, the held stance, the doom of the next action, the sealed slot
// and the bout's end (the forced end, outcome 6).
constexpr std::int32_t kForcedAttacks = 622;
constexpr std::int32_t kHeldStill = 603;
constexpr std::int32_t kDoomed = 617;
constexpr std::int32_t kSlotSeal = 605;
constexpr std::int32_t kCallTime = 614;
constexpr std::int32_t kForcedEnd = 6;
// Emberford, and the yard's tile west of the drill master (at (21, 12)), facing him (right).
constexpr std::int32_t kDrillTownMap = 1;
constexpr std::int32_t kYardX = 20;
constexpr std::int32_t kYardY = 12;
constexpr std::int32_t kFacingRight = 2;

// The unit as the battle's lines name it.
std::string DrillName(const BattleUnit& unit) {
    return BattleCommandFlow::DescribeUnit(&unit);
}

// The drill master of the bout, or null outside it.
const BattleUnit* MasterUnit() {
    return Playthrough::SideFoe(kDrillFormation, kMasterKey);
}

// A member by its name, a foe by its record's name ("Drill Master"), with its HP.
std::string DescribeDrillUnit(const BattleUnit& unit) {
    const BattleUnitStatus& status = *unit.GetParameters();
    std::string name = DrillName(unit);
    if (!unit.IsPartyUnit()) {
        const std::string key = UnitDisplay::GetDisplayName(&unit);
        name = FixedText::OfKey(key);
        if (name.empty())
            name = key;
    }
    return fmt::format("{} at {}/{} HP", name, status.GetCurrentHp(), status.GetMaxHp());
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::DrillStages() {
    // A new game in Emberford as the playthrough starts it, then the walk to the drill yard and the bout.
    static const std::vector<RoadStage> stages = {
        {PlaythroughStage::Named("boot"), &Playthrough::Booted},
        {PlaythroughStage::Named("title"), &Playthrough::TitleShown},
        {PlaythroughStage::Named("new-game"), &Playthrough::NewGameEntered},
        {PlaythroughStage::Named("opening"), &Playthrough::OpeningPartyFormed},
        {{"yard", "the drill yard", "the walk to the drill yard, facing the drill master at (21, 12)", 1800},
         &Playthrough::DrillYardReached},
        {{"drill", "the practice bout", "the drill master's event to start his bout (formation 380)", 1800},
         &Playthrough::DrillMet},
        {{"drilled", "drilled", "Drill Call's forced attacks on a member, who strikes on their own", 3600},
         &Playthrough::MemberDrilled},
        {{"stance", "the stance", "Stand Fast holding a member still", 3600}, &Playthrough::MemberHeld},
        {{"spellward", "the spellward",
          "Spellward's warning, and the warded member falling at their next action", 3600},
         &Playthrough::MemberWarded},
        {{"bound", "the bound slot", "Bind Drill sealing one of a member's eight slots, with its notice",
          3600},
         &Playthrough::MemberBound},
        {{"time", "time called", "Call Time on the drill master ending the bout (outcome 6)", 3600},
         &Playthrough::TimeCalled},
        {{"drill-done", "the drill over", "the field again and the return event's line", 3600},
         &Playthrough::DrillDone},
    };
    return stages;
}

std::optional<std::string> Playthrough::DrillYardReached() {
    return SpotReached(kDrillTownMap, kYardX, kYardY, kFacingRight);
}

std::optional<std::string> Playthrough::DrillMet() {
    const BattleUnit* master = MasterUnit();
    if (master == nullptr || !Seen(kDrillEventStarted))
        return std::nullopt;
    return fmt::format("in the bout with formation {} from the drill master's event ({} foe): {}; {}",
                       kDrillFormation, BattleManager::Instance().GetEnemyUnits().size(),
                       DescribeDrillUnit(*master), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::MemberDrilled() {
    const BattleUnit* member = SideMemberHolding(kDrillFormation, kForcedAttacks);
    if (member == nullptr)
        return std::nullopt;
    const std::string name = DrillName(*member);
    // Its forced strike, ordered by its controller without the battle menu.
    if (!Seen(fmt::format("Battle: {} does nothing but forced attacks", name)) ||
        !Seen(fmt::format("Battle: {} orders command 1 on 1 target", name)))
        return std::nullopt;
    drilledMember_ = name;
    return fmt::format(
        "Drill Call put condition {} on {}: its forced attacks took over, and {} ordered a strike on "
        "its own",
        kForcedAttacks, DescribeDrillUnit(*member), name);
}

std::optional<std::string> Playthrough::MemberHeld() {
    const BattleUnit* member = SideMemberHolding(kDrillFormation, kHeldStill);
    if (member == nullptr)
        return std::nullopt;
    const std::string name = DrillName(*member);
    if (!Seen(fmt::format("Battle: {} is held still", name)))
        return std::nullopt;
    heldMember_ = name;
    return fmt::format("Stand Fast put condition {} on {}: held still, tinted blue, its gauge stopped",
                       kHeldStill, DescribeDrillUnit(*member));
}

std::optional<std::string> Playthrough::MemberWarded() {
    static constexpr const char* kFalls = " acts with the MP its action costs (";
    static const std::string kWardWarning =
        fmt::format("Battle: the message line shows \"{}\"", ConditionBehaviour617::kWarningText);
    for (const auto& [frame, line] : lines_) {
        if (frame < stageFrame_)
            continue;
        const std::size_t at = line.find(kFalls);
        const std::string prefix = "Battle: ";
        const std::size_t start = line.find(prefix);
        if (at == std::string::npos || start == std::string::npos || start + prefix.size() > at)
            continue;
        const std::string name = line.substr(start + prefix.size(), at - start - prefix.size());
        for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
            if (unit != nullptr && unit->GetParameters() != nullptr && DrillName(*unit) == name) {
                if (unit->GetParameters()->GetCurrentHp() != 0 ||
                    BattleConditionManager::HasBehaviour(*unit, kDoomed) ||
                    !Seen(fmt::format("Battle: {} falls at its next action", name)) || !Seen(kWardWarning))
                    return std::nullopt;
                return fmt::format(
                    "Spellward (condition {}) showed its warning \"{}\" and felled {} at its next "
                    "action: {}, the condition gone",
                    kDoomed, ConditionBehaviour617::kWarningText, name, DescribeDrillUnit(*unit));
            }
    }
    return std::nullopt;
}

std::optional<std::string> Playthrough::MemberBound() {
    const BattleUnit* member = SideMemberHolding(kDrillFormation, kSlotSeal);
    if (member == nullptr)
        return std::nullopt;
    // The slot its line names, and that slot sealed (1) in the member's table that the seal reads and writes.
    static const std::regex sealed(R"(Battle: (.+) has slot (\d) sealed \(the notice (\S+)\))");
    for (const auto& [frame, line] : lines_) {
        std::smatch match;
        if (frame < stageFrame_ || !std::regex_search(line, match, sealed) ||
            match[1].str() != DrillName(*member))
            continue;
        const std::int32_t slot = std::stoi(match[2].str());
        const auto table = member->GetParameters()->GetCombinedTableA();
        const auto found = table.find(slot);
        if (found == table.end() || found->second != 1)
            return std::nullopt;
        return fmt::format("Bind Drill put condition {} on {}: its slot {} sealed, the notice {} shown",
                           kSlotSeal, DescribeDrillUnit(*member), slot, match[3].str());
    }
    return std::nullopt;
}

std::optional<std::string> Playthrough::TimeCalled() {
    // The call, then the bout's end lifting the drill's conditions off the members.
    if (drilledMember_.empty() || heldMember_.empty() ||
        !Seen(fmt::format("Battle: a foe calls for the battle's end (outcome {})", kForcedEnd)) ||
        !Seen(fmt::format("Battle: {} chooses its own actions again", drilledMember_)) ||
        !Seen(fmt::format("Battle: {} is held no longer", heldMember_)))
        return std::nullopt;
    BattleManager& battle = BattleManager::Instance();
    const std::int32_t outcome = battle.HasOutcomeJudge() ? battle.GetOutcomeJudge().GetOutcome() : 0;
    return fmt::format(
        "Call Time put condition {} on the drill master: the bout ended (outcome {}), {} chooses "
        "again and {} is held no longer",
        kCallTime, outcome, drilledMember_, heldMember_);
}

std::optional<std::string> Playthrough::DrillDone() {
    const std::optional<FieldSpot> spot = Spot();
    const std::string line = ShownText(kDoneKey);
    if (!BattleManager::Instance().GetPartyUnits().empty() || !spot || spot->map != kDrillTownMap ||
        line.empty())
        return std::nullopt;
    return fmt::format("the return event's line {} \"{}\"; {}; {}", kDoneKey, line, Describe(spot),
                       DescribeParty(Party()));
}

}  // namespace game

// The Shrine Tinker's side fight on the Lantern Shrine's first floor (a script with the line
// `stages shrine-tinker`): the stages of a new game out to the shrine's first floor, then the tinker's
// battle, she and her Cogwork. She tries one contraption a turn on the party: an oil flask flung at a
// member drawn at random, a siphon whose blow's HP her gear shares out between her and her Cogwork, a soot
// valve that blinds whoever is oiled, a clanking burst that poisons a member and a rust gas that stiffens
// the members of a lower level than hers.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ParameterKind.h"

namespace game {

namespace {

// The tinker's formation (the Cogwork in slot 1, the tinker in slot 2), the foes' name keys, the event that
// starts it and its return's line.
constexpr std::int32_t kTinkerFormation = 1900;
constexpr const char* kTinkerKey = "enemy.tinker.tinker";
constexpr const char* kCogworkKey = "enemy.tinker.cogwork";
constexpr const char* kTinkerEventStarted = "Event 'shrine_tinker' started";
constexpr const char* kTinkerPackedKey = "field.tinker.packed";
constexpr const char* kTinkerShrineMap = "lantern_shrine_1f";
// Her contraptions: the Cog Siphon (an effect set that chooses its appliers by the target type: a hit and an
// HP drain shared with her allies), the Oil Jinx (a condition on a member drawn at random), the Soot Valve
// (condition group 1900, the blindness, on every member that holds the oil) and the Clank Burst (condition
// group 1901, the poison, or damage).
constexpr std::int32_t kCogSiphon = 1900;
constexpr std::int32_t kOilJinx = 1901;
constexpr std::int32_t kSootValve = 1902;
constexpr std::int32_t kClankBurst = 1903;
// The Rust Gas: the conditions `table46` lists for owner 1900 (her rust) on every member whose level is below
// two thirds of hers.
constexpr std::int32_t kRustGas = 1905;
// The condition ids: her oil (record 1900), the blindness (record 3) and the poison (record 2).
constexpr std::int32_t kTinkerOiled = 1900;
constexpr std::int32_t kTinkerBlind = 681;
constexpr std::int32_t kTinkerPoison = 407;
constexpr std::int32_t kTinkerRusted = 1901;

const BattleUnit* TinkerFoe() {
    return Playthrough::SideFoe(kTinkerFormation, kTinkerKey);
}

const BattleUnit* CogworkFoe() {
    return Playthrough::SideFoe(kTinkerFormation, kCogworkKey);
}

bool UnitHolds(const BattleUnit& unit, std::int32_t conditionId) {
    return unit.GetParameters() != nullptr &&
           BattleUtility::HasCondition(unit.GetParameters()->Conditions(), conditionId);
}

// The names of the battle's party members that hold the condition, in roster order.
std::vector<std::string> MembersHolding(std::int32_t conditionId) {
    std::vector<std::string> names;
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && UnitHolds(*unit, conditionId))
            names.push_back(Playthrough::SideUnitName(*unit));
    return names;
}

std::string TinkerPlayedLine(std::int32_t command) {
    return fmt::format("plays command {} through", command);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::TinkerStages() {
    // A new game out to the shrine as shrine_vigil.txt walks it, then the tinker's battle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        made.push_back({{"tinker", "the Shrine Tinker",
                         "the tinker's event to start the Shrine Tinker's battle (formation 1900)", 1800},
                        &Playthrough::TinkerMet});
        made.push_back({{"tinker-jinx", "the oil jinx",
                         "the Oil Jinx (command 1901) leaving a member drawn at random Oil-Slicked", 3600},
                        &Playthrough::TinkerJinxed});
        made.push_back(
            {{"tinker-siphon", "the cog siphon",
              "the Cog Siphon (command 1900) sharing a member's HP between the tinker and her Cogwork", 3600},
             &Playthrough::TinkerSiphoned});
        made.push_back({{"tinker-soot", "the soot valve",
                         "the Soot Valve (command 1902) blinding the members that are Oil-Slicked", 3600},
                        &Playthrough::TinkerSooted});
        made.push_back(
            {{"tinker-clank", "the clank burst", "the Clank Burst (command 1903) poisoning a member", 3600},
             &Playthrough::TinkerClanked});
        made.push_back({{"tinker-rust", "the rust gas",
                         "the Rust Gas (command 1905) stiffening the members of a level below two thirds of "
                         "the tinker's",
                         3600},
                        &Playthrough::TinkerRusted});
        made.push_back({{"tinker-won", "the tinker's gadgets packed", kSideFightWonWaitsFor, 5400},
                        &Playthrough::TinkerWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::TinkerMet() {
    const BattleUnit* tinker = TinkerFoe();
    const BattleUnit* cogwork = CogworkFoe();
    if (tinker == nullptr || cogwork == nullptr || !Seen(kTinkerEventStarted))
        return std::nullopt;
    return fmt::format(
        "in the battle with formation {} from the tinker's event ({} foes): {} at {}/{} HP, "
        "{} at {}/{} HP; {}",
        kTinkerFormation, BattleManager::Instance().GetEnemyUnits().size(), SideUnitName(*cogwork),
        cogwork->GetParameters()->GetCurrentHp(), cogwork->GetParameters()->GetMaxHp(), SideUnitName(*tinker),
        tinker->GetParameters()->GetCurrentHp(), tinker->GetParameters()->GetMaxHp(), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::TinkerJinxed() {
    if (TinkerFoe() == nullptr || !Seen(TinkerPlayedLine(kOilJinx)))
        return std::nullopt;
    // The flask lands on one member only: the one the jinx drew.
    const std::vector<std::string> oiled = MembersHolding(kTinkerOiled);
    if (oiled.empty())
        return std::nullopt;
    if (oiled.size() != 1) {
        Stop(fmt::format("failed: the Oil Jinx left {} members Oil-Slicked ({}), not one", oiled.size(),
                         fmt::join(oiled, ", ")));
        return std::nullopt;
    }
    tinkerOiled_ = oiled.front();
    return fmt::format("the Oil Jinx (command {}) left {} Oil-Slicked (condition {}), drawn among the party",
                       kOilJinx, tinkerOiled_, kTinkerOiled);
}

std::optional<std::string> Playthrough::TinkerSiphoned() {
    const BattleUnit* tinker = TinkerFoe();
    const BattleUnit* cogwork = CogworkFoe();
    if (tinker == nullptr || cogwork == nullptr)
        return std::nullopt;
    // The Cogwork's HP and the party as the siphon began (the party's blows have lowered the Cogwork's by
    // then); after it, the Cogwork's HP above what it was: it has no way to heal but her share.
    const BattleUnitStatus& status = *cogwork->GetParameters();
    if (!Seen(TinkerPlayedLine(kCogSiphon))) {
        tinkerCogworkHp_ = status.GetCurrentHp();
        tinkerPartyBefore_ = Party();
        return std::nullopt;
    }
    if (tinkerCogworkHp_ >= status.GetMaxHp()) {
        Stop(fmt::format("failed: the tinker siphoned with her Cogwork at full HP ({}), so no share can show",
                         tinkerCogworkHp_));
        return std::nullopt;
    }
    if (status.GetCurrentHp() <= tinkerCogworkHp_)
        return std::nullopt;
    // The Cogwork's share is half of what the blow took (she and it split it): the member lost at least
    // twice its gain, less the odd point.
    const std::int32_t gained = status.GetCurrentHp() - tinkerCogworkHp_;
    std::optional<std::string> struck;
    for (const Member& member : Party())
        for (const Member& was : tinkerPartyBefore_)
            if (was.name == member.name && was.hp - member.hp >= 2 * gained)
                struck = fmt::format("{} {} -> {}/{} HP", member.name, was.hp, member.hp, member.maxHp);
    if (!struck) {
        Stop(fmt::format("failed: the Cogwork gained {} HP, more than half of what any member lost", gained));
        return std::nullopt;
    }
    return fmt::format(
        "the Cog Siphon (command {}) shared a member's HP with the tinker's side: {} {} -> {}/{} "
        "HP, {} at {}/{} HP; {}",
        kCogSiphon, SideUnitName(*cogwork), tinkerCogworkHp_, status.GetCurrentHp(), status.GetMaxHp(),
        SideUnitName(*tinker), tinker->GetParameters()->GetCurrentHp(), tinker->GetParameters()->GetMaxHp(),
        *struck);
}

std::optional<std::string> Playthrough::TinkerSooted() {
    if (TinkerFoe() == nullptr || !Seen(TinkerPlayedLine(kSootValve)))
        return std::nullopt;
    // The soot settles over the whole party but blinds only who holds the oil.
    const std::vector<std::string> blinded = MembersHolding(kTinkerBlind);
    if (blinded.empty())
        return std::nullopt;
    const std::vector<std::string> oiled = MembersHolding(kTinkerOiled);
    const bool onlyOiled = std::all_of(blinded.begin(), blinded.end(), [&oiled](const std::string& name) {
        return std::find(oiled.begin(), oiled.end(), name) != oiled.end();
    });
    if (!onlyOiled) {
        Stop(fmt::format("failed: the Soot Valve blinded {}, but only {} held the oil",
                         fmt::join(blinded, ", "), fmt::join(oiled, ", ")));
        return std::nullopt;
    }
    return fmt::format(
        "the Soot Valve (command {}) blinded {} (condition {}), the members Oil-Slicked; {} "
        "member(s) without the oil untouched",
        kSootValve, fmt::join(blinded, ", "), kTinkerBlind,
        BattleManager::Instance().GetPartyUnits().size() - blinded.size());
}

std::optional<std::string> Playthrough::TinkerClanked() {
    if (TinkerFoe() == nullptr)
        return std::nullopt;
    if (!Seen(TinkerPlayedLine(kClankBurst))) {
        tinkerPoisoned_ = MembersHolding(kTinkerPoison);
        return std::nullopt;
    }
    std::vector<std::string> newly;
    for (const std::string& name : MembersHolding(kTinkerPoison))
        if (std::find(tinkerPoisoned_.begin(), tinkerPoisoned_.end(), name) == tinkerPoisoned_.end())
            newly.push_back(name);
    if (newly.empty())
        return std::nullopt;
    return fmt::format("the Clank Burst (command {}) poisoned {} (condition {})", kClankBurst,
                       fmt::join(newly, ", "), kTinkerPoison);
}

std::optional<std::string> Playthrough::TinkerRusted() {
    const BattleUnit* tinker = TinkerFoe();
    if (tinker == nullptr || !Seen(TinkerPlayedLine(kRustGas)))
        return std::nullopt;
    // The gas reaches every member whose stored level is below two thirds of hers (truncated): each of them,
    // and no other, stiffens.
    const std::int32_t limit = tinker->GetParameters()->GetLevel() * 2 / 3;
    std::vector<std::string> below;
    std::vector<std::string> levels;
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        if (unit == nullptr || unit->GetParameters() == nullptr)
            continue;
        const std::int32_t level = unit->GetParameters()->GetBaseValue(ParameterKind::Level);
        levels.push_back(fmt::format("{} {}", SideUnitName(*unit), level));
        if (level < limit)
            below.push_back(SideUnitName(*unit));
    }
    const std::vector<std::string> rusted = MembersHolding(kTinkerRusted);
    if (rusted.empty())
        return std::nullopt;
    if (rusted != below) {
        Stop(fmt::format("failed: the Rust Gas stiffened {}, but the members below level {} are {}",
                         fmt::join(rusted, ", "), limit, fmt::join(below, ", ")));
        return std::nullopt;
    }
    return fmt::format(
        "the Rust Gas (command {}) stiffened {} (condition {}), every member below level {} ({} "
        "is level {}; the members' stored levels: {})",
        kRustGas, fmt::join(rusted, ", "), kTinkerRusted, limit, SideUnitName(*tinker),
        tinker->GetParameters()->GetLevel(), fmt::join(levels, ", "));
}

std::optional<std::string> Playthrough::TinkerWon() {
    return SideFightWon(kTinkerShrineMap, kTinkerPackedKey);
}

}  // namespace game

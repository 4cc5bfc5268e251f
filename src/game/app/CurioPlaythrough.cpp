// The curio shelf on the Lantern Shrine's first floor (a script with the line `stages curio-shelf`): the
// whole road's stages as far as the shrine, then the Curio Keeper's battle, each of its stages with its
// detector. Three of the keeper's commands are named effects, run through the command hook; its fourth, Wick
// Smoke, lands a condition group's blindness and shows only misses.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/time/BattleWideEffects.h"
#include "game/battle/windows/UnitDisplay.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {

// The shelf's formation (a Lantern Shade and the Curio Keeper), the event that starts it and its return's
// line.
constexpr std::int32_t kCurioFormation = 460;
constexpr const char* kKeeperKey = "enemy.curio.keeper";
constexpr const char* kShadeKey = "enemy.lantern_shade";
constexpr const char* kCurioEventStarted = "Event 'shrine_curio' started";
constexpr const char* kCurioQuietKey = "field.curio.quiet";
// The keeper's commands: Lantern Ward (the barrier), Kindred Glow (its HP shared) and Wick Drain.
constexpr std::int32_t kLanternWard = 460;
constexpr std::int32_t kKindredGlow = 462;
constexpr std::int32_t kWickDrain = 461;
// Its later turns' Wick Smoke: condition group 460 (the blindness) without a roll, only misses shown.
constexpr std::int32_t kWickSmoke = 463;
constexpr const char* kShrineMap = "lantern_shrine_1f";

// The foe of the shelf's battle with that name key, or null outside it.
BattleUnit* CurioFoe(const char* key) {
    return Playthrough::SideFoe(kCurioFormation, key);
}

std::string FoeName(const char* key) {
    const std::string name = FixedText::OfKey(key);
    return name.empty() ? std::string(key) : name;
}

std::string DescribeFoe(const BattleUnit& unit) {
    const BattleUnitStatus& status = *unit.GetParameters();
    return fmt::format("{} (slot {}) at {}/{} HP, {}/{} MP",
                       FoeName(UnitDisplay::GetDisplayName(&unit).c_str()), unit.GetSlotIndex(),
                       status.GetCurrentHp(), status.GetMaxHp(), status.GetCurrentMp(), status.GetMaxMp());
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::CurioStages() {
    // The whole road as far as the shrine's first floor, then the curio shelf's battle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("shrine");
        made.push_back({{"curio", "the Curio Keeper",
                         "the curio shelf's event to start the Curio Keeper's battle (formation 460)", 1800},
                        &Playthrough::CurioMet});
        made.push_back(
            {{"warded", "warded",
              "the keeper's Lantern Ward to raise the barrier (battle-wide effect 1) over it", 3600},
             &Playthrough::CurioWarded});
        made.push_back({{"glowed", "the kindred glow",
                         "the keeper's Kindred Glow to pour its HP over its side and heal the Shade", 3600},
                        &Playthrough::CurioGlowed});
        made.push_back({{"drained", "the wick drain",
                         "the keeper's Wick Drain to draw a member's HP and MP into the keeper", 5400},
                        &Playthrough::CurioDrained});
        made.push_back(
            {{"smoked", "the wick smoke",
              "the keeper's Wick Smoke to blind a member, the landing blindness shown by no number", 5400},
             &Playthrough::CurioSmoked});
        made.push_back(
            {{"curio-won", "the shelf quiet", kSideFightWonWaitsFor, 5400}, &Playthrough::CurioWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::CurioMet() {
    const BattleUnit* keeper = CurioFoe(kKeeperKey);
    const BattleUnit* shade = CurioFoe(kShadeKey);
    if (keeper == nullptr || shade == nullptr || !Seen(kCurioEventStarted))
        return std::nullopt;
    return fmt::format("in the battle with formation {} from the curio shelf's event ({} foes): {}; {}; {}",
                       kCurioFormation, BattleManager::Instance().GetEnemyUnits().size(), DescribeFoe(*shade),
                       DescribeFoe(*keeper), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::CurioWarded() {
    const BattleUnit* keeper = CurioFoe(kKeeperKey);
    if (keeper == nullptr || !Seen(fmt::format("plays command {} through", kLanternWard)))
        return std::nullopt;
    const BattleEffectRegistry& registry = BattleManager::Instance().GetEffectRegistry();
    const auto* barrier = dynamic_cast<const BarrierEffect*>(registry.Find(BarrierEffect::kId));
    if (barrier == nullptr)
        return std::nullopt;
    if (barrier->bound != keeper->GetParameters()) {
        Stop("failed: the keeper's Lantern Ward raised the barrier, but it is not bound to the keeper");
        return std::nullopt;
    }
    return fmt::format(
        "Lantern Ward (command {}) raised the barrier (battle-wide effect {}) over the keeper: it holds {} "
        "(the keeper's HP as it prepared); {}",
        kLanternWard, BarrierEffect::kId, barrier->capacity, DescribeFoe(*keeper));
}

std::optional<std::string> Playthrough::CurioGlowed() {
    const BattleUnit* keeper = CurioFoe(kKeeperKey);
    const BattleUnit* shade = CurioFoe(kShadeKey);
    if (keeper == nullptr || shade == nullptr)
        return std::nullopt;
    const std::string played = fmt::format("plays command {} through", kKindredGlow);
    // The Shade's HP as the glow began (its first frame), then a healing popup over it after the command.
    if (!Seen(played)) {
        curioShadeHp_ = shade->GetParameters()->GetCurrentHp();
        return std::nullopt;
    }
    const std::regex healing(
        fmt::format(R"(Battle: the number popup shows (\d+) \(healing\) over {} at)", FoeName(kShadeKey)));
    for (const std::string& line : LinesAfter(played)) {
        std::smatch match;
        if (!std::regex_search(line, match, healing))
            continue;
        const std::int32_t now = shade->GetParameters()->GetCurrentHp();
        if (now <= curioShadeHp_)
            return std::nullopt;
        return fmt::format(
            "Kindred Glow (command {}) shared the keeper's HP over its side: the popup over the Shade shows "
            "{} "
            "healing, its HP {} -> {}; {}",
            kKindredGlow, match[1].str(), curioShadeHp_, now, DescribeFoe(*keeper));
    }
    return std::nullopt;
}

std::optional<std::string> Playthrough::CurioDrained() {
    const BattleUnit* keeper = CurioFoe(kKeeperKey);
    if (keeper == nullptr)
        return std::nullopt;
    // The party's MP and the keeper's as the drain began: the party's Attack spends none and the keeper's
    // commands only the Ward's cost, so a rise of the keeper's MP and a fall of a member's is the drain.
    if (!Seen(fmt::format("plays command {} through", kWickDrain))) {
        curioPartyBefore_ = Party();
        curioKeeperMp_ = keeper->GetParameters()->GetCurrentMp();
        curioKeeperHp_ = keeper->GetParameters()->GetCurrentHp();
        return std::nullopt;
    }
    const std::int32_t keeperMp = keeper->GetParameters()->GetCurrentMp();
    if (keeperMp <= curioKeeperMp_)
        return std::nullopt;
    for (const Member& member : Party())
        for (const Member& was : curioPartyBefore_)
            if (was.name == member.name && member.mp < was.mp)
                return fmt::format(
                    "Wick Drain (command {}) drew from {}: HP {} -> {}, MP {} -> {}; the keeper's HP {} -> "
                    "{}, "
                    "MP {} -> {}",
                    kWickDrain, member.name, was.hp, member.hp, was.mp, member.mp, curioKeeperHp_,
                    keeper->GetParameters()->GetCurrentHp(), curioKeeperMp_, keeperMp);
    return std::nullopt;
}

std::optional<std::string> Playthrough::CurioSmoked() {
    // From the smoke's play line to the next action's: a member blinded over whom no number showed.
    const std::string played = fmt::format("plays command {} through", kWickSmoke);
    static const std::regex blinded(R"(Battle: (\S+) is blinded)");
    static const std::regex popup(R"(Battle: the number popup shows .+? over (\S+) at)");
    bool after = false;
    std::vector<std::string> numbered;
    for (const auto& [frame, line] : lines_) {
        if (frame < stageFrame_)
            continue;
        if (line.find(played) != std::string::npos) {
            after = true;
            numbered.clear();
            continue;
        }
        if (!after)
            continue;
        if (line.find(" plays command ") != std::string::npos) {
            after = false;
            continue;
        }
        std::smatch match;
        if (std::regex_search(line, match, popup)) {
            numbered.push_back(match[1].str());
        } else if (std::regex_search(line, match, blinded) &&
                   std::find(numbered.begin(), numbered.end(), match[1].str()) == numbered.end()) {
            return fmt::format(
                "Wick Smoke (command {}) blinded {} (condition group 460, no roll) and showed no "
                "number over it",
                kWickSmoke, match[1].str());
        }
    }
    return std::nullopt;
}

std::optional<std::string> Playthrough::CurioWon() {
    return SideFightWon(kShrineMap, kCurioQuietKey);
}

}  // namespace game

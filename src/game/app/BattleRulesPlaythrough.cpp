// The battle's rules and its action line in the Dusk Moths' dell (a script with the line
// `stages battle-rules`): a new game out onto Mistwood Road, then the moths' battle, in which the member
// whose command menu opens first reaches for a Herb Tonic and dozes off under the moth dust before drinking
// it: the action waiting its turn is cancelled with its actor held asleep, the tonic the order set aside goes
// back into the battle's stock, and the bag after the battle holds every tonic it had.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleCounterTable.h"
#include "game/battle/core/BattleManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

// The dell's formation, its foe, the event that starts it and its return's line.
constexpr std::int32_t kRulesMothFormation = 300;
constexpr const char* kRulesMothKey = "enemy.moth.dusk_moth";
constexpr const char* kRulesMothEventStarted = "Event 'mistwood_moth' started";
constexpr const char* kRulesMothSettledKey = "field.moth.settled";
constexpr const char* kRulesDellMap = "mistwood_road";
// The tonic (item 1) and the drowse the moth dust lays on a member.
constexpr std::int32_t kRulesTonic = 1;
constexpr const char* kRulesTonicName = "Herb Tonic";
constexpr std::int32_t kRulesDrowse = 8;

// The battle's stock of the tonic (the items the battle uses; 0 without an entry).
std::int32_t RulesTonicStock() {
    const std::shared_ptr<OwnedItem> stock =
        BattleManager::Instance().GetCounterTable().FindStockItem(kRulesTonic);
    return stock == nullptr ? 0 : stock->GetCount();
}

// The party unit of the member named `name`, or null.
BattleUnit* RulesMember(const std::string& name) {
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && unit->GetCharacter() != nullptr && unit->GetCharacter()->GetName() == name)
            return unit;
    return nullptr;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::BattleRulesStages() {
    // A new game out onto Mistwood Road (as the dell's own play), then the moths' battle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = MistwoodWalkStages();
        made.push_back({{"rules-moths", "the Dusk Moths",
                         "the dell's event to start the Dusk Moths' battle (formation 300)", 1800},
                        &Playthrough::RulesMothsMet});
        made.push_back({{"tonic-menu", "the tonic member's menu",
                         "the command menu to open for the member who reaches for the Herb Tonic", 1800},
                        &Playthrough::RulesTonicMenu});
        made.push_back({{"tonic-ordered", "the tonic ordered",
                         "the member to order a Herb Tonic, the tonic set aside from the bag", 1800},
                        &Playthrough::RulesTonicOrdered});
        made.push_back({{"tonic-dropped", "the tonic dropped",
                         "the moth dust to hold the member asleep (condition 8) while the tonic waits in the "
                         "battle's line: the action cancelled and the tonic back in the bag",
                         1800},
                        &Playthrough::RulesTonicDropped});
        made.push_back(
            {{"rules-won", "the dell quiet", kSideFightWonWaitsFor, 5400}, &Playthrough::RulesMothsWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::RulesMothsMet() {
    if (SideFoe(kRulesMothFormation, kRulesMothKey) == nullptr || !Seen(kRulesMothEventStarted))
        return std::nullopt;
    rulesTonicCount_ = RulesTonicStock();
    return fmt::format(
        "in the battle with formation {} from the dell's event; {} x{} in the battle's stock; {}",
        kRulesMothFormation, kRulesTonicName, rulesTonicCount_, DescribeParty(Party()));
}

std::optional<std::string> Playthrough::RulesTonicMenu() {
    // The battle's first command menu: its member reaches for the tonic.
    if (SideFoe(kRulesMothFormation, kRulesMothKey) == nullptr || !MenuWindowHost::HasInstance())
        return std::nullopt;
    MenuWindowHost& host = *MenuWindowHost::Instance();
    const BattleUnit* shown = host.IsReady() ? host.GetCurrentView() : nullptr;
    if (shown == nullptr || !shown->IsPartyUnit() || shown->GetCharacter() == nullptr)
        return std::nullopt;
    rulesTonicMember_ = shown->GetCharacter()->GetName();
    return fmt::format("the battle's first command menu opens for {}", rulesTonicMember_);
}

std::optional<std::string> Playthrough::RulesTonicOrdered() {
    const std::regex ordered("Battle: " + rulesTonicMember_ + R"( orders command (\d+) on)");
    for (const auto& [frame, line] : lines_) {
        std::smatch match;
        if (frame < stageFrame_ || !std::regex_search(line, match, ordered))
            continue;
        const std::int32_t count = RulesTonicStock();
        // The order sets the tonic aside: one fewer in the battle's stock while the action waits.
        if (count != rulesTonicCount_ - 1)
            return std::nullopt;
        rulesTonicCommand_ = match[1].str();
        return fmt::format("{} orders the {} (command {}): {} x{} left in the battle's stock while it waits",
                           rulesTonicMember_, kRulesTonicName, rulesTonicCommand_, kRulesTonicName, count);
    }
    return std::nullopt;
}

std::optional<std::string> Playthrough::RulesTonicDropped() {
    const BattleUnit* member = RulesMember(rulesTonicMember_);
    // The action is cancelled where it waits: in the time system's waiting line or in the battle's queue.
    const bool cancelled = Seen(fmt::format("Battle: the waiting action of {} (command {}) is cancelled",
                                            rulesTonicMember_, rulesTonicCommand_)) ||
                           Seen(fmt::format("Battle: the queued action of {} (command {}) is cancelled",
                                            rulesTonicMember_, rulesTonicCommand_));
    if (member == nullptr || !BattleConditionManager::HasBehaviour(*member, kRulesDrowse) ||
        !Seen(fmt::format("Battle: {} is held asleep (condition {})", rulesTonicMember_, kRulesDrowse)) ||
        !cancelled)
        return std::nullopt;
    const std::int32_t count = RulesTonicStock();
    if (count != rulesTonicCount_) {
        Stop(fmt::format(
            "failed: {}'s tonic action was cancelled but the battle's stock holds {} x{} (not {})",
            rulesTonicMember_, kRulesTonicName, count, rulesTonicCount_));
        return std::nullopt;
    }
    if (Seen(fmt::format("Battle: {} plays command {}", rulesTonicMember_, rulesTonicCommand_))) {
        Stop(fmt::format("failed: {} drank the tonic before the drowse", rulesTonicMember_));
        return std::nullopt;
    }
    return fmt::format(
        "{} held asleep (condition {}) with the {} waiting in the battle's line: the action is "
        "cancelled and the tonic back in the battle's stock ({} x{})",
        rulesTonicMember_, kRulesDrowse, kRulesTonicName, kRulesTonicName, count);
}

std::optional<std::string> Playthrough::RulesMothsWon() {
    std::optional<std::string> won = SideFightWon(kRulesDellMap, kRulesMothSettledKey);
    if (!won)
        return std::nullopt;
    // The tonic never drunk stays the party's: the bag after the battle holds what the battle started with.
    const std::int32_t count = ItemCounts()[kRulesTonic];
    if (count != rulesTonicCount_) {
        Stop(fmt::format("failed: the bag holds {} x{} after the battle (not {})", kRulesTonicName, count,
                         rulesTonicCount_));
        return std::nullopt;
    }
    return fmt::format("{}; {} x{} in the bag", *won, kRulesTonicName, count);
}

}  // namespace game

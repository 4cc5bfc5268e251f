// The orchard gate in Emberford's north yard (a script with the line `stages orchard-learning`): the stages
// of a new game as far as the town, the walk to the gate, the keeper's loan of her Orchard Charm and Pruning
// Hook, both put on Ada in the field menu (the charm begins her Graft, the hook turns her Attack into Prune),
// the bout with the scarecrow among the pears, in which Ada prunes it, and the bout won: the rewards' growth
// masters the Graft the worn charm teaches and gives Ada the learning mark.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// The bout's formation, its foe, the gate's event and the return event's line.
constexpr std::int32_t kOrchardFormation = 1791;
constexpr const char* kOrchardScarecrowKey = "enemy.orchard.scarecrow";
constexpr const char* kOrchardEventStarted = "Event 'emberford_orchard' started";
constexpr const char* kOrchardGiftKey = "field.orchard.gift";
constexpr const char* kOrchardWonKey = "field.orchard.won";
constexpr const char* kOrchardTownName = "emberford";
constexpr const char* kOrchardReturnEnded = "Event 'emberford_orchard_won' ended";
// Emberford, and the tile right of the gate (at (7, 3)), facing left.
constexpr std::int32_t kOrchardTownMap = 1;
constexpr std::int32_t kOrchardStandX = 8;
constexpr std::int32_t kOrchardStandY = 3;
constexpr std::int32_t kOrchardFacingLeft = 8;
// The lent things (content ids), who wears them, what the charm teaches and what the hook swaps.
constexpr std::int32_t kOrchardCharm = 1791;
constexpr std::int32_t kOrchardHook = 1792;
constexpr std::int32_t kOrchardWearer = 1;
constexpr std::int32_t kOrchardGraft = 1791;
constexpr std::int32_t kOrchardAttack = 11;
constexpr std::int32_t kOrchardPrune = 1791;
constexpr const char* kOrchardStrike = "Battle: Ada plays command 14 through AttackTask";
// The learning mark a worn thing's first mastery gives.
constexpr std::int32_t kOrchardMark = 7;

// Ada's stored character, or null.
const OwnedCharacter* OrchardWearer() {
    for (const auto& character : UserDataManager::Instance().GetCharacterList())
        if (character != nullptr && character->GetCharacterId() == kOrchardWearer)
            return character.get();
    return nullptr;
}

bool OrchardWears(const OwnedCharacter& character, std::int32_t itemId) {
    return std::any_of(
        character.Equipment().begin(), character.Equipment().end(),
        [itemId](const auto& held) { return held.second != nullptr && held.second->GetId() == itemId; });
}

std::shared_ptr<IdPairRecord> OrchardGraftEntry(const OwnedCharacter& character) {
    for (const auto& entry : character.Pairs())
        if (entry != nullptr && entry->GetData().FirstId == kOrchardGraft)
            return entry;
    return nullptr;
}

bool OrchardHasCommand(const OwnedCharacter& character, std::int32_t commandId) {
    return std::any_of(character.LinkedRecords().begin(), character.LinkedRecords().end(),
                       [commandId](const MasterRecord* command) {
                           return command != nullptr && command->GetId() == commandId;
                       });
}

// The character's commands in their order: "12, 10, 4, 1791".
std::string OrchardCommands(const OwnedCharacter& character) {
    std::string ids;
    for (const MasterRecord* command : character.LinkedRecords())
        ids += (ids.empty() ? "" : ", ") + (command != nullptr ? std::to_string(command->GetId()) : "none");
    return ids;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::OrchardStages() {
    // A new game in Emberford as the playthrough starts it, then the gate, the menu and the bout.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"orchard", "the orchard gate", "the walk to the gate, facing it at (7, 3)", 1800},
                        &Playthrough::OrchardReached});
        made.push_back({{"orchard-lent", "the charm and the hook",
                         "the gate's first talk lending the Orchard Charm and the Pruning Hook (items 1791, "
                         "1792)",
                         1800},
                        &Playthrough::OrchardLent});
        made.push_back(
            {{"orchard-worn", "the charm and the hook worn",
              "the field menu's equipment page putting both on Ada: Graft begun, Attack swapped for "
              "Prune",
              3600},
             &Playthrough::OrchardWorn});
        made.push_back({{"orchard-met", "the orchard's bout",
                         "the gate's second talk starting the scarecrow's battle (formation 1791)", 1800},
                        &Playthrough::OrchardMet});
        made.push_back({{"orchard-pruned", "the prune",
                         "Ada's Prune (command 1791) ordered and its strike played on the scarecrow", 3600},
                        &Playthrough::OrchardPruned});
        made.push_back(
            {{"orchard-won", "the keeper's cheer", kSideFightWonWaitsFor, 3600}, &Playthrough::OrchardWon});
        made.push_back({{"orchard-marked", "the orchard's mark",
                         "Ada's Graft mastered by the worn charm and her learning mark given, the three who "
                         "watched back",
                         600},
                        &Playthrough::OrchardMarked});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::OrchardReached() {
    return SpotReached(kOrchardTownMap, kOrchardStandX, kOrchardStandY, kOrchardFacingLeft);
}

std::optional<std::string> Playthrough::OrchardLent() {
    if (!Seen(kOrchardEventStarted) || ShownText(kOrchardGiftKey).empty())
        return std::nullopt;
    const std::map<std::int32_t, std::int32_t> counts = ItemCounts();
    for (const std::int32_t item : {kOrchardCharm, kOrchardHook}) {
        const auto owned = counts.find(item);
        if (owned == counts.end() || owned->second != 1)
            return std::nullopt;
    }
    return fmt::format("the keeper lent the Orchard Charm (item {}) and the Pruning Hook (item {}): \"{}\"",
                       kOrchardCharm, kOrchardHook, ShownText(kOrchardGiftKey));
}

std::optional<std::string> Playthrough::OrchardWorn() {
    const OwnedCharacter* ada = OrchardWearer();
    if (ada == nullptr || !OrchardWears(*ada, kOrchardCharm) || !OrchardWears(*ada, kOrchardHook))
        return std::nullopt;
    const std::shared_ptr<IdPairRecord> graft = OrchardGraftEntry(*ada);
    if (graft == nullptr || !OrchardHasCommand(*ada, kOrchardPrune) ||
        OrchardHasCommand(*ada, kOrchardAttack))
        return std::nullopt;
    return fmt::format(
        "Ada wears the Orchard Charm and the Pruning Hook: Graft (ability {}) begun at {}, her commands {} "
        "(Attack {} swapped for Prune {})",
        kOrchardGraft, graft->GetValue(), OrchardCommands(*ada), kOrchardAttack, kOrchardPrune);
}

std::optional<std::string> Playthrough::OrchardMet() {
    const BattleUnit* scarecrow = SideFoe(kOrchardFormation, kOrchardScarecrowKey);
    if (scarecrow == nullptr || !Seen(kOrchardEventStarted))
        return std::nullopt;
    const BattleUnitStatus& status = *scarecrow->GetParameters();
    return fmt::format("in the battle with formation {} from the gate's event: {} at {}/{} HP; {}",
                       kOrchardFormation, SideUnitName(*scarecrow), status.GetCurrentHp(), status.GetMaxHp(),
                       DescribeParty(Party()));
}

std::optional<std::string> Playthrough::OrchardPruned() {
    // Prune is Attack's row under its own name: the order names the swapped command, the action plays the
    // strike Attack plays.
    const std::string ordered = fmt::format("Battle: Ada orders command {} on ", kOrchardPrune);
    if (!Seen(ordered))
        return std::nullopt;
    for (const std::string& line : LinesAfter(ordered))
        if (line.find(kOrchardStrike) != std::string::npos)
            return fmt::format("Ada orders Prune (command {}), which plays the strike: \"{}\"", kOrchardPrune,
                               line.substr(line.find("Battle: ")));
    return std::nullopt;
}

std::optional<std::string> Playthrough::OrchardWon() {
    return SideFightWon(kOrchardTownName, kOrchardWonKey);
}

std::optional<std::string> Playthrough::OrchardMarked() {
    const OwnedCharacter* ada = OrchardWearer();
    // The return event over: the three who watched are back beside Ada.
    if (ada == nullptr || !Seen(kOrchardReturnEnded) || Party().size() != 4)
        return std::nullopt;
    const std::shared_ptr<IdPairRecord> graft = OrchardGraftEntry(*ada);
    const auto& marks = ada->Marks();
    const auto& learned = ada->IdListC();
    if (graft == nullptr || std::find(marks.begin(), marks.end(), kOrchardMark) == marks.end() ||
        std::find(learned.begin(), learned.end(), kOrchardGraft) == learned.end())
        return std::nullopt;
    return fmt::format(
        "Ada's Graft (ability {}) mastered at {} by the worn charm, learning mark {} given; her "
        "commands {}; {}",
        kOrchardGraft, graft->GetValue(), kOrchardMark, OrchardCommands(*ada), DescribeParty(Party()));
}

}  // namespace game

// The sparring master in Emberford's west yard (a script with the line `stages spar`): the stages of a new
// game as far as the town, the walk to Master Oswin's post, then his practice bout, in which Garrick, his
// sparring hand, fights for the party alone and the player orders his own commands: the chain strike, the
// rally strike and the combo, each played by its own task; then the refused order. The bout won, the four
// friends come back and Garrick goes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {

// The bout's formation, its foe, the event that starts it and the return event's line.
constexpr std::int32_t kSparFormation = 1602;
constexpr const char* kSparPostKey = "enemy.spar.post";
constexpr const char* kSparEventStarted = "Event 'emberford_spar' started";
constexpr const char* kSparDoneKey = "field.spar.done";
constexpr const char* kSparReturnEnded = "Event 'emberford_spar_won' ended";
// Garrick, the sparring hand (character 10), and his commands.
constexpr std::int32_t kSparGuest = 10;
constexpr std::int32_t kSparChain = 1602;
constexpr std::int32_t kSparRally = 1603;
constexpr std::int32_t kSparCombo = 1604;
constexpr std::int32_t kSparThrow = 1605;
// The refusal's notice as the battle shows it.
constexpr const char* kSparNotice = "Battle: the notice ";

// Emberford, and the tile right of the master's post (at (1, 12)), facing left.
constexpr std::int32_t kSparTownMap = 1;
constexpr const char* kSparTownName = "emberford";
constexpr std::int32_t kSparStandX = 2;
constexpr std::int32_t kSparStandY = 12;
constexpr std::int32_t kSparFacingLeft = 8;

// Garrick's unit in the running battle, or null.
const BattleUnit* SparGuest() {
    return Playthrough::PartyUnitOf(kSparGuest);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::SparStages() {
    // A new game in Emberford as the playthrough starts it, then the walk to the master's post and the bout.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back(
            {{"spar", "the sparring master", "the walk to Master Oswin's post, facing it at (1, 12)", 1800},
             &Playthrough::SparReached});
        made.push_back(
            {{"spar-met", "the practice bout",
              "his event to start the bout (formation 1602) with Garrick alone in the party", 1800},
             &Playthrough::SparMet});
        made.push_back({{"spar-turn1", "Garrick's first turn", "the battle menu open for Garrick", 1800},
                        &Playthrough::SparTurn});
        made.push_back({{"spar-chain", "the chain strike",
                         "Garrick's Chain Strike (command 1602, kind 16) played by its chain task", 1800},
                        &Playthrough::SparChained});
        made.push_back({{"spar-turn2", "Garrick's second turn", "the battle menu open for Garrick", 1800},
                        &Playthrough::SparTurn});
        made.push_back(
            {{"spar-rally", "the rally strike",
              "Garrick's Rally Strike (command 1603, kind 22) played by the party group task", 1800},
             &Playthrough::SparRallied});
        made.push_back({{"spar-turn3", "Garrick's third turn", "the battle menu open for Garrick", 1800},
                        &Playthrough::SparTurn});
        made.push_back({{"spar-combo", "the combo",
                         "Garrick's Combo (command 1604, kind 601) played by the combo task", 1800},
                        &Playthrough::SparComboed});
        made.push_back({{"spar-turn4", "Garrick's fourth turn", "the battle menu open for Garrick", 1800},
                        &Playthrough::SparTurn});
        made.push_back(
            {{"spar-refused", "the refused throw",
              "Garrick's Knife Throw (command 1605, kind 609) ordered with no knife to throw, refused "
              "by the notice task",
              1800},
             &Playthrough::SparRefused});
        made.push_back(
            {{"spar-won", "the master's praise", kSideFightWonWaitsFor, 3600}, &Playthrough::SparWon});
        made.push_back({{"spar-done", "the friends back",
                         "the return event over: Garrick gone, the four friends in the party again", 600},
                        &Playthrough::SparDone});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::SparReached() {
    return SpotReached(kSparTownMap, kSparStandX, kSparStandY, kSparFacingLeft);
}

std::optional<std::string> Playthrough::SparMet() {
    const BattleUnit* post = SideFoe(kSparFormation, kSparPostKey);
    const BattleUnit* guest = SparGuest();
    if (post == nullptr || guest == nullptr || !Seen(kSparEventStarted))
        return std::nullopt;
    return fmt::format("in the bout with formation {} from his event: {}; {}", kSparFormation,
                       UnitAtHp(*post), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::SparTurn() {
    // The battle menu ready with Garrick's commands: his turn has come.
    return GuestTurnCome(kSparGuest);
}

std::optional<std::string> Playthrough::SparOrdered(std::int32_t command, const char* task) {
    const BattleUnit* guest = SparGuest();
    const BattleUnit* post = SideFoe(kSparFormation, kSparPostKey);
    if (guest == nullptr || post == nullptr)
        return std::nullopt;
    const std::string played =
        fmt::format("Battle: {} plays command {} through {}", SideUnitName(*guest), command, task);
    if (!Seen(played))
        return std::nullopt;
    // The blows that landed on the post before the next action: the numbers shown over it.
    const std::vector<std::string> blows = BlowsOnAfter(*post, played);
    if (blows.empty())
        return std::nullopt;
    return fmt::format("command {} through {}, the post struck ({}); {}", command, task, Joined(blows),
                       UnitAtHp(*post));
}

std::optional<std::string> Playthrough::SparChained() {
    return SparOrdered(kSparChain, "ChainStrikeTask");
}

std::optional<std::string> Playthrough::SparRallied() {
    return SparOrdered(kSparRally, "PartyGroupTask");
}

std::optional<std::string> Playthrough::SparComboed() {
    return SparOrdered(kSparCombo, "ComboCommandTask");
}

std::optional<std::string> Playthrough::SparRefused() {
    const BattleUnit* guest = SparGuest();
    if (guest == nullptr)
        return std::nullopt;
    const std::string played =
        fmt::format("Battle: {} plays command {} through NoticeTask", SideUnitName(*guest), kSparThrow);
    if (!Seen(played))
        return std::nullopt;
    // The notice shows once the refused actor has turned to act and waited its second.
    for (const std::string& line : LinesAfter(played))
        if (const std::size_t at = line.find(kSparNotice); at != std::string::npos)
            return fmt::format("command {} refused through NoticeTask: {}", kSparThrow,
                               line.substr(at + std::string(kSparNotice).size()));
    return std::nullopt;
}

std::optional<std::string> Playthrough::SparWon() {
    return SideFightWon(kSparTownName, kSparDoneKey);
}

std::optional<std::string> Playthrough::SparDone() {
    return FriendsBackAfter(kSparReturnEnded, "Garrick");
}

}  // namespace game

// The reed piper's nook on Mistwood Road (a script with the line `stages piper-calls`): the stages of a new
// game out onto Mistwood Road with the elder's blessing, then the Reed Piper's fight past the gate, each of
// its stages with its detector: a member Called by the piper's note (condition 623), the piper's dart at that
// member turned aside while the call holds, and the fight won with the return event's line on the field.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

namespace {

// The piper's formation (the Reed Piper alone), its foe, the event that starts it and its return's line.
constexpr std::int32_t kPiperFormation = 1796;
constexpr const char* kPiperKey = "enemy.piper.reed";
constexpr const char* kPiperEventStarted = "Event 'mistwood_piper' started";
constexpr const char* kPiperQuietKey = "field.piper.quiet";
constexpr const char* kPiperRoadName = "mistwood_road";
// Mistwood Road, and the tile below the reeds (at (23, 1)), facing up.
constexpr std::int32_t kPiperRoadMap = 2;
constexpr std::int32_t kPiperStandX = 23;
constexpr std::int32_t kPiperStandY = 2;
constexpr std::int32_t kPiperFacingUp = 1;
// The call (the Calling Note's condition) and the dart the piper looses at a Called member.
constexpr std::int32_t kPiperCalled = 623;
constexpr std::int32_t kPiperDart = 1797;

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::PiperStages() {
    // A new game out onto Mistwood Road with the elder's blessing, then the piper's fight.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesWithoutErrands("mistwood");
        made.push_back({{"piper-spot", "the reed piper's nook",
                         "the walk past the gate to the reeds, facing them at (23, 1)", 1800},
                        &Playthrough::PiperReached});
        made.push_back({{"piper", "the reed piper",
                         "the nook's event to start the Reed Piper's battle (formation 1796)", 1800},
                        &Playthrough::PiperMet});
        made.push_back({{"piper-called", "the calling note",
                         "the piper's Calling Note on a member: Called (condition 623)", 3600},
                        &Playthrough::PiperCalled});
        made.push_back({{"piper-dart-turned", "the dart turned aside",
                         "the piper's Reed Dart (command 1797) at the Called member, missed while the call "
                         "holds",
                         3600},
                        &Playthrough::PiperDartTurned});
        made.push_back({{"piper-dart-struck", "the dart struck home",
                         "a later Reed Dart, the call worn off, landing its number on a member", 3600},
                        &Playthrough::PiperDartStruck});
        made.push_back(
            {{"piper-won", "the piping stopped", kSideFightWonWaitsFor, 5400}, &Playthrough::PiperWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::PiperReached() {
    return SpotReached(kPiperRoadMap, kPiperStandX, kPiperStandY, kPiperFacingUp);
}

std::optional<std::string> Playthrough::PiperMet() {
    const BattleUnit* piper = SideFoe(kPiperFormation, kPiperKey);
    if (piper == nullptr || !Seen(kPiperEventStarted))
        return std::nullopt;
    const BattleUnitStatus& status = *piper->GetParameters();
    return fmt::format("in the battle with formation {} from the nook's event: {} at {}/{} HP; {}",
                       kPiperFormation, SideUnitName(*piper), status.GetCurrentHp(), status.GetMaxHp(),
                       DescribeParty(Party()));
}

std::optional<std::string> Playthrough::PiperCalled() {
    const BattleUnit* called = SideMemberHolding(kPiperFormation, kPiperCalled);
    if (called == nullptr)
        return std::nullopt;
    return fmt::format("{} is Called (condition {})", SideUnitName(*called), kPiperCalled);
}

std::optional<std::string> Playthrough::PiperDartTurned() {
    // The dart's popup over the member who holds the call as it lands: the mist turned the blow aside.
    const BattleUnit* called = SideMemberHolding(kPiperFormation, kPiperCalled);
    if (called == nullptr)
        return std::nullopt;
    const std::string member = SideUnitName(*called);
    const std::string missed = fmt::format("the number popup shows a miss over {} at", member);
    for (const std::string& line : LinesAfter(FoePlayed(kPiperDart, "AttackTask")))
        if (line.find(missed) != std::string::npos)
            return fmt::format("the Reed Dart (command {}) at {}, Called (condition {}): a miss; {}",
                               kPiperDart, member, kPiperCalled, DescribeParty(Party()));
    return std::nullopt;
}

std::optional<std::string> Playthrough::PiperDartStruck() {
    // With nobody Called any more, the dart's blow lands as any other does.
    if (SideFoe(kPiperFormation, kPiperKey) == nullptr ||
        SideMemberHolding(kPiperFormation, kPiperCalled) != nullptr)
        return std::nullopt;
    // Every blow on a member since the first dart is a dart's (the piper's notes strike nobody), the turned
    // dart's miss among them: only a number counts.
    std::vector<std::string> struck;
    for (const std::string& blow : MembersStruckAfter(FoePlayed(kPiperDart, "AttackTask"), ""))
        if (blow.find("(a miss)") == std::string::npos)
            struck.push_back(blow);
    if (struck.empty())
        return std::nullopt;
    return fmt::format("the Reed Dart (command {}) with nobody Called: its blow on {}", kPiperDart,
                       Joined(struck));
}

std::optional<std::string> Playthrough::PiperWon() {
    return SideFightWon(kPiperRoadName, kPiperQuietKey);
}

}  // namespace game

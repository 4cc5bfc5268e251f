// The Lure Wisp below the marsh-lights on Mistwood Road (a script with the line `stages lure-wisp`): a new
// game out onto the road, the marsh-lights' walk to their bend and two steps on, then the wisp's battle. Its
// first turn beckons a member off into the reeds (the marsh's Beckoning, condition 431); its Wisp Volley, a
// blow of a special command kind, then rains on the whole party, and the beckoned member's marker answers the
// volley's evasion test, so only the members left on the road are struck.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

namespace {

// Where the party meets the wisp: on the road at (15, 5), facing down at it on (15, 6).
constexpr std::int32_t kLureRoadMap = 2;
constexpr const char* kLureRoadName = "mistwood_road";
constexpr std::int32_t kLureStandX = 15;
constexpr std::int32_t kLureStandY = 5;
constexpr std::int32_t kLureFacingDown = 4;
// Its formation, its name key, the event that starts it, its return's line, the beckoning's condition and the
// volley's command.
constexpr std::int32_t kLureFormation = 1764;
constexpr const char* kLureKey = "enemy.lurewisp.wisp";
constexpr const char* kLureEventStarted = "Event 'mistwood_lurewisp' started";
constexpr const char* kLureOutKey = "field.lurewisp.out";
constexpr std::int32_t kLureBeckon = 431;
constexpr std::int32_t kLureVolley = 1764;
constexpr const char* kLureVolleyPlayed = "plays command 1764 through SpecialKindTask";

bool Wounded(const BattleUnit& unit) {
    const BattleUnitStatus* status = unit.GetParameters();
    return status != nullptr && status->GetCurrentHp() < status->GetMaxHp();
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::LureWispStages() {
    // A new game out onto Mistwood Road as the side plays west of the gate walk it, then the wisp's battle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = MistwoodWalkStages();
        made.push_back(
            {{"lurewisp", "the wisp's bend",
              "the marsh-lights' walk to (14, 4), one right and one down to (15, 5), above the Lure "
              "Wisp at (15, 6)",
              1800},
             &Playthrough::LureWispReached});
        made.push_back(
            {{"lurewisp-met", "the Lure Wisp", "the wisp's event to start its battle (formation 1764)", 1800},
             &Playthrough::LureWispMet});
        made.push_back({{"lurewisp-beckoned", "beckoned into the reeds",
                         "Beckoning's marker (condition 431) on a member", 3600},
                        &Playthrough::LureWispBeckoned});
        made.push_back(
            {{"lurewisp-volley", "the volley over the reeds",
              "the Wisp Volley (command 1764, the special kind's task) over: the members on the road "
              "struck, the beckoned member missed",
              3600},
             &Playthrough::LureWispVolleyed});
        made.push_back(
            {{"lurewisp-won", "the wisp out", kSideFightWonWaitsFor, 5400}, &Playthrough::LureWispWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::LureWispReached() {
    return SpotReached(kLureRoadMap, kLureStandX, kLureStandY, kLureFacingDown);
}

std::optional<std::string> Playthrough::LureWispMet() {
    const BattleUnit* wisp = SideFoe(kLureFormation, kLureKey);
    if (wisp == nullptr || !Seen(kLureEventStarted))
        return std::nullopt;
    return fmt::format("in the battle with formation {} from the wisp's event: {}; {}", kLureFormation,
                       UnitAtHp(*wisp), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::LureWispBeckoned() {
    const BattleUnit* beckoned = SideMemberHolding(kLureFormation, kLureBeckon);
    if (beckoned == nullptr)
        return std::nullopt;
    return fmt::format("Beckoning drew {} into the reeds (condition {})", UnitAtHp(*beckoned), kLureBeckon);
}

std::optional<std::string> Playthrough::LureWispVolleyed() {
    const BattleUnit* wisp = SideFoe(kLureFormation, kLureKey);
    const BattleUnit* beckoned = SideMemberHolding(kLureFormation, kLureBeckon);
    if (wisp == nullptr || beckoned == nullptr || !Seen(kLureVolleyPlayed))
        return std::nullopt;
    // The volley is over once the queue has gone on from it; until then its results may not all be in.
    const BattleAction* current = BattleManager::Instance().GetActionQueue().GetCurrentAction();
    if (current != nullptr && current->actor == wisp && current->GetFirstCommand() != nullptr &&
        current->GetFirstCommand()->GetId() == kLureVolley)
        return std::nullopt;
    // Only the volley wounds: the beckoned member whole and every other member struck.
    if (Wounded(*beckoned)) {
        Stop(fmt::format("failed: the Wisp Volley struck the beckoned {}", UnitAtHp(*beckoned)));
        return std::nullopt;
    }
    std::vector<BattleUnit*> struck;
    for (BattleUnit* member : BattleManager::Instance().GetPartyUnits())
        if (member != nullptr && member != beckoned) {
            if (!Wounded(*member))
                return std::nullopt;
            struck.push_back(member);
        }
    std::string hit;
    for (const BattleUnit* member : struck)
        hit += (hit.empty() ? "" : ", ") + UnitAtHp(*member);
    return fmt::format("the Wisp Volley (command {}) struck {} and passed the beckoned {} by", kLureVolley,
                       hit, UnitAtHp(*beckoned));
}

std::optional<std::string> Playthrough::LureWispWon() {
    return SideFightWon(kLureRoadName, kLureOutKey);
}

}  // namespace game

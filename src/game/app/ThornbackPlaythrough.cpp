// The Thornback's bramble patch in Emberford's west yard (a script with the line `stages thornback`): the
// stages of a new game as far as the town, the walk to the patch, then the Thornback's battle, in which the
// Bramble Sprite's prods set off the Thornback's counters on the party, each of its stages with its detector.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/ai/EnemyAiController.h"
#include "game/battle/core/BattleManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

namespace {

// The battle's formation, its two foes, the event that starts it and the return event's line.
constexpr std::int32_t kThornbackFormation = 1400;
constexpr const char* kThornbackKey = "enemy.thornback.beast";
constexpr const char* kBrambleSpriteKey = "enemy.thornback.sprite";
constexpr const char* kThornbackEventStarted = "Event 'emberford_thornback' started";
constexpr const char* kThornbackCalmedKey = "field.thornback.calmed";
// The sprite's Bramble Prod on the Thornback (a blow its target answers) and the Thornback's answer, Thorn
// Burst on a member.
constexpr std::int32_t kBrambleProd = 1402;
constexpr std::int32_t kThornBurst = 1401;
constexpr const char* kAttackTask = "AttackTask";
// Emberford, and the tile right of the patch (at (2, 5)), facing left.
constexpr std::int32_t kThornbackTownMap = 1;
constexpr const char* kThornbackTownName = "emberford";
constexpr std::int32_t kThornbackStandX = 3;
constexpr std::int32_t kThornbackStandY = 5;
constexpr std::int32_t kThornbackFacingLeft = 8;

BattleUnit* Thornback() {
    return Playthrough::SideFoe(kThornbackFormation, kThornbackKey);
}

std::string DescribeThornbackUnit(const BattleUnit& unit) {
    const BattleUnitStatus& status = *unit.GetParameters();
    return fmt::format("{} at {}/{} HP", Playthrough::SideUnitName(unit), status.GetCurrentHp(),
                       status.GetMaxHp());
}

// Who the Thornback's controller holds as the last to strike it and with which command (0 for none).
std::string DescribeLastBlow(const BattleUnit& thornback) {
    const auto* controller = dynamic_cast<const EnemyAiController*>(thornback.GetController());
    if (controller == nullptr)
        return "no foe's controller";
    const BattleUnit* attacker = controller->GetRecentAttacker();
    return fmt::format("its last blow command {} from {}", controller->GetRecentAbilityId(),
                       attacker == nullptr ? std::string("nobody") : Playthrough::SideUnitName(*attacker));
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::ThornbackStages() {
    // A new game in Emberford as the playthrough starts it, then the walk to the patch and the battle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back(
            {{"thornback", "the bramble patch", "the walk to the patch, facing it at (2, 5)", 1800},
             &Playthrough::ThornbackReached});
        made.push_back({{"thornback-met", "the Thornback",
                         "the patch's event to start the Thornback's battle (formation 1400)", 1800},
                        &Playthrough::ThornbackMet});
        made.push_back(
            {{"prodded", "the prod", "the Bramble Sprite's Bramble Prod striking the Thornback", 1800},
             &Playthrough::ThornbackProdded});
        made.push_back(
            {{"bristled", "the counter",
              "the Thornback answering the prod with Thorn Burst, a member's HP falling to it", 1800},
             &Playthrough::ThornbackCountered});
        made.push_back({{"bristled-again", "the counter again",
                         "another prod answered by another Thorn Burst on a member", 1800},
                        &Playthrough::ThornbackCountered});
        made.push_back(
            {{"thornback-won", "the patch quiet", kSideFightWonWaitsFor, 3600}, &Playthrough::ThornbackWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::ThornbackReached() {
    return SpotReached(kThornbackTownMap, kThornbackStandX, kThornbackStandY, kThornbackFacingLeft);
}

std::optional<std::string> Playthrough::ThornbackMet() {
    const BattleUnit* thornback = Thornback();
    const BattleUnit* sprite = SideFoe(kThornbackFormation, kBrambleSpriteKey);
    if (thornback == nullptr || sprite == nullptr || !Seen(kThornbackEventStarted))
        return std::nullopt;
    return fmt::format("in the battle with formation {} from the patch's event: {}, {}; {}",
                       kThornbackFormation, DescribeThornbackUnit(*thornback), DescribeThornbackUnit(*sprite),
                       DescribeParty(Party()));
}

std::optional<std::string> Playthrough::ThornbackProdded() {
    const BattleUnit* thornback = Thornback();
    if (thornback == nullptr || !Seen(FoePlayed(kBrambleProd, kAttackTask)))
        return std::nullopt;
    // The prod's number over the Thornback, which took it from its own side.
    std::string figure;
    for (const std::string& line : LinesAfter(FoePlayed(kBrambleProd, kAttackTask)))
        if (figure.empty() && line.find(" over Thornback at ") != std::string::npos)
            figure = line.substr(line.find("shows ") + 6, line.find(" over ") - line.find("shows ") - 6);
    const BattleUnitStatus& status = *thornback->GetParameters();
    if (figure.empty() || status.GetCurrentHp() >= status.GetMaxHp())
        return std::nullopt;
    return fmt::format("Bramble Prod (command {}) struck the Thornback for {}: {}", kBrambleProd, figure,
                       DescribeThornbackUnit(*thornback));
}

std::optional<std::string> Playthrough::ThornbackCountered() {
    const BattleUnit* thornback = Thornback();
    const std::string prod = FoePlayed(kBrambleProd, kAttackTask);
    const std::string burst = FoePlayed(kThornBurst, kAttackTask);
    if (thornback == nullptr || !Seen(prod))
        return std::nullopt;
    // Since the stage before: a prod, then the Thornback's Thorn Burst after it, a member struck by it.
    bool answered = false;
    for (const std::string& line : LinesAfter(prod))
        answered = answered || line.find(burst) != std::string::npos;
    if (!answered)
        return std::nullopt;
    const std::vector<std::string> struck = MembersStruckAfter(burst, " plays command ");
    if (struck.empty())
        return std::nullopt;
    return fmt::format("the prod answered by Thorn Burst (command {}): {} struck; {}, {}; {}", kThornBurst,
                       struck.front(), DescribeThornbackUnit(*thornback), DescribeLastBlow(*thornback),
                       DescribeParty(Party()));
}

std::optional<std::string> Playthrough::ThornbackWon() {
    return SideFightWon(kThornbackTownName, kThornbackCalmedKey);
}

}  // namespace game

// Ser Vance the duelist in Emberford's west yard (a script with the line `stages duelist`): the stages of a
// new game as far as the town, the walk to the duelist, then his duel, in which every blow his second and he
// trade from their own side is answered by the slot script's response that fits it, each of its stages with
// its detector.
#include <algorithm>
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
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

// The duel's formation, its two foes, the event that starts it and the return event's line.
constexpr std::int32_t kDuelFormation = 1700;
// The two foes are looked up by these keys anew in each detector, so no pointer to a unit is kept
// from one check to the next.
constexpr const char* kDuelistKey = "enemy.duelist.master";
constexpr const char* kDuelSecondKey = "enemy.duelist.second";
// Required besides the two foes, so that DuelistMet accepts only a duel that his event started.
constexpr const char* kDuelEventStarted = "Event 'emberford_duelist' started";
constexpr const char* kDuelBowsKey = "field.duelist.bows";
// The challenge the battle event puts on Brann (condition record) and the member who bears it (party slot 2).
constexpr std::int32_t kDuelChallengeRecord = 1700;
// DuelistMarkedThrust matches this as the start of the struck member's name. DuelistChallenged
// does not use it and reports whichever member bears the record.
constexpr const char* kDuelChallenged = "Cela";
// The second's blows on Ser Vance and his answers, Ser Vance's spar on the second and its answers, and his
// last moves as he falls.
constexpr std::int32_t kDuelTap = 1715;
// Five blows pair with the answer numbered ten higher: 1710 with 1720, 1711 with 1721, and so on
// up to 1714 with 1724. The tap (1715) is expected twice, answered first by 1726 and later by
// 1725, and the spar (1716) twice, answered by 1730 and then 1731. The detectors tell the stages
// apart by these numbers alone, so each answer needs its own.
constexpr std::int32_t kDuelFeintHigh = 1710;
constexpr std::int32_t kDuelFeintLow = 1711;
constexpr std::int32_t kDuelProbe = 1712;
constexpr std::int32_t kDuelLunge = 1713;
constexpr std::int32_t kDuelDrainingTouch = 1714;
constexpr std::int32_t kDuelSpar = 1716;
constexpr std::int32_t kDuelMarkedThrust = 1726;
constexpr std::int32_t kDuelRiposte = 1720;
constexpr std::int32_t kDuelParryCut = 1721;
constexpr std::int32_t kDuelBind = 1722;
constexpr std::int32_t kDuelStopThrust = 1723;
constexpr std::int32_t kDuelDisengage = 1724;
constexpr std::int32_t kDuelWildRiposte = 1725;
constexpr std::int32_t kDuelBucklerBash = 1730;
constexpr std::int32_t kDuelCoverCut = 1731;
constexpr std::int32_t kDuelLastSalute = 1728;
// The second's heal on Ser Vance, a command of his own side that he takes without an answer.
constexpr std::int32_t kDuelSalve = 1732;
// The daze the battle event puts on the second (condition record, condition id 630) and the Dazed Flail its
// confusion group gives it in place of what it chose.
constexpr std::int32_t kDuelDazeRecord = 1701;
constexpr std::int32_t kDuelDazedFlail = 1717;
constexpr std::int32_t kDuelFinalBow = 1729;
// The task is part of the line FoePlayed builds, so a command is found only when it is looked for
// under the task that plays it. Each answer is looked for under this one.
constexpr const char* kDuelTask = "AttackTask";
// The Draining Touch, a drain, and the Salve, a heal, play through the effect sequence.
constexpr const char* kDuelDrainTask = "EffectSequenceTask";
// Emberford, and the tile below the duelist (at (3, 10)), facing up.
constexpr std::int32_t kDuelTownMap = 1;
// SideFightWon takes the town by name, SpotReached by its map number, so both constants have to
// mean the same town.
constexpr const char* kDuelTownName = "emberford";
// Rows count downwards: the duelist at (3, 10) is one tile up from (3, 11), which is why the party
// has to face up.
constexpr std::int32_t kDuelStandX = 3;
constexpr std::int32_t kDuelStandY = 11;
constexpr std::int32_t kDuelFacingUp = 1;

// Dereferences the unit's parameters unchecked, so it must be given a unit that has them. A unit
// at 40 of 120 gives its name followed by "at 40/120 HP".
std::string DescribeDuelUnit(const BattleUnit& unit) {
    const BattleUnitStatus& status = *unit.GetParameters();
    return fmt::format("{} at {}/{} HP", Playthrough::SideUnitName(unit), status.GetCurrentHp(),
                       status.GetMaxHp());
}

// What the answering foe's controller holds of the blow it answered: the command, its side, kind and
// reaction code, and who struck.
std::string DescribeDuelBlow(const BattleUnit& foe) {
    // The cast yields null both for a unit without a controller and for one whose controller is of
    // another type, so one test covers the two.
    const auto* controller = dynamic_cast<const EnemyAiController*>(foe.GetController());
    if (controller == nullptr)
        return "no foe's controller";
    // The controller may hold no attacker, which is written as "nobody".
    const BattleUnit* attacker = controller->GetRecentAttacker();
    return fmt::format("its last blow command {} (side {}, kind {}, code {}) from {}",
                       controller->GetRecentAbilityId(), controller->GetRecentAbilitySide(),
                       controller->GetRecentAbilityKind(), controller->GetReactionCode(),
                       attacker == nullptr ? std::string("nobody") : Playthrough::SideUnitName(*attacker));
}

// A substring test, so a line may carry more before and after the text. An empty list holds
// nothing and gives false.
bool DuelLineHolds(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace

// Built on the first call and shared afterwards. The order is that of the duel: stages waiting for
// the same blow, such as the two on the Blade Tap, differ only in the answer they look for.
const std::vector<Playthrough::RoadStage>& Playthrough::DuelistStages() {
    // A new game in Emberford as the playthrough starts it, then the walk to the duelist and his duel.
    static const std::vector<RoadStage> stages = [] {
        // The first stages are taken from the common list up to and including "opening", so a
        // change to the start of a new game reaches this script too.
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"duelist", "the duelist", "the walk to Ser Vance, facing him at (3, 10)", 1800},
                        &Playthrough::DuelistReached});
        made.push_back({{"duelist-met", "the duel", "his event to start the duel (formation 1700)", 1800},
                        &Playthrough::DuelistMet});
        made.push_back(
            {{"challenged", "the challenge", "Cela bearing the duelist's challenge (record 1700)", 1800},
             &Playthrough::DuelistChallenged});
        made.push_back({{"marked-thrust", "the answer at the challenged",
                         "the second's Blade Tap answered by a Marked Thrust at the challenged member", 1800},
                        &Playthrough::DuelistMarkedThrust});
        // The elements, codes and kinds named in these texts tell a reader which rule of the slot
        // script should fire. The detectors themselves test command numbers, and DescribeDuelBlow
        // adds the side, kind and code to the report for comparison.
        made.push_back(
            {{"riposte", "the answer to a tag", "a Feint High (element 1701) answered by a Riposte", 1800},
             &Playthrough::DuelistRiposte});
        made.push_back({{"parry-cut", "the picked answer to a tag",
                         "a Feint Low (element 1702) answered by a Parry Cut", 1800},
                        &Playthrough::DuelistParryCut});
        made.push_back({{"blade-bind", "the answer to a tag and code",
                         "a Probe (element 1703, code 0) answered by a Blade Bind", 1800},
                        &Playthrough::DuelistBladeBind});
        made.push_back({{"stop-thrust", "the answer to a command", "a Lunge answered by a Stop Thrust", 1800},
                        &Playthrough::DuelistStopThrust});
        made.push_back(
            {{"disengage", "the answer to a kind", "a Draining Touch (kind 7) answered by a Disengage", 1800},
             &Playthrough::DuelistDisengage});
        made.push_back({{"wild-riposte", "the answer on the second target",
                         "a Blade Tap answered by a Wild Riposte on the second target, by its own aim", 1800},
                        &Playthrough::DuelistWildRiposte});
        made.push_back({{"buckler-bash", "the second's answer at its striker",
                         "Ser Vance's Spar answered by the second's Buckler Bash at him", 1800},
                        &Playthrough::DuelistBucklerBash});
        made.push_back({{"cover-cut", "the second's answer to a code",
                         "Ser Vance's second Spar answered by the second's Cover Cut on a member", 1800},
                        &Playthrough::DuelistCoverCut});
        // This stage and the next two do not go through DuelistAnswered: a heal without an answer,
        // a blow at the second's own side and a pair of last moves each need a check of their own.
        made.push_back({{"salved", "the second's salve",
                         "the second's Salve healing Ser Vance, his controller holding it as his own side's "
                         "command, unanswered",
                         1800},
                        &Playthrough::DuelistSalved});
        made.push_back(
            {{"dazed", "the dazed second",
              "the second dazed (record 1701), its Dazed Flail in place of its choice striking its own side",
              3600},
             &Playthrough::DuelistDazed});
        made.push_back({{"last-salute", "the second's last moves",
                         "the second felled, its Last Salute and Final Bow played from its list", 3600},
                        &Playthrough::DuelistLastSalute});
        made.push_back(
            {{"duelist-won", "the duelist's bow", kSideFightWonWaitsFor, 3600}, &Playthrough::DuelistWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::DuelistReached() {
    return SpotReached(kDuelTownMap, kDuelStandX, kDuelStandY, kDuelFacingUp);
}

// Both foes must be found before either is described, since DescribeDuelUnit takes a reference.
// While one is missing the detector gives nothing and the stage goes on waiting.
std::optional<std::string> Playthrough::DuelistMet() {
    const BattleUnit* duelist = SideFoe(kDuelFormation, kDuelistKey);
    const BattleUnit* second = SideFoe(kDuelFormation, kDuelSecondKey);
    if (duelist == nullptr || second == nullptr || !Seen(kDuelEventStarted))
        return std::nullopt;
    return fmt::format("in the duel with formation {} from his event: {}, {}; {}", kDuelFormation,
                       DescribeDuelUnit(*duelist), DescribeDuelUnit(*second), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::DuelistChallenged() {
    // Makes sure the duel is the battle in progress before the party is searched, so a member's
    // condition in another battle cannot pass the stage.
    if (SideFoe(kDuelFormation, kDuelistKey) == nullptr)
        return std::nullopt;
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr &&
            BattleUtility::HasConditionRecordId(*unit->GetParameters(), kDuelChallengeRecord))
            return fmt::format("{} bears condition record {}", SideUnitName(*unit), kDuelChallengeRecord);
    return std::nullopt;
}

// The check shared by the stages in which one foe answers the other. It wants the blow's line,
// then the answer's line somewhere after it, so an answer logged before the blow does not count.
// FoePlayed is given only a command and its task, so the command number tells who answered;
// answererKey picks the foe that must still be found and whose controller is described.
std::optional<std::string> Playthrough::DuelistAnswered(std::int32_t blow, const char* blowTask,
                                                        std::int32_t answer, std::string_view answererKey) {
    BattleUnit* answerer = SideFoe(kDuelFormation, answererKey);
    const std::string blown = FoePlayed(blow, blowTask);
    const std::string answered = FoePlayed(answer, kDuelTask);
    // The answerer is tested before anything is read from it, as the report at the end
    // dereferences it.
    if (answerer == nullptr || !Seen(blown))
        return std::nullopt;
    const std::vector<std::string> after = LinesAfter(blown);
    if (!DuelLineHolds(after, answered))
        return std::nullopt;
    // No member need be struck: the list is empty when the answer goes at a foe, and the report
    // then leaves that part out. For blow 1710 and answer 1720 it begins "command 1710 answered by
    // command 1720", followed by the first member struck, if there is one, and by the blow as the
    // answerer's controller holds it.
    const std::vector<std::string> struck = MembersStruckAfter(answered, " plays command ");
    return fmt::format("command {} answered by command {}{}; {}", blow, answer,
                       struck.empty() ? std::string() : fmt::format(", {} struck", struck.front()),
                       DescribeDuelBlow(*answerer));
}

std::optional<std::string> Playthrough::DuelistMarkedThrust() {
    std::optional<std::string> answered =
        DuelistAnswered(kDuelTap, kDuelTask, kDuelMarkedThrust, kDuelistKey);
    if (!answered)
        return std::nullopt;
    // DuelistAnswered passes whoever was struck, or nobody, so the target is checked here. The
    // rfind from position 0 is a test for the beginning of the string: the first name must start
    // with "Cela", and a name that only contains it further on fails.
    const std::vector<std::string> struck =
        MembersStruckAfter(FoePlayed(kDuelMarkedThrust, kDuelTask), " plays command ");
    if (struck.empty() || struck.front().rfind(kDuelChallenged, 0) != 0)
        return std::nullopt;
    return answered;
}

std::optional<std::string> Playthrough::DuelistRiposte() {
    return DuelistAnswered(kDuelFeintHigh, kDuelTask, kDuelRiposte, kDuelistKey);
}

// The script picks this answer from several or by chance as far as the stage's title goes; the
// detector accepts 1721 only.
std::optional<std::string> Playthrough::DuelistParryCut() {
    return DuelistAnswered(kDuelFeintLow, kDuelTask, kDuelParryCut, kDuelistKey);
}

std::optional<std::string> Playthrough::DuelistBladeBind() {
    return DuelistAnswered(kDuelProbe, kDuelTask, kDuelBind, kDuelistKey);
}

std::optional<std::string> Playthrough::DuelistStopThrust() {
    return DuelistAnswered(kDuelLunge, kDuelTask, kDuelStopThrust, kDuelistKey);
}

std::optional<std::string> Playthrough::DuelistDisengage() {
    // The drain is looked for under the effect sequence's task, its answer under the attack task
    // like the others. With the attack task for both, the blow's line would not be found.
    return DuelistAnswered(kDuelDrainingTouch, kDuelDrainTask, kDuelDisengage, kDuelistKey);
}

std::optional<std::string> Playthrough::DuelistWildRiposte() {
    // The same blow as in DuelistMarkedThrust; only the answer, 1725 in place of 1726, sets the
    // two apart. Here the target is reported but not tested.
    return DuelistAnswered(kDuelTap, kDuelTask, kDuelWildRiposte, kDuelistKey);
}

std::optional<std::string> Playthrough::DuelistBucklerBash() {
    std::optional<std::string> answered =
        DuelistAnswered(kDuelSpar, kDuelTask, kDuelBucklerBash, kDuelSecondKey);
    // Looked up in addition to the answerer, because here the duelist is the target and his name
    // is needed for the popup's line.
    const BattleUnit* duelist = SideFoe(kDuelFormation, kDuelistKey);
    if (!answered || duelist == nullptr)
        return std::nullopt;
    // The bash went back at its striker: the first number after it shows over Ser Vance.
    const std::string over = " over " + SideUnitName(*duelist) + " at ";
    // The first popup line settles it, whatever follows. With a number over a member and then one
    // over Ser Vance the result is still nothing, since the later number may come from another
    // command. Without a popup so far the loop runs out and the stage waits on.
    for (const std::string& line : LinesAfter(FoePlayed(kDuelBucklerBash, kDuelTask)))
        if (line.find("the number popup shows ") != std::string::npos)
            return line.find(over) == std::string::npos
                       ? std::nullopt
                       : std::optional<std::string>(
                             fmt::format("{}; it struck {}", *answered, DescribeDuelUnit(*duelist)));
    return std::nullopt;
}

std::optional<std::string> Playthrough::DuelistCoverCut() {
    // The spar again, told from the Buckler Bash stage by the answer 1731 instead of 1730.
    return DuelistAnswered(kDuelSpar, kDuelTask, kDuelCoverCut, kDuelSecondKey);
}

std::optional<std::string> Playthrough::DuelistSalved() {
    const BattleUnit* duelist = SideFoe(kDuelFormation, kDuelistKey);
    const std::string salve = FoePlayed(kDuelSalve, kDuelDrainTask);
    // A missing duelist also ends up as a null controller, so the test below covers him as well,
    // and he can be dereferenced after it.
    const auto* controller =
        duelist == nullptr ? nullptr : dynamic_cast<const EnemyAiController*>(duelist->GetController());
    // The controller must still hold 1732 as the last command it took. Once another command has
    // reached him the number moves on and this no longer matches.
    if (controller == nullptr || !Seen(salve) || controller->GetRecentAbilityId() != kDuelSalve)
        return std::nullopt;
    const std::string healed = " (healing) over " + SideUnitName(*duelist) + " at ";
    const std::vector<std::string> after = LinesAfter(salve);
    // "command 17" is the beginning of every command number listed above, 1710 to 1732, so a
    // single search rules out an answer of whatever kind. The salve is 1732 itself and would match
    // too, which is why only the lines after its own are searched.
    if (!DuelLineHolds(after, healed) || DuelLineHolds(after, "Battle: a foe plays command 17"))
        return std::nullopt;
    return fmt::format("Second's Salve (command {}) healed {}; {}, no answer", kDuelSalve,
                       DescribeDuelUnit(*duelist), DescribeDuelBlow(*duelist));
}

std::optional<std::string> Playthrough::DuelistDazed() {
    const BattleUnit* second = SideFoe(kDuelFormation, kDuelSecondKey);
    const std::string flail = FoePlayed(kDuelDazedFlail, kDuelTask);
    // The second is tested for null first, as the last part of the condition dereferences its
    // parameters. The daze must still be on it when the flail's line is found.
    if (second == nullptr || !Seen(flail) ||
        !BattleUtility::HasConditionRecordId(*second->GetParameters(), kDuelDazeRecord))
        return std::nullopt;
    // The flail struck a foe: the first number after it shows over Ser Vance or the second.
    for (const std::string& line : LinesAfter(flail)) {
        // Lines without a number are passed over until the first popup, which alone decides.
        if (line.find("the number popup shows ") == std::string::npos)
            continue;
        // Either foe may be the one struck, the second itself included. A foe that is no longer
        // found is skipped.
        for (const char* key : {kDuelistKey, kDuelSecondKey}) {
            const BattleUnit* foe = SideFoe(kDuelFormation, key);
            if (foe != nullptr && line.find(" over " + SideUnitName(*foe) + " at ") != std::string::npos)
                return fmt::format("{} dazed (condition record {}): its Dazed Flail (command {}) struck {}",
                                   SideUnitName(*second), kDuelDazeRecord, kDuelDazedFlail,
                                   DescribeDuelUnit(*foe));
        }
        // The first number belongs to neither foe, so the flail is not shown to have struck its
        // own side, and later numbers are not considered.
        return std::nullopt;
    }
    return std::nullopt;
}

// The second has to be down to 0 HP and yet still be found by SideFoe, as its last moves are
// played after it falls. The Final Bow counts only in the lines after the Last Salute, so the two
// in reverse order do not pass.
std::optional<std::string> Playthrough::DuelistLastSalute() {
    const BattleUnit* second = SideFoe(kDuelFormation, kDuelSecondKey);
    const BattleUnit* duelist = SideFoe(kDuelFormation, kDuelistKey);
    const std::string salute = FoePlayed(kDuelLastSalute, kDuelTask);
    if (second == nullptr || duelist == nullptr || second->GetParameters()->GetCurrentHp() > 0 ||
        !Seen(salute) || !DuelLineHolds(LinesAfter(salute), FoePlayed(kDuelFinalBow, kDuelTask)))
        return std::nullopt;
    return fmt::format("{} felled; Last Salute (command {}) then Final Bow (command {}) from its list; {}",
                       DescribeDuelUnit(*second), kDuelLastSalute, kDuelFinalBow, DescribeDuelUnit(*duelist));
}

std::optional<std::string> Playthrough::DuelistWon() {
    return SideFightWon(kDuelTownName, kDuelBowsKey);
}

}  // namespace game

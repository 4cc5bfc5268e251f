// The Puppet Master of Mistwood Road (a script with the line `stages puppet-master`): a new game out onto the
// road, along it to the puppet stage on its upper row, then the master's show, one stage per act of its slot
// script, each with its detector: the move the act's tests led to, the member it struck and the master's own
// counts.
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParameterKind.h"

namespace game {

namespace {

// The show's formation (the Puppet Master alone), the event that starts it and its return's line.
constexpr std::int32_t kPuppetFormation = 960;
constexpr const char* kPuppetMasterKey = "enemy.puppet.master";
constexpr const char* kPuppetEventStarted = "Event 'mistwood_puppet' started";
constexpr const char* kPuppetBowsKey = "field.puppet.bows";
constexpr const char* kPuppetRoadMap = "mistwood_road";
// The line the tenth act keeps for its bow.
constexpr const char* kFarewellKey = "battle.puppet.farewell";
// The line the eleventh act keeps for after its move, and the one the twelfth keeps for its bow.
constexpr const char* kBravoKey = "battle.puppet.bravo";
constexpr const char* kWoundKey = "battle.puppet.wound";
// What the twelfth act adds to the master's defence.
constexpr std::int32_t kWoundDefence = 20;
// The master's moves, one an act, and the encore's.
constexpr std::int32_t kPuppetBow = 970;
constexpr std::int32_t kTangleLine = 971;
constexpr std::int32_t kPullStrings = 972;
constexpr std::int32_t kCutStrings = 973;
constexpr std::int32_t kCurtainCall = 974;
constexpr std::int32_t kStringLash = 975;
constexpr std::int32_t kMarionetteJig = 976;
constexpr std::int32_t kRiposteString = 977;
constexpr std::int32_t kMidnightStrings = 978;
constexpr std::int32_t kDancingDoll = 979;
// The string the third act ties (condition 960), the party slot its second and third acts aim at, and the
// script values its sixth act reads: the act counter (the script value) and the bows (script value 1).
constexpr std::int32_t kStrungCondition = 960;
constexpr std::int32_t kAimedPartySlot = 1;
constexpr std::int32_t kJigAct = 6;
constexpr std::int32_t kBowsValue = 1;
constexpr std::int32_t kBowsForJig = 5;
// The script value the eighth act counts the show's clock in.
constexpr std::int32_t kClockValue = 2;
// A foe's next command starts the next act.
constexpr const char* kNextFoeCommand = "Battle: a foe plays command";

BattleUnit* PuppetMaster() {
    return Playthrough::SideFoe(kPuppetFormation, kPuppetMasterKey);
}

std::string PuppetPlayed(std::int32_t command) {
    return fmt::format("Battle: a foe plays command {} through", command);
}

// The name of the member on the party slot, or "nobody".
std::string PuppetMemberOnSlot(std::int32_t slot) {
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && unit->GetSlotIndex() == slot && unit->GetCharacter() != nullptr)
            return unit->GetCharacter()->GetName();
    return "nobody";
}

// The names of the members holding the string.
std::vector<std::string> PuppetStrungMembers() {
    std::vector<std::string> strung;
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        const BattleUnitStatus* status = unit == nullptr ? nullptr : unit->GetParameters();
        if (status != nullptr && unit->GetCharacter() != nullptr &&
            BattleUtility::HasCondition(status->Conditions(), kStrungCondition))
            strung.push_back(unit->GetCharacter()->GetName());
    }
    return strung;
}

std::string DescribePuppetMaster(const BattleUnit& master) {
    const BattleUnitStatus& status = *master.GetParameters();
    return fmt::format("the Puppet Master (foe slot {}) at {}/{} HP, act {}", master.GetSlotIndex(),
                       status.GetCurrentHp(), status.GetMaxHp(), status.GetStatusValueC());
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::PuppetStages() {
    // A new game out onto Mistwood Road as the playthrough plays it (without the elder), then the show.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = MistwoodWalkStages();
        const std::vector<RoadStage> show = {
            {{"puppet", "the Puppet Master",
              "the puppet stage's event to start the Puppet Master's show (formation 960)", 1800},
             &Playthrough::PuppetMet},
            {{"bow", "the bow", "the first act's Puppet Bow to a member of class 0", 3600},
             &Playthrough::PuppetBow},
            {{"tangle", "the tangle", "the second act's Tangle Line on the member of party slot 1", 3600},
             &Playthrough::PuppetTangle},
            {{"strung", "the strings tied",
              "the third act's string (condition 960) on that member and Pull the Strings on the strung "
              "member",
              3600},
             &Playthrough::PuppetStrung},
            {{"cut", "the strings cut", "the fourth act's Cut the Strings on the strung member", 3600},
             &Playthrough::PuppetCut},
            {{"curtain", "the curtain call", "the fifth act's Curtain Call", 3600},
             &Playthrough::PuppetCurtain},
            {{"jig", "the jig", "the sixth act's Marionette Jig, its bows counted five", 3600},
             &Playthrough::PuppetJig},
            {{"riposte", "the riposte",
              "the seventh act's Riposte String, the last blow it took a plain Attack and 10 MP left", 3600},
             &Playthrough::PuppetRiposte},
            {{"doll", "the dancing doll", "the eighth act's Dancing Doll queued for the turn", 3600},
             &Playthrough::PuppetDoll},
            {{"midnight", "the midnight strings", "the ninth act's Midnight Strings on the show's clock",
              3600},
             &Playthrough::PuppetMidnight},
            {{"farewell", "the farewell",
              "the tenth act's Puppet Bow once more with its farewell, the last blow a plain Attack and no "
              "string on "
              "the master",
              3600},
             &Playthrough::PuppetFarewell},
            {{"bravo", "the bravo", "the eleventh act's String Lash with its bravo shown after the move",
              3600},
             &Playthrough::PuppetBravo},
            {{"wound", "the frame wound tight",
              "the twelfth act's defence +20 on the master, the host's two signals and Puppet Bow with its "
              "line",
              3600},
             &Playthrough::PuppetWound},
            {{"encore", "the encore", "String Lash on a later turn", 3600}, &Playthrough::PuppetEncore},
            {{"puppet-won", "the curtain fallen", kSideFightWonWaitsFor, 5400}, &Playthrough::PuppetWon},
        };
        made.insert(made.end(), show.begin(), show.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::PuppetMet() {
    const BattleUnit* master = PuppetMaster();
    if (master == nullptr || !Seen(kPuppetEventStarted))
        return std::nullopt;
    return fmt::format("in the show with formation {} from the puppet stage's event: {}; {}",
                       kPuppetFormation, DescribePuppetMaster(*master), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::PuppetStruck(std::int32_t command, const char* move,
                                                     const std::string& expected) {
    // The move played and the member its popup was shown over, before the next foe command; `expected`,
    // when given, is the member it must have struck.
    const BattleUnit* master = PuppetMaster();
    if (master == nullptr)
        return std::nullopt;
    const std::vector<std::string> struck = MembersStruckAfter(PuppetPlayed(command), kNextFoeCommand);
    if (struck.empty())
        return std::nullopt;
    if (!expected.empty() && struck.front().rfind(expected + " (", 0) != 0)
        return fmt::format("{} (command {}) struck {}, not {}", move, command, fmt::join(struck, ", "),
                           expected);
    return fmt::format("{} (command {}) struck {}; {}", move, command, fmt::join(struck, ", "),
                       DescribePuppetMaster(*master));
}

std::optional<std::string> Playthrough::PuppetBow() {
    return PuppetStruck(kPuppetBow, "Puppet Bow, the member of class 0 drawn", "");
}

std::optional<std::string> Playthrough::PuppetTangle() {
    return PuppetStruck(kTangleLine, "Tangle Line on party slot 1", PuppetMemberOnSlot(kAimedPartySlot));
}

std::optional<std::string> Playthrough::PuppetStrung() {
    const std::vector<std::string> strung = PuppetStrungMembers();
    if (strung.empty())
        return std::nullopt;
    const std::optional<std::string> pulled =
        PuppetStruck(kPullStrings, "Pull the Strings on the strung member", strung.front());
    if (!pulled)
        return std::nullopt;
    return fmt::format("the string (condition {}) on {} (party slot {}: {}); {}", kStrungCondition,
                       fmt::join(strung, ", "), kAimedPartySlot, PuppetMemberOnSlot(kAimedPartySlot),
                       *pulled);
}

std::optional<std::string> Playthrough::PuppetCut() {
    const std::vector<std::string> strung = PuppetStrungMembers();
    return PuppetStruck(kCutStrings, "Cut the Strings on the strung member",
                        strung.empty() ? std::string("a strung member") : strung.front());
}

std::optional<std::string> Playthrough::PuppetCurtain() {
    return PuppetStruck(kCurtainCall, "Curtain Call, not queued before", "");
}

std::optional<std::string> Playthrough::PuppetJig() {
    const BattleUnit* master = PuppetMaster();
    if (master == nullptr)
        return std::nullopt;
    const BattleUnitStatus& status = *master->GetParameters();
    const std::optional<std::string> jig = PuppetStruck(kMarionetteJig, "Marionette Jig", "");
    if (!jig || status.GetScriptValue(kBowsValue) < kBowsForJig)
        return std::nullopt;
    return fmt::format("act {} with {} bows counted (script value {}) and no string on the master: {}",
                       kJigAct, status.GetScriptValue(kBowsValue), kBowsValue, *jig);
}

std::optional<std::string> Playthrough::PuppetRiposte() {
    const BattleUnit* master = PuppetMaster();
    if (master == nullptr)
        return std::nullopt;
    const std::optional<std::string> riposte = PuppetStruck(kRiposteString, "Riposte String", "");
    if (!riposte)
        return std::nullopt;
    return fmt::format(
        "the last blow on the master a plain Attack (ability 14, no item, no element) "
        "and {} MP left: {}",
        master->GetParameters()->GetCurrentMp(), *riposte);
}

std::optional<std::string> Playthrough::PuppetDoll() {
    // The doll queued for the turn once the show's clock was counted (script value 2).
    const BattleUnit* master = PuppetMaster();
    if (master == nullptr || master->GetParameters()->GetScriptValue(kClockValue) < 1)
        return std::nullopt;
    const std::optional<std::string> doll =
        PuppetStruck(kDancingDoll, "Dancing Doll, queued for the turn", "");
    if (!doll)
        return std::nullopt;
    return fmt::format("the show's clock counted {} (script value {}): {}",
                       master->GetParameters()->GetScriptValue(kClockValue), kClockValue, *doll);
}

std::optional<std::string> Playthrough::PuppetMidnight() {
    return PuppetStruck(kMidnightStrings, "Midnight Strings, the show's clock at 0 again", "");
}

std::optional<std::string> Playthrough::PuppetFarewell() {
    // The tenth act's tests hold: Puppet Bow once more, its farewell shown as it plays.
    const std::string farewell = ShownText(kFarewellKey);
    if (farewell.empty())
        return std::nullopt;
    const std::optional<std::string> bow = PuppetStruck(kPuppetBow, "Puppet Bow once more", "");
    if (!bow)
        return std::nullopt;
    return fmt::format("its farewell \"{}\"; {}", farewell, *bow);
}

std::optional<std::string> Playthrough::PuppetBravo() {
    // The bravo is kept for after the move: its message comes once String Lash's popup has shown.
    const std::string bravo = ShownText(kBravoKey);
    if (bravo.empty())
        return std::nullopt;
    const std::optional<std::string> lash = PuppetStruck(kStringLash, "String Lash", "");
    if (!lash)
        return std::nullopt;
    const std::vector<std::string> after = LinesAfter(PuppetPlayed(kStringLash));
    const std::string shown = fmt::format("Message {}", kBravoKey);
    bool afterTheMove = false;
    for (const std::string& line : after)
        afterTheMove = afterTheMove || line.find(shown) != std::string::npos;
    if (!afterTheMove)
        return fmt::format("the bravo \"{}\" came before String Lash played, not after it", bravo);
    return fmt::format("its bravo \"{}\" after the move: {}", bravo, *lash);
}

std::optional<std::string> Playthrough::PuppetWound() {
    // The master's own defence raised, the host signalled and its line shown as the bow plays.
    const BattleUnit* master = PuppetMaster();
    const BattleScriptBridge* bridge = BattleScriptBridge::Current();
    const std::string wound = ShownText(kWoundKey);
    if (master == nullptr || bridge == nullptr || wound.empty())
        return std::nullopt;
    const std::optional<std::string> bow = PuppetStruck(kPuppetBow, "Puppet Bow, wound tight", "");
    if (!bow)
        return std::nullopt;
    const std::int32_t defence = master->GetParameters()->GetBattleModifier(ParameterKind::Defense);
    if (defence < kWoundDefence || bridge->GetSignalACount() < 1 || bridge->GetSignalBCount() < 1)
        return fmt::format("the master's defence bonus {} (not {}), the host's signals {} and {}", defence,
                           kWoundDefence, bridge->GetSignalACount(), bridge->GetSignalBCount());
    return fmt::format("\"{}\"; its defence bonus {}, the host signalled {} and {} times; {}", wound, defence,
                       bridge->GetSignalACount(), bridge->GetSignalBCount(), *bow);
}

std::optional<std::string> Playthrough::PuppetEncore() {
    return PuppetStruck(kStringLash, "String Lash, the encore", "");
}

std::optional<std::string> Playthrough::PuppetWon() {
    return SideFightWon(kPuppetRoadMap, kPuppetBowsKey);
}

}  // namespace game

// The Kiln Sprites of Emberford's west yard (a script with the line `stages kiln-sprites`): the stages of a
// new game as far as the town, the walk to the old kiln, then the sprites' battle, each of its stages with
// its detector.
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/units/ConditionBehaviour14.h"
#include "game/battle/units/ConditionBehaviour16.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

namespace {

// The kiln's formation (the Kiln Sprite and the Kiln Cinder), the event that starts it and its return's line.
constexpr std::int32_t kKilnFormation = 620;
constexpr const char* kKilnSpriteKey = "enemy.kiln.sprite";
constexpr const char* kKilnCinderKey = "enemy.kiln.cinder";
// Only KilnMet looks for this text, so it has to stay word for word what the log writes when the
// event starts.
constexpr const char* kKilnEventStarted = "Event 'emberford_kiln' started";
constexpr const char* kKilnCooledKey = "field.kiln.cooled";
// The sprites' conditions: the condition switch, the shown effects (ash glow, clay bind's hold, sheen,
// glaze), the scorch's HP steps, the blinking copy, the soot's lowered figure and the ward.
constexpr std::int32_t kKilnWarmth = 1;
constexpr std::int32_t kKilnAshGlow = 6;
constexpr std::int32_t kKilnClayBind = 7;
constexpr std::int32_t kKilnSheen = 9;
constexpr std::int32_t kKilnScorch = 10;
constexpr std::int32_t kKilnGlaze = 13;
constexpr std::int32_t kKilnFlicker = 14;
constexpr std::int32_t kKilnSoot = 16;
constexpr std::int32_t kKilnWard = 202;
// Looked for as a countdown over a foe, not as something a member holds, so KilnWornOff leaves it
// out of the ids the party must be rid of.
constexpr std::int32_t kKilnSmoulder = 664;
// The Smoke Veil's command and the kiln-glow's asset record.
constexpr std::int32_t kKilnVeil = 624;
// The same number as kKilnFormation but a separate meaning: this one goes only into the log
// pattern and the reports, the other into the battle lookups. Changing one must not change the
// other.
constexpr std::int32_t kKilnGlowAsset = 620;
// Emberford, and the tile below the kiln (at (5, 10)), facing up.
constexpr std::int32_t kKilnTownMap = 1;
constexpr const char* kKilnTownName = "emberford";
constexpr std::int32_t kKilnStandX = 5;
// One more than the kiln's y of 10: y grows downwards on the map, so the kiln at (5, 10) is
// straight ahead of a leader at (5, 11) who faces up.
constexpr std::int32_t kKilnStandY = 11;
constexpr std::int32_t kKilnFacingUp = 1;

// Asks for party units as well as the formation id. KilnWornOff needs this first, because its
// later checks look for things that are absent, and with no party units they would pass without
// proving anything.
bool InKilnBattle() {
    const BattleManager& battle = BattleManager::Instance();
    return !battle.GetPartyUnits().empty() && battle.GetFormationId() == kKilnFormation;
}

// The party unit that holds the condition and whose view shows its effect, or null.
BattleUnit* KilnMemberShowing(std::int32_t conditionId) {
    BattleUnit* member = Playthrough::SideMemberHolding(kKilnFormation, conditionId);
    // The null test comes first, so the count is taken only from a real holder. A member that
    // holds the condition while its view shows no effect counts as nobody.
    return member != nullptr && ConditionEffectSeams::CountOfCondition(*member, conditionId) > 0 ? member
                                                                                                 : nullptr;
}

// The unit's behaviour of the condition as its class, or null.
template <typename Behaviour>
const Behaviour* KilnBehaviour(const BattleUnit& unit, std::int32_t conditionId) {
    // dynamic_cast turns both a null behaviour and one of another class into null, so callers have
    // a single pointer to test.
    return dynamic_cast<const Behaviour*>(Playthrough::ConditionBehaviourOf(unit, conditionId));
}

// Besides wording the reports, this name is compared with the one cut out of the effect lines, so
// it must come out exactly as the log spells it.
std::string KilnName(const BattleUnit& unit) {
    return BattleCommandFlow::DescribeUnit(&unit);
}

// Needs a unit whose parameters are set, since they are dereferenced at once. A unit with 35 of 50
// HP reads "NAME at 35/50 HP".
std::string DescribeKilnMember(const BattleUnit& unit) {
    const BattleUnitStatus& status = *unit.GetParameters();
    return fmt::format("{} at {}/{} HP", KilnName(unit), status.GetCurrentHp(), status.GetMaxHp());
}

// The unit a line "Battle: condition N's effect (asset record 620) shows on NAME" names since `since`.
std::optional<std::string> KilnEffectShownOn(const std::vector<std::pair<std::int64_t, std::string>>& lines,
                                             std::int64_t since, std::int32_t conditionId) {
    // The brackets of the log line are escaped, so the only group is the name. For condition 9 the
    // pattern holds "condition 9's effect", and the space before and the apostrophe after the
    // number keep 19 or 90 from matching. It is built on each call because the id varies.
    const std::regex shown(fmt::format(R"(Battle: condition {}'s effect \(asset record {}\) shows on (.+)$)",
                                       conditionId, kKilnGlowAsset));
    // Goes from the front of the log and stops at the first match, so with two members lit since
    // the same frame, the one logged first is named.
    for (const auto& [frame, line] : lines) {
        std::smatch match;
        // A line logged on the frame `since` itself counts, while older ones are passed over even
        // if they match. The match points into `line`, so the name is copied out before it is
        // returned.
        if (frame >= since && std::regex_search(line, match, shown))
            return match[1].str();
    }
    return std::nullopt;
}

}  // namespace

// The list is built on the first call and the same one is handed out by reference afterwards. Each
// entry pairs a stage's key, name, awaited event and limit with the detector that reports it; a
// detector answers with its report, or with nothing while its evidence is incomplete.
const std::vector<Playthrough::RoadStage>& Playthrough::KilnStages() {
    // A new game in Emberford as the playthrough starts it, then the walk to the kiln and its battle.
    static const std::vector<RoadStage> stages = [] {
        // The opening's stages come first and the kiln's are appended to this function's own list,
        // so the order of the push_back calls is the order of the stages.
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back(
            {{"kiln", "the old kiln", "the walk to the old kiln, facing the Kiln Sprites at (5, 10)", 1800},
             &Playthrough::KilnReached});
        // The ids inside these descriptions are plain text, not built from the constants, so a
        // changed formation or condition id has to be changed here too.
        made.push_back({{"kiln-met", "the Kiln Sprites",
                         "the kiln's event to start the Kiln Sprites' battle (formation 620)", 1800},
                        &Playthrough::KilnMet});
        made.push_back(
            {{"warmed", "warmed", "Kiln Warmth turning a member's condition switch on (condition 1)", 1800},
             &Playthrough::KilnWarmed});
        made.push_back(
            {{"sheen", "the sheen", "Ember Sheen showing the kiln-glow on a member (condition 9)", 1800},
             &Playthrough::KilnSheen});
        made.push_back(
            {{"ash-lit", "ash-lit", "Ash Glow showing the kiln-glow on a member (condition 6)", 1800},
             &Playthrough::KilnAshLit});
        // Placed after the ash glow's stage so that KilnVeiled can find a member who is still
        // ash-lit and say so in its report.
        made.push_back({{"veiled", "the smoke veil",
                         "Smoke Veil fading the party and its condition effects out and in again", 1800},
                        &Playthrough::KilnVeiled});
        made.push_back({{"scorched", "scorched",
                         "Kiln Scorch taking a step of a member's HP (condition 10) until it leaves", 1800},
                        &Playthrough::KilnScorched});
        made.push_back({{"glazed", "glazed", "Glaze showing the kiln-glow on a member (condition 13)", 1800},
                        &Playthrough::KilnGlazed});
        made.push_back({{"clay-bound", "clay-bound",
                         "Clay Bind holding a member fast (busy) with the kiln-glow (condition 7)", 1800},
                        &Playthrough::KilnClayBound});
        made.push_back({{"flicker", "the flicker",
                         "Twin Flicker setting a blinking copy beside a member (condition 14)", 1800},
                        &Playthrough::KilnFlickered});
        made.push_back({{"sooted", "sooted", "Soot lowering a member's figure by 5 (condition 16)", 1800},
                        &Playthrough::KilnSooted});
        made.push_back(
            {{"warded", "warded", "Kiln Ward on a member (condition 202)", 1800}, &Playthrough::KilnWarded});
        // Has to follow every stage that puts a condition on a member: its detector wants log
        // lines of effects leaving, which exist only once the effects have been shown. Its limit
        // is 3600, twice that of the stages before it.
        made.push_back(
            {{"worn-off", "worn off",
              "every kiln condition worn off the party while the sprites smoulder (condition 664)", 3600},
             &Playthrough::KilnWornOff});
        made.push_back({{"kiln-won", "the kiln cold", kSideFightWonWaitsFor, 5400}, &Playthrough::KilnWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::KilnReached() {
    return SpotReached(kKilnTownMap, kKilnStandX, kKilnStandY, kKilnFacingUp);
}

// Both foes and the event's log line are needed: the foes alone would show that the battle is on,
// but not that the kiln's event started it.
std::optional<std::string> Playthrough::KilnMet() {
    const BattleUnit* sprite = SideFoe(kKilnFormation, kKilnSpriteKey);
    const BattleUnit* cinder = SideFoe(kKilnFormation, kKilnCinderKey);
    if (sprite == nullptr || cinder == nullptr || !Seen(kKilnEventStarted))
        return std::nullopt;
    return fmt::format(
        "in the battle with formation {} from the kiln's event ({} foes: the Kiln Sprite and "
        "the Kiln Cinder); {}",
        kKilnFormation, BattleManager::Instance().GetEnemyUnits().size(), DescribeParty(Party()));
}

// Holding condition 1 is not enough, since the stage is about its consequence. The switch belongs
// to the unit and names no condition, so the two are tested on the same member.
std::optional<std::string> Playthrough::KilnWarmed() {
    const BattleUnit* member = Playthrough::SideMemberHolding(kKilnFormation, kKilnWarmth);
    if (member == nullptr || !member->GetConditionSwitch())
        return std::nullopt;
    return fmt::format("Kiln Warmth put condition {} on {}: its condition switch is on", kKilnWarmth,
                       DescribeKilnMember(*member));
}

// Takes two kinds of evidence: a line logged since this stage began and the member's present
// state. The line alone could describe an effect already gone, and the state alone could be left
// from an earlier stage.
std::optional<std::string> Playthrough::KilnSheen() {
    const std::optional<std::string> name = KilnEffectShownOn(lines_, stageFrame_, kKilnSheen);
    const BattleUnit* member = KilnMemberShowing(kKilnSheen);
    // The name is tested before it is read, and the holder before it is named, so the order of
    // these tests matters. If the log names one member and another is found holding the condition,
    // the stage does not pass.
    if (!name || member == nullptr || KilnName(*member) != *name)
        return std::nullopt;
    return fmt::format(
        "Ember Sheen: condition {} on {}, its kiln-glow (asset record {}) shown on the member's view",
        kKilnSheen, DescribeKilnMember(*member), kKilnGlowAsset);
}

// Works as KilnSheen does, for condition 6. A glow that was already logged before stageFrame_ does
// not count, even if the member still holds it.
std::optional<std::string> Playthrough::KilnAshLit() {
    const std::optional<std::string> name = KilnEffectShownOn(lines_, stageFrame_, kKilnAshGlow);
    const BattleUnit* member = KilnMemberShowing(kKilnAshGlow);
    if (!name || member == nullptr || KilnName(*member) != *name)
        return std::nullopt;
    return fmt::format(
        "Ash Glow: condition {} on {}, its kiln-glow (asset record {}) shown on the member's view",
        kKilnAshGlow, DescribeKilnMember(*member), kKilnGlowAsset);
}

// Both lines must name command 624, so the party fading without showing again is not enough. The
// ash-lit member is looked up only for the report: if nobody holds condition 6, the stage still
// passes and that part of the sentence is empty.
std::optional<std::string> Playthrough::KilnVeiled() {
    const std::string faded = fmt::format("fades from sight for command {}", kKilnVeil);
    const std::string shown = fmt::format("Battle: the party shows again after command {}", kKilnVeil);
    if (!Seen(faded) || !Seen(shown))
        return std::nullopt;
    // The ash glow's holder kept its condition through the veil, its effect shown again with the party.
    const BattleUnit* lit = Playthrough::SideMemberHolding(kKilnFormation, kKilnAshGlow);
    return fmt::format("Smoke Veil (command {}): the party faded from sight and showed again{}", kKilnVeil,
                       lit != nullptr
                           ? fmt::format(", {} still ash-lit (condition {})", KilnName(*lit), kKilnAshGlow)
                           : std::string());
}

std::optional<std::string> Playthrough::KilnScorched() {
    // The pattern never changes, so it is compiled once. It spells out condition 10 itself, while
    // the leaving line below uses kKilnScorch, so the two must be kept in step.
    static const std::regex step(R"(Battle: condition 10's HP step on (.+): (\d+) -> (\d+) HP)");
    for (const auto& [frame, line] : lines_) {
        std::smatch match;
        // The HP figures are read only after the pattern has matched, when both groups are sure to
        // hold digits. "48 -> 45" counts as a step; "48 -> 48" or a rise is passed over.
        if (frame < stageFrame_ || !std::regex_search(line, match, step) ||
            std::stoi(match[3].str()) >= std::stoi(match[2].str()))
            continue;
        const std::string name = match[1].str();
        // The first falling step in the stage decides whose scorch is followed. While that
        // member's steps have not left, the call ends here rather than trying a later line for
        // someone else.
        if (!Seen(fmt::format("Battle: condition {}'s HP steps leave {}", kKilnScorch, name)))
            return std::nullopt;
        return fmt::format("Kiln Scorch (condition {}) took a step of {}'s HP ({} -> {}) and left it",
                           kKilnScorch, name, match[2].str(), match[3].str());
    }
    return std::nullopt;
}

// The same paired test as for the sheen and the ash glow, on condition 13: the logged name and the
// present holder must agree.
std::optional<std::string> Playthrough::KilnGlazed() {
    const std::optional<std::string> name = KilnEffectShownOn(lines_, stageFrame_, kKilnGlaze);
    const BattleUnit* member = KilnMemberShowing(kKilnGlaze);
    if (!name || member == nullptr || KilnName(*member) != *name)
        return std::nullopt;
    return fmt::format(
        "Glaze: condition {} on {}, its kiln-glow (asset record {}) shown on the member's view", kKilnGlaze,
        DescribeKilnMember(*member), kKilnGlowAsset);
}

std::optional<std::string> Playthrough::KilnClayBound() {
    const std::optional<std::string> name = KilnEffectShownOn(lines_, stageFrame_, kKilnClayBind);
    const BattleUnit* member = KilnMemberShowing(kKilnClayBind);
    // Beyond the paired test, the member must be busy at the moment of reading. A member that
    // shows the glow but can act again does not prove the hold.
    if (!name || member == nullptr || KilnName(*member) != *name || !member->IsBusy())
        return std::nullopt;
    return fmt::format(
        "Clay Bind: condition {} holds {} fast (busy), its kiln-glow (asset record {}) shown on "
        "the member's view",
        kKilnClayBind, DescribeKilnMember(*member), kKilnGlowAsset);
}

std::optional<std::string> Playthrough::KilnFlickered() {
    const BattleUnit* member = Playthrough::SideMemberHolding(kKilnFormation, kKilnFlicker);
    // The holder is tested before its behaviour is asked for, so a missing holder and a behaviour
    // of another class both end as null and the single test below covers them.
    const ConditionBehaviour14* flicker =
        member != nullptr ? KilnBehaviour<ConditionBehaviour14>(*member, kKilnFlicker) : nullptr;
    // The condition by itself is not enough: the behaviour must have its copy's renderer, which is
    // what shows that a copy was made.
    if (flicker == nullptr || flicker->GetCopyRenderer() == nullptr)
        return std::nullopt;
    return fmt::format("Twin Flicker put condition {} on {}: a blinking copy of its body stands beside it",
                       kKilnFlicker, DescribeKilnMember(*member));
}

std::optional<std::string> Playthrough::KilnSooted() {
    const BattleUnit* member = Playthrough::SideMemberHolding(kKilnFormation, kKilnSoot);
    const ConditionBehaviour16* soot =
        member != nullptr ? KilnBehaviour<ConditionBehaviour16>(*member, kKilnSoot) : nullptr;
    // Zero or more means that the figure is not lowered. Any negative value passes, and the report
    // prints the value itself, so a lowering by 5 reads -5.
    if (soot == nullptr || soot->GetModifierValue() >= 0)
        return std::nullopt;
    return fmt::format("Soot put condition {} on {}: its value {}", kKilnSoot, DescribeKilnMember(*member),
                       soot->GetModifierValue());
}

// The ward is judged by the condition being held and nothing more; no effect, log line or figure
// is asked for.
std::optional<std::string> Playthrough::KilnWarded() {
    const BattleUnit* member = Playthrough::SideMemberHolding(kKilnFormation, kKilnWard);
    if (member == nullptr)
        return std::nullopt;
    return fmt::format("Kiln Ward put condition {} on {}", kKilnWard, DescribeKilnMember(*member));
}

std::optional<std::string> Playthrough::KilnWornOff() {
    // The smouldering foe is required first, so the stage reads the party while that condition is
    // known to have begun and the kiln's battle is still on.
    if (!InKilnBattle() ||
        !Seen(fmt::format("Battle: the countdown of condition {} over a foe shows", kKilnSmoulder)))
        return std::nullopt;
    // The same nine ids are written out as text in the report below, so a condition added here
    // must be added there. One member still holding one of them is enough to stop the stage.
    for (const std::int32_t id : {kKilnWarmth, kKilnAshGlow, kKilnClayBind, kKilnSheen, kKilnScorch,
                                  kKilnGlaze, kKilnFlicker, kKilnSoot, kKilnWard})
        if (Playthrough::SideMemberHolding(kKilnFormation, id) != nullptr)
            return std::nullopt;
    // The switch is read from the units as well as through condition 1, so a switch left on after
    // its condition is gone still holds the stage back.
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && unit->GetConditionSwitch())
            return std::nullopt;
    // Each shown effect left its holder's view, and the scorch's steps left its holder, during the battle.
    const auto logged = [this](const std::string& text) {
        // Searches the whole log without a frame limit, unlike KilnEffectShownOn, because the
        // effects may have left while earlier stages were running.
        for (const auto& [frame, line] : lines_)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    };
    // Only the four conditions with a shown glow have such a line to look for. Without this, a
    // condition that nobody had ever held would look the same as one worn off. The text stops
    // before the name, so it fits whichever unit the effect left.
    for (const std::int32_t id : {kKilnAshGlow, kKilnClayBind, kKilnSheen, kKilnGlaze})
        if (!logged(fmt::format("Battle: condition {}'s effect leaves ", id)))
            return std::nullopt;
    if (!logged(fmt::format("Battle: condition {}'s HP steps leave ", kKilnScorch)))
        return std::nullopt;
    return fmt::format(
        "the kiln's conditions have all worn off the party (none of 1, 6, 7, 9, 10, 13, 14, 16 "
        "and 202 held, no condition switch on) while a sprite smoulders (condition {}); {}",
        kKilnSmoulder, DescribeParty(Party()));
}

// The shared side-fight test decides the win; the kiln supplies only the town's name and the key
// of the line for its return.
std::optional<std::string> Playthrough::KilnWon() {
    return SideFightWon(kKilnTownName, kKilnCooledKey);
}

}  // namespace game

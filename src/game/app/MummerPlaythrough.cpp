// The mummers on the Lantern Shrine's first floor (a script with the line `stages mummers`): the whole road's
// stages as far as the shrine, then the troupe's play, a fight whose battle event stages a little show in
// three acts: the battle menu's panels put away and its notice hung, the hero of the night drawn in front and
// shown on the boards, the players back in line and the notice down; the formation's event taking over as the
// second act, which tells the battle host when the Mummer Lead is down; and the fixed battle's story event
// for the curtain call, which lets the battle end. Each stage reads the battle menu host, the members' views,
// the foe, the outcome judge and the lines the beats leave.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/effects/BattleSpriteActor.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

// The troupe's formation (the Mummer Lead), the event that starts it, the second act's and its return's line.
constexpr std::int32_t kMummerFormation = 1600;
constexpr const char* kMummerLeadKey = "enemy.mummer.lead";
constexpr const char* kMummerEventStarted = "Event 'shrine_mummers' started";
constexpr const char* kMummerSecondAct = "battle_formation_event_c";
constexpr const char* kMummerCurtainCall = "battle_story_event";
constexpr const char* kMummerMap = "lantern_shrine_1f";
constexpr const char* kMummerBowsKey = "field.mummer.bows";
// The battle event's lines, one after each beat.
constexpr const char* kMummerDimKey = "battle.mummer.dim";
constexpr const char* kMummerHeroKey = "battle.mummer.hero";
constexpr const char* kMummerLineKey = "battle.mummer.line";
constexpr const char* kMummerStatueKey = "battle.mummer.statue";
constexpr const char* kMummerBowKey = "battle.mummer.bow";
constexpr const char* kMummerEncoreKey = "battle.mummer.encore";
constexpr const char* kMummerFallKey = "battle.mummer.fall";
// The Mummer Lead's cue (his script value 7, which his slot script sets) and the battle event's local that
// takes it.
constexpr std::int32_t kMummerCueValue = 7;
constexpr std::int32_t kMummerReadyLocal = 1;
// The battle menu's view input byte with its notice shown and hidden.
constexpr std::uint8_t kMummerNoticeShown = 0;
constexpr std::uint8_t kMummerNoticeHidden = 1;
// The hero of the night (character 1) and the draw orders: the members' base and the hero's, one above it.
constexpr std::int32_t kMummerHero = 1;
constexpr std::int32_t kMummerBaseQueue = 3000;
// The witch's stone (condition record 5), which takes its holder out of action.
constexpr std::int32_t kMummerStoneRecord = 5;
constexpr std::int32_t kMummerHeroQueue = 3001;

// The Mummer Lead in the troupe's battle, or null outside it.
const BattleUnit* MummerLead() {
    return Playthrough::SideFoe(kMummerFormation, kMummerLeadKey);
}

// Whether the event running in the main context is the one named (a called event logs no start line).
bool MummerEventRuns(const char* name) {
    return EventManager::HasInstance() && EventManager::Instance()->GetCurrentEventName() == name;
}

// Whether the battle menu host shows its notice (`shown`) or has it hidden, with its sub-panels put away.
bool MummerNotice(bool shown) {
    const MenuWindowHost* host = MenuWindowHost::Instance().get();
    return host != nullptr && !host->AreSubPanelsActive() &&
           host->GetViewInputFlag() == (shown ? kMummerNoticeShown : kMummerNoticeHidden);
}

// A party unit's view, or null.
BattleUnitView* MummerViewOf(const BattleUnit& unit) {
    auto* holder = dynamic_cast<eng::GameObject*>(unit.GetView().get());
    return holder == nullptr ? nullptr : holder->GetComponent<BattleUnitView>();
}

// A party unit's body draw order, or -1 without a view.
std::int32_t MummerQueueOf(const BattleUnit& unit) {
    BattleUnitView* view = MummerViewOf(unit);
    if (view == nullptr || !view->body)
        return -1;
    const eng::Material* material = view->body->GetMaterial();
    return material == nullptr ? -1 : material->renderQueue;
}

std::int32_t MummerNumberOf(const BattleUnit& unit) {
    const OwnedCharacter* character = unit.GetCharacter();
    return character == nullptr ? 0 : character->GetCharacterId();
}

// Each member's name with its draw order: "Ada 3001, Brann 3000, ...".
std::string MummerQueues() {
    std::vector<std::string> described;
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr)
            described.push_back(fmt::format("{} {}", Playthrough::SideUnitName(*unit), MummerQueueOf(*unit)));
    return fmt::format("{}", fmt::join(described, ", "));
}

// Whether every member is drawn at the base order but the hero, drawn at `heroQueue`.
bool MummerQueuesAre(std::int32_t heroQueue) {
    const std::vector<BattleUnit*> members = BattleManager::Instance().GetPartyUnits();
    return !members.empty() &&
           std::all_of(members.begin(), members.end(), [heroQueue](const BattleUnit* unit) {
               return unit != nullptr &&
                      MummerQueueOf(*unit) ==
                          (MummerNumberOf(*unit) == kMummerHero ? heroQueue : kMummerBaseQueue);
           });
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::MummerStages() {
    // The whole road as far as the shrine's first floor, then the mummers' play.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("shrine");
        made.push_back({{"mummers", "the mummers",
                         "the mummers' event to start the Mummer Lead's battle (formation 1600)", 1800},
                        &Playthrough::MummerMet});
        made.push_back(
            {{"lead-cued", "the lead's cue",
              "the Mummer Lead's slot script to mark his cue (script value 7) and the battle event to "
              "read it into local 1",
              1800},
             &Playthrough::MummerCued});
        made.push_back(
            {{"lamps-dimmed", "the lamps dimmed",
              "the battle event to put the battle menu's sub-panels away and show its notice", 1800},
             &Playthrough::MummerDimmed});
        made.push_back(
            {{"hero-forward", "the hero forward",
              "the battle event to draw character 1 in front and show the first member's view", 1800},
             &Playthrough::MummerHeroForward});
        made.push_back({{"back-in-line", "the players in line",
                         "the battle event to draw every member at the base order again", 1800},
                        &Playthrough::MummerInLine});
        made.push_back({{"statue-carried", "the statue carried off",
                         "the battle event to turn the member on party slot 1 to stone and take every member "
                         "out of action out of the battle",
                         1800},
                        &Playthrough::MummerStatueCarried});
        made.push_back(
            {{"curtain-down", "the notice down", "the battle event to hide the battle menu's notice", 1800},
             &Playthrough::MummerCurtainDown});
        made.push_back(
            {{"second-act", "the second act",
              "the battle event to hand over to the formation's event (battle_formation_event_c)", 1800},
             &Playthrough::MummerSecondAct});
        made.push_back(
            {{"curtain-call", "the curtain call",
              "the Mummer Lead felled, the battle host told (the outcome judge held) and the fixed "
              "battle's story event (battle_story_event) started",
              5400},
             &Playthrough::MummerCurtainCall});
        made.push_back(
            {{"mummers-won", "the mummers' bows", kSideFightWonWaitsFor, 5400}, &Playthrough::MummerWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MummerMet() {
    const BattleUnit* lead = MummerLead();
    if (lead == nullptr || !Seen(kMummerEventStarted))
        return std::nullopt;
    const BattleUnitStatus& status = *lead->GetParameters();
    return fmt::format("in the battle with formation {} from the mummers' event: {} at {}/{} HP; {}",
                       kMummerFormation, FixedText::OfKey(kMummerLeadKey), status.GetCurrentHp(),
                       status.GetMaxHp(), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::MummerCued() {
    const BattleUnit* lead = MummerLead();
    const std::int32_t cue = lead == nullptr ? 0 : lead->GetParameters()->GetScriptValue(kMummerCueValue);
    const std::int32_t ready = ScriptVariables::Instance().Get(ScriptVariableKind::VLocal, kMummerReadyLocal);
    if (cue == 0 || ready != 1)
        return std::nullopt;
    return fmt::format("the Mummer Lead's cue (script value {}) is {}, and the battle event's local {} is {}",
                       kMummerCueValue, cue, kMummerReadyLocal, ready);
}

std::optional<std::string> Playthrough::MummerDimmed() {
    if (MummerLead() == nullptr || !SiegeShown(kMummerDimKey) || !MummerNotice(true))
        return std::nullopt;
    return fmt::format("the battle menu's sub-panels put away and its notice shown (view input {})",
                       kMummerNoticeShown);
}

std::optional<std::string> Playthrough::MummerHeroForward() {
    const std::vector<BattleUnit*> members = BattleManager::Instance().GetPartyUnits();
    if (MummerLead() == nullptr || members.empty() || members.front() == nullptr ||
        !SiegeShown(kMummerHeroKey) || !MummerQueuesAre(kMummerHeroQueue))
        return std::nullopt;
    BattleUnitView* first = MummerViewOf(*members.front());
    if (first == nullptr || !first->gameObject()->activeSelf() ||
        first->gameObject()->transform()->localPosition().y != 0.0f)
        return std::nullopt;
    return fmt::format("character {} drawn in front ({}); {} shown on the boards' line", kMummerHero,
                       MummerQueues(), SideUnitName(*members.front()));
}

std::optional<std::string> Playthrough::MummerInLine() {
    if (MummerLead() == nullptr || !SiegeShown(kMummerLineKey) || !MummerQueuesAre(kMummerBaseQueue))
        return std::nullopt;
    return fmt::format("every member drawn at the base order again ({})", MummerQueues());
}

std::optional<std::string> Playthrough::MummerStatueCarried() {
    // With nobody in reserve, the member taken out leaves its place empty: the battle's party is one short of
    // the stored party, and no member left in it is out of action.
    const std::vector<BattleUnit*> members = BattleManager::Instance().GetPartyUnits();
    const std::vector<Member> party = Party();
    if (MummerLead() == nullptr || !SiegeShown(kMummerStatueKey) || members.size() + 1 != party.size())
        return std::nullopt;
    std::vector<std::string> standing;
    for (const BattleUnit* unit : members) {
        if (unit == nullptr || unit->GetParameters() == nullptr ||
            BattleUtility::HasCondition(unit->GetParameters()->Conditions(), kMummerStoneRecord))
            return std::nullopt;
        standing.push_back(SideUnitName(*unit));
    }
    std::vector<std::string> carried;
    for (const Member& member : party)
        if (std::find(standing.begin(), standing.end(), member.name) == standing.end())
            carried.push_back(member.name);
    if (carried.size() != 1)
        return std::nullopt;
    return fmt::format("{} turned to stone (condition record {}) and taken out of the battle; standing: {}",
                       carried.front(), kMummerStoneRecord, fmt::join(standing, ", "));
}

std::optional<std::string> Playthrough::MummerCurtainDown() {
    if (MummerLead() == nullptr || !SiegeShown(kMummerBowKey) || !MummerNotice(false))
        return std::nullopt;
    return fmt::format("the battle menu's notice hidden (view input {}), its sub-panels still put away",
                       kMummerNoticeHidden);
}

std::optional<std::string> Playthrough::MummerSecondAct() {
    if (MummerLead() == nullptr || !MummerEventRuns(kMummerSecondAct) || ShownText(kMummerEncoreKey).empty())
        return std::nullopt;
    return fmt::format("the formation's event {} took over: \"{}\"", kMummerSecondAct,
                       ShownText(kMummerEncoreKey));
}

std::optional<std::string> Playthrough::MummerCurtainCall() {
    // The second act starts the curtain call only once the battle host has been told the foes are down; its
    // line shows while the judge is still held, with the fallen foe left standing in the battle.
    BattleManager& battle = BattleManager::Instance();
    if (!MummerEventRuns(kMummerCurtainCall) || ShownText(kMummerFallKey).empty() ||
        battle.GetPartyUnits().empty() || battle.GetOutcomeJudge().IsEnabled())
        return std::nullopt;
    const std::vector<BattleUnit*> foes = battle.GetEnemyUnits();
    if (std::any_of(foes.begin(), foes.end(), [](const BattleUnit* unit) {
            return unit != nullptr && unit->GetParameters() != nullptr &&
                   unit->GetParameters()->GetCurrentHp() > 0;
        }))
        return std::nullopt;
    return fmt::format(
        "every foe down, the battle host told (the outcome judge held) and the fixed battle's story event {} "
        "started: \"{}\"",
        kMummerCurtainCall, ShownText(kMummerFallKey));
}

std::optional<std::string> Playthrough::MummerWon() {
    return SideFightWon(kMummerMap, kMummerBowsKey);
}

}  // namespace game

// The loom hall's tale in Emberford (a script with the line `stages old-tale`): the stages of a new game as
// far as its opening scene, then the old weaver west of the square, whose tale is the cut-scene screen's
// seven animated stages with their three choices and button prompts and the closing timeline; played to its
// end, the thread of her tale wakes as the Loom Wraith, whose battle event turns the figures about, draws the
// party in the order it stands in and makes the wraith flicker between its shapes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/app/Playthrough.h"
#include "game/battle/script/BattleScriptCommands.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/visual/CutsceneHost.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/system/messages/FixedText.h"
#include "game/system/timers/TimerManager.h"

namespace game {

namespace {

// The weaver's event, the cut-scene it plays and the line its end writes.
constexpr const char* kTaleEventStarted = "Event 'emberford_tale' started";
constexpr std::int32_t kTaleSequence = 200;
constexpr const char* kTaleTold = "Cut-scene 200: played to its end on the cut-scene screen";
// The answers that carry the tale on: the first and third choices' first options, the second's second.
constexpr const char* kTaleFirstAnswer = "cutscene_option_1a";
constexpr const char* kTaleSecondAnswer = "cutscene_option_2b";
constexpr const char* kTaleThirdAnswer = "cutscene_option_3a";
// The stage of the closing timeline.
constexpr std::int32_t kTaleClosingStage = 300;
// The wraith's formation, its name and the battle event's and the return's lines.
constexpr std::int32_t kTaleFormation = 860;
constexpr const char* kTaleWraithKey = "enemy.tale.wraith";
constexpr const char* kTaleTurnKey = "battle.tale.turn";
constexpr const char* kTaleWeaveKey = "battle.tale.weave";
constexpr const char* kTaleFlickerKey = "battle.tale.flicker";
constexpr const char* kTaleSpunKey = "field.tale.spun";
constexpr const char* kTaleTownMap = "emberford";
// Where the return event moves the party: the town's start.
constexpr std::int32_t kTaleTown = 1;
constexpr std::int32_t kTaleHomeX = 12;
constexpr std::int32_t kTaleHomeY = 14;

// The text of an option's key (the key itself without a table).
std::string TaleOption(const char* key) {
    return FixedText::OfKey(key);
}

}  // namespace

const CutsceneHost* Playthrough::OpenCutsceneHost() {
    const auto* held = std::any_cast<eng::Ref<CutsceneHost>>(&EventCommands::State().SequencePlayer);
    return held != nullptr ? held->get() : nullptr;
}

bool Playthrough::CutsceneShows(const CutsceneHost* host, std::int32_t stage) {
    if (host == nullptr || !host->IsBusy() || !host->currentStage)
        return false;
    const auto found = host->stageObjects.find(stage);
    return found != host->stageObjects.end() && found->second.get() == host->currentStage.get();
}

const std::vector<Playthrough::RoadStage>& Playthrough::TaleStages() {
    // A new game as the playthrough starts it, then the weaver's tale and the wraith's battle.
    static const std::vector<RoadStage> stages = {
        {PlaythroughStage::Named("boot"), &Playthrough::Booted},
        {PlaythroughStage::Named("title"), &Playthrough::TitleShown},
        {PlaythroughStage::Named("new-game"), &Playthrough::NewGameEntered},
        {PlaythroughStage::Named("opening"), &Playthrough::OpeningPartyFormed},
        {{"tale", "the loom hall's tale", "the weaver's event to show stage 200 of cut-scene 200", 1800},
         &Playthrough::TaleBegun},
        {{"tale-asked", "the weaver's question", "stage 201 with the first choice answered to go on", 1800},
         &Playthrough::TaleAsked},
        {{"tale-woven", "the first thread", "stage 202 after the second choice answered to go on", 3600},
         &Playthrough::TaleWoven},
        {{"tale-threads", "the threads across the hall", "stage 204 after the third choice answered to weave",
          3600},
         &Playthrough::TaleThreaded},
        {{"tale-shuttle", "the shuttle", "stage 205, whose button prompts wait for the party's hand", 1800},
         &Playthrough::TaleShuttled},
        {{"tale-pull", "the last pull", "stage 206 with both of stage 205's prompts answered", 3600},
         &Playthrough::TalePulled},
        {{"tale-closing", "the closing timeline", "stage 300's timeline after stage 206's prompt answered",
          1800},
         &Playthrough::TaleClosing},
        {{"tale-told", "the tale told", "cut-scene 200 played to its end and the screen closed", 1800},
         &Playthrough::TaleTold},
        {{"wraith", "the Loom Wraith", "the weaver's event to start the Loom Wraith's battle (formation 860)",
          1800},
         &Playthrough::TaleWraithMet},
        {{"tale-turned", "the figures turned", "the battle event to turn every figure about", 1800},
         &Playthrough::TaleTurned},
        {{"tale-weave", "the party rewoven",
          "the battle event to draw the party in the order it stands in and in one order again", 1800},
         &Playthrough::TaleRewoven},
        {{"tale-flicker", "the wraith flickering",
          "the battle event to start the wraith's flicker, which keeps on by itself", 1800},
         &Playthrough::TaleFlickered},
        {{"tale-won", "the thread spun back", kSideFightWonWaitsFor, 5400}, &Playthrough::TaleWon},
        {{"tale-home", "back at the town's start",
          "the return event to move the party to Emberford's tile (12, 14), where the new game starts", 1800},
         &Playthrough::TaleHome},
    };
    return stages;
}

std::optional<std::string> Playthrough::TaleBegun() {
    const CutsceneHost* host = OpenCutsceneHost();
    if (!Seen(kTaleEventStarted) || !CutsceneShows(host, kTaleSequence))
        return std::nullopt;
    return fmt::format("cut-scene {} on the cut-scene screen, stage {} shown; {}", kTaleSequence,
                       kTaleSequence, DescribeParty(Party()));
}

std::optional<std::string> Playthrough::TaleAsked() {
    const CutsceneHost* host = OpenCutsceneHost();
    if (!CutsceneShows(host, 201) || host->choiceResult != kTaleFirstAnswer)
        return std::nullopt;
    return fmt::format("stage 201; the first choice answered \"{}\"", TaleOption(kTaleFirstAnswer));
}

std::optional<std::string> Playthrough::TaleWoven() {
    const CutsceneHost* host = OpenCutsceneHost();
    if (!CutsceneShows(host, 202) || host->choiceResult != kTaleSecondAnswer)
        return std::nullopt;
    return fmt::format("stage 202; the second choice answered \"{}\"", TaleOption(kTaleSecondAnswer));
}

std::optional<std::string> Playthrough::TaleThreaded() {
    const CutsceneHost* host = OpenCutsceneHost();
    if (!CutsceneShows(host, 204) || host->choiceResult != kTaleThirdAnswer)
        return std::nullopt;
    return fmt::format("stage 204 after stage 203; the third choice answered \"{}\"",
                       TaleOption(kTaleThirdAnswer));
}

std::optional<std::string> Playthrough::TaleShuttled() {
    const CutsceneHost* host = OpenCutsceneHost();
    if (!CutsceneShows(host, 205) || !host->guideObject)
        return std::nullopt;
    return std::string("stage 205 with the button guide in its slot");
}

std::optional<std::string> Playthrough::TalePulled() {
    const CutsceneHost* host = OpenCutsceneHost();
    if (!CutsceneShows(host, 206) || !host->promptAcknowledged || host->waitingForInput)
        return std::nullopt;
    return std::string("stage 206; both of stage 205's prompts answered, the picture never held");
}

std::optional<std::string> Playthrough::TaleClosing() {
    const CutsceneHost* host = OpenCutsceneHost();
    if (!CutsceneShows(host, kTaleClosingStage) || !host->director || !host->promptAcknowledged)
        return std::nullopt;
    return fmt::format("stage {}'s closing timeline plays; stage 206's prompt answered", kTaleClosingStage);
}

std::optional<std::string> Playthrough::TaleTold() {
    if (!Seen(kTaleTold) || OpenCutsceneHost() != nullptr)
        return std::nullopt;
    return fmt::format("cut-scene {} played to its end; the cut-scene screen closed", kTaleSequence);
}

std::optional<std::string> Playthrough::TaleWraithMet() {
    const BattleUnit* wraith = SideFoe(kTaleFormation, kTaleWraithKey);
    if (wraith == nullptr)
        return std::nullopt;
    const BattleUnitStatus& status = *wraith->GetParameters();
    return fmt::format("in the battle with formation {} from the weaver's event: {} at {}/{} HP; {}",
                       kTaleFormation, FixedText::OfKey(kTaleWraithKey), status.GetCurrentHp(),
                       status.GetMaxHp(), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::TaleTurned() {
    if (SideFoe(kTaleFormation, kTaleWraithKey) == nullptr || ShownText(kTaleTurnKey).empty())
        return std::nullopt;
    return fmt::format("every figure turned about: \"{}\"", ShownText(kTaleTurnKey));
}

std::optional<std::string> Playthrough::TaleRewoven() {
    if (SideFoe(kTaleFormation, kTaleWraithKey) == nullptr || ShownText(kTaleWeaveKey).empty())
        return std::nullopt;
    return fmt::format("the party drawn in the order it stands in: \"{}\"", ShownText(kTaleWeaveKey));
}

std::optional<std::string> Playthrough::TaleFlickered() {
    if (SideFoe(kTaleFormation, kTaleWraithKey) == nullptr || ShownText(kTaleFlickerKey).empty() ||
        !TimerManager::Instance().HasTimer(BattleScriptCommands::kToggleTimerName))
        return std::nullopt;
    return fmt::format("the wraith's flicker runs on its timer: \"{}\"", ShownText(kTaleFlickerKey));
}

std::optional<std::string> Playthrough::TaleWon() {
    return SideFightWon(kTaleTownMap, kTaleSpunKey);
}

std::optional<std::string> Playthrough::TaleHome() {
    const std::optional<FieldSpot> spot = Spot();
    if (!spot || spot->map != kTaleTown || spot->x != kTaleHomeX || spot->y != kTaleHomeY)
        return std::nullopt;
    return fmt::format("{}; {}", Describe(spot), DescribeParty(Party()));
}

}  // namespace game

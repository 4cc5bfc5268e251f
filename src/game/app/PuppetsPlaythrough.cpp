// Tamsin's shadow-show in Emberford (a script with the line `stages shadow-puppets`): the stages of a new
// game as far as its opening scene, then the shadow-puppeteer in the west yard, whose event reckons the
// show's number into the story value, starts cut-scene 301 from it and waits for the show to its end: the
// ember's flight (stage 301) and its homecoming (stage 302) on the cut-scene screen, each screen with its
// captions; then her encore, the show two sets back, cut-scene 101 (stages 101 to 103), and her bow once the
// screen has closed again.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/app/Playthrough.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/visual/CutsceneHost.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace game {

namespace {

constexpr const char* kPuppetsTown = "emberford";
constexpr std::int32_t kPuppetsObject = 1801;
constexpr const char* kPuppetsGreetKey = "field.puppets.greet";
constexpr const char* kPuppetsEncoreKey = "field.puppets.encore";
constexpr const char* kPuppetsBowKey = "field.puppets.bow";
// The tile the party talks to her from, facing left to her at (5, 12).
constexpr std::int32_t kPuppetsFromX = 6;
constexpr std::int32_t kPuppetsFromY = 12;
constexpr std::int32_t kPuppetsFacingLeft = 8;
// The show, its two screens and the last caption each screen shows.
constexpr std::int32_t kPuppetsShow = 301;
constexpr std::int32_t kPuppetsSecondScreen = 302;
constexpr const char* kPuppetsFlightCaption = "cutscene_301_b";
constexpr const char* kPuppetsHomeCaption = "cutscene_302_a";
constexpr const char* kPuppetsPlayed = "Cut-scene 301: played to its end on the cut-scene screen";
// Her encore, two sets back: cut-scene 101, whose last screen is stage 103.
constexpr std::int32_t kPuppetsEncore = 101;
constexpr std::int32_t kPuppetsEncoreLastScreen = 103;
constexpr const char* kPuppetsEncorePlayed = "Cut-scene 101: played to its end on the cut-scene screen";

// Tamsin's tile as the field holds her actor ("none" off the town).
std::string PuppeteerTile() {
    const FieldMapController* field = FieldCapture::Instance().GetMapController();
    const eng::Component* actor = field != nullptr ? field->GetObject(kPuppetsObject) : nullptr;
    if (actor == nullptr)
        return "none";
    const eng::Vector3 tile = field->WorldToTile(actor->transform()->position());
    return fmt::format("({}, {})", tile.x, tile.y);
}

// The caption the cut-scene screen shows now: the message window's key while it is open ("" when shut).
std::string ShownCaption() {
    const MessageWindowPresenter& presenter = MessageWindowPresenter::Instance();
    return presenter.IsOpen() ? presenter.GetCurrentKey() : std::string();
}

std::int32_t StoryValue() {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VMapInt, EventCommands::kStoryVariableIndex);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::PuppetsStages() {
    // A new game as the playthrough starts it, then the puppeteer's show.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back(
            {{"puppets", "the shadow-puppeteer", "Tamsin's greeting, faced from tile (6, 12)", 1800},
             &Playthrough::PuppetsGreeted});
        made.push_back({{"puppets-flight", "the ember's flight",
                         "stage 301 of cut-scene 301 on the cut-scene screen with its second caption", 1800},
                        &Playthrough::PuppetsFlight});
        made.push_back({{"puppets-home", "the ember come home",
                         "stage 302 after stage 301's timeline, with its caption", 1800},
                        &Playthrough::PuppetsHomecoming});
        made.push_back(
            {{"puppets-encore", "Tamsin's encore",
              "cut-scene 301 played to its end, the cut-scene screen closed and her encore's line", 1800},
             &Playthrough::PuppetsEncore});
        made.push_back({{"puppets-winter", "the lantern's first winter",
                         "stage 103 of cut-scene 101, her encore, after stages 101 and 102", 1800},
                        &Playthrough::PuppetsWinter});
        made.push_back({{"puppets-bow", "Tamsin's bow",
                         "cut-scene 101 played to its end, the cut-scene screen closed and her bow", 1800},
                        &Playthrough::PuppetsBowed});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::PuppetsGreeted() {
    const std::string line = ShownText(kPuppetsGreetKey);
    const std::optional<FieldSpot> spot = Spot();
    if (line.empty() || !spot || spot->mapName != kPuppetsTown)
        return std::nullopt;
    if (spot->x != kPuppetsFromX || spot->y != kPuppetsFromY || spot->facing != kPuppetsFacingLeft) {
        Stop(fmt::format("failed: Tamsin (on tile {}) greets the party at {}", PuppeteerTile(),
                         Describe(spot)));
        return std::nullopt;
    }
    return fmt::format("Tamsin (map object {}, on tile {}) greets the party: \"{}\"; {}", kPuppetsObject,
                       PuppeteerTile(), line, Describe(spot));
}

std::optional<std::string> Playthrough::PuppetsFlight() {
    const CutsceneHost* host = OpenCutsceneHost();
    if (ShownCaption() != kPuppetsFlightCaption || !CutsceneShows(host, kPuppetsShow) || !host->director)
        return std::nullopt;
    // The show was started from the story value her event reckoned (3 times 100, and one).
    if (StoryValue() != kPuppetsShow) {
        Stop(fmt::format("failed: stage {} shows with the story value {}", kPuppetsShow, StoryValue()));
        return std::nullopt;
    }
    return fmt::format("cut-scene {} from the story value {}, stage {} on the cut-scene screen: \"{}\"",
                       kPuppetsShow, StoryValue(), kPuppetsShow, FixedText::OfKey(kPuppetsFlightCaption));
}

std::optional<std::string> Playthrough::PuppetsHomecoming() {
    const CutsceneHost* host = OpenCutsceneHost();
    if (ShownCaption() != kPuppetsHomeCaption || !CutsceneShows(host, kPuppetsSecondScreen) ||
        !host->director)
        return std::nullopt;
    return fmt::format("stage {} on the cut-scene screen: \"{}\"", kPuppetsSecondScreen,
                       FixedText::OfKey(kPuppetsHomeCaption));
}

std::optional<std::string> Playthrough::PuppetsShowEnded(const char* lineKey, const char* playedLine,
                                                         std::int32_t show) {
    const std::string line = ShownText(lineKey);
    if (line.empty() || !Seen(playedLine) || OpenCutsceneHost() != nullptr)
        return std::nullopt;
    // Played to its end, the wait leaves the story value 0.
    if (StoryValue() != 0) {
        Stop(fmt::format("failed: \"{}\" with the story value {}", line, StoryValue()));
        return std::nullopt;
    }
    return fmt::format("cut-scene {} played to its end, the cut-scene screen closed; \"{}\"", show, line);
}

std::optional<std::string> Playthrough::PuppetsEncore() {
    return PuppetsShowEnded(kPuppetsEncoreKey, kPuppetsPlayed, kPuppetsShow);
}

std::optional<std::string> Playthrough::PuppetsWinter() {
    const CutsceneHost* host = OpenCutsceneHost();
    if (!CutsceneShows(host, kPuppetsEncoreLastScreen) || !host->director)
        return std::nullopt;
    // Two sets back from the show she kept: 301 - 200.
    if (StoryValue() != kPuppetsEncore) {
        Stop(fmt::format("failed: stage {} shows with the story value {}", kPuppetsEncoreLastScreen,
                         StoryValue()));
        return std::nullopt;
    }
    return fmt::format("cut-scene {} from the story value {}, stage {} on the cut-scene screen",
                       kPuppetsEncore, StoryValue(), kPuppetsEncoreLastScreen);
}

std::optional<std::string> Playthrough::PuppetsBowed() {
    return PuppetsShowEnded(kPuppetsBowKey, kPuppetsEncorePlayed, kPuppetsEncore);
}

}  // namespace game

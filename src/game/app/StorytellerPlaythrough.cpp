// Old Maren the storyteller on Emberford's square (a script with the line `stages storyteller`): the stages
// of a new game as far as its opening scene, then the storyteller (map object 158 at tile (15, 7)), talked to
// from (15, 8): she greets the party, keeps her tally of tales and listeners in the town's system counters,
// asks the square's map rule whether a tale may be told there, draws the field layer close while she tells
// the ford's first winter and lets it draw away again, and opens her book of tales (guide 10, two pages)
// before her farewell.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/field/actors/ScreenManager.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/script/ScriptVariables.h"
#include "game/ui/managers/GuideWindowManager.h"

namespace game {

namespace {

constexpr const char* kStorytellerTown = "emberford";
constexpr const char* kStorytellerGreetKey = "field.storyteller.greet";
constexpr const char* kStorytellerTaleKey = "field.storyteller.tale";
constexpr const char* kStorytellerEndKey = "field.storyteller.end";
constexpr const char* kStorytellerEventEnded = "Event 'emberford_storyteller' ended";
// The tile the party talks to her from, facing up.
constexpr std::int32_t kStorytellerFromX = 15;
constexpr std::int32_t kStorytellerFromY = 8;
constexpr std::int32_t kStorytellerFacingUp = 1;
// Her tally: the tales told, the listeners, the evening's tale and its telling.
constexpr std::int32_t kStorytellerCounters[] = {301, 303, 304, 361};
// The next evening's places: opened at 0.
constexpr std::int32_t kStorytellerOpenedCounters[] = {265, 266};
// The local the map rule's answer goes to.
constexpr std::int32_t kStorytellerRuleLocal = 0;
// The field's screen layer and the scale it is drawn close to while she tells the tale.
constexpr std::int32_t kStorytellerLayer = 1;
constexpr float kStorytellerCloseScale = 1.5f;
constexpr float kStorytellerFarScale = 1.0f;
// Her book of tales: guide record 10, two pages.
constexpr std::int32_t kStorytellerGuide = 10;
constexpr std::size_t kStorytellerGuidePages = 2;

std::optional<std::int32_t> StorytellerCounter(std::int32_t key) {
    const auto& counters = SystemDataStore::Instance().GetRecord().counters;
    const auto found = counters.find(key);
    if (found == counters.end())
        return std::nullopt;
    return found->second;
}

// Her book while it is open on the given page (0 the first), or null.
const GuideWindowManager* StorytellerBookOn(std::size_t page) {
    if (!GuideWindowManager::HasInstance() || !GuideWindowManager::Instance()->IsBusy())
        return nullptr;
    const GuideWindowManager* guide = GuideWindowManager::Instance().get();
    if (guide->GuideId() != kStorytellerGuide || guide->Pages().size() != kStorytellerGuidePages ||
        guide->PageIndex() != page)
        return nullptr;
    return guide;
}

std::optional<float> StorytellerLayerScale() {
    if (!ScreenManager::HasInstance())
        return std::nullopt;
    return ScreenManager::Instance().GetLayerScale(kStorytellerLayer);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::StorytellerStages() {
    // A new game as the playthrough starts it, then the storyteller's tale.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"storyteller", "the storyteller",
                         "the storyteller's greeting, faced from tile (15, 8) facing up", 1800},
                        &Playthrough::StorytellerGreeted});
        made.push_back({{"storyteller-tale", "the storyteller's tale",
                         "system counters 301, 303, 304 and 361 at 1 and 265 and 266 opened at 0, the map "
                         "rule's answer in local 0, the "
                         "field layer drawn close to scale 1.5, and the tale's line",
                         600},
                        &Playthrough::StorytellerTaleTold});
        made.push_back({{"storyteller-book", "the storyteller's book",
                         "the field layer back at scale 1 and guide 10 open on its first page of two", 600},
                        &Playthrough::StorytellerBookOpen});
        made.push_back(
            {{"storyteller-book-turned", "the book's second page", "guide 10 on its second page", 600},
             &Playthrough::StorytellerBookTurned});
        made.push_back({{"storyteller-done", "the storyteller's farewell",
                         "the book closed, the field layer at scale 1 and her farewell shown", 600},
                        &Playthrough::StorytellerFarewell});
        made.push_back({{"storyteller-closed", "the tale over",
                         "the storyteller's event ended and the party as it was when she greeted it", 600},
                        &Playthrough::StorytellerDone});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::StorytellerGreeted() {
    const std::string line = ShownText(kStorytellerGreetKey);
    const std::optional<FieldSpot> spot = Spot();
    if (line.empty() || !spot || spot->mapName != kStorytellerTown)
        return std::nullopt;
    if (spot->x != kStorytellerFromX || spot->y != kStorytellerFromY ||
        spot->facing != kStorytellerFacingUp) {
        Stop(fmt::format("failed: the storyteller greets the party at {}", Describe(spot)));
        return std::nullopt;
    }
    storytellerParty_ = Party();
    return fmt::format("the storyteller greets the party: \"{}\"; {}; {}", line, Describe(spot),
                       DescribeParty(storytellerParty_));
}

std::optional<std::string> Playthrough::StorytellerTaleTold() {
    const std::string line = ShownText(kStorytellerTaleKey);
    const std::optional<float> scale = StorytellerLayerScale();
    if (line.empty() || !scale || *scale != kStorytellerCloseScale)
        return std::nullopt;
    std::string tally;
    for (const std::int32_t key : kStorytellerCounters) {
        const std::optional<std::int32_t> value = StorytellerCounter(key);
        if (!value || *value != 1)
            return std::nullopt;
        tally += fmt::format("{}{} at {}", tally.empty() ? "" : ", ", key, *value);
    }
    for (const std::int32_t key : kStorytellerOpenedCounters) {
        const std::optional<std::int32_t> value = StorytellerCounter(key);
        if (!value || *value != 0)
            return std::nullopt;
        tally += fmt::format(", {} opened at {}", key, *value);
    }
    const std::int32_t rule =
        ScriptVariables::Instance().Get(ScriptVariableKind::VLocal, kStorytellerRuleLocal);
    return fmt::format(
        "system counters {}; the square's map rule answers {} in local {}; screen layer {} "
        "drawn close to scale {}: \"{}\"",
        tally, rule, kStorytellerRuleLocal, kStorytellerLayer, *scale, line);
}

std::optional<std::string> Playthrough::StorytellerBookOpen() {
    const GuideWindowManager* book = StorytellerBookOn(0);
    const std::optional<float> scale = StorytellerLayerScale();
    if (book == nullptr || !scale || *scale != kStorytellerFarScale)
        return std::nullopt;
    return fmt::format(
        "screen layer {} back at scale {}; her book of tales (guide {}) \"{}\" is open on page 1 of {}",
        kStorytellerLayer, *scale, kStorytellerGuide, book->Title(), book->Pages().size());
}

std::optional<std::string> Playthrough::StorytellerBookTurned() {
    const GuideWindowManager* book = StorytellerBookOn(1);
    if (book == nullptr)
        return std::nullopt;
    return fmt::format("guide {} turned to page 2 of {}", kStorytellerGuide, book->Pages().size());
}

std::optional<std::string> Playthrough::StorytellerFarewell() {
    const std::string line = ShownText(kStorytellerEndKey);
    const std::optional<float> scale = StorytellerLayerScale();
    if (line.empty() || !scale || *scale != kStorytellerFarScale ||
        (GuideWindowManager::HasInstance() && GuideWindowManager::Instance()->IsBusy()))
        return std::nullopt;
    return fmt::format("the book closed, screen layer {} at scale {}: \"{}\"; {}", kStorytellerLayer, *scale,
                       line, DescribeParty(Party()));
}

std::optional<std::string> Playthrough::StorytellerDone() {
    if (!Seen(kStorytellerEventEnded))
        return std::nullopt;
    const auto party = Party();
    if (DescribeParty(party) != DescribeParty(storytellerParty_)) {
        Stop(fmt::format("failed: the storyteller's tale changed the party: {}", DescribeParty(party)));
        return std::nullopt;
    }
    return fmt::format("the tale over, the party as it was: {}; {}", DescribeParty(party), Describe(Spot()));
}

}  // namespace game

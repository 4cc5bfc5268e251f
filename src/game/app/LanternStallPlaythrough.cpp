// The lantern-maker's stall in Emberford (a script with the line `stages lantern-stall`): the stages of a new
// game as far as its opening scene, then the stall by the elder's house, a map object of the two-scripts
// trigger kind: its two messages one after the other, then the sequence's closing step and the field
// walking again.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"

namespace game {

namespace {

// The stall's two messages (its script name and its second script name) and the tile it is faced from.
constexpr const char* kGreetingKey = "field.field2.stall_greeting";
constexpr const char* kWaresKey = "field.field2.stall_wares";
constexpr std::int32_t kTown = 1;
constexpr std::int32_t kStallFrontX = 20;
constexpr std::int32_t kStallFrontY = 6;

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::LanternStallStages() {
    // A new game as the playthrough starts it, then the stall.
    static const std::vector<RoadStage> stages = {
        {PlaythroughStage::Named("boot"), &Playthrough::Booted},
        {PlaythroughStage::Named("title"), &Playthrough::TitleShown},
        {PlaythroughStage::Named("new-game"), &Playthrough::NewGameEntered},
        {PlaythroughStage::Named("opening"), &Playthrough::OpeningPartyFormed},
        {{"stall", "the lantern stall", "the stall's first message, faced from tile (20, 6)", 1800},
         &Playthrough::StallGreeted},
        {{"wares", "the stall's wares", "the stall's second message after its first", 1800},
         &Playthrough::StallWaresShown},
        {{"stall-closed", "the stall left", "the stall's sequence ended and the party a tile away from it",
          1800},
         &Playthrough::StallLeft},
    };
    return stages;
}

std::optional<std::string> Playthrough::StallGreeted() {
    const std::optional<FieldSpot> spot = Spot();
    const std::string line = ShownText(kGreetingKey);
    if (line.empty() || !spot || spot->map != kTown || spot->x != kStallFrontX || spot->y != kStallFrontY)
        return std::nullopt;
    return fmt::format("the stall's first message {} \"{}\"; {}", kGreetingKey, line, Describe(spot));
}

std::optional<std::string> Playthrough::StallWaresShown() {
    // The second message, after the first (which the stage before saw).
    const std::string line = ShownText(kWaresKey);
    if (line.empty())
        return std::nullopt;
    return fmt::format("the stall's second message {} \"{}\"", kWaresKey, line);
}

std::optional<std::string> Playthrough::StallLeft() {
    // The field walks again once the sequence has closed: the party steps away from the stall's front.
    const std::optional<FieldSpot> spot = Spot();
    if (!spot || spot->map != kTown || (spot->x == kStallFrontX && spot->y == kStallFrontY))
        return std::nullopt;
    return fmt::format("the stall's sequence closed, the field walking: {}", Describe(spot));
}

}  // namespace game

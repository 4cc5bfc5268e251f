// The lantern-maker's stall in Emberford (a script with the line `stages lantern-stall`): the stages of a new
// game as far as its opening scene, then the stall's tall lantern beside it (a frame-animated map object
// flickering through its fixed motion, drawn in two bands), then the stall by the elder's house, a map object
// of the two-scripts trigger kind: its two messages one after the other, then the sequence's closing step
// and the field walking again.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/app/Playthrough.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/render/AnimatedMapObject.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace game {

namespace {

// The stall's two messages (its script name and its second script name) and the tile it is faced from.
constexpr const char* kGreetingKey = "field.field2.stall_greeting";
constexpr const char* kWaresKey = "field.field2.stall_wares";
constexpr std::int32_t kTown = 1;
constexpr std::int32_t kStallFrontX = 20;
constexpr std::int32_t kStallFrontY = 6;
// The stall's lantern: its map object and the frames of its fixed motion.
constexpr std::int32_t kLanternObject = 71;
constexpr std::size_t kLanternFrames = 3;

// The lantern on the town's map, or null.
const AnimatedMapObject* Lantern() {
    for (const eng::Ref<GroupMember>& member : ObjectGroupRegistry::Instance().GetAll()) {
        if (!member)
            continue;
        const auto* lantern = member->gameObject()->GetComponent<AnimatedMapObject>();
        if (lantern != nullptr && lantern->GetEntityData() != nullptr &&
            lantern->GetEntityData()->id == kLanternObject)
            return lantern;
    }
    return nullptr;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::LanternStallStages() {
    // A new game as the playthrough starts it, then the stall.
    static const std::vector<RoadStage> stages = {
        {PlaythroughStage::Named("boot"), &Playthrough::Booted},
        {PlaythroughStage::Named("title"), &Playthrough::TitleShown},
        {PlaythroughStage::Named("new-game"), &Playthrough::NewGameEntered},
        {PlaythroughStage::Named("opening"), &Playthrough::OpeningPartyFormed},
        {{"lantern", "the stall's lantern",
          "the lantern beside the stall to flicker through its three frames, drawn in two bands", 900},
         &Playthrough::LanternFlickered},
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

std::optional<std::string> Playthrough::LanternFlickered() {
    const AnimatedMapObject* lantern = Lantern();
    if (lantern == nullptr || !lantern->renderer || lantern->renderer->sprite() == nullptr)
        return std::nullopt;
    // The frames its body shows, in turn, each once until the motion comes round to its first again.
    const std::string shown = lantern->renderer->sprite()->name();
    if (lanternFrames_.empty() || lanternFrames_.back() != shown)
        lanternFrames_.push_back(shown);
    if (lanternFrames_.size() <= kLanternFrames || lanternFrames_.back() != lanternFrames_.front())
        return std::nullopt;
    std::vector<std::string> distinct(lanternFrames_.begin(), lanternFrames_.end() - 1);
    std::sort(distinct.begin(), distinct.end());
    if (std::unique(distinct.begin(), distinct.end()) != distinct.end() ||
        distinct.size() != kLanternFrames) {
        Stop(fmt::format("failed: the lantern's frames came in no steady round ({} shown)",
                         lanternFrames_.size()));
        return std::nullopt;
    }
    // Two bands, each the body's frame, the upper one two units deeper.
    if (lantern->bands.size() != 2 || !lantern->bands[0] || !lantern->bands[1] ||
        lantern->bands[1]->sprite() != lantern->renderer->sprite())
        return std::nullopt;
    const float depth = lantern->bands[1]->transform()->localPosition().z;
    if (depth != 2.0f)
        return std::nullopt;
    std::string frames;
    for (const std::string& frame : lanternFrames_)
        frames += (frames.empty() ? "" : ", ") + frame;
    return fmt::format(
        "the lantern (map object {}) plays its fixed motion: {}; {} bands of the frame, the upper "
        "one {} units deeper",
        kLanternObject, frames, lantern->bands.size(), depth);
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

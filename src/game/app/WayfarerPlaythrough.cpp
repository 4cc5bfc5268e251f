// Emberford's wayfarer (a script with the line `stages wayfarer-field`): the stages of a new game as far as
// its opening scene, then Pell the wayfarer at tile (6, 9), whose event shows the party the lie of the square
// through his own object scripts: up the lane to (6, 7), where he waves the party on with a wave his event
// carries (a clip of the script's own, which his sheet lacks), and back down to his tile facing the party.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/app/Playthrough.h"
#include "game/core/sprites/SpriteClip.h"
#include "game/core/sprites/SpriteClipAnimator.h"
#include "game/field/actors/DirectionUtil.h"
#include "game/field/actors/FieldCharacter.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"

namespace game {

namespace {

constexpr const char* kWayfarerTown = "emberford";
constexpr std::int32_t kWayfarerObject = 181;
constexpr const char* kWayfarerGreetKey = "field.wayfarer.greet";
constexpr const char* kWayfarerWaveKey = "field.wayfarer.wave";
constexpr const char* kWayfarerDoneKey = "field.wayfarer.done";
// The tile the party talks to him from, his own tile, and the lane's end where he waves.
constexpr std::int32_t kWayfarerFromX = 6;
constexpr std::int32_t kWayfarerFromY = 10;
constexpr std::int32_t kWayfarerHomeX = 6;
constexpr std::int32_t kWayfarerHomeY = 9;
constexpr std::int32_t kWayfarerLaneY = 7;
// His wave: the clip his event carries, of two frames (his sheet's walks have one).
constexpr const char* kWayfarerWave = "wayfarer_wave";
constexpr std::size_t kWayfarerWaveFrames = 2;
// His facing at home (down, to the party).
constexpr std::int32_t kWayfarerDown = 4;

struct WayfarerLook {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t facing = 0;
    std::string motion;
    // The frames of the motion he plays, and whether his own sheet holds a clip of that name.
    std::size_t frames = 0;
    bool sheetHasMotion = false;
    bool playing = false;
    bool moving = false;
};

// The wayfarer's actor as the field holds it, and what a stage reads of it; none off the town.
std::optional<WayfarerLook> WayfarerActor() {
    const FieldMapController* field = FieldCapture::Instance().GetMapController();
    if (field == nullptr)
        return std::nullopt;
    const auto* actor = dynamic_cast<const FieldCharacter*>(field->GetObject(kWayfarerObject));
    if (actor == nullptr)
        return std::nullopt;
    WayfarerLook look;
    const eng::Vector3 tile = field->WorldToTile(actor->transform()->position());
    look.x = static_cast<std::int32_t>(std::lround(tile.x));
    look.y = static_cast<std::int32_t>(std::lround(tile.y));
    const eng::Vector3 facing = actor->GetFacing();
    look.facing = DirectionUtil::ToFlags({facing.x, facing.y});
    look.motion = actor->GetCurrentMotionName();
    look.moving = actor->IsMoving();
    look.playing = actor->IsMotionPlaying();
    if (const auto* frames = actor->GetMotionFrames(look.motion))
        look.frames = frames->size();
    const SpriteClipAnimator* player = actor->GetMotionPlayer();
    look.sheetHasMotion = player != nullptr && player->GetClipTable() != nullptr &&
                          player->GetClipTable()->FindClip(look.motion) != nullptr;
    return look;
}

std::string DescribeWayfarer(const WayfarerLook& look) {
    return fmt::format(
        "the wayfarer (map object {}) on tile ({}, {}), facing {}, motion \"{}\" ({} frames, {}, {} in his "
        "sheet)",
        kWayfarerObject, look.x, look.y, look.facing, look.motion, look.frames,
        look.playing ? "playing" : "stopped", look.sheetHasMotion ? "one" : "none");
}

bool WayfarerStandsAt(const WayfarerLook& look, std::int32_t x, std::int32_t y) {
    return !look.moving && look.x == x && look.y == y;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::WayfarerStages() {
    // A new game as the playthrough starts it, then the wayfarer's walk.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back(
            {{"wayfarer", "the wayfarer", "the wayfarer's greeting, faced from tile (6, 10)", 1800},
             &Playthrough::WayfarerGreeted});
        made.push_back({{"wayfarer-waved", "the wayfarer's wave",
                         "his walk up the lane to (6, 7), his wave (the event's own clip, which his sheet "
                         "lacks) playing, and its line",
                         900},
                        &Playthrough::WayfarerWaved});
        made.push_back({{"wayfarer-home", "the wayfarer at rest",
                         "his walk back to (6, 9), facing down to the party, and his farewell", 900},
                        &Playthrough::WayfarerHome});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::WayfarerGreeted() {
    const std::string line = ShownText(kWayfarerGreetKey);
    const std::optional<FieldSpot> spot = Spot();
    const std::optional<WayfarerLook> look = WayfarerActor();
    if (line.empty() || !spot || spot->mapName != kWayfarerTown || !look)
        return std::nullopt;
    if (spot->x != kWayfarerFromX || spot->y != kWayfarerFromY ||
        !WayfarerStandsAt(*look, kWayfarerHomeX, kWayfarerHomeY)) {
        Stop(fmt::format("failed: the wayfarer greets the party at {}; {}", Describe(spot),
                         DescribeWayfarer(*look)));
        return std::nullopt;
    }
    return fmt::format("the wayfarer greets the party: \"{}\"; {}; {}", line, Describe(spot),
                       DescribeWayfarer(*look));
}

std::optional<std::string> Playthrough::WayfarerWaved() {
    const std::string line = ShownText(kWayfarerWaveKey);
    const std::optional<WayfarerLook> look = WayfarerActor();
    if (line.empty() || !look)
        return std::nullopt;
    // The wave is the event's clip: his sheet has none of that name, and it plays its own two frames.
    if (!WayfarerStandsAt(*look, kWayfarerHomeX, kWayfarerLaneY) || look->motion != kWayfarerWave ||
        look->sheetHasMotion || look->frames != kWayfarerWaveFrames || !look->playing) {
        Stop(fmt::format("failed: the wave's line came with {}", DescribeWayfarer(*look)));
        return std::nullopt;
    }
    return fmt::format("up the lane, waving the party on with his event's own clip: {}: \"{}\"",
                       DescribeWayfarer(*look), line);
}

std::optional<std::string> Playthrough::WayfarerHome() {
    const std::string line = ShownText(kWayfarerDoneKey);
    const std::optional<WayfarerLook> look = WayfarerActor();
    if (line.empty() || !look)
        return std::nullopt;
    if (!WayfarerStandsAt(*look, kWayfarerHomeX, kWayfarerHomeY) || look->facing != kWayfarerDown ||
        look->motion == kWayfarerWave) {
        Stop(fmt::format("failed: his farewell came with {}", DescribeWayfarer(*look)));
        return std::nullopt;
    }
    return fmt::format("back at his resting place: {}: \"{}\"", DescribeWayfarer(*look), line);
}

}  // namespace game

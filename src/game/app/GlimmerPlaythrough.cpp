// Emberford's glassblower (a script with the line `stages glimmer`): the stages of a new game as far as its
// opening scene, then the glassblower at tile (20, 4), whose event shows how glimmer glass is made through
// his own object scripts, one act a line: up his column and along the row beside the waystone, a hop up onto
// the cooling bench (engine layer 10), down again onto layer 9 with his pose looped and his tone dimmed, a
// fade out and in one tile beside the party's leader, a quickening step and his pace and tone back, and
// home on his own tile.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/app/Playthrough.h"
#include "game/field/actors/DirectionUtil.h"
#include "game/field/actors/FieldCharacter.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"

namespace game {

namespace {

constexpr const char* kGlimmerTown = "emberford";
constexpr std::int32_t kGlimmerObject = 156;
constexpr const char* kGlimmerGreetKey = "field.glimmer.greet";
constexpr const char* kGlimmerBenchKey = "field.glimmer.bench";
constexpr const char* kGlimmerCoolKey = "field.glimmer.cool";
constexpr const char* kGlimmerTrickKey = "field.glimmer.trick";
constexpr const char* kGlimmerQuickKey = "field.glimmer.quick";
constexpr const char* kGlimmerDoneKey = "field.glimmer.done";
// The tile the party talks to him from, his own tile, and where each act leaves him.
constexpr std::int32_t kGlimmerFromX = 20;
constexpr std::int32_t kGlimmerFromY = 5;
constexpr std::int32_t kGlimmerHomeX = 20;
constexpr std::int32_t kGlimmerHomeY = 4;
constexpr std::int32_t kGlimmerBenchX = 22;
constexpr std::int32_t kGlimmerBenchY = 3;
constexpr std::int32_t kGlimmerCooledX = 22;
constexpr std::int32_t kGlimmerCooledY = 4;
constexpr std::int32_t kGlimmerQuickX = 21;
constexpr std::int32_t kGlimmerQuickY = 4;
// The speed scale of speed level 3 (240 against an actor's own pace of 120).
constexpr float kGlimmerQuickScale = 2.0f;
// The pose his nod plays (on a timer, once his step is over) and he ends in at home.
constexpr const char* kGlimmerNod = "down";
// The bench's engine layer and the ground's.
constexpr std::int32_t kGlimmerBenchLayer = 10;
constexpr std::int32_t kGlimmerGroundLayer = 9;
// The tone parameter of his body's material.
constexpr const char* kGlimmerTone = "_Tone";
// His facing after the trick (to the left, the party's side) and at home (down).
constexpr std::int32_t kGlimmerLeft = 8;
constexpr std::int32_t kGlimmerDown = 4;

struct GlimmerLook {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t layer = 0;
    std::int32_t facing = 0;
    // The fade's value (0 until a fade first runs) and state (0 none running).
    float alpha = 0.0f;
    std::int32_t fade = 0;
    float tone = 0.0f;
    float speed = 0.0f;
    std::string motion;
    bool active = false;
    bool moving = false;
};

// The glassblower's actor as the field holds it, and what a stage reads of it; none off the town.
std::optional<GlimmerLook> GlimmerActor() {
    const FieldMapController* field = FieldCapture::Instance().GetMapController();
    if (field == nullptr)
        return std::nullopt;
    const auto* actor = dynamic_cast<const FieldCharacter*>(field->GetObject(kGlimmerObject));
    if (actor == nullptr)
        return std::nullopt;
    GlimmerLook look;
    const eng::Vector3 tile = field->WorldToTile(actor->transform()->position());
    look.x = static_cast<std::int32_t>(std::lround(tile.x));
    look.y = static_cast<std::int32_t>(std::lround(tile.y));
    look.layer = actor->gameObject()->layer();
    const eng::Vector3 facing = actor->GetFacing();
    look.facing = DirectionUtil::ToFlags({facing.x, facing.y});
    look.alpha = actor->GetFadeValue();
    look.fade = actor->GetFadeState();
    look.speed = actor->FieldActor::GetSpeedScale();
    look.active = actor->gameObject()->activeSelf();
    look.moving = actor->IsMoving();
    look.motion = actor->GetCurrentMotionName();
    // The body's material as it is (sharedMaterial, which makes no copy); the full tone when it has none.
    const eng::SpriteRenderer* body = actor->renderer.get();
    const eng::Material* material = body != nullptr ? body->sharedMaterial() : nullptr;
    look.tone = material != nullptr && material->HasProperty(kGlimmerTone) ? material->GetFloat(kGlimmerTone)
                                                                           : FieldCharacter::kFullTone;
    return look;
}

std::string DescribeGlimmer(const GlimmerLook& look) {
    return fmt::format(
        "the glassblower (map object {}) {} on tile ({}, {}), engine layer {}, facing {}, motion \"{}\", "
        "fade "
        "value {:.2f} (state {}), tone {:.4g}, speed scale {:.2g}",
        kGlimmerObject, look.active ? "shown" : "hidden", look.x, look.y, look.layer, look.facing,
        look.motion, look.alpha, look.fade, look.tone, look.speed);
}

// He stands still on the tile and layer, shown and no fade running.
bool GlimmerStandsAt(const GlimmerLook& look, std::int32_t x, std::int32_t y, std::int32_t layer) {
    return !look.moving && look.active && look.fade == 0 && look.x == x && look.y == y && look.layer == layer;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::GlimmerStages() {
    // A new game as the playthrough starts it, then the glassblower's show.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back(
            {{"glimmer", "the glassblower", "the glassblower's greeting, faced from tile (20, 5)", 1800},
             &Playthrough::GlimmerGreeted});
        made.push_back({{"glimmer-perched", "the cooling bench",
                         "his walk up his column and beside the waystone, his hop onto the bench at (22, 3) "
                         "on engine layer 10, and its line",
                         900},
                        &Playthrough::GlimmerPerched});
        made.push_back({{"glimmer-cooled", "the glass cooled",
                         "his hop down to (22, 4) onto engine layer 9, his pose looped and his tone reduced, "
                         "and its line",
                         900},
                        &Playthrough::GlimmerCooled});
        made.push_back(
            {{"glimmer-beside", "the trick of the light",
              "his fade out, his placing one tile right of the party's leader at (21, 5), his fade "
              "in facing the party, and its line",
              900},
             &Playthrough::GlimmerBeside});
        made.push_back(
            {{"glimmer-quick", "the quickening step",
              "his nod on a timer and his step up to (21, 4) quickening to speed level 3 (a speed scale of "
              "2), and its line",
              900},
             &Playthrough::GlimmerQuickened});
        made.push_back(
            {{"glimmer-home", "the glassblower home",
              "his own pace and full tone again, placed back on (20, 4) facing down, and his thanks", 900},
             &Playthrough::GlimmerHome});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::GlimmerGreeted() {
    const std::string line = ShownText(kGlimmerGreetKey);
    const std::optional<FieldSpot> spot = Spot();
    const std::optional<GlimmerLook> look = GlimmerActor();
    if (line.empty() || !spot || spot->mapName != kGlimmerTown || !look)
        return std::nullopt;
    if (spot->x != kGlimmerFromX || spot->y != kGlimmerFromY ||
        !GlimmerStandsAt(*look, kGlimmerHomeX, kGlimmerHomeY, kGlimmerGroundLayer)) {
        Stop(fmt::format("failed: the glassblower greets the party at {}; {}", Describe(spot),
                         DescribeGlimmer(*look)));
        return std::nullopt;
    }
    return fmt::format("the glassblower greets the party: \"{}\"; {}; {}", line, Describe(spot),
                       DescribeGlimmer(*look));
}

std::optional<std::string> Playthrough::GlimmerPerched() {
    const std::string line = ShownText(kGlimmerBenchKey);
    const std::optional<GlimmerLook> look = GlimmerActor();
    if (line.empty() || !look)
        return std::nullopt;
    if (!GlimmerStandsAt(*look, kGlimmerBenchX, kGlimmerBenchY, kGlimmerBenchLayer)) {
        Stop(fmt::format("failed: the bench's line came with {}", DescribeGlimmer(*look)));
        return std::nullopt;
    }
    return fmt::format("up on the cooling bench: {}: \"{}\"", DescribeGlimmer(*look), line);
}

std::optional<std::string> Playthrough::GlimmerCooled() {
    const std::string line = ShownText(kGlimmerCoolKey);
    const std::optional<GlimmerLook> look = GlimmerActor();
    if (line.empty() || !look)
        return std::nullopt;
    if (!GlimmerStandsAt(*look, kGlimmerCooledX, kGlimmerCooledY, kGlimmerGroundLayer) ||
        look->tone != FieldCharacter::kReducedTone) {
        Stop(fmt::format("failed: the cooling's line came with {}", DescribeGlimmer(*look)));
        return std::nullopt;
    }
    return fmt::format("down from the bench, the glass cooled (the reduced tone): {}: \"{}\"",
                       DescribeGlimmer(*look), line);
}

std::optional<std::string> Playthrough::GlimmerBeside() {
    const std::string line = ShownText(kGlimmerTrickKey);
    const std::optional<GlimmerLook> look = GlimmerActor();
    const std::optional<FieldSpot> spot = Spot();
    if (line.empty() || !look || !spot)
        return std::nullopt;
    if (!GlimmerStandsAt(*look, spot->x + 1, spot->y, kGlimmerGroundLayer) || look->alpha != 1.0f ||
        look->facing != kGlimmerLeft) {
        Stop(fmt::format("failed: the trick's line came with {} and the party at {}", DescribeGlimmer(*look),
                         Describe(spot)));
        return std::nullopt;
    }
    return fmt::format("faded out and in again one tile right of the party ({}): {}: \"{}\"", Describe(spot),
                       DescribeGlimmer(*look), line);
}

std::optional<std::string> Playthrough::GlimmerQuickened() {
    const std::string line = ShownText(kGlimmerQuickKey);
    const std::optional<GlimmerLook> look = GlimmerActor();
    if (line.empty() || !look)
        return std::nullopt;
    if (!GlimmerStandsAt(*look, kGlimmerQuickX, kGlimmerQuickY, kGlimmerGroundLayer) ||
        look->speed != kGlimmerQuickScale || look->motion != kGlimmerNod) {
        Stop(fmt::format("failed: the hurry's line came with {}", DescribeGlimmer(*look)));
        return std::nullopt;
    }
    return fmt::format("a quickening step, and his nod (the timed \"{}\" pose) after it: {}: \"{}\"",
                       kGlimmerNod, DescribeGlimmer(*look), line);
}

std::optional<std::string> Playthrough::GlimmerHome() {
    const std::string line = ShownText(kGlimmerDoneKey);
    const std::optional<GlimmerLook> look = GlimmerActor();
    if (line.empty() || !look)
        return std::nullopt;
    if (!GlimmerStandsAt(*look, kGlimmerHomeX, kGlimmerHomeY, kGlimmerGroundLayer) ||
        look->tone != FieldCharacter::kFullTone || look->speed != 1.0f || look->facing != kGlimmerDown ||
        look->motion != kGlimmerNod) {
        Stop(fmt::format("failed: his thanks came with {}", DescribeGlimmer(*look)));
        return std::nullopt;
    }
    return fmt::format("home again at his own pace and in his full tone: {}: \"{}\"", DescribeGlimmer(*look),
                       line);
}

}  // namespace game

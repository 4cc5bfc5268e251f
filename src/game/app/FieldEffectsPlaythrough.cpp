// The lamplighter's play on Mistwood Road (a script with the line `stages fieldfx-lamplit`): a new game out
// onto the road and up to the lamplighter at (17, 1), her lantern on its hook beside her at (18, 1). Her
// event hands the lantern to the player (its picture drawn in the player's hands), walks the player a tile
// down the road and back with it, hangs it back on its hook and tends her own post, her marker put away.
// Then, standing on the field, the player presses the map overview's key and the sub-screen key, which no
// screen answers yet: each says so in its log line.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/app/Playthrough.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/IFieldObject.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"

namespace game {

namespace {

constexpr std::int32_t kLamplitRoadMap = 2;
// The lamplighter (map object 158) and her lantern (map object 254, the object the carry commands move).
constexpr std::int32_t kLamplighterId = 158;
constexpr std::int32_t kLamplitLanternId = 254;
constexpr const char* kLamplitStarted = "Event 'mistwood_lamplit' started";
constexpr const char* kLamplitEnded = "Event 'mistwood_lamplit' ended";
constexpr const char* kLamplitGreetKey = "field.lamplit.greet";
constexpr const char* kLamplitCarryKey = "field.lamplit.carry";
constexpr const char* kLamplitThanksKey = "field.lamplit.thanks";
// Where the player carries the lantern to, and where the player stands below the lamplighter.
constexpr std::int32_t kLamplitColumn = 17;
constexpr std::int32_t kLamplitCarriedRow = 3;
constexpr std::int32_t kLamplitBelowRow = 2;
// The walking field's answers to its overview key (Q) and its sub-screen key (X).
constexpr const char* kLamplitOverviewLine = "Field: the map overview has no screen, so its key does nothing";
constexpr const char* kLamplitSubScreenLine = "Field: main state 16 has no screen, so its key does nothing";

// The HUD's touch button (the sample's button 0).
constexpr std::size_t kLamplitHudButton = 0;

FieldMapController* LamplitMap() {
    return FieldCapture::Instance().GetMapController();
}

// The field actor of the map object of the id on the current map, or null.
FieldActor* LamplitActor(std::int32_t id) {
    FieldMapController* map = LamplitMap();
    eng::GameObject* object = map != nullptr ? map->GetObject(id) : nullptr;
    return object != nullptr ? object->GetComponent<FieldActor>() : nullptr;
}

// The transform the lantern's picture hangs under, or null without the lantern or its picture.
const eng::Transform* LanternHolder() {
    const FieldActor* lantern = LamplitActor(kLamplitLanternId);
    const eng::Component* visual = lantern != nullptr ? lantern->GetVisual() : nullptr;
    return visual != nullptr ? visual->transform()->parent() : nullptr;
}

// The lantern's picture in the player's hands: under the player's actor (the field's actors have no view
// root of their own).
bool LanternInHand() {
    const FieldMapController* map = LamplitMap();
    const FieldActor* player = map != nullptr ? map->GetPlayer() : nullptr;
    return player != nullptr && LanternHolder() != nullptr && LanternHolder() == player->transform();
}

// The lantern's picture on its hook: back inside the lantern's own object, where the map hung it.
bool LanternOnHook() {
    const FieldActor* lantern = LamplitActor(kLamplitLanternId);
    if (lantern == nullptr)
        return false;
    for (const eng::Transform* at = LanternHolder(); at != nullptr; at = at->parent())
        if (at == lantern->transform())
            return true;
    return false;
}

// The lamplighter's marker: "hidden", "shown", or "none" for a post without one. Shown while she talks, put
// away once she acts on her own post (ActOnActor).
std::string LamplighterMarker() {
    auto* object = dynamic_cast<IFieldObject*>(LamplitActor(kLamplighterId));
    const FieldActorMarker* marker = object != nullptr ? object->GetMarker() : nullptr;
    if (marker == nullptr)
        return "none";
    return marker->IsActive() ? "shown" : "hidden";
}

// The HUD's button 0 held, or none without the HUD.
std::optional<bool> LamplitHudButtonHeld() {
    if (!MapGraphics::HasInstance() || MapGraphics::Instance() == nullptr)
        return std::nullopt;
    return MapGraphics::Instance()->GetButtonFlag(kLamplitHudButton);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::FieldEffectsStages() {
    // A new game out onto Mistwood Road, then the lamplighter's lantern and the field's two unanswered keys.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = MistwoodWalkStages();
        made.push_back({{"lantern-taken", "the lantern taken",
                         "her event to hand the player her lantern (map object 254's picture in the "
                         "player's hands)",
                         1800},
                        &Playthrough::LamplitLanternTaken});
        made.push_back({{"lantern-carried", "the lantern carried",
                         "her event to walk the player a tile down the road to (17, 3), the lantern still "
                         "in hand",
                         900},
                        &Playthrough::LamplitLanternCarried});
        made.push_back({{"lantern-hung", "the lantern hung back",
                         "her event to bring the player back to (17, 2), hang the lantern on its hook, "
                         "put her marker away and end with her thanks",
                         900},
                        &Playthrough::LamplitLanternHung});
        made.push_back({{"overview-key", "the overview key",
                         "the map overview's key (Q) on the field, which no screen answers yet", 600},
                        &Playthrough::LamplitOverviewKey});
        made.push_back({{"subscreen-key", "the sub-screen key",
                         "the sub-screen key (X) on the field, which no screen answers yet", 600},
                        &Playthrough::LamplitSubScreenKey});
        return made;
    }();
    return stages;
}

const std::vector<Playthrough::RoadStage>& Playthrough::FieldHudStages() {
    // A new game on a touch device as far as its opening scene, then the HUD's touch button held and let go.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"hud-held", "the HUD button held",
                         "a finger on the HUD's touch button to hold the HUD's button 0", 600},
                        &Playthrough::FieldHudButtonHeld});
        made.push_back(
            {{"hud-released", "the HUD button let go", "the finger lifted to let the HUD's button 0 go", 600},
             &Playthrough::FieldHudButtonLetGo});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::LamplitLanternTaken() {
    const std::optional<FieldSpot> spot = Spot();
    if (!spot || spot->map != kLamplitRoadMap || spot->x != kLamplitColumn || spot->y != kLamplitBelowRow ||
        !Seen(kLamplitStarted) || ShownText(kLamplitGreetKey).empty() || !LanternInHand())
        return std::nullopt;
    return fmt::format(
        "the lantern (map object {}) drawn in the player's hands, the lamplighter's marker {}: "
        "\"{}\"; {}",
        kLamplitLanternId, LamplighterMarker(), ShownText(kLamplitGreetKey), Describe(spot));
}

std::optional<std::string> Playthrough::LamplitLanternCarried() {
    const std::optional<FieldSpot> spot = Spot();
    if (!spot || spot->map != kLamplitRoadMap || spot->x != kLamplitColumn || spot->y != kLamplitCarriedRow ||
        ShownText(kLamplitCarryKey).empty() || !LanternInHand())
        return std::nullopt;
    return fmt::format("carried a tile down the road, the lantern still in hand: \"{}\"; {}",
                       ShownText(kLamplitCarryKey), Describe(spot));
}

std::optional<std::string> Playthrough::LamplitLanternHung() {
    const std::optional<FieldSpot> spot = Spot();
    if (!spot || spot->map != kLamplitRoadMap || spot->x != kLamplitColumn || spot->y != kLamplitBelowRow ||
        !Seen(kLamplitEnded) || ShownText(kLamplitThanksKey).empty() || !LanternOnHook() ||
        LamplighterMarker() != "hidden")
        return std::nullopt;
    return fmt::format("the lantern back on its hook, the lamplighter's marker {}: \"{}\"; {}",
                       LamplighterMarker(), ShownText(kLamplitThanksKey), Describe(spot));
}

std::optional<std::string> Playthrough::LamplitOverviewKey() {
    if (!Seen(kLamplitOverviewLine))
        return std::nullopt;
    return fmt::format("the overview key answered: \"{}\"; {}", kLamplitOverviewLine, Describe(Spot()));
}

std::optional<std::string> Playthrough::LamplitSubScreenKey() {
    if (!Seen(kLamplitSubScreenLine))
        return std::nullopt;
    return fmt::format("the sub-screen key answered: \"{}\"; {}", kLamplitSubScreenLine, Describe(Spot()));
}

std::optional<std::string> Playthrough::FieldHudButtonHeld() {
    if (LamplitHudButtonHeld() != true)
        return std::nullopt;
    return fmt::format("the HUD's button {} held by the finger on its touch button; {}", kLamplitHudButton,
                       Describe(Spot()));
}

std::optional<std::string> Playthrough::FieldHudButtonLetGo() {
    if (LamplitHudButtonHeld() != false)
        return std::nullopt;
    return fmt::format("the HUD's button {} let go with the finger lifted; {}", kLamplitHudButton,
                       Describe(Spot()));
}

}  // namespace game

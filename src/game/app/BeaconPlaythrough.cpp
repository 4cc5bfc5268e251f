// The beacon keeper on Mistwood Road (a script with the line `stages beacon-layer`): the stages of a new game
// out onto Mistwood Road with the elder's blessing, then the keeper past the gate at (22, 1) and the road's
// wall beacon above her at (22, 0), a still object whose trigger is a layer change. Her event acts on the
// beacon: it plays its interaction and starts its trigger, which lifts it from the road's layer onto the
// upper one. Each stage reads the beacon's layer and depth as the field holds them.
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/app/Playthrough.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"

namespace game {

namespace {

// Mistwood Road, and the tile below the keeper (at (22, 1)), facing up.
constexpr std::int32_t kBeaconRoadMap = 2;
constexpr std::int32_t kBeaconStandX = 22;
constexpr std::int32_t kBeaconStandY = 2;
constexpr std::int32_t kBeaconFacingUp = 1;
// The wall beacon (map object 1799) and the engine layers it moves between: the road's (9) and the one its
// trigger's layer mode 1 names (10).
constexpr std::int32_t kBeaconObject = 1799;
constexpr std::int32_t kBeaconRoadLayer = 9;
constexpr std::int32_t kBeaconUpperLayer = 10;
constexpr const char* kBeaconStarted = "Event 'mistwood_beacon' started";
constexpr const char* kBeaconEnded = "Event 'mistwood_beacon' ended";
constexpr const char* kBeaconAskKey = "field.beacon.ask";
constexpr const char* kBeaconLitKey = "field.beacon.lit";

// The beacon's engine layer and local depth, or none off the road.
struct BeaconPlace {
    std::int32_t layer = 0;
    float depth = 0.0f;
};

std::optional<BeaconPlace> BeaconOnRoad() {
    FieldMapController* field = FieldCapture::Instance().GetMapController();
    const eng::GameObject* beacon = field != nullptr ? field->GetObject(kBeaconObject) : nullptr;
    if (beacon == nullptr)
        return std::nullopt;
    return BeaconPlace{beacon->layer(), beacon->transform()->localPosition().z};
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::BeaconStages() {
    // A new game out onto Mistwood Road with the elder's blessing, then the keeper's beacon.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesWithoutErrands("mistwood");
        made.push_back({{"beacon-spot", "the beacon keeper",
                         "the walk past the gate to the keeper, facing her at (22, 1)", 1800},
                        &Playthrough::BeaconReached});
        made.push_back(
            {{"beacon-asked", "the keeper's ask",
              "her event's first line, the wall beacon (map object 1799) still on the road's layer 9", 600},
             &Playthrough::BeaconAsked});
        made.push_back(
            {{"beacon-lit", "the beacon lit",
              "her event acting on the beacon, its layer trigger lifting it onto layer 10, and her "
              "thanks at the event's end",
              900},
             &Playthrough::BeaconLit});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::BeaconReached() {
    return SpotReached(kBeaconRoadMap, kBeaconStandX, kBeaconStandY, kBeaconFacingUp);
}

std::optional<std::string> Playthrough::BeaconAsked() {
    const std::optional<BeaconPlace> beacon = BeaconOnRoad();
    const std::string text = ShownText(kBeaconAskKey);
    if (!beacon.has_value() || text.empty() || !Seen(kBeaconStarted) || beacon->layer != kBeaconRoadLayer)
        return std::nullopt;
    return fmt::format("\"{}\"; the wall beacon (map object {}) on layer {} at depth {:.0f}", text,
                       kBeaconObject, beacon->layer, beacon->depth);
}

std::optional<std::string> Playthrough::BeaconLit() {
    const std::optional<BeaconPlace> beacon = BeaconOnRoad();
    const std::string text = ShownText(kBeaconLitKey);
    if (!beacon.has_value() || text.empty() || !Seen(kBeaconEnded) || beacon->layer != kBeaconUpperLayer)
        return std::nullopt;
    return fmt::format(
        "the wall beacon (map object {}) lifted by its layer trigger onto layer {} at depth {:.0f}: "
        "\"{}\"; {}",
        kBeaconObject, beacon->layer, beacon->depth, text, DescribeParty(Party()));
}

}  // namespace game

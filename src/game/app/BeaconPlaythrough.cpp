// The beacon keeper on Mistwood Road (a script with the line `stages beacon-layer`): the stages of a new game
// out onto Mistwood Road with the elder's blessing, then the keeper past the gate at (22, 1) and the road's
// wall beacon above her at (22, 0), a still object whose trigger is a layer change. Her event acts on the
// beacon: it plays its interaction and starts its trigger, which lifts it from the road's layer onto the
// upper one. Each stage reads the beacon's layer and depth as the field holds them. Then the road's signal
// board further east by the verge at (27, 2), a still object whose trigger is a message at its place with a
// stand-in: while its message waits for the player, Brann's party actor stands in the player's place and the
// player is faded out; once it is closed, the player shows again and the stand-in is faded out.
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/app/Playthrough.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"
#include "game/ui/message/MessageWindowPresenter.h"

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
// The tile left of the signal board (at (27, 2)), facing right; the board's line and its stand-in, Brann's
// party actor (the second present member's, -1002).
constexpr std::int32_t kBoardStandX = 26;
constexpr std::int32_t kBoardStandY = 2;
constexpr std::int32_t kBoardFacingRight = 2;
constexpr const char* kBoardKey = "field.beacon.board";
constexpr std::int32_t kBoardStandIn = -1002;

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

// The stand-in and the player as the field holds them: each one's tile and fade value, or none off the road.
struct BoardActors {
    eng::Vector3 standInTile;
    eng::Vector3 playerTile;
    float standInFade = 0.0f;
    float playerFade = 0.0f;
};

std::optional<BoardActors> BoardActorsOnRoad() {
    const FieldMapController* field = FieldCapture::Instance().GetMapController();
    const FieldActor* standIn = field != nullptr ? field->FindActor(kBoardStandIn) : nullptr;
    const FieldActor* player = field != nullptr ? field->GetPlayer() : nullptr;
    if (standIn == nullptr || player == nullptr)
        return std::nullopt;
    return BoardActors{field->WorldToTile(standIn->transform()->position()),
                       field->WorldToTile(player->transform()->position()), standIn->GetFadeValue(),
                       player->GetFadeValue()};
}

std::string DescribeBoardActors(const BoardActors& actors) {
    return fmt::format(
        "the stand-in (actor {}) at tile ({:.0f}, {:.0f}) with fade {:.1f}, the player at ({:.0f}, "
        "{:.0f}) with fade {:.1f}",
        kBoardStandIn, actors.standInTile.x, actors.standInTile.y, actors.standInFade, actors.playerTile.x,
        actors.playerTile.y, actors.playerFade);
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
        made.push_back({{"board-spot", "the signal board",
                         "the walk along row 3 and up to (26, 2), facing the signal board at (27, 2)", 900},
                        &Playthrough::BoardReached});
        made.push_back(
            {{"board-read", "the board read out",
              "the board's line waiting for the player, Brann's party actor (-1002) standing in the "
              "player's place and the player faded out",
              600},
             &Playthrough::BoardRead});
        made.push_back({{"board-closed", "the board's line closed",
                         "the line closed: the player shown again and the stand-in faded out", 600},
                        &Playthrough::BoardClosed});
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

std::optional<std::string> Playthrough::BoardReached() {
    return SpotReached(kBeaconRoadMap, kBoardStandX, kBoardStandY, kBoardFacingRight);
}

std::optional<std::string> Playthrough::BoardRead() {
    const std::optional<BoardActors> actors = BoardActorsOnRoad();
    const std::string text = ShownText(kBoardKey);
    if (!actors.has_value() || text.empty() || actors->standInFade < 1.0f || actors->playerFade > 0.0f ||
        actors->standInTile != actors->playerTile)
        return std::nullopt;
    return fmt::format("\"{}\"; {}", text, DescribeBoardActors(*actors));
}

std::optional<std::string> Playthrough::BoardClosed() {
    const std::optional<BoardActors> actors = BoardActorsOnRoad();
    if (!actors.has_value() || MessageWindowPresenter::Instance().IsOpen() || actors->standInFade > 0.0f ||
        actors->playerFade < 1.0f)
        return std::nullopt;
    return "the message window closed; " + DescribeBoardActors(*actors);
}

}  // namespace game

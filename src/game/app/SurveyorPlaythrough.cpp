// Tamsin the surveyor in Emberford's square (a script with the line `stages surveyor`): the stages of a new
// game as far as its opening scene, then the party stands in the line she paces along row 5 with her
// measuring chain (map object 157, a route walker that marks time between her paces and gives way): she
// waits at the party, steps off her line round it and walks back to her post on the line; talked to from
// her line while she waits there, she tells of her chain and her count, and once the talk is over she paces
// on.
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/app/Playthrough.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/movement/FieldMoveBehaviour.h"
#include "game/field/movement/FieldMoveManager.h"
#include "game/field/movement/RouteWalkBehaviour.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"

namespace game {

namespace {

constexpr const char* kSurveyorTown = "emberford";
constexpr std::int32_t kSurveyorObject = 157;
// Her line: row 5 from column 10 to column 16; the party watches from (9, 5) and stands on it at column 13.
constexpr std::int32_t kSurveyorRow = 5;
constexpr std::int32_t kSurveyorFirstColumn = 10;
constexpr std::int32_t kSurveyorLastColumn = 16;
constexpr std::int32_t kSurveyorStandX = 13;
constexpr std::int32_t kSurveyorWatchX = 9;
constexpr const char* kSurveyorChainKey = "field.surveyor.chain";
constexpr const char* kSurveyorTallyKey = "field.surveyor.tally";
constexpr const char* kSurveyorEventEnded = "Event 'emberford_surveyor' ended";

struct SurveyorTile {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const SurveyorTile&) const = default;
};

FieldMapController* SurveyorField() {
    return FieldCapture::Instance().GetMapController();
}

// Her actor on the town's map, or null elsewhere.
FieldActor* SurveyorActor() {
    FieldMapController* field = SurveyorField();
    const FieldEntity* map = field == nullptr ? nullptr : field->GetCurrentMap();
    if (map == nullptr || map->GetName() != kSurveyorTown)
        return nullptr;
    eng::GameObject* object = field->GetObject(kSurveyorObject);
    return object == nullptr ? nullptr : object->GetComponent<FieldActor>();
}

// Her route walk, or null while she has none.
RouteWalkBehaviour* SurveyorWalk() {
    FieldMapController* field = SurveyorField();
    FieldActor* actor = SurveyorActor();
    FieldMoveManager* moves = field == nullptr ? nullptr : field->GetMoveManager();
    if (actor == nullptr || moves == nullptr)
        return nullptr;
    return dynamic_cast<RouteWalkBehaviour*>(moves->FindBehaviour(actor));
}

std::optional<SurveyorTile> TileOf(const eng::Vector3& world) {
    const FieldMapController* field = SurveyorField();
    if (field == nullptr)
        return std::nullopt;
    const eng::Vector3 tile = field->WorldToTile(world);
    return SurveyorTile{static_cast<std::int32_t>(tile.x), static_cast<std::int32_t>(tile.y)};
}

std::optional<SurveyorTile> SurveyorAt() {
    const FieldActor* actor = SurveyorActor();
    return actor == nullptr ? std::nullopt : TileOf(actor->transform()->position());
}

bool OnHerLine(const SurveyorTile& tile) {
    return tile.y == kSurveyorRow && tile.x >= kSurveyorFirstColumn && tile.x <= kSurveyorLastColumn;
}

std::string DescribeTile(const SurveyorTile& tile) {
    return fmt::format("({}, {})", tile.x, tile.y);
}

// Her post (where she walks back to), as a tile, or none while she has none.
std::optional<SurveyorTile> PostOf(const FieldMoveBehaviour& walk) {
    if (walk.HasNoPost())
        return std::nullopt;
    return TileOf(walk.post);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::SurveyorStages() {
    // A new game as the playthrough starts it, then the party in the surveyor's line and her talk.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"surveyor-watch", "the surveyor watched",
                         "the party on tile (9, 5) beside the surveyor's line, she at its far end (16, 5)",
                         1800},
                        &Playthrough::SurveyorWatched});
        made.push_back({{"surveyor-line", "the surveyor's line",
                         "the party on tile (13, 5), in the line the surveyor paces along row 5", 1800},
                        &Playthrough::SurveyorLineReached});
        made.push_back({{"surveyor-waits", "the surveyor waiting",
                         "the surveyor held up on her line beside the party, her blocked time running", 1800},
                        &Playthrough::SurveyorWaits});
        made.push_back({{"surveyor-aside", "the surveyor stepping round",
                         "the surveyor off her line beside it, her post kept on the line", 1800},
                        &Playthrough::SurveyorAside});
        made.push_back({{"surveyor-facing", "the surveyor trying again",
                         "the surveyor back on her line in front of the party, her post still kept", 1800},
                        &Playthrough::SurveyorFacing});
        made.push_back({{"surveyor-chain", "the surveyor's chain",
                         "the surveyor talked to while she tries to pass, her first line shown", 1800},
                        &Playthrough::SurveyorChainTold});
        made.push_back({{"surveyor-tally", "the surveyor's count", "her second line shown", 600},
                        &Playthrough::SurveyorTallyTold});
        made.push_back({{"surveyor-back", "the surveyor on her way",
                         "the talk over, the party off her line on (13, 6) and the surveyor walking her line "
                         "again, her post let go",
                         1800},
                        &Playthrough::SurveyorBack});
        made.push_back({{"surveyor-paces", "the surveyor pacing on",
                         "the surveyor at the west end of her line, (10, 5), past where the party stood", 1800},
                        &Playthrough::SurveyorPacesOn});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::SurveyorWatched() {
    const std::optional<FieldSpot> spot = Spot();
    const FieldActor* actor = SurveyorActor();
    const std::optional<SurveyorTile> at = SurveyorAt();
    if (!spot || spot->mapName != kSurveyorTown || spot->x != kSurveyorWatchX || spot->y != kSurveyorRow ||
        actor == nullptr || actor->IsMoving() || !at || at->x != kSurveyorLastColumn || at->y != kSurveyorRow)
        return std::nullopt;
    return fmt::format("the party watches the surveyor from {}: she stands at the far end of her line, {}",
                       Describe(spot), DescribeTile(*at));
}

std::optional<std::string> Playthrough::SurveyorLineReached() {
    const std::optional<FieldSpot> spot = Spot();
    const RouteWalkBehaviour* walk = SurveyorWalk();
    const std::optional<SurveyorTile> at = SurveyorAt();
    if (!spot || spot->mapName != kSurveyorTown || spot->x != kSurveyorStandX || spot->y != kSurveyorRow ||
        walk == nullptr || !at)
        return std::nullopt;
    return fmt::format("the party stands in the surveyor's line: {}; she walks her route (object {}) at {}, "
                       "{} steps a walk",
                       Describe(spot), kSurveyorObject, DescribeTile(*at), walk->stepsPerWalk);
}

std::optional<std::string> Playthrough::SurveyorWaits() {
    const std::optional<FieldSpot> spot = Spot();
    const RouteWalkBehaviour* walk = SurveyorWalk();
    const FieldActor* actor = SurveyorActor();
    const std::optional<SurveyorTile> at = SurveyorAt();
    if (!spot || walk == nullptr || actor == nullptr || !at || !OnHerLine(*at) || walk->blockedTime <= 0.0f)
        return std::nullopt;
    if (at->y != spot->y || (at->x != spot->x - 1 && at->x != spot->x + 1))
        return std::nullopt;
    return fmt::format("the surveyor waits at {} beside the party at ({}, {}): blocked for {:.2f} s, marking "
                       "time {}",
                       DescribeTile(*at), spot->x, spot->y, walk->blockedTime,
                       actor->IsIdleStepping() ? "on" : "off");
}

std::optional<std::string> Playthrough::SurveyorAside() {
    const RouteWalkBehaviour* walk = SurveyorWalk();
    const FieldActor* actor = SurveyorActor();
    const std::optional<SurveyorTile> at = SurveyorAt();
    if (walk == nullptr || actor == nullptr || !at || OnHerLine(*at) || actor->IsStepping())
        return std::nullopt;
    const std::optional<SurveyorTile> post = PostOf(*walk);
    if (!post || !OnHerLine(*post))
        return std::nullopt;
    surveyorAside_ = {at->x, at->y};
    return fmt::format("the surveyor stepped round the party to {}, off her line; her post {} on it; {}",
                       DescribeTile(*at), DescribeTile(*post), Describe(Spot()));
}



std::optional<std::string> Playthrough::SurveyorTallyTold() {
    const std::string line = ShownText(kSurveyorTallyKey);
    if (line.empty())
        return std::nullopt;
    return fmt::format("her count: \"{}\"", line);
}


std::optional<std::string> Playthrough::SurveyorFacing() {
    const std::optional<FieldSpot> spot = Spot();
    const RouteWalkBehaviour* walk = SurveyorWalk();
    const FieldActor* actor = SurveyorActor();
    const std::optional<SurveyorTile> at = SurveyorAt();
    if (!spot || walk == nullptr || actor == nullptr || !at || actor->IsStepping() || walk->HasNoPost() ||
        at->y != spot->y || at->x != spot->x + 1)
        return std::nullopt;
    return fmt::format("the surveyor is back on her line at {} in front of the party, trying to pass; her post "
                       "{} kept",
                       DescribeTile(*at), DescribeTile(*PostOf(*walk)));
}

std::optional<std::string> Playthrough::SurveyorChainTold() {
    const std::string line = ShownText(kSurveyorChainKey);
    const std::optional<SurveyorTile> at = SurveyorAt();
    const std::optional<FieldSpot> spot = Spot();
    if (line.empty() || !at || !spot)
        return std::nullopt;
    if (!OnHerLine(*at)) {
        Stop(fmt::format("failed: the surveyor talks off her line, at {}", DescribeTile(*at)));
        return std::nullopt;
    }
    return fmt::format("talked to at {} on her line from {}: \"{}\"", DescribeTile(*at), Describe(spot), line);
}

std::optional<std::string> Playthrough::SurveyorBack() {
    const std::optional<FieldSpot> spot = Spot();
    const RouteWalkBehaviour* walk = SurveyorWalk();
    const std::optional<SurveyorTile> at = SurveyorAt();
    if (!Seen(kSurveyorEventEnded) || !spot || spot->x != kSurveyorStandX || spot->y != kSurveyorRow + 1 ||
        walk == nullptr || !at || !OnHerLine(*at) || !walk->HasNoPost())
        return std::nullopt;
    return fmt::format("the party stepped off her line to {}; the surveyor walks it again at {}, her post let go "
                       "(she had stepped round to ({}, {}))",
                       Describe(spot), DescribeTile(*at), surveyorAside_.first, surveyorAside_.second);
}

std::optional<std::string> Playthrough::SurveyorPacesOn() {
    const RouteWalkBehaviour* walk = SurveyorWalk();
    const std::optional<SurveyorTile> at = SurveyorAt();
    if (walk == nullptr || !walk->HasNoPost() || !at || at->x != kSurveyorFirstColumn || at->y != kSurveyorRow)
        return std::nullopt;
    return fmt::format("the surveyor paces on to the west end of her line, {}", DescribeTile(*at));
}

}  // namespace game

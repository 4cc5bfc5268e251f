// Tamsin the surveyor in Emberford's square (a script with the line `stages surveyor`): the stages of a new
// game as far as its opening scene, then the surveyor at her mark (map object 157 at tile (13, 5), a
// character of movement kind 1, who marks time on her tile while she counts): talked to from (12, 5), she
// tells of her chain and of her count, standing at her mark, and marks time again once the talk is over.
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/app/Playthrough.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/movement/FieldMoveManager.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"

namespace game {

namespace {

constexpr const char* kSurveyorTown = "emberford";
constexpr std::int32_t kSurveyorObject = 157;
// Her mark and the party's tile west of it.
constexpr std::int32_t kSurveyorRow = 5;
constexpr std::int32_t kSurveyorMarkX = 13;
constexpr std::int32_t kSurveyorPartyX = 12;
// The party's facing towards her (direction flags: right).
constexpr std::int32_t kSurveyorFacingRight = 2;
constexpr const char* kSurveyorChainKey = "field.surveyor.chain";
constexpr const char* kSurveyorTallyKey = "field.surveyor.tally";
constexpr const char* kSurveyorEventEnded = "Event 'emberford_surveyor' ended";

struct SurveyorTile {
    std::int32_t x = 0;
    std::int32_t y = 0;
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

// Her tile while she stands still on it (not moving, no step under way), or none.
std::optional<SurveyorTile> SurveyorStandsAt() {
    const FieldMapController* field = SurveyorField();
    const FieldActor* actor = SurveyorActor();
    if (field == nullptr || actor == nullptr || actor->IsMoving())
        return std::nullopt;
    const eng::Vector3 tile = field->WorldToTile(actor->transform()->position());
    return SurveyorTile{static_cast<std::int32_t>(tile.x), static_cast<std::int32_t>(tile.y)};
}

bool SurveyorStandsOn(std::int32_t x) {
    const std::optional<SurveyorTile> at = SurveyorStandsAt();
    return at && at->x == x && at->y == kSurveyorRow;
}

// Whether she marks time with her own movement (the field's movement keeps a behaviour for her).
bool SurveyorMarksTime() {
    FieldMapController* field = SurveyorField();
    const FieldActor* actor = SurveyorActor();
    const FieldMoveManager* moves = field == nullptr ? nullptr : field->GetMoveManager();
    return actor != nullptr && moves != nullptr && moves->FindBehaviour(actor) != nullptr &&
           actor->IsIdleStepping();
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::SurveyorStages() {
    // A new game as the playthrough starts it, then the surveyor's talk at her mark.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back(
            {{"surveyor", "the surveyor at her mark",
              "the party on tile (12, 5) facing the surveyor, who marks time at her mark (13, 5)", 1800},
             &Playthrough::SurveyorAtMark});
        made.push_back({{"surveyor-chain", "the surveyor's chain",
                         "the surveyor talked to at her mark, her first line shown", 1800},
                        &Playthrough::SurveyorChainTold});
        made.push_back(
            {{"surveyor-tally", "the surveyor's count", "her second line shown, she still at her mark", 600},
             &Playthrough::SurveyorTallyTold});
        made.push_back({{"surveyor-done", "the surveyor counting again",
                         "the talk over and the surveyor marking time at her mark (13, 5) again", 1800},
                        &Playthrough::SurveyorCountingAgain});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::SurveyorAtMark() {
    const std::optional<FieldSpot> spot = Spot();
    if (!spot || spot->mapName != kSurveyorTown || spot->x != kSurveyorPartyX || spot->y != kSurveyorRow ||
        spot->facing != kSurveyorFacingRight || !SurveyorStandsOn(kSurveyorMarkX) || !SurveyorMarksTime())
        return std::nullopt;
    return fmt::format(
        "the party faces the surveyor (object {}) from {}: she marks time at her mark ({}, {})",
        kSurveyorObject, Describe(spot), kSurveyorMarkX, kSurveyorRow);
}

std::optional<std::string> Playthrough::SurveyorChainTold() {
    const std::string line = ShownText(kSurveyorChainKey);
    if (line.empty() || !SurveyorStandsOn(kSurveyorMarkX))
        return std::nullopt;
    return fmt::format("talked to at her mark ({}, {}): \"{}\"", kSurveyorMarkX, kSurveyorRow, line);
}

std::optional<std::string> Playthrough::SurveyorTallyTold() {
    const std::string line = ShownText(kSurveyorTallyKey);
    if (line.empty() || !SurveyorStandsOn(kSurveyorMarkX))
        return std::nullopt;
    return fmt::format("her count at her mark: \"{}\"", line);
}

std::optional<std::string> Playthrough::SurveyorCountingAgain() {
    if (!Seen(kSurveyorEventEnded) || !SurveyorStandsOn(kSurveyorMarkX) || !SurveyorMarksTime())
        return std::nullopt;
    return fmt::format("the talk over, the surveyor marks time at her mark ({}, {}) again; {}",
                       kSurveyorMarkX, kSurveyorRow, Describe(Spot()));
}

}  // namespace game

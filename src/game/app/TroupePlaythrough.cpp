// The travelling troupe in Emberford (a script with the line `stages troupe`): the stages of a new game as
// far as its opening scene, then the troupe's wagon (map object 165 at tile (10, 14)), met from (11, 14). Its
// leader casts the party for the evening's play and carries it off to the Lantern Shrine's hall, where the
// stage is set (the arrival's event shows the play and has the villager Tam join as its extra and leave
// again), then back to Emberford's gate, where the troupe bows.
// Each leg is a map transfer whose arrival runs the event it names.
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/event/interpreter/CharacterScriptHelper.h"

namespace game {

namespace {

constexpr const char* kTroupeTown = "emberford";
constexpr const char* kTroupeHall = "lantern_shrine_1f";
// The party's tile east of the wagon, facing it.
constexpr std::int32_t kTroupePartyX = 11;
constexpr std::int32_t kTroupePartyY = 14;
constexpr const char* kTroupeCastKey = "field.troupe.cast";
constexpr const char* kTroupeStageKey = "field.troupe.stage";
constexpr const char* kTroupeExtraKey = "field.troupe.extra";
// The villager Tam (character 6) joins as the play's extra; the party is full, so he waits in reserve.
constexpr std::int32_t kTroupeExtraNumber = 6;
constexpr const char* kTroupeBowKey = "field.troupe.bow";
constexpr const char* kTroupeStageStarted = "Event 'troupe_stage' started";
constexpr const char* kTroupeBowEnded = "Event 'troupe_bow' ended";

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::TroupeStages() {
    // A new game as the playthrough starts it, then the troupe's play in the shrine's hall and its bow.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back(
            {{"troupe", "the troupe's wagon", "the party on tile (11, 14) facing the troupe's wagon", 1800},
             &Playthrough::TroupeAtWagon});
        made.push_back(
            {{"troupe-cast", "the party cast", "the troupe's leader talked to, his casting line shown", 1800},
             &Playthrough::TroupeCast});
        made.push_back({{"troupe-stage", "the troupe's stage",
                         "the party carried to the shrine's hall, the play's line shown there", 1800},
                        &Playthrough::TroupeOnStage});
        made.push_back({{"troupe-extra", "the play's extra",
                         "Tam the villager joined in reserve for the play, his bow shown", 600},
                        &Playthrough::TroupeExtraJoined});
        made.push_back({{"troupe-bow", "the troupe's bow",
                         "the party carried back to Emberford, the troupe's bow shown", 1800},
                        &Playthrough::TroupeBowed});
        made.push_back({{"troupe-done", "the troupe gone on", "the bow turned and its event over", 600},
                        &Playthrough::TroupeDone});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::TroupeAtWagon() {
    const std::optional<FieldSpot> spot = Spot();
    if (!spot || spot->mapName != kTroupeTown || spot->x != kTroupePartyX || spot->y != kTroupePartyY)
        return std::nullopt;
    return fmt::format("the party faces the troupe's wagon (object 165) from {}", Describe(spot));
}

std::optional<std::string> Playthrough::TroupeCast() {
    const std::string line = ShownText(kTroupeCastKey);
    const std::optional<FieldSpot> spot = Spot();
    if (line.empty() || !spot || spot->mapName != kTroupeTown)
        return std::nullopt;
    return fmt::format("cast for the play: \"{}\"", line);
}

std::optional<std::string> Playthrough::TroupeOnStage() {
    const std::string line = ShownText(kTroupeStageKey);
    const std::optional<FieldSpot> spot = Spot();
    if (line.empty() || !Seen(kTroupeStageStarted) || !spot || spot->mapName != kTroupeHall)
        return std::nullopt;
    return fmt::format("carried to the stage, {}: \"{}\"", Describe(spot), line);
}

std::optional<std::string> Playthrough::TroupeExtraJoined() {
    const std::string line = ShownText(kTroupeExtraKey);
    const std::optional<std::int32_t> tam = CharacterScriptHelper::FindInstanceId(kTroupeExtraNumber);
    if (line.empty() || !tam)
        return std::nullopt;
    return fmt::format("Tam (character {}) owned as instance {}, the play's extra: \"{}\"",
                       kTroupeExtraNumber, *tam, line);
}

std::optional<std::string> Playthrough::TroupeBowed() {
    const std::string line = ShownText(kTroupeBowKey);
    const std::optional<FieldSpot> spot = Spot();
    if (line.empty() || !spot || spot->mapName != kTroupeTown)
        return std::nullopt;
    return fmt::format("carried back, {}: \"{}\"", Describe(spot), line);
}

std::optional<std::string> Playthrough::TroupeDone() {
    if (!Seen(kTroupeBowEnded))
        return std::nullopt;
    // The party comes back as it went: the same members, none left on the stage.
    return fmt::format("the troupe gone on; {}; {}", Describe(Spot()), DescribeParty(Party()));
}

}  // namespace game

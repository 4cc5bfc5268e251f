// The waystones (a script with the line `stages waystones`): the stages of a new game as far as its opening
// scene, then Emberford's waystone in the town's north-east corner, whose event sends the party to a cell of
// Mistwood Road by the road's own waystone; and that one, whose event forgets the field's kept places, puts
// the field in its walking mode and sends the party to a town it knows (Emberford alone) at the town's first
// entrance point. Each move runs the event it names once the new map is there.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"

namespace game {

namespace {

constexpr const char* kWaystoneHumKey = "field.way.hum";
constexpr const char* kWaystoneArrivedKey = "field.way.arrived";
constexpr const char* kWaystoneHomeKey = "field.way.home";
constexpr const char* kWaystoneBackKey = "field.way.back";
constexpr const char* kWaystoneRoad = "mistwood_road";
constexpr const char* kWaystoneTown = "emberford";
// The road's cell Emberford's waystone sends the party to.
constexpr std::int32_t kWaystoneCellX = 11;
constexpr std::int32_t kWaystoneCellY = 1;

// The field's mode and its kept places, as the road's waystone leaves them.
std::string WaystoneFieldState() {
    FieldMapController* field = FieldCapture::Instance().GetMapController();
    if (field == nullptr)
        return "no field";
    const StoredLocationList* kept = field->GetStoredLocations();
    return fmt::format("field mode {}, {} kept place(s)", field->GetFieldMode(),
                       kept == nullptr ? 0 : kept->Size());
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::WaystoneStages() {
    // A new game as the playthrough starts it, then the two waystones.
    static const std::vector<RoadStage> stages = {
        {PlaythroughStage::Named("boot"), &Playthrough::Booted},
        {PlaythroughStage::Named("title"), &Playthrough::TitleShown},
        {PlaythroughStage::Named("new-game"), &Playthrough::NewGameEntered},
        {PlaythroughStage::Named("opening"), &Playthrough::OpeningPartyFormed},
        {{"waystone", "Emberford's waystone", "the waystone's hum, faced from tile (20, 1)", 1800},
         &Playthrough::WaystoneHummed},
        {{"road-cell", "the road's cell",
          "the move to Mistwood Road's cell (11, 1) and the arrival event's line there", 1800},
         &Playthrough::WaystoneArrived},
        {{"road-stone", "the road's waystone", "the road's waystone's answer, faced from (11, 1)", 1800},
         &Playthrough::WaystoneAnswered},
        {{"town-again", "Emberford again",
          "the move to a town the road's waystone knows (Emberford) and the arrival event's line there",
          1800},
         &Playthrough::WaystoneHome},
    };
    return stages;
}

std::optional<std::string> Playthrough::WaystoneHummed() {
    const std::string line = ShownText(kWaystoneHumKey);
    const std::optional<FieldSpot> spot = Spot();
    if (line.empty() || !spot || spot->mapName != kWaystoneTown)
        return std::nullopt;
    return fmt::format("the waystone hums: \"{}\"; {}", line, Describe(spot));
}

std::optional<std::string> Playthrough::WaystoneArrived() {
    const std::string line = ShownText(kWaystoneArrivedKey);
    const std::optional<FieldSpot> spot = Spot();
    if (line.empty() || !spot || spot->mapName != kWaystoneRoad)
        return std::nullopt;
    if (spot->x != kWaystoneCellX || spot->y != kWaystoneCellY) {
        Stop(fmt::format("failed: the waystone's move arrived at ({}, {}), not at its cell ({}, {})", spot->x,
                         spot->y, kWaystoneCellX, kWaystoneCellY));
        return std::nullopt;
    }
    return fmt::format("moved to the road's cell: \"{}\"; {}", line, Describe(spot));
}

std::optional<std::string> Playthrough::WaystoneAnswered() {
    const std::string line = ShownText(kWaystoneHomeKey);
    if (line.empty())
        return std::nullopt;
    return fmt::format("the road's waystone answers: \"{}\"; {}", line, WaystoneFieldState());
}

std::optional<std::string> Playthrough::WaystoneHome() {
    const std::string line = ShownText(kWaystoneBackKey);
    const std::optional<FieldSpot> spot = Spot();
    if (line.empty() || !spot || spot->mapName != kWaystoneTown)
        return std::nullopt;
    return fmt::format("back in the town: \"{}\"; {}; {}", line, Describe(spot), WaystoneFieldState());
}

}  // namespace game

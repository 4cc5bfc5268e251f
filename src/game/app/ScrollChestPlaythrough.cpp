// Emberford's scroll chest (a script with the line `stages scroll-chest`): the stages of a new game as far
// as its opening scene, then the chest in the town's north row beside the corner chest, whose find is an
// ability scroll. A scroll found in the field is the whole party's: the party keeps it among its shared
// scrolls, and every character is given its ability to learn.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

constexpr const char* kScrollFoundKey = "field.pickup.found";
constexpr const char* kScrollTown = "emberford";
// The chest's find: the Pilfer scroll (catalogue kind 4, the party's shared ability items).
constexpr std::int32_t kScrollItem = 23;

// The characters whose learn entries hold one the scroll teaches.
std::vector<std::string> ScrollTaught() {
    std::vector<std::string> taught;
    for (const auto& character : UserDataManager::Instance().Characters()) {
        if (character == nullptr)
            continue;
        const auto& entries = character->Pairs();
        if (std::any_of(entries.begin(), entries.end(), [](const auto& entry) {
                return entry != nullptr && entry->GetSecond() != nullptr &&
                       entry->GetSecond()->GetId() == kScrollItem;
            }))
            taught.push_back(character->GetName());
    }
    return taught;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::ScrollChestStages() {
    // A new game as the playthrough starts it, then the scroll chest.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back(
            {{"scroll", "the scroll chest",
              "the chest's find, faced from tile (4, 3): its scroll kept by the whole party", 2400},
             &Playthrough::ScrollShared});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::ScrollShared() {
    const std::string line = ShownText(kScrollFoundKey);
    const std::optional<FieldSpot> spot = Spot();
    if (line.empty() || !spot || spot->mapName != kScrollTown)
        return std::nullopt;
    const std::vector<std::int32_t>& shared = UserDataManager::Instance().HeldAbilityItemIds();
    if (std::find(shared.begin(), shared.end(), kScrollItem) == shared.end()) {
        Stop(fmt::format("failed: the chest said \"{}\", but the party's shared scrolls do not hold item {}",
                         line, kScrollItem));
        return std::nullopt;
    }
    const std::vector<std::string> taught = ScrollTaught();
    return fmt::format(
        "the chest's find: \"{}\"; the party's shared scrolls hold item {}; its ability given to "
        "learn to {}; {}",
        line, kScrollItem, taught.empty() ? std::string("no one") : Joined(taught), Describe(spot));
}

}  // namespace game

// The pilgrims' register on the Lantern Shrine's first floor (a script with the line
// `stages pilgrims-register`): the stages of a new game out to the shrine's first floor, then the scribe's
// entry. She greets the party and sends the visit on to the road's record keepers through the location
// service, which is handed the places the field keeps (none here) and the entry's four numbers.
#include <optional>
#include <string>

#include <fmt/format.h>

#include "game/app/Playthrough.h"

namespace game {

namespace {

// The register's event and its two lines.
constexpr const char* kRegisterEventStarted = "Event 'shrine_register' started";
constexpr const char* kRegisterGreetKey = "field.register.greet";
constexpr const char* kRegisterSentKey = "field.register.sent";
// The location service's line for the entry: no kept places, then the event's third and fourth numbers
// (the shrine, its first floor) ahead of its first and second (the register's page and line).
constexpr const char* kRegisterServiceLine = "Location service: 0 stored locations with (3, 1, 3, 11)";

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::RegisterStages() {
    // A new game out to the shrine as the shrine's side plays walk it, then the scribe's entry.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        made.push_back({{"register", "the pilgrims' register", "the scribe's greeting at her register", 1800},
                        &Playthrough::RegisterGreeted});
        made.push_back({{"register-sent", "the entry sent on",
                         "the visit sent on through the location service and the scribe's last line", 1800},
                        &Playthrough::RegisterSent});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::RegisterGreeted() {
    if (!Seen(kRegisterEventStarted) || ShownText(kRegisterGreetKey).empty())
        return std::nullopt;
    return fmt::format("the scribe at the pilgrims' register: \"{}\"", ShownText(kRegisterGreetKey));
}

std::optional<std::string> Playthrough::RegisterSent() {
    if (!Seen(kRegisterServiceLine) || ShownText(kRegisterSentKey).empty())
        return std::nullopt;
    return fmt::format("{}; \"{}\"", kRegisterServiceLine, ShownText(kRegisterSentKey));
}

}  // namespace game

// The equipment by slot kinds (a script with the line `stages rules`): the road's stages as far as the
// opening, then the key-driven field menu's equipment page. Its third choice re-equips the member shown from
// what the party carries, the accessory slots walked first: Ada takes the Bronze Sword from the bag in place
// of her Hunting Knife, the member switch steps to Brann and the same choice re-equips him; cancel leaves
// the page and the menu closes.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"

namespace game {

const std::vector<Playthrough::RoadStage>& Playthrough::RulesStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"rules-equip-page", "the equipment page", "the key-driven equipment page on the first member",
              1800},
             &Playthrough::MenusPartyFirst},
            {{"rules-kinds-first", "the first member by slot kinds",
              "the third choice to re-equip the first member by slot kinds", 600},
             &Playthrough::RulesKindsFirst},
            {{"rules-next-member", "the next member", "the member switch to show the second member", 600},
             &Playthrough::MenusPartyNext},
            {{"rules-kinds-next", "the second member by slot kinds",
              "the third choice to re-equip the second member by slot kinds", 600},
             &Playthrough::RulesKindsNext},
            {{"rules-menu-closed", "the menu closed", "the menu to close", 600},
             &Playthrough::MenusItemClosed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::RulesKinds(std::size_t member) {
    const std::vector<Member> party = Party();
    if (member >= party.size())
        return std::nullopt;
    const std::string& name = party[member].name;
    const std::string logged = "Equip: " + name + " equipped automatically: ";
    const std::optional<Gear> gear = MenusGearOf(name);
    if (!Seen(logged) || !gear || !MenusPartyShows(member))
        return std::nullopt;
    // The line names what the stored member now holds, slot by slot.
    std::vector<std::string> slots;
    for (const auto& [slot, item] : gear->slots)
        slots.push_back(fmt::format("{} {}", slot, item));
    if (!Seen(logged + (slots.empty() ? std::string("nothing") : Joined(slots))))
        return std::nullopt;
    return fmt::format("{} re-equipped by slot kinds: {}", name, MenusDescribeGear(*gear));
}

std::optional<std::string> Playthrough::RulesKindsFirst() {
    return RulesKinds(0);
}

std::optional<std::string> Playthrough::RulesKindsNext() {
    return RulesKinds(1);
}

}  // namespace game

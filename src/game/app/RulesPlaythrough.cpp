// The equipment by slot kinds (a script with the line `stages rules`): the road's stages as far as the
// opening, then the key-driven field menu's equipment page. Ada puts the spare Copper Ring on by hand in her
// first accessory slot; the page's third choice then re-equips her from what the party carries, the
// accessory slots walked first: the ring stays, the Bronze Sword from the bag takes her Hunting Knife's
// place. The member switch steps to Brann and the same choice re-equips him; cancel leaves the page and the
// menu closes.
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
            {{"rules-ring-on", "the ring put on",
              "the Copper Ring to go on the first member's accessory slot", 600},
             &Playthrough::RulesRingOn},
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

std::optional<std::string> Playthrough::RulesRingOn() {
    const std::vector<Member> party = Party();
    const std::optional<Gear> first = party.empty() ? std::nullopt : MenusGearOf(party.front().name);
    if (!first || !Seen("Equip: " + first->name + " puts on Copper Ring in slot 5"))
        return std::nullopt;
    const auto ring = first->slots.find(5);
    if (ring == first->slots.end() || ring->second != "Copper Ring")
        return std::nullopt;
    return fmt::format("{} wears the ring: {}; {}", first->name, MenusDescribeGear(*first),
                       DescribeItems(Items()));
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

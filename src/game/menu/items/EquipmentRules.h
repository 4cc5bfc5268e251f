#pragma once

#include <cstdint>
#include <vector>

namespace game::items {

// What the equipment pages ask of the service hub, in one place: the change rules (`EquipChangeRule`: is a
// member's equipment locked apart from the accessories, does an item show the notice), the member filter
// (`MemberFilterHook::AllowsAction` for the change kind), the play mode (`PlayModeHook::UsesFormationRoster`)
// and the variant rules (the slot rows, member order, automatic equipping, comparison mode, class note and
// the pickers' return). Every answer is the hub's at the time of the call; without providers the game's own.
// The keys are the characters' rule keys (their second save value). Main thread only.
struct EquipmentRules {
    // The command kind whose change the member filter is asked about.
    static constexpr std::int32_t kChangeKind = 3;

    // The member order runs over every active character: the variant rule and the hub's play mode both say
    // so.
    static bool UsesMemberOrder();
    // The variant's member-order rule alone (the member page's header reads it).
    static bool MemberOrderRule();
    static bool ChangeAllowed(std::int32_t ruleKey);
    static bool ChangesLocked(std::int32_t ruleKey);
    static bool ShowsNotice(std::int32_t itemId);
    // The slot of each equipment row of the member page, in row order (0: the row is not used).
    static std::vector<std::int32_t> SlotIds();
    static bool FirstAutoEquip();
    static bool ComparisonModeZero();
    static bool ClassNote();
    static bool ReturnThroughFrame();
};

}  // namespace game::items

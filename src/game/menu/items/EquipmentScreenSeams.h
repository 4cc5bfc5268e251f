#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/core/Seam.h"

namespace game::items {

// The equipment screen's questions to rules whose owners are not built yet, each answering as a game without
// them while its owner has not filled it:
// - whether the member's equipment is locked apart from the accessories (the changes-locked hook: no), and
//   whether taking off or putting on an item shows the notice (the notice hook: no);
// - the variant rules the screen reads: the slot of each row of the member page (the six slots in order),
//   the member order, the first automatic-equipping operation, the comparison's evaluation mode 0, the class
//   note, and the picker pages' return through the frame (all off).
// Whether the member may change equipment of the command kind is the service hub's member filter
// (`MemberFilterHook::AllowsAction`, yes without a provider), and whether the member order runs over every
// active character asks the hub's play mode (`PlayModeHook::UsesFormationRoster`) beside the variant rule.
// The keys are the characters' rule keys (their second save value). Main thread only.
struct EquipmentScreenSeams : Seam<EquipmentScreenSeams> {
    // The command kind whose change the member filter is asked about.
    static constexpr std::int32_t kChangeKind = 3;

    std::function<bool(std::int32_t ruleKey)> changesLocked = [](std::int32_t) { return false; };
    std::function<bool(std::int32_t itemId)> showsNotice = [](std::int32_t) { return false; };

    // The slot of each equipment row of the member page, in row order (0: the row is not used).
    std::vector<std::int32_t> slotIds{1, 2, 3, 4, 5, 6};
    bool memberOrderRule = false;
    bool firstAutoEquipRule = false;
    bool comparisonModeZeroRule = false;
    bool classNoteRule = false;
    bool returnThroughFrameRule = false;

    // The member order runs over every active character: the rule and the hub's play mode both say so.
    bool UsesMemberOrder() const;
    bool ChangeAllowed(std::int32_t ruleKey) const;
    bool ChangesLocked(std::int32_t ruleKey) const { return changesLocked && changesLocked(ruleKey); }
    bool ShowsNotice(std::int32_t itemId) const { return showsNotice && showsNotice(itemId); }
};

}  // namespace game::items

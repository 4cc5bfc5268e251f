/*
 * Stores the given condition pointers and hands the same list, in the same order, to the icon row
 * when there is one.
 */
#include "game/ui/widgets/ConditionStrip.h"

#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/ui/widgets/CharacterIconList.h"

namespace game {

void ConditionStrip::SetConditions(const std::vector<const ConditionRecord*>& shown) {
    conditions_ = shown;
    if (!icons)
        return;
    // The range constructor converts each pointer to its base type; a vector of derived pointers
    // does not convert as a whole.
    const std::vector<const MasterRecord*> records(shown.begin(), shown.end());
    icons->Build(records);
}

void ConditionStrip::Reset() {
    conditions_.clear();
    if (icons)
        icons->HideAll();
}

}  // namespace game

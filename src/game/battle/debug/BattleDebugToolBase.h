#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/battle/debug/DebugEnemySelector.h"
#include "game/battle/debug/DebugMemberSelector.h"

namespace game {

class BattleUnit;

// What the battle page's step-by-step tools share: the prompt line, the two unit pickers, the party unit a
// member number names and the debug menu's pages hidden once a tool acts. Main thread only.
class BattleDebugToolBase : public eng::MonoBehaviour {
public:
    // Scene settings.
    eng::Ref<eng::Text> promptLabel;
    eng::Ref<DebugMemberSelector> memberSelector;
    eng::Ref<DebugEnemySelector> enemySelector;

protected:
    void SetPrompt(std::string_view text);
    void ShowSelectors(DebugMemberSelector::PickedCallback member, DebugEnemySelector::PickedCallback enemy,
                       std::int32_t value);
    void HideSelectors();
    // Party unit member - 1; the selectors offer only existing members, another number is an out-of-range
    // error.
    static BattleUnit* PartyUnitAt(int member);
};

}  // namespace game

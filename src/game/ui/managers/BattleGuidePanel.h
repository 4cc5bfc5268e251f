#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace game {

class BattleUnit;

// A guide panel of the battle menu host: the pause panel (its guide pages and the unpause entry) or the hold
// panel (an entry per held unit and the unlock entry). The key-driven battle windows give the real panels;
// every operation does nothing here. Main thread only.
class BattleGuidePanel : public eng::MonoBehaviour {
public:
    // The panel's starting look: the pause panel on page 0, the hold panel with its entries hidden; both
    // with the extra entry showing the message key beside the glyph of the input action.
    virtual void ResetPanel(const std::string& /*extraKey*/, std::int32_t /*extraAction*/) {}
    // The pause panel's guide page.
    virtual void ShowPage(std::int32_t /*page*/) {}
    // The hold panel's entries, one for each matching unit.
    virtual void ShowEntries(const std::vector<BattleUnit*>& /*units*/) {}

    // Shown and not disabled.
    bool IsShowing() const;

    std::string TypeName() const override { return "BattleGuidePanel"; }
};

}  // namespace game

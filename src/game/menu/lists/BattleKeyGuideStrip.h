#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/managers/BattleGuidePanel.h"

namespace game {
class KeyGuideEntry;
}  // namespace game

namespace game::lists {

// The battle screen's button-guide strip, the battle menu host's pause panel: a fixed row of guide items
// showing one request each, in the order the build variant's guide list gives, and one extra item (the
// host's unpause entry). The host refreshes it when the battle menu is set up and shows the list its
// battle context names while the menu is hidden. Main thread only.
class BattleKeyGuideStrip : public BattleGuidePanel {
public:
    // The text colour of a filled item (the shared UI colour table's entry).
    static constexpr std::int32_t kItemColour = 8;
    static constexpr std::int32_t kFixedGuideItems = 7;

    // The guide items in display order (set up with the prefab) and the one further item.
    std::vector<eng::Ref<KeyGuideEntry>> entries;
    eng::Ref<KeyGuideEntry> extraEntry;

    // The variant's list for argument 0, then the extra item with the OK text and the pause action.
    void Refresh();
    // The variant's list for the argument: request i on item i, items past the list's end hidden. The extra
    // item is left as it is.
    void RefreshFor(std::int32_t argument);
    // The strip's own list of the battle's keys on items 0 to 6; items the strip lacks are skipped.
    void ShowFixedGuide();

    // The host's calls: the panel's start (the variant's list for 0 and the given extra entry) and the page
    // the battle context names.
    void ResetPanel(const std::string& extraKey, std::int32_t extraAction) override;
    // Logs the page it shows.
    void ShowPage(std::int32_t page) override;

    // The copier that keeps the items when the strip's prefab is instantiated.
    static void RegisterCopier();

    std::string TypeName() const override { return "BattleKeyGuideStrip"; }
};

}  // namespace game::lists

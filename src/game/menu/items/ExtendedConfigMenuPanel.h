#pragma once

#include <cstdint>
#include <string>

#include "game/menu/items/OptionPage.h"

namespace game::items {

// An options page with three more row kinds: 1, the battle mode's two buttons (value 1 the first, any other
// the second), kept as settings A and, as the configuration flag, B; 2, the battle speed in five steps
// (setting C), which the battle manager takes at once and the next battle reads; 3, a second five-step
// setting (D). It also gives the information panels their help texts by the number of sections. Every
// operation runs the page's own first; rows of the other kinds behave as on the plain page. Main thread
// only.
class ExtendedConfigMenuPanel : public OptionPage {
public:
    static constexpr std::int32_t kModeKind = 1;
    static constexpr std::int32_t kBattleSpeedKind = 2;
    static constexpr std::int32_t kSecondStepKind = 3;
    // The script variable whose value 1 shows the extra help item in place of the plain one.
    static constexpr std::int32_t kExtraPageVariable = 97;

    void SetupRowTexts(OptionRow* row) override;
    void SetupSelector(OptionRow* row) override;
    void RefreshRowValue(OptionRow* row) override;
    void OnToggleChosen(OptionRow* row, std::int32_t side) override;
    void OnSelectorChanged(OptionRow* row, std::int32_t index) override;
    void FillInfoPanel(OptionInfoPanel* panel) override;

    // The configuration flag: on exactly for value 1.
    static void SetConfigFlag(std::int32_t value);
    // The battle manager's speed factor of a step.
    static void ApplyBattleSpeed(std::int32_t step);
    static bool IsExtraPageOn();

    std::string TypeName() const override { return "ExtendedConfigMenuPanel"; }
};

}  // namespace game::items

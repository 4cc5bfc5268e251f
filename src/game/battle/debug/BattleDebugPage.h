#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/battle/debug/BattleAbilityTool.h"
#include "game/battle/debug/BattleCommandTool.h"
#include "game/battle/debug/BattleConditionTool.h"
#include "game/battle/debug/BattleDebugPageView.h"
#include "game/ui/debug/DebugListPage.h"

namespace game {

// The debug menu's page for a running battle: the encounter's id, one-press cheats on the roster's units
// (defeat either side, cure the party, a condition on the whole party), the battle log's visibility and the
// three unit tools. The cheats that change the battle hide the menu's pages so the battle shows; the cures
// leave them up. Main thread only.
class BattleDebugPage : public DebugListPage {
public:
    static constexpr const char* kTitle = "Battle";
    static constexpr const char* kInfoPrefix = "Encounter ";
    static constexpr const char* kNoEncounter = "none";
    static constexpr const char* kInfoSeparator = " / ";
    // The condition the apply button gives (its int 1), the motion it sets, and the condition kinds (int 2)
    // the full cure removes and the partial cure keeps.
    static constexpr std::int32_t kAppliedConditionId = 3;
    static constexpr std::int32_t kAppliedMotion = 4;
    static constexpr std::int32_t kCuredKind = 1;
    static constexpr std::int32_t kKeptKind = 4;
    // The names the settings toggles write under in the shared rules, in toggle order: a switch takes the
    // toggle's state, a value 0 when on and 1000 when off.
    static constexpr std::array<const char*, 4> kSettingNames = {"BattleSwitchA", "BattleValueA",
                                                                 "BattleSwitchB", "BattleValueB"};
    static constexpr std::int32_t kSettingOn = 0;
    static constexpr std::int32_t kSettingOff = 1000;

    std::string GetTitle() override { return kTitle; }
    void Initialize() override;
    void SetShown(bool shown) override;
    bool IsBusy() override;

    void DefeatEnemies();
    void DefeatParty();
    void ApplyCondition();
    void FullCure();
    void PartialCure();
    // The index-th settings toggle's handler: to the shared rules' current implementation
    // (MissingVariantImplException when the variant has none).
    static void ApplySetting(std::size_t index, bool on);
    // The info label's text for the battle as it is.
    static std::string InfoText();

    std::string TypeName() const override { return "BattleDebugPage"; }

    // Scene settings.
    eng::Ref<BattleDebugPageView> pageView;
    eng::Ref<BattleAbilityTool> abilityTool;
    eng::Ref<BattleConditionTool> conditionTool;
    eng::Ref<BattleCommandTool> commandTool;
};

}  // namespace game

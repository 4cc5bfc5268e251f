#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Screen.h"
#include "game/data/hooks/VariantRules.h"
#include "game/system/input/InputBinding.h"

namespace game {

// The running game's settings (language, display mode and resolution, key bindings, eight switches and one
// integer setting) and the door to the build-variant questions. The options file fills and writes the
// settings, a loaded save overwrites the four it carries, option screens set them directly. The rule
// getters forward to the variant rules the service hub holds; the hub starts with the default rules, so
// every getter answers before any variant installs its own. Main thread only.
class ConfigManager {
public:
    // Display modes as the options file and the display options store them.
    static constexpr std::int32_t kWindowed = 0;
    static constexpr std::int32_t kExclusiveFullScreen = 1;
    static constexpr std::int32_t kFullScreenWindow = 2;

    // Created on first use.
    static ConfigManager& Instance();

    // Language from the system language, the screen's current resolution, switches 1 and 5 on, everything
    // else zero, off or empty. Becomes the input services' source of saved pad layouts.
    ConfigManager();

    std::int32_t GetBattleTimeMode() const { return battleTimeMode_; }
    void SetBattleTimeMode(std::int32_t value) { battleTimeMode_ = value; }
    // The battle panel flag: while it is set, a battle starts with the battle menu's sub-panels as they
    // were (unless the battle's flags 17 or 19 say otherwise); while clear, they start hidden.
    std::uint8_t GetBattlePanelFlag() const { return battlePanelFlag_; }
    void SetBattlePanelFlag(std::uint8_t value) { battlePanelFlag_ = value; }
    // The cursor-memory option: menus hand out remembered cursor positions only while it is on. It is switch
    // 2, the one the saved settings restore, so the menus see the option as it was loaded.
    bool IsCursorMemoryOn() const { return switch2_; }
    void SetCursorMemoryOn(bool on) { switch2_ = on; }
    // Whether list screens keep their indexes and scroll positions when they are opened again. Off until the
    // configuration's rules give it a value.
    bool KeepsListPosition() const { return keepsListPosition_; }
    void SetKeepsListPosition(bool keeps) { keepsListPosition_ = keeps; }

    std::int32_t GetLanguageId() const { return languageId_; }
    // Ids outside 1 to 12 (an options file from elsewhere, a bad platform answer) become English, with a
    // warning.
    void SetLanguageId(std::int32_t id, std::string_view source = "options file");
    // The language the platform service reports for the game.
    void SetLanguageFromPlatform(std::int32_t platformLanguage) {
        SetLanguageId(platformLanguage, "platform");
    }

    std::int32_t GetDisplayMode() const { return displayMode_; }
    void SetDisplayMode(std::int32_t value) { displayMode_ = value; }
    // The engine's screen mode of a display mode; windowed for a value that is no display mode.
    static eng::FullScreenMode ToFullScreenMode(std::int32_t displayMode);

    eng::Resolution GetCurrentResolution() const { return resolution_; }
    void SetCurrentResolution(eng::Resolution value) { resolution_ = value; }

    bool GetSwitch1() const { return switch1_; }
    void SetSwitch1(bool value) { switch1_ = value; }
    bool GetSwitch2() const { return switch2_; }
    void SetSwitch2(bool value) { switch2_ = value; }
    bool GetSwitch3() const { return switch3_; }
    void SetSwitch3(bool value) { switch3_ = value; }
    bool GetSwitch4() const { return switch4_; }
    void SetSwitch4(bool value) { switch4_ = value; }
    bool GetSwitch5() const { return switch5_; }
    void SetSwitch5(bool value) { switch5_ = value; }
    bool GetSwitch6() const { return switch6_; }
    void SetSwitch6(bool value) { switch6_ = value; }
    bool GetSwitch7() const { return switch7_; }
    void SetSwitch7(bool value) { switch7_ = value; }
    bool GetSwitch8() const { return switch8_; }
    void SetSwitch8(bool value) { switch8_ = value; }

    // Set to 1 once the title has come up.
    std::int32_t GetTitleReached() const { return titleReached_; }
    void SetTitleReached(std::int32_t value) { titleReached_ = value; }

    std::int32_t GetSavedSettingValue() const { return savedSettingValue_; }
    void SetSavedSettingValue(std::int32_t value) { savedSettingValue_ = value; }

    // Device kind -> input action -> key code.
    std::map<std::int32_t, PadLayout>& DeviceKeyCodes() { return deviceKeyCodes_; }
    KeyTable& KeyBindings() { return keyBindings_; }
    KeyTable& ExtraBindings() { return extraBindings_; }

    // Two fixed answers some callers ask for.
    std::int32_t GetFixedValue() const { return 0; }
    bool GetFixedFlag() const { return false; }

    // The build variant (1 to 6), 0 when the build installed no variant-id source.
    static std::int32_t GetVariantId();

    static std::int32_t GetPartyLimit();
    static std::int32_t GetAbilityCostMode();
    static std::int32_t GetRuleMode3();
    static const VariantRuleObject* GetRuleObject5();
    static const VariantRuleObject* GetRuleObject6();
    static std::int32_t GetRuleValue7();
    static bool GetRuleFlag8();
    static bool GetRuleFlag9();
    static bool GetRuleFlag10();
    static const VariantRuleObject* GetRuleObject11();
    static std::int32_t GetRuleValue12();
    static std::int32_t GetRuleValue13();
    static std::vector<std::int32_t> GetMenuEntryKinds();
    static const VariantRuleObject* GetRuleObject14();
    static const VariantRuleObject* GetRuleObject15();
    static const VariantRuleObject* GetRuleObject16(std::int32_t value);
    static bool GetRuleFlag18();
    static bool GetRuleFlag19();
    static bool UsesInitialLearnValue();
    static bool GetRuleFlag21();
    static bool SyncsHeldAbilityItems();
    static bool IsVariantRuleC();
    static bool GetRuleFlag25();
    static bool GetRuleFlag26();
    static bool GetRuleFlag28();
    static bool GetRuleFlag29();
    static bool GetRuleFlag30();
    static bool GetRuleFlag31();
    static bool GetRuleFlag32();
    static bool GetRuleFlag33();
    static bool GetRuleFlag34();
    static bool GetRuleFlag35();
    static bool GetRuleFlag36();
    static bool GetRuleFlag37();
    static bool GetRuleFlag38();
    static bool GetRuleFlag39();
    static bool GetRuleFlag42();
    static bool GetRuleFlag43();
    static bool GetRuleFlag44();
    static bool GetRuleFlag45();
    static bool RestrictsCommandsToMenu(std::int32_t characterId);
    static const VariantRuleObject* GetRuleObject46();
    static std::vector<FlagDefinition> GetFlagDefinitions();
    static std::vector<MenuCommandRule> GetFieldMenuLayout();
    static bool HasPickerExtraPart();
    // The variant's detailed condition view rule (VariantRules::UsesDetailedConditionView).
    static bool UsesDetailedConditionView();
    // The battle windows' variant rules: the party layout rule of the battle's formation (the hub's
    // ConfigValueHook::ValueB, whose default is VariantRules::GetPartyLayoutRule), GetRuleVariantFlag and
    // GetSlotPaneIds.
    static std::int32_t GetPartyLayoutRule(std::int32_t formationId);
    static std::int32_t GetRuleVariantFlag();
    static std::vector<std::int32_t> GetSlotPaneIds();
    // The battle help panel's extra lines (VariantRules::IsExtraHelpLineOn).
    static bool IsExtraHelpLineOn();
    // The battle equipment change window's hand-slot note (VariantRules::ShowsHandSlotNote).
    static bool ShowsHandSlotNote();
    // The battle technique window's direction-entry hint (VariantRules::GetCommandHintRule).
    static bool GetCommandHintRule();
    // The comparison rows' mark rules (VariantRules::IsVariantRuleA and IsVariantRuleB).
    static bool IsVariantRuleA();
    static bool IsVariantRuleB();
    // The condition kinds the condition display may tint a sprite for: the variant's
    // (VariantRules::GetShownConditionIds), else the kinds the display lists (ConstantKeyTable::ShownIds).
    static std::vector<std::int32_t> GetShownConditionIds();

    // The party's money cap: int 1 of the game constant "MaxMoney"; 0 when the table has no such record.
    static std::int32_t GetMasterConstantA();
    // The item stack cap: int 1 of the game constant "MaxItemCount"; 0 when there is none.
    static std::int32_t GetMasterConstantB();

private:
    static const VariantRules& Rules();

    std::int32_t battleTimeMode_ = 0;
    std::uint8_t battlePanelFlag_ = 0;
    std::int32_t languageId_;
    std::int32_t displayMode_ = kWindowed;
    eng::Resolution resolution_;
    bool switch1_ = true;
    bool switch2_ = false;
    bool switch3_ = false;
    bool switch4_ = false;
    bool switch5_ = true;
    bool switch6_ = false;
    bool switch7_ = false;
    bool switch8_ = false;
    bool keepsListPosition_ = false;
    std::int32_t savedSettingValue_ = 0;
    std::int32_t titleReached_ = 0;
    std::map<std::int32_t, PadLayout> deviceKeyCodes_;
    KeyTable keyBindings_;
    KeyTable extraBindings_;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Base of the objects some variant rules answer with; what each one offers is specified with the code
// that reads it.
class VariantRuleObject {
public:
    virtual ~VariantRuleObject() = default;
};

// One per-character flag a variant defines: a new owned character starts with the flag of each id false.
struct FlagDefinition {
    std::int32_t id = 0;
};

// One command of the pointer-driven field menu's layout: its page kind and its name.
struct MenuCommandRule {
    std::int32_t kind = 0;
    std::string name;
};

// The rules that differ between build variants, installed into the service hub and read through the
// configuration store's getters; RuleProvider::VariantId names the variant (1 to 6, 0 for the defaults).
// Every question has an answer here already: a variant's provider derives from this class and overrides
// what its variant does differently. The answers here are the default variant's: a party of four, ability
// costs paid from MP, wait mode, every switch off and no rule objects.
class VariantRules : public virtual RuleProvider {
public:
    // Number of member positions of a party formation.
    virtual std::int32_t GetPartyLimit() const;
    // 0: ability costs are paid from MP; 1: from per-group charges.
    virtual std::int32_t GetAbilityCostMode() const;
    // A rule mode the battle and menu code compare with 0 and 1.
    virtual std::int32_t GetRuleMode3() const;
    // The battle time mode set when the rules are installed (0 wait mode).
    virtual std::int32_t GetInitialBattleTimeMode() const;
    virtual const VariantRuleObject* GetRuleObject5() const;
    virtual const VariantRuleObject* GetRuleObject6() const;
    virtual std::int32_t GetRuleValue7() const;
    virtual bool GetRuleFlag8() const;
    virtual bool GetRuleFlag9() const;
    virtual bool GetRuleFlag10() const;
    virtual const VariantRuleObject* GetRuleObject11() const;
    virtual std::int32_t GetRuleValue12() const;
    virtual std::int32_t GetRuleValue13() const;
    // The field menu's entry set: the page kinds its command column offers, in order (the default variant's:
    // items, equipment, the status mode, options, save and close).
    virtual std::vector<std::int32_t> GetMenuEntryKinds() const;
    virtual const VariantRuleObject* GetRuleObject14() const;
    virtual const VariantRuleObject* GetRuleObject15() const;
    virtual const VariantRuleObject* GetRuleObject16(std::int32_t value) const;
    virtual bool GetRuleFlag18() const;
    virtual bool GetRuleFlag19() const;
    // New characters start their learn entries with a computed value.
    virtual bool UsesInitialLearnValue() const;
    // The link-table query matches through group records (else directly).
    virtual bool GetRuleFlag21() const;
    // A new character receives learn entries for the ability items the party holds.
    virtual bool SyncsHeldAbilityItems() const;
    // A shop may sell an ability item the party already holds again (else it offers each once).
    virtual bool IsVariantRuleC() const;
    virtual bool GetRuleFlag25() const;
    virtual bool GetRuleFlag26() const;
    virtual bool GetRuleFlag28() const;
    virtual bool GetRuleFlag29() const;
    virtual bool GetRuleFlag30() const;
    virtual bool GetRuleFlag31() const;
    virtual bool GetRuleFlag32() const;
    virtual bool GetRuleFlag33() const;
    virtual bool GetRuleFlag34() const;
    virtual bool GetRuleFlag35() const;
    // Read by the option, member and title screens.
    virtual bool GetRuleFlag36() const;
    virtual bool GetRuleFlag37() const;
    virtual bool GetRuleFlag38() const;
    virtual bool GetRuleFlag39() const;
    virtual bool GetRuleFlag42() const;
    // Armour may be kept in both hands (when false a second shield clears the other hand).
    virtual bool GetRuleFlag43() const;
    virtual bool GetRuleFlag44() const;
    virtual bool GetRuleFlag45() const;
    virtual const VariantRuleObject* GetRuleObject46() const;
    // Whether the character (by its character number) may use only the commands its menu list names; the
    // battle's automatic mode asks. No character is restricted by default.
    virtual bool RestrictsCommandsToMenu(std::int32_t characterId) const;
    // The per-character flags of the variant, in order; none by default.
    virtual std::vector<FlagDefinition> GetFlagDefinitions() const;
    // The sound manager's category names (index -> the sound engine's category name), offered when the
    // manager initialises; a variant whose sound data names its categories otherwise changes them in place.
    // The default leaves them as they are.
    virtual void AdjustCategoryNames(std::map<std::int32_t, std::string>& names) const;
    // The commands of the pointer-driven field menu, in bar order. By default the item, equipment, formation,
    // status, options and save commands (kinds 1, 3, 2, 4, 7, 9), with their names left to the buttons.
    virtual std::vector<MenuCommandRule> GetFieldMenuLayout() const;
    // Whether the first member picker's page carries the extra part between its page and the equipment
    // screen.
    virtual bool HasPickerExtraPart() const;
    // Whether condition states are shown in the detailed view, so a battle's preload also loads the
    // alternate (table-1) look groups. No by default.
    virtual bool UsesDetailedConditionView() const;
    // Whether a battle has no music of its own: the field's music goes on at its start, its victory plays no
    // fanfare of its own and its formation's reward points are not given. No by default.
    virtual bool BattleKeepsFieldMusic() const;
    // Whether the battle result lists show the members' level (grade) rows. Yes by default.
    virtual bool ShowsResultLevelRows() const;
    // Whether the equipment comparison rows mark magic defence (A) and magic evasion and evasion (B). No by
    // default.
    virtual bool IsVariantRuleA() const;
    virtual bool IsVariantRuleB() const;
    // The battle-option rule: 0 (the default) lets the user's battle speed and mode settings apply when a
    // battle begins; any other value keeps the speed and the time mode the battle already has.
    virtual std::int32_t GetBattleOptionRule() const;
    // The battle windows' rules: the party layout rule (4 selects the second party panel layout; 0 by
    // default), the rule variant flag (1 in the alternate rule set: the status rows show their info label
    // instead of the time gauge; 0 by default) and the slot ids of the list window's slot pane (none by
    // default).
    virtual std::int32_t GetPartyLayoutRule() const;
    virtual std::int32_t GetRuleVariantFlag() const;
    virtual std::vector<std::int32_t> GetSlotPaneIds() const;
    // Whether the battle help panel shows its two extra lines; off by default.
    virtual bool IsExtraHelpLineOn() const;
    // Whether the battle equipment change window's hand slots show their note for a member of the slot's
    // hand (or of either hand); off by default.
    virtual bool ShowsHandSlotNote() const;
    // Whether the battle technique window offers the direction-entry hint of an input-sequence command; off
    // by default.
    virtual bool GetCommandHintRule() const;
    // The condition kinds whose records may colour a character's sprite in the condition display; none by
    // default, which leaves the kinds the display lists (ConfigManager::GetShownConditionIds).
    virtual std::optional<std::vector<std::int32_t>> GetShownConditionIds() const;
    // The field actors' rules: the local height of an actor's body transform (0 by default), a field
    // character's scale (1) and the first scale value of the actors' overlay layers (1).
    virtual float GetBodyHeight() const;
    virtual float GetCharacterScale() const;
    virtual float GetOverlayScale() const;
    // The record browser's sub-item gates: whether the variant unlocks, and whether it hides, the sub-item
    // of the id, overriding its script variable codes; none (the default) leaves the codes to decide.
    virtual std::optional<bool> GetRecordUnlockOverride(std::int32_t id) const {
        (void)id;
        return std::nullopt;
    }
    virtual std::optional<bool> GetRecordHiddenOverride(std::int32_t id) const {
        (void)id;
        return std::nullopt;
    }
};

}  // namespace game

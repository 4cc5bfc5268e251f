#include <array>
#include <memory>
#include <span>

#include "game/app/SampleGameRules.h"
#include "game/app/SampleMenuEntries.h"
#include "game/app/SampleVariantRules.h"
#include "game/battle/ai/ConditionAiSelector.h"
#include "game/battle/core/Variant6ActorMachineFactory.h"
#include "game/battle/effects/WeaponMotionSelection.h"
#include "game/battle/formulas/Variant6PartyParameterRules.h"
#include "game/battle/results/NamedEffectRunner.h"
#include "game/battle/time/Variant6Condition501Chance.h"
#include "game/battle/time/Variant6ConditionChecks.h"
#include "game/battle/time/Variant6ConditionGate.h"
#include "game/battle/time/Variant6HandPoses.h"
#include "game/battle/time/Variant6ItemRules.h"
#include "game/battle/time/Variant6KnockOutItems.h"
#include "game/battle/windows/AssetNameAdditions.h"
#include "game/battle/windows/CharacterValueRules.h"
#include "game/battle/windows/CountProvider.h"
#include "game/battle/windows/FieldCameraParams.h"
#include "game/battle/windows/FieldStartRules.h"
#include "game/battle/windows/FloatParamsProvider.h"
#include "game/battle/windows/IdRemapProvider.h"
#include "game/battle/windows/KindTableProvider.h"
#include "game/battle/windows/MarkerTableProvider.h"
#include "game/battle/windows/ModeRulesProvider.h"
#include "game/battle/windows/NullProvider.h"
#include "game/battle/windows/PartyMapRules.h"
#include "game/battle/windows/RecordColumnsProvider.h"
#include "game/battle/windows/RecordSlotsProvider.h"
#include "game/battle/windows/ScreenListProvider.h"
#include "game/data/hooks/ProviderClass.h"
#include "game/data/rules/Variant6FormationRule.h"
#include "game/data/rules/Variant6IdSetA.h"
#include "game/data/rules/Variant6IdSetB.h"
#include "game/data/rules/Variant6IdValueTables.h"
#include "game/data/rules/Variant6PanelOptions.h"
#include "game/data/rules/Variant6QueryLists.h"
#include "game/state/owned/Variant6IdGroups.h"
#include "game/state/party/IdArrayTable.h"
#include "game/state/party/IdExclusionFilter.h"
#include "game/state/party/IdListTable.h"
#include "game/state/party/IdPassThroughTable.h"
#include "game/state/party/IdPermissionTable.h"
#include "game/state/party/IdSetTable.h"
#include "game/state/party/NameSetTable.h"
#include "game/state/party/ParameterBonusTable.h"
#include "game/state/party/Variant6CharacterChecks.h"
#include "game/state/party/Variant6CharacterOrder.h"
#include "game/state/party/Variant6CharacterSync.h"
#include "game/state/party/Variant6CommandEntries.h"
#include "game/state/party/Variant6CommandOrder.h"
#include "game/state/party/Variant6ItemLearning.h"
#include "game/state/party/Variant6MemberRules.h"
#include "game/state/party/Variant6MessageText.h"
#include "game/state/party/Variant6RecordFilter.h"
#include "game/state/party/Variant6StatusBonus.h"
#include "game/state/script/BattleIdRemapTable.h"
#include "game/state/script/Variant6FlagGatedList.h"
#include "game/system/providers/StagePerformanceProvider.h"
#include "game/system/providers/StageSpotlightProvider.h"

namespace game {

namespace {
// The variant's entry tables, falling through to the sample's own item entries for the keys they lack.
std::shared_ptr<RuleProvider> CreateSampleIdRemapTable() {
    return std::make_shared<BattleIdRemapTable>(std::make_shared<SampleMenuEntries>());
}

// Every variant's provider classes, in definition order; a variant adds its rows here. The build's variant
// (6) installs the sample game's rules, the variant's menu entry tables over the sample's own entries and
// its variant rules (the menu's entry set, every other answer the default variant's), then the variant's
// battle rules: the worn items' value rules, a party member's equipment values, the battle actor machine and
// the named command effects' runner, then the variant's formation values, the foes' display groups, two id
// value tables, a flag-gated id list, the achievement checks' lists, the command entries and the command
// rules, then its party rules (what worn things teach, the play-time value and a restored character's
// refresh, the bonuses of learned abilities and worn things, the message line text, the learned-entry filter,
// the character order and the id tables), and its small battle rules; every other hook answers its defaults.
constexpr std::array kProviderClasses{
    ProviderClassOf<SampleGameRules>("SampleGameRules"),
    ProviderClass{"BattleIdRemapTable", &CreateSampleIdRemapTable},
    ProviderClassOf<SampleVariantRules>("SampleVariantRules"),
    ProviderClassOf<ConditionAiSelector>("ConditionAiSelector"),
    ProviderClassOf<Variant6PartyParameterRules>("Variant6PartyParameterRules"),
    ProviderClassOf<Variant6ActorMachineFactory>("Variant6ActorMachineFactory"),
    ProviderClassOf<NamedEffectRunner>("NamedEffectRunner"),
    ProviderClassOf<Variant6FormationRule>("Variant6FormationRule"),
    ProviderClassOf<Variant6IdGroups>("Variant6IdGroups"),
    ProviderClassOf<Variant6IdValueTables>("Variant6IdValueTables"),
    ProviderClassOf<Variant6FlagGatedList>("Variant6FlagGatedList"),
    ProviderClassOf<Variant6QueryLists>("Variant6QueryLists"),
    // Variant 6's status view tables, its member rules and two id tests.
    ProviderClassOf<Variant6PanelOptions>("Variant6PanelOptions"),
    ProviderClassOf<Variant6IdSetA>("Variant6IdSetA"),
    ProviderClassOf<Variant6MemberRules>("Variant6MemberRules"),
    ProviderClassOf<Variant6IdSetB>("Variant6IdSetB"),
    ProviderClassOf<Variant6CommandEntries>("Variant6CommandEntries"),
    // Variant 6's command rules: which commands a member keeps, and their order after a swap.
    ProviderClassOf<Variant6CharacterChecks>("Variant6CharacterChecks"),
    ProviderClassOf<Variant6CommandOrder>("Variant6CommandOrder"),
    // Variant 6's party rules: what worn things teach, the play-time value and a restored character's
    // refresh.
    ProviderClassOf<Variant6ItemLearning>("Variant6ItemLearning"),
    ProviderClassOf<Variant6CharacterSync>("Variant6CharacterSync"),
    // Variant 6's bonuses from learned abilities and worn things.
    ProviderClassOf<Variant6StatusBonus>("Variant6StatusBonus"),
    // Variant 6's message line text, learned-entry filter and character order.
    ProviderClassOf<Variant6MessageText>("Variant6MessageText"),
    ProviderClassOf<Variant6RecordFilter>("Variant6RecordFilter"),
    ProviderClassOf<Variant6CharacterOrder>("Variant6CharacterOrder"),
    // Variant 6's id tables.
    ProviderClassOf<IdListTable>("IdListTable"),
    ProviderClassOf<IdPassThroughTable>("IdPassThroughTable"),
    ProviderClassOf<IdExclusionFilter>("IdExclusionFilter"),
    ProviderClassOf<IdPermissionTable>("IdPermissionTable"),
    ProviderClassOf<IdArrayTable>("IdArrayTable"),
    ProviderClassOf<IdSetTable>("IdSetTable"),
    ProviderClassOf<ParameterBonusTable>("ParameterBonusTable"),
    ProviderClassOf<NameSetTable>("NameSetTable"),
    // Variant 6's floating-point parameters, the menu input controllers' mode rules and its empty step.
    ProviderClassOf<FloatParamsProvider>("FloatParamsProvider"),
    ProviderClassOf<ModeRulesProvider>("ModeRulesProvider"),
    ProviderClassOf<NullProvider>("NullProvider"),
    // Variant 6's field rules: the field camera's values, an id mapping table, two extra asset names and the
    // party leader's slot at the field's start.
    ProviderClassOf<FieldCameraParams>("FieldCameraParams"),
    ProviderClassOf<IdRemapProvider>("IdRemapProvider"),
    ProviderClassOf<AssetNameAdditions>("AssetNameAdditions"),
    ProviderClassOf<FieldStartRules>("FieldStartRules"),
    // Variant 6's party, map and record rules: its map markers, kind tables, party and flag questions,
    // character kind tests, screen lists, record readings and count rule.
    ProviderClassOf<MarkerTableProvider>("MarkerTableProvider"),
    ProviderClassOf<KindTableProvider>("KindTableProvider"),
    ProviderClassOf<PartyMapRules>("PartyMapRules"),
    ProviderClassOf<CharacterValueRules>("CharacterValueRules"),
    ProviderClassOf<ScreenListProvider>("ScreenListProvider"),
    ProviderClassOf<RecordSlotsProvider>("RecordSlotsProvider"),
    ProviderClassOf<RecordColumnsProvider>("RecordColumnsProvider"),
    ProviderClassOf<CountProvider>("CountProvider"),
    // Variant 6's weapon selection: the strike state of a party member's hand by its weapon's category.
    ProviderClassOf<WeaponMotionSelection>("WeaponMotionSelection"),
    // Variant 6's small battle rules: the condition checks, the hand poses, the item and command rules, the
    // knock-out items, the record gate and condition 501's success roll.
    ProviderClassOf<Variant6ConditionChecks>("Variant6ConditionChecks"),
    ProviderClassOf<Variant6HandPoses>("Variant6HandPoses"),
    ProviderClassOf<Variant6ItemRules>("Variant6ItemRules"),
    ProviderClassOf<Variant6KnockOutItems>("Variant6KnockOutItems"),
    ProviderClassOf<Variant6ConditionGate>("Variant6ConditionGate"),
    ProviderClassOf<Variant6Condition501Chance>("Variant6Condition501Chance"),
    // Variant 6's presentation services: the headless stage's character spotlight and performances.
    ProviderClassOf<StageSpotlightProvider>("StageSpotlightProvider"),
    ProviderClassOf<StagePerformanceProvider>("StagePerformanceProvider"),
};
}  // namespace

std::span<const ProviderClass> BuiltInProviderClasses() {
    return kProviderClasses;
}

}  // namespace game

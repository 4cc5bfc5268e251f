/*
 * Builds the hub's hooks, routes rule providers to them and guards access by slot. The constructor
 * fills the hooked slots through CreateHook, then the side-hook list, so a hook exists before a
 * provider arrives. InstallProviders creates candidates and passes the ones of the running variant
 * to InstallProvider, which offers each to the slots and then to the side hooks. Direct slots and
 * the variant rules end up in SetProvider and SetVariantRules, the latter also telling the
 * listener. Slot numbers start at 1, and At checks and converts them before the array is indexed.
 */
#include "game/data/hooks/ServiceHub.h"

#include <cstddef>
#include <string>
#include <utility>

#include <cstddef>
#include <string>
#include <utility>
#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "game/core/common/TypeUtil.h"
#include "game/data/hooks/ActorParameterRule.h"
#include "game/data/hooks/AreaRules.h"
#include "game/data/hooks/AssetGroupHook.h"
#include "game/data/hooks/BattleActionHook.h"
#include "game/data/hooks/BattleGridRule.h"
#include "game/data/hooks/BattleMessageService.h"
#include "game/data/hooks/BattlePresentationService.h"
#include "game/data/hooks/BattleResultHookA.h"
#include "game/data/hooks/BattleResultHookB.h"
#include "game/data/hooks/BattleUnitRuleHook.h"
#include "game/data/hooks/BlockedEntryHook.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/CategoryTabRule.h"
#include "game/data/hooks/CharacterBuildHook.h"
#include "game/data/hooks/CharacterCheckHook.h"
#include "game/data/hooks/CharacterConditionRule.h"
#include "game/data/hooks/CharacterLearnHook.h"
#include "game/data/hooks/CharacterListHook.h"
#include "game/data/hooks/CharacterNameRule.h"
#include "game/data/hooks/CharacterOrderHook.h"
#include "game/data/hooks/CharacterPickerRule.h"
#include "game/data/hooks/CharacterRecordRule.h"
#include "game/data/hooks/CharacterRulesHook.h"
#include "game/data/hooks/CharacterValueRule.h"
#include "game/data/hooks/CommandChangeHook.h"
#include "game/data/hooks/CommandHook.h"
#include "game/data/hooks/CommandListHook.h"
#include "game/data/hooks/CommandMatchRule.h"
#include "game/data/hooks/CommandRefreshHook.h"
#include "game/data/hooks/CommandUseHook.h"
#include "game/data/hooks/ConditionChanceRule.h"
#include "game/data/hooks/ConditionCheckRule.h"
#include "game/data/hooks/ConditionGateRule.h"
#include "game/data/hooks/ConditionRuleHook.h"
#include "game/data/hooks/ConfigValueHook.h"
#include "game/data/hooks/CountRule.h"
#include "game/data/hooks/CreateModifyHookA.h"
#include "game/data/hooks/CreateModifyHookB.h"
#include "game/data/hooks/CreateModifyHookC.h"
#include "game/data/hooks/CursorValueHook.h"
#include "game/data/hooks/DamageRuleHook.h"
#include "game/data/hooks/DamageValueHook.h"
#include "game/data/hooks/DefaultVariantRules.h"
#include "game/data/hooks/EffectValueHook.h"
#include "game/data/hooks/EncounterPartyRule.h"
#include "game/data/hooks/EnemyDisplayRule.h"
#include "game/data/hooks/EntryCountThreshold.h"
#include "game/data/hooks/EntryFilterHook.h"
#include "game/data/hooks/EntryIconRule.h"
#include "game/data/hooks/EntryListRule.h"
#include "game/data/hooks/EquipChangeRule.h"
#include "game/data/hooks/EquipPaneRule.h"
#include "game/data/hooks/EquipRuleHook.h"
#include "game/data/hooks/EquipmentMatchHook.h"
#include "game/data/hooks/EquipmentVariantRule.h"
#include "game/data/hooks/ExposingHook.h"
#include "game/data/hooks/ExtraEntryRule.h"
#include "game/data/hooks/FieldStartRule.h"
#include "game/data/hooks/FieldStepRule.h"
#include "game/data/hooks/FieldViewRules.h"
#include "game/data/hooks/FlagRulesProvider.h"
#include "game/data/hooks/FloatParamsRule.h"
#include "game/data/hooks/HandPoseRule.h"
#include "game/data/hooks/IconIndexHook.h"
#include "game/data/hooks/IdArrayHook.h"
#include "game/data/hooks/IdExclusionHook.h"
#include "game/data/hooks/IdListTableHook.h"
#include "game/data/hooks/IdMapRule.h"
#include "game/data/hooks/IdPassThroughHook.h"
#include "game/data/hooks/IdPermissionHook.h"
#include "game/data/hooks/IdSetHook.h"
#include "game/data/hooks/IdTestHookA.h"
#include "game/data/hooks/IdTestHookB.h"
#include "game/data/hooks/IdTestHookC.h"
#include "game/data/hooks/ItemCommandHookA.h"
#include "game/data/hooks/ItemCommandHookB.h"
#include "game/data/hooks/ItemDisplayRules.h"
#include "game/data/hooks/ItemNoteHook.h"
#include "game/data/hooks/ItemPointHook.h"
#include "game/data/hooks/ItemUseRule.h"
#include "game/data/hooks/KeyBindingRowsHook.h"
#include "game/data/hooks/KindTableRule.h"
#include "game/data/hooks/KnockOutItemRule.h"
#include "game/data/hooks/LevelDisplayRule.h"
#include "game/data/hooks/ListModifyHook.h"
#include "game/data/hooks/ListPagesHook.h"
#include "game/data/hooks/ListScrollRule.h"
#include "game/data/hooks/MapActionRule.h"
#include "game/data/hooks/MapIdListRule.h"
#include "game/data/hooks/MapPositionHook.h"
#include "game/data/hooks/MarkCheckHook.h"
#include "game/data/hooks/MarkHook.h"
#include "game/data/hooks/MarkerTableRule.h"
#include "game/data/hooks/MeasureHolder.h"
#include "game/data/hooks/MemberCardRule.h"
#include "game/data/hooks/MemberDisplayRule.h"
#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/hooks/MemberPanelHook.h"
#include "game/data/hooks/MenuEntryHook.h"
#include "game/data/hooks/MenuModeRule.h"
#include "game/data/hooks/MenuSourceHook.h"
#include "game/data/hooks/MessageKeyHook.h"
#include "game/data/hooks/MessageModeHook.h"
#include "game/data/hooks/MotionIdHook.h"
#include "game/data/hooks/NameKeepHook.h"
#include "game/data/hooks/NameSetHook.h"
#include "game/data/hooks/NameTableHook.h"
#include "game/data/hooks/NullRule.h"
#include "game/data/hooks/ObjectInteractionRule.h"
#include "game/data/hooks/PairTestHook.h"
#include "game/data/hooks/ParameterRuleHook.h"
#include "game/data/hooks/PartyListRemapHook.h"
#include "game/data/hooks/PartyMapRule.h"
#include "game/data/hooks/PartySourceHook.h"
#include "game/data/hooks/PartyValueHook.h"
#include "game/data/hooks/PartyWideHook.h"
#include "game/data/hooks/PerspectiveListener.h"
#include "game/data/hooks/PlaceRuleHook.h"
#include "game/data/hooks/PlainTextHook.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ProgressListHook.h"
#include "game/data/hooks/ProviderImplHookA.h"
#include "game/data/hooks/ProviderImplHookB.h"
#include "game/data/hooks/RecordColumnsRule.h"
#include "game/data/hooks/RecordCountsHook.h"
#include "game/data/hooks/RecordFilterHook.h"
#include "game/data/hooks/RecordListHook.h"
#include "game/data/hooks/RecordSlotsRule.h"
#include "game/data/hooks/RecordTextRule.h"
#include "game/data/hooks/RecordValueHook.h"
#include "game/data/hooks/RecordValueSelectorHook.h"
#include "game/data/hooks/ReelRules.h"
#include "game/data/hooks/RestoreHook.h"
#include "game/data/hooks/ResultFilterHook.h"
#include "game/data/hooks/RewardValueHook.h"
#include "game/data/hooks/SaveListHook.h"
#include "game/data/hooks/SceneHook.h"
#include "game/data/hooks/ScreenListRule.h"
#include "game/data/hooks/ScriptBattleHolder.h"
#include "game/data/hooks/SelectRecordsHook.h"
#include "game/data/hooks/SelectableHookA.h"
#include "game/data/hooks/SelectableHookB.h"
#include "game/data/hooks/ShareStepRule.h"
#include "game/data/hooks/SpecialEffectRule.h"
#include "game/data/hooks/StaticTableHook.h"
#include "game/data/hooks/StatusViewHook.h"
#include "game/data/hooks/SteeringRule.h"
#include "game/data/hooks/ValueRulesProviderA.h"
#include "game/data/hooks/ValueRulesProviderB.h"
#include "game/data/hooks/ValueRulesProviderC.h"
#include "game/data/hooks/ValueScaleHook.h"
#include "game/data/hooks/ValueSourceHook.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/hooks/WeaponPairHook.h"

namespace game {

namespace {
// Hands out the owning pointer itself, not the hub, so that Instance can fill it when it is empty.
// The pointer is a function-local static and comes into being on the first call.
std::unique_ptr<ServiceHub>& InstanceSlot() {
    static std::unique_ptr<ServiceHub> instance;
    // The reset empties the pointer but leaves the static in place, so the next Instance call
    // builds a new hub with default rules and no installed providers. References to the old hub
    // must not be used after a reset. The lambda needs no capture because the pointer has static
    // storage.
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    return instance;
}

// The hook of a hooked slot: the slot's own hook class where it has been written, else a plain hook that
// keeps the slot's provider.
std::unique_ptr<OverrideHook> CreateHook(HubSlot slot) {
    // Each case has to pair a slot with the hook class made for it. The constructor stores the
    // result without the slot check that SetHook makes, so a wrong pairing would only show up
    // later, when Hook<T>() looks in T's slot and finds another class. The order of the cases has
    // no effect.
    switch (slot) {
        case HubSlot::CommonHookA:
            return std::make_unique<SceneHook>();
        case HubSlot::CommonHookB:
            return std::make_unique<PlayModeHook>();
        case HubSlot::CommonHookC:
            return std::make_unique<CharacterRulesHook>();
        case HubSlot::PartyHookC:
            return std::make_unique<RecordListHook>();
        case HubSlot::PartyHookD:
            return std::make_unique<RecordValueHook>();
        case HubSlot::PartyHookE:
            return std::make_unique<RecordValueSelectorHook>();
        case HubSlot::MenuHookH:
            return std::make_unique<CharacterListHook>();
        case HubSlot::PartyHookG:
            return std::make_unique<CharacterBuildHook>();
        case HubSlot::MenuHookM:
            return std::make_unique<ValueScaleHook>();
        case HubSlot::BattleHookA:
            return std::make_unique<BattleActionHook>();
        case HubSlot::CommonHookD:
            return std::make_unique<CommandListHook>();
        case HubSlot::PartyHookA:
            return std::make_unique<EquipRuleHook>();
        case HubSlot::PartyHookB:
            return std::make_unique<WeaponPairHook>();
        case HubSlot::PartyHookJ:
            return std::make_unique<StaticTableHook>();
        case HubSlot::PartyHookK:
            return std::make_unique<CommandChangeHook>();
        case HubSlot::PartyHookL:
            return std::make_unique<CharacterLearnHook>();
        case HubSlot::PartyHookM:
            return std::make_unique<RestoreHook>();
        case HubSlot::MessageHookA:
            return std::make_unique<MessageKeyHook>();
        case HubSlot::MessageHookB:
            return std::make_unique<MessageModeHook>();
        case HubSlot::QueryHook:
            return std::make_unique<ResultFilterHook>();
        case HubSlot::PartyHookF:
            return std::make_unique<PartyValueHook>();
        case HubSlot::MenuHookA:
            return std::make_unique<MenuSourceHook>();
        case HubSlot::PartyHookH:
            return std::make_unique<PartySourceHook>();
        case HubSlot::PartyHookI:
            return std::make_unique<SaveListHook>();
        case HubSlot::MenuHookB:
            return std::make_unique<PartyListRemapHook>();
        case HubSlot::MenuHookC:
            return std::make_unique<ItemNoteHook>();
        case HubSlot::MenuHookD:
            // The A and B selection hooks share one method signature but belong to different
            // slots: SelectableProviderA is bound to MenuHookD, SelectableProviderB to
            // BattleHookG. The two cases must not be swapped.
            return std::make_unique<SelectableHookA>();
        case HubSlot::BattleHookG:
            // Until a provider is installed, this hook's IsSelectable answers true for every id,
            // the same answer that the provider base gives when a variant does not override it.
            return std::make_unique<SelectableHookB>();
        case HubSlot::MenuHookE:
            return std::make_unique<ListPagesHook>();
        case HubSlot::MenuHookF:
            return std::make_unique<MenuEntryHook>();
        case HubSlot::MenuHookG:
            return std::make_unique<MemberFilterHook>();
        case HubSlot::MenuHookI:
            return std::make_unique<RewardValueHook>();
        case HubSlot::SystemHookC:
            return std::make_unique<ListModifyHook>();
        case HubSlot::SystemHookA:
            return std::make_unique<CreateModifyHookA>();
        case HubSlot::SystemHookB:
            return std::make_unique<CreateModifyHookB>();
        case HubSlot::BattleHookH:
            return std::make_unique<CreateModifyHookC>();
        case HubSlot::MenuHookJ:
            return std::make_unique<PlainTextHook>();
        case HubSlot::RulesHookB:
            return std::make_unique<SelectRecordsHook>();
        case HubSlot::MenuHookK:
            return std::make_unique<IdTestHookA>();
        case HubSlot::RulesHookC:
            return std::make_unique<IdTestHookB>();
        case HubSlot::MenuHookL:
            return std::make_unique<IdTestHookC>();
        case HubSlot::BattleHookB:
            return std::make_unique<BattleResultHookA>();
        case HubSlot::BattleHookC:
            return std::make_unique<BattleResultHookB>();
        case HubSlot::BattleHookD:
            return std::make_unique<DamageRuleHook>();
        case HubSlot::BattleHookE:
            return std::make_unique<DamageValueHook>();
        case HubSlot::BattleHookF:
            return std::make_unique<MotionIdHook>();
        case HubSlot::MenuHookN:
            return std::make_unique<MemberPanelHook>();
        case HubSlot::SystemHookD:
            return std::make_unique<ProgressListHook>();
        case HubSlot::RulesHookA:
            return std::make_unique<RecordFilterHook>();
        case HubSlot::MenuHookO:
            return std::make_unique<CursorValueHook>();
        case HubSlot::MenuHookP:
            return std::make_unique<ConfigValueHook>();
        case HubSlot::PanelHookA:
            return std::make_unique<StatusViewHook>();
        case HubSlot::MenuHookQ:
            return std::make_unique<KeyBindingRowsHook>();
        default:
            // The plain hook class serves many slots, so it has to be told its number. SetHook
            // compares GetSlot with the target slot, and a hook that did not know its slot could
            // not be matched.
            return std::make_unique<OverrideHook>(slot);
    }
}

// Builds the subject of an error sentence, to which callers append the rest. For a value 99 that
// is no slot, RequireSlot's text reads "the value 99, which is no hub slot, was given to the
// service hub"; the trailing comma closes the inserted clause.
std::string SlotText(HubSlot slot) {
    // Tested first so that HubSlotName is asked only about real slots; other values are printed as
    // numbers.
    if (!IsHubSlot(slot))
        return "the value " + std::to_string(static_cast<std::int32_t>(slot)) + ", which is no hub slot,";
    return "the hub slot " + std::string(HubSlotName(slot));
}

// The range guard behind both At overloads. It throws before an index is computed, so a bad enum
// value never reaches the array.
void RequireSlot(HubSlot slot) {
    if (!IsHubSlot(slot))
        throw eng::ArgumentException(SlotText(slot) + " was given to the service hub");
}

}  // namespace

// Creates the hub on demand without a lock, which is why callers must stay on one thread. The
// pointer is still null while the constructor runs, so a hook that called Instance from its own
// constructor would start building another hub, without end.
ServiceHub& ServiceHub::Instance() {
    auto& instance = InstanceSlot();
    // True on the first call and again after a static reset has emptied the pointer.
    if (!instance)
        instance = std::make_unique<ServiceHub>();
    return *instance;
}

// The default rules are put in place directly, not through SetVariantRules, so GetVariantRules can
// answer at once. No listener exists yet, and one registered later is not told of the rules
// already in place; it hears only of the next change.
ServiceHub::ServiceHub() : variantRules_(std::make_shared<DefaultVariantRules>()) {
    // Slot values run from 1 to kHubSlotCount inclusive, unlike array indices. Direct slots are
    // skipped and keep a null hook.
    for (std::int32_t i = 1; i <= kHubSlotCount; ++i) {
        const auto slot = static_cast<HubSlot>(i);
        if (IsHookedSlot(slot))
            At(slot).hook = CreateHook(slot);
    }
    // The order of this list matters in two ways: InstallProvider offers a provider in this order,
    // and GetSideHook returns the first entry that casts to the wanted class. If one side hook
    // class derived from another, a search for the base would find whichever of them stands first.
    sideHooks_.push_back(std::make_unique<EffectValueHook>());
    sideHooks_.push_back(std::make_unique<ItemDisplayRules>());
    sideHooks_.push_back(std::make_unique<PartyWideHook>());
    sideHooks_.push_back(std::make_unique<NameTableHook>());
    sideHooks_.push_back(std::make_unique<EntryListRule>());
    sideHooks_.push_back(std::make_unique<EntryIconRule>());
    sideHooks_.push_back(std::make_unique<CategoryTabRule>());
    sideHooks_.push_back(std::make_unique<CommandMatchRule>());
    sideHooks_.push_back(std::make_unique<CommandUseHook>());
    sideHooks_.push_back(std::make_unique<EntryCountThreshold>());
    sideHooks_.push_back(std::make_unique<EquipmentMatchHook>());
    sideHooks_.push_back(std::make_unique<BlockedEntryHook>());
    sideHooks_.push_back(std::make_unique<MarkCheckHook>());
    sideHooks_.push_back(std::make_unique<MarkHook>());
    sideHooks_.push_back(std::make_unique<ItemPointHook>());
    sideHooks_.push_back(std::make_unique<NameKeepHook>());
    sideHooks_.push_back(std::make_unique<ItemCommandHookA>());
    sideHooks_.push_back(std::make_unique<ItemCommandHookB>());
    sideHooks_.push_back(std::make_unique<SpecialEffectRule>());
    sideHooks_.push_back(std::make_unique<PairTestHook>());
    sideHooks_.push_back(std::make_unique<ReelRules>());
    sideHooks_.push_back(std::make_unique<ConditionRuleHook>());
    sideHooks_.push_back(std::make_unique<EncounterPartyRule>());
    sideHooks_.push_back(std::make_unique<MapIdListRule>());
    sideHooks_.push_back(std::make_unique<ObjectInteractionRule>());
    sideHooks_.push_back(std::make_unique<MapActionRule>());
    sideHooks_.push_back(std::make_unique<FieldStepRule>());
    sideHooks_.push_back(std::make_unique<MapPositionHook>());
    sideHooks_.push_back(std::make_unique<PlaceRuleHook>());
    sideHooks_.push_back(std::make_unique<IconIndexHook>());
    sideHooks_.push_back(std::make_unique<RecordCountsHook>());
    sideHooks_.push_back(std::make_unique<ShareStepRule>());
    sideHooks_.push_back(std::make_unique<ConditionCheckRule>());
    sideHooks_.push_back(std::make_unique<HandPoseRule>());
    sideHooks_.push_back(std::make_unique<ItemUseRule>());
    sideHooks_.push_back(std::make_unique<KnockOutItemRule>());
    sideHooks_.push_back(std::make_unique<ConditionGateRule>());
    sideHooks_.push_back(std::make_unique<ConditionChanceRule>());
    sideHooks_.push_back(std::make_unique<ParameterRuleHook>());
    sideHooks_.push_back(std::make_unique<ExtraEntryRule>());
    sideHooks_.push_back(std::make_unique<EquipChangeRule>());
    sideHooks_.push_back(std::make_unique<MemberCardRule>());
    sideHooks_.push_back(std::make_unique<EquipPaneRule>());
    sideHooks_.push_back(std::make_unique<LevelDisplayRule>());
    sideHooks_.push_back(std::make_unique<FloatParamsRule>());
    sideHooks_.push_back(std::make_unique<MenuModeRule>());
    sideHooks_.push_back(std::make_unique<NullRule>());
    sideHooks_.push_back(std::make_unique<ListScrollRule>());
    sideHooks_.push_back(std::make_unique<MeasureHolder>());
    sideHooks_.push_back(std::make_unique<ProviderImplHookA>());
    sideHooks_.push_back(std::make_unique<ProviderImplHookB>());
    sideHooks_.push_back(std::make_unique<EquipmentVariantRule>());
    sideHooks_.push_back(std::make_unique<CharacterRecordRule>());
    sideHooks_.push_back(std::make_unique<CharacterConditionRule>());
    sideHooks_.push_back(std::make_unique<MemberDisplayRule>());
    sideHooks_.push_back(std::make_unique<RecordTextRule>());
    sideHooks_.push_back(std::make_unique<AreaRules>());
    sideHooks_.push_back(std::make_unique<PerspectiveListener>());
    sideHooks_.push_back(std::make_unique<SteeringRule>());
    sideHooks_.push_back(std::make_unique<ActorParameterRule>());
    sideHooks_.push_back(std::make_unique<BattleGridRule>());
    sideHooks_.push_back(std::make_unique<BattlePresentationService>());
    sideHooks_.push_back(std::make_unique<BattleMessageService>());
    sideHooks_.push_back(std::make_unique<EnemyDisplayRule>());
    // An exposing hook is found by its template argument: Exposed<CountRule>() searches for
    // ExposingHook<CountRule> and returns its Rules(). A rule base without an entry here makes
    // Exposed throw InvalidOperationException. The string takes no part in that search.
    sideHooks_.push_back(std::make_unique<ExposingHook<ValueRulesProviderA>>("ValueRulesProviderA"));
    sideHooks_.push_back(std::make_unique<ExposingHook<ValueRulesProviderB>>("ValueRulesProviderB"));
    sideHooks_.push_back(std::make_unique<ExposingHook<ValueRulesProviderC>>("ValueRulesProviderC"));
    sideHooks_.push_back(std::make_unique<ExposingHook<FlagRulesProvider>>("FlagRulesProvider"));
    sideHooks_.push_back(std::make_unique<ExposingHook<FieldViewRules>>("FieldViewRules"));
    sideHooks_.push_back(std::make_unique<ExposingHook<IdMapRule>>("IdMapRule"));
    sideHooks_.push_back(std::make_unique<ExposingHook<FieldStartRule>>("FieldStartRule"));
    sideHooks_.push_back(std::make_unique<ExposingHook<MarkerTableRule>>("MarkerTableRule"));
    sideHooks_.push_back(std::make_unique<ExposingHook<KindTableRule>>("KindTableRule"));
    sideHooks_.push_back(std::make_unique<ExposingHook<PartyMapRule>>("PartyMapRule"));
    sideHooks_.push_back(std::make_unique<ExposingHook<CharacterValueRule>>("CharacterValueRule"));
    sideHooks_.push_back(std::make_unique<ExposingHook<ScreenListRule>>("ScreenListRule"));
    sideHooks_.push_back(std::make_unique<ExposingHook<RecordSlotsRule>>("RecordSlotsRule"));
    sideHooks_.push_back(std::make_unique<ExposingHook<RecordColumnsRule>>("RecordColumnsRule"));
    sideHooks_.push_back(std::make_unique<ExposingHook<CountRule>>("CountRule"));
    sideHooks_.push_back(std::make_unique<CharacterCheckHook>());
    sideHooks_.push_back(std::make_unique<ValueSourceHook>());
    sideHooks_.push_back(std::make_unique<CharacterPickerRule>());
    sideHooks_.push_back(std::make_unique<ScriptBattleHolder>());
    sideHooks_.push_back(std::make_unique<CharacterNameRule>());
    sideHooks_.push_back(std::make_unique<CommandHook>());
    sideHooks_.push_back(std::make_unique<BattleUnitRuleHook>());
    sideHooks_.push_back(std::make_unique<CommandRefreshHook>());
    sideHooks_.push_back(std::make_unique<IdListTableHook>());
    sideHooks_.push_back(std::make_unique<IdPassThroughHook>());
    sideHooks_.push_back(std::make_unique<IdExclusionHook>());
    sideHooks_.push_back(std::make_unique<IdPermissionHook>());
    sideHooks_.push_back(std::make_unique<IdArrayHook>());
    sideHooks_.push_back(std::make_unique<IdSetHook>());
    sideHooks_.push_back(std::make_unique<NameSetHook>());
    sideHooks_.push_back(std::make_unique<EntryFilterHook>());
    sideHooks_.push_back(std::make_unique<CharacterOrderHook>());
    // Lookup is linear, so GetSideHook<AssetGroupHook>() tries a cast on the entries before it
    // first. Code that needs a side hook often can keep the reference, since the hub adds and
    // removes none after construction.
    sideHooks_.push_back(std::make_unique<AssetGroupHook>());
}

// Members are destroyed in reverse order of declaration: the variant rules, then the side hooks,
// then the slots. Providers are shared, so one that is also held elsewhere outlives the hub.
ServiceHub::~ServiceHub() = default;

// Maps a slot value to its array entry, value 1 to index 0 and value 70 to index 69. The check has
// to come before the subtraction, because a value of 0 would wrap round to a huge unsigned index.
ServiceHub::Slot& ServiceHub::At(HubSlot slot) {
    RequireSlot(slot);
    return slots_[static_cast<std::size_t>(slot) - 1];
}

// The read-only twin, used by GetHook and GetProvider. Its check and its index shift must stay the
// same as in the overload above.
const ServiceHub::Slot& ServiceHub::At(HubSlot slot) const {
    RequireSlot(slot);
    return slots_[static_cast<std::size_t>(slot) - 1];
}

void ServiceHub::InstallProviders() {
    InstallProviders(BuiltInProviderClasses());
}

// There is no rollback: when a factory fails part-way, the providers installed before it stay.
// When two matching classes serve the same direct slot, the later one in the table replaces the
// earlier.
void ServiceHub::InstallProviders(std::span<const ProviderClass> classes) {
    for (const ProviderClass& providerClass : classes) {
        // The variant id can be read only from an instance, so each class is constructed, even one
        // for another variant. With ids 1, 2, 1 and a build id of 1, three instances are made and
        // the first and third are installed. Provider constructors should therefore have no
        // effects that matter outside the object.
        std::shared_ptr<RuleProvider> provider = providerClass.create();
        // Has to come before the VariantId call below, which dereferences the pointer.
        if (provider == nullptr)
            throw eng::InvalidOperationException(std::string("The provider class ") + providerClass.name +
                                                 " gave no instance");
        // A candidate with another id is released at the end of this pass, when the local pointer
        // goes out of scope.
        if (provider->VariantId() == BuildVariantHolder::Instance().GetVariantId())
            InstallProvider(provider);
    }
}

// The loops do not stop at the first taker: one object may implement several provider kinds, and
// then each matching slot and side hook gets it. They share ownership of that single instance, so
// state inside a provider is common to the places that hold it.
void ServiceHub::InstallProvider(const std::shared_ptr<RuleProvider>& provider) {
    if (provider == nullptr)
        throw eng::ArgumentNullException("InstallProvider was given no provider");
    // One typed call per slot, in slot order, then one per side hook: each reaches its setter only when the
    // provider is of that slot's kind.
    for (std::int32_t i = 1; i <= kHubSlotCount; ++i) {
        const auto slot = static_cast<HubSlot>(i);
        // Tested before the hooked and direct cases because the variant rules live in
        // variantRules_ and have their own setter. The entry that this slot has in slots_ stays
        // empty.
        if (slot == HubSlot::VariantRules) {
            // A match calls the variant rules listener in the middle of the installation, before
            // the higher-numbered slots and the side hooks have been offered this provider. A
            // listener should not count on those being up to date.
            TypeUtil::IfIs<VariantRules>(
                provider, [this](const std::shared_ptr<VariantRules>& rules) { SetVariantRules(rules); });
        } else if (IsHookedSlot(slot)) {
            // An emptied slot takes nothing.
            if (OverrideHook* hook = At(slot).hook.get())
                hook->Offer(provider);
        } else {
            // Only the slot's number is known here, not its provider type, so the typed test is
            // left to OfferAsSlotProvider and the result comes back through the callback.
            // SetProvider then checks the kind again with IsSlotProvider; the two tests must
            // agree, or an accepted provider would end in an exception.
            OfferAsSlotProvider(slot, provider, [this, slot](const std::shared_ptr<RuleProvider>& taken) {
                SetProvider(slot, taken);
            });
        }
    }
    // Side hooks have no slot number, so SetProvider cannot reach them. Clearing a slot with
    // SetProvider(slot, nullptr) therefore leaves untouched what a side hook took from the same
    // provider.
    for (const std::unique_ptr<SideHook>& hook : sideHooks_)
        hook->Offer(provider);
}

void ServiceHub::SetProvider(HubSlot slot, std::shared_ptr<RuleProvider> provider) {
    // Fetched first for its check as much as for the entry: an invalid slot value throws here,
    // before anything has changed.
    Slot& target = At(slot);
    if (slot == HubSlot::VariantRules) {
        // Null has to be dealt with before the cast. A null cast result below means the wrong
        // kind, and the error text there dereferences the provider.
        if (provider == nullptr) {
            SetVariantRules(nullptr);
            return;
        }
        // The cast is made at run time because a variant's rules class may reach RuleProvider
        // through virtual inheritance, which rules out a static downcast. The result shares
        // ownership with the provider passed in.
        auto rules = std::dynamic_pointer_cast<VariantRules>(provider);
        if (rules == nullptr)
            throw eng::ArgumentException(RuleProvider::TypeNameOf(*provider) +
                                         " is not a provider of the kind " + SlotText(slot) + " takes");
        SetVariantRules(std::move(rules));
        return;
    }
    if (IsHookedSlot(slot)) {
        // With the hook gone there is nowhere to keep a provider, so it is dropped without an
        // error. This method makes no kind check of its own for hooked slots; the provider goes to
        // the hook as it is.
        if (target.hook != nullptr)
            target.hook->SetProvider(std::move(provider));
        return;
    }
    // Null skips the test, since it means clearing the slot. The test stands before the
    // assignment, so a refused provider leaves the previous one installed.
    if (provider != nullptr && !IsSlotProvider(slot, *provider))
        throw eng::ArgumentException(RuleProvider::TypeNameOf(*provider) + " is not a provider of the kind " +
                                     SlotText(slot) + " takes");
    // Releases the slot's share in the old provider. GetProviderAs returns a bare pointer that
    // keeps nothing alive, so such pointers must be fetched again after a change.
    target.provider = std::move(provider);
}

void ServiceHub::SetVariantRules(std::shared_ptr<VariantRules> rules) {
    // Null is swapped for a new DefaultVariantRules, which keeps variantRules_ non-null;
    // GetVariantRules dereferences it without a test. The old rules may be destroyed here, so
    // references taken from GetVariantRules earlier should not be kept across a change.
    variantRules_ = rules != nullptr ? std::move(rules) : std::make_shared<DefaultVariantRules>();
    // Called after the assignment, so a listener that reads the hub already sees the new rules.
    // There is no comparison with the old ones: setting the same rules twice tells the listener
    // twice.
    if (variantRulesListener_ != nullptr)
        variantRulesListener_(*variantRules_);
}

// The hub keeps ownership. The pointer is good only until SetHook replaces or empties the slot, or
// the hub is destroyed.
OverrideHook* ServiceHub::GetHook(HubSlot slot) const {
    const Slot& target = At(slot);
    // At has already refused values that are no slot, so what fails here is a real slot of the
    // direct sort, VariantRules among them.
    if (!IsHookedSlot(slot))
        throw eng::ArgumentException(SlotText(slot) + " is a direct slot: it holds a provider, not a hook");
    return target.hook.get();
}

// Ownership passes in with the call, so a hook that is refused by one of the checks is destroyed
// when the exception leaves.
void ServiceHub::SetHook(HubSlot slot, std::unique_ptr<OverrideHook> hook) {
    Slot& target = At(slot);
    if (!IsHookedSlot(slot))
        throw eng::ArgumentException(SlotText(slot) + " is a direct slot: it holds a provider, not a hook");
    // Only the slot number is compared, not the class. A plain OverrideHook(HubSlot::MenuHookD) is
    // accepted for MenuHookD, but Hook<SelectableHookA>() then throws InvalidCastException,
    // because the slot no longer holds that class.
    if (hook != nullptr && hook->GetSlot() != slot)
        throw eng::ArgumentException("The hook of " + SlotText(hook->GetSlot()) + " cannot go into " +
                                     SlotText(slot));
    // The old hook is destroyed together with its hold on the installed provider, which is not
    // carried over to the new hook. To keep it, read it with GetProvider beforehand and set it
    // again afterwards.
    target.hook = std::move(hook);
}

std::shared_ptr<RuleProvider> ServiceHub::GetProvider(HubSlot slot) const {
    const Slot& target = At(slot);
    // Refused because the slot's own entry is never filled: reading it would give null even though
    // variant rules are in force.
    if (slot == HubSlot::VariantRules)
        throw eng::ArgumentException("The VariantRules slot is read with GetVariantRules");
    // Null has two meanings here, an emptied slot or a hook without a provider. GetHook tells them
    // apart, returning null only for the emptied slot.
    if (IsHookedSlot(slot))
        return target.hook != nullptr ? target.hook->GetProvider() : nullptr;
    return target.provider;
}

// Kept out of the GetSideHook template, so the error text and the name lookup exist once. It must
// not return: GetSideHook has no return statement after calling it.
void ServiceHub::ThrowNoSideHook(const std::type_info& wanted) {
    throw eng::InvalidOperationException("The service hub holds no side hook of class " +
                                         eng::detail::DemangledName(wanted));
}

void ServiceHub::ThrowOtherHookClass(HubSlot slot, const std::type_info& wanted) const {
    // Must not be null, because typeid(*hook) below reads the object's run-time class and throws
    // std::bad_typeid for a null pointer. Hook<T>() keeps this rule by returning early for an
    // emptied slot.
    const OverrideHook* hook = GetHook(slot);
    throw eng::InvalidCastException(SlotText(slot) + " holds a " + eng::detail::DemangledName(typeid(*hook)) +
                                    ", not a " + eng::detail::DemangledName(wanted));
}

}  // namespace game

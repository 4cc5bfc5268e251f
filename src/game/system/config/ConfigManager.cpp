/*
 * Keeps the single settings object and answers build-variant questions by passing them to the
 * service hub's current rules. Instance() builds the object on first use, and its constructor
 * hooks it up to variant rule changes and to the input services' lookup of saved pad layouts. The
 * rule getters are static and touch no settings, so they work without the object being built. The
 * two master constants are read from master data at each call.
 */
#include "game/system/config/ConfigManager.h"

#include <memory>
#include <optional>

#include "engine/core/StaticReset.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/ConfigValueHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ConstantKeyTable.h"
#include "game/data/master/GameConstantRecord.h"
#include "game/data/master/MasterData.h"
#include "game/system/config/GameLanguage.h"
#include "game/system/config/LanguageCodes.h"
#include "game/system/input/InputServiceHooks.h"

namespace game {

namespace {
// The registered reset empties the slot, and the next Instance() call then builds a new manager
// with starting settings. A reference kept across a reset dangles.
std::unique_ptr<ConfigManager>& Slot() {
    static std::unique_ptr<ConfigManager> instance;
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    return instance;
}

constexpr const char* kMoneyCapKey = "MaxMoney";
constexpr const char* kItemCountCapKey = "MaxItemCount";

// Finds the first game constant record whose key matches. The answer is 0 for a missing table, a
// missing record and a stored 0 alike, so callers can't tell these apart.
std::int32_t ConstantValue(const char* key) {
    const eng::Ref<MasterData>& data = MasterData::Instance();
    // Before master data registers its tables there is no record to match.
    const auto* records =
        data->GetTable<GameConstantRecord>() != nullptr ? data->GetAll<GameConstantRecord>() : nullptr;
    if (records == nullptr)
        return 0;
    const GameConstantRecord* record =
        records->FindFirst([key](const GameConstantRecord& r) { return r.GetKey() == key; });
    return record == nullptr ? 0 : record->GetValue();
}
}  // namespace

ConfigManager& ConfigManager::Instance() {
    auto& instance = Slot();
    // The slot is filled only after the constructor returns, so the constructor must not call
    // Instance() itself: it would find the slot empty and start building another manager, without
    // end.
    if (!instance)
        instance = std::make_unique<ConfigManager>();
    return *instance;
}

ConfigManager::ConfigManager()
    : languageId_(LanguageCodes::FromSystemLanguage()), resolution_(eng::Screen::currentResolution()) {
    // The battle time mode follows the variant rules: those installed already, and every later change.
    ServiceHub& hub = ServiceHub::Instance();
    // Copied into the object, unlike the other rules, so SetBattleTimeMode can override it until
    // the listener below next runs.
    battleTimeMode_ = hub.GetVariantRules().GetInitialBattleTimeMode();
    // The listener captures nothing and goes through Instance(), so it holds no pointer to a
    // manager that a reset has destroyed.
    hub.SetVariantRulesListener(
        [](const VariantRules& rules) { Instance().SetBattleTimeMode(rules.GetInitialBattleTimeMode()); });
    // A new controller family takes the pad layout the options keep for it.
    InputServiceHooks::Current().savedPadLayout = [](int family) -> std::optional<PadLayout> {
        // Reads the live map at each lookup, so layouts stored after construction are found. A
        // family without an entry gives nullopt rather than an empty layout.
        const std::map<std::int32_t, PadLayout>& layouts = Instance().DeviceKeyCodes();
        const auto it = layouts.find(family);
        return it == layouts.end() ? std::nullopt : std::optional<PadLayout>(it->second);
    };
}

// The source text is handed to Sanitize along with the id. The constructor's system language is
// stored directly and does not pass through here.
void ConfigManager::SetLanguageId(std::int32_t id, std::string_view source) {
    languageId_ = GameLanguage::Sanitize(id, source);
}

eng::FullScreenMode ConfigManager::ToFullScreenMode(std::int32_t displayMode) {
    switch (displayMode) {
        case kExclusiveFullScreen:
            return eng::FullScreenMode::ExclusiveFullScreen;
        case kFullScreenWindow:
            return eng::FullScreenMode::FullScreenWindow;
        // Covers kWindowed and unknown numbers alike, so 7 gives a window. SetDisplayMode stores
        // its value unchecked, which makes this the place where a bad one is absorbed.
        default:
            return eng::FullScreenMode::Windowed;
    }
}

// Comes from the variant holder, not from the rules object the getters below ask.
std::int32_t ConfigManager::GetVariantId() {
    return BuildVariantHolder::Instance().GetVariantId();
}

// Fetched from the hub on every call, so a getter follows a change of rules at once. Keeping the
// reference would miss that change.
const VariantRules& ConfigManager::Rules() {
    return ServiceHub::Instance().GetVariantRules();
}

std::int32_t ConfigManager::GetPartyLimit() {
    return Rules().GetPartyLimit();
}
std::int32_t ConfigManager::GetAbilityCostMode() {
    return Rules().GetAbilityCostMode();
}
std::int32_t ConfigManager::GetRuleMode3() {
    return Rules().GetRuleMode3();
}
const VariantRuleObject* ConfigManager::GetRuleObject5() {
    return Rules().GetRuleObject5();
}
const VariantRuleObject* ConfigManager::GetRuleObject6() {
    return Rules().GetRuleObject6();
}
std::int32_t ConfigManager::GetRuleValue7() {
    return Rules().GetRuleValue7();
}
bool ConfigManager::GetRuleFlag8() {
    return Rules().GetRuleFlag8();
}
bool ConfigManager::GetRuleFlag9() {
    return Rules().GetRuleFlag9();
}
bool ConfigManager::GetRuleFlag10() {
    return Rules().GetRuleFlag10();
}
const VariantRuleObject* ConfigManager::GetRuleObject11() {
    return Rules().GetRuleObject11();
}
std::int32_t ConfigManager::GetRuleValue12() {
    return Rules().GetRuleValue12();
}
std::int32_t ConfigManager::GetRuleValue13() {
    return Rules().GetRuleValue13();
}
std::vector<std::int32_t> ConfigManager::GetMenuEntryKinds() {
    return Rules().GetMenuEntryKinds();
}
const VariantRuleObject* ConfigManager::GetRuleObject14() {
    return Rules().GetRuleObject14();
}
const VariantRuleObject* ConfigManager::GetRuleObject15() {
    return Rules().GetRuleObject15();
}
const VariantRuleObject* ConfigManager::GetRuleObject16(std::int32_t value) {
    return Rules().GetRuleObject16(value);
}
bool ConfigManager::GetRuleFlag18() {
    return Rules().GetRuleFlag18();
}
bool ConfigManager::GetRuleFlag19() {
    return Rules().GetRuleFlag19();
}
bool ConfigManager::UsesInitialLearnValue() {
    return Rules().UsesInitialLearnValue();
}
bool ConfigManager::GetRuleFlag21() {
    return Rules().GetRuleFlag21();
}
bool ConfigManager::SyncsHeldAbilityItems() {
    return Rules().SyncsHeldAbilityItems();
}

bool ConfigManager::IsVariantRuleC() {
    return Rules().IsVariantRuleC();
}
bool ConfigManager::GetRuleFlag25() {
    return Rules().GetRuleFlag25();
}
bool ConfigManager::GetRuleFlag26() {
    return Rules().GetRuleFlag26();
}
bool ConfigManager::GetRuleFlag28() {
    return Rules().GetRuleFlag28();
}
bool ConfigManager::GetRuleFlag29() {
    return Rules().GetRuleFlag29();
}
bool ConfigManager::GetRuleFlag30() {
    return Rules().GetRuleFlag30();
}
bool ConfigManager::GetRuleFlag31() {
    return Rules().GetRuleFlag31();
}
bool ConfigManager::GetRuleFlag32() {
    return Rules().GetRuleFlag32();
}
bool ConfigManager::GetRuleFlag33() {
    return Rules().GetRuleFlag33();
}
bool ConfigManager::GetRuleFlag34() {
    return Rules().GetRuleFlag34();
}
bool ConfigManager::GetRuleFlag35() {
    return Rules().GetRuleFlag35();
}
bool ConfigManager::GetRuleFlag36() {
    return Rules().GetRuleFlag36();
}
bool ConfigManager::GetRuleFlag37() {
    return Rules().GetRuleFlag37();
}
bool ConfigManager::GetRuleFlag38() {
    return Rules().GetRuleFlag38();
}
bool ConfigManager::GetRuleFlag39() {
    return Rules().GetRuleFlag39();
}
bool ConfigManager::GetRuleFlag42() {
    return Rules().GetRuleFlag42();
}
bool ConfigManager::GetRuleFlag43() {
    return Rules().GetRuleFlag43();
}
bool ConfigManager::GetRuleFlag44() {
    return Rules().GetRuleFlag44();
}
bool ConfigManager::GetRuleFlag45() {
    return Rules().GetRuleFlag45();
}

bool ConfigManager::RestrictsCommandsToMenu(std::int32_t characterId) {
    return Rules().RestrictsCommandsToMenu(characterId);
}
const VariantRuleObject* ConfigManager::GetRuleObject46() {
    return Rules().GetRuleObject46();
}

std::vector<FlagDefinition> ConfigManager::GetFlagDefinitions() {
    return Rules().GetFlagDefinitions();
}

std::vector<MenuCommandRule> ConfigManager::GetFieldMenuLayout() {
    return Rules().GetFieldMenuLayout();
}

std::int32_t ConfigManager::GetPartyLayoutRule(std::int32_t formationId) {
    // An installed hook decides by formation. Without one the variant's single rule answers and
    // the formation id plays no part.
    if (const auto* values = ServiceHub::Instance().Hook<ConfigValueHook>())
        return values->ValueB(formationId);
    return Rules().GetPartyLayoutRule();
}

std::int32_t ConfigManager::GetRuleVariantFlag() {
    return Rules().GetRuleVariantFlag();
}

bool ConfigManager::IsExtraHelpLineOn() {
    return Rules().IsExtraHelpLineOn();
}

bool ConfigManager::ShowsHandSlotNote() {
    return Rules().ShowsHandSlotNote();
}

bool ConfigManager::GetCommandHintRule() {
    return Rules().GetCommandHintRule();
}

bool ConfigManager::IsVariantRuleA() {
    return Rules().IsVariantRuleA();
}

bool ConfigManager::IsVariantRuleB() {
    return Rules().IsVariantRuleB();
}

std::vector<std::int32_t> ConfigManager::GetSlotPaneIds() {
    return Rules().GetSlotPaneIds();
}

std::vector<std::int32_t> ConfigManager::GetShownConditionIds() {
    // Only a missing list falls back to the display's own kinds. An empty list from the variant is
    // a real answer and is returned empty, so no kind is shown.
    std::optional<std::vector<std::int32_t>> ids = Rules().GetShownConditionIds();
    return ids ? std::move(*ids) : ConstantKeyTable::ShownIds();
}

bool ConfigManager::HasPickerExtraPart() {
    return Rules().HasPickerExtraPart();
}

bool ConfigManager::UsesDetailedConditionView() {
    return Rules().UsesDetailedConditionView();
}

// Nothing is cached, so a call made before master data has its tables gives 0 and a later one
// gives the real cap.
std::int32_t ConfigManager::GetMasterConstantA() {
    return ConstantValue(kMoneyCapKey);
}
std::int32_t ConfigManager::GetMasterConstantB() {
    return ConstantValue(kItemCountCapKey);
}

}  // namespace game

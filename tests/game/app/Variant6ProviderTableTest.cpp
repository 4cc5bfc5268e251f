// The build's provider table as the hub installs it in build variant 6: the sample's classes first, then
// the variant's battle rules, each filling its own kind and none a kind the sample's classes fill.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/app/GameBuildVariant.h"
#include "game/battle/ai/ConditionAiSelector.h"
#include "game/battle/formulas/Variant6PartyParameterRules.h"
#include "game/data/hooks/BattleUnitRuleHook.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/CharacterValueRule.h"
#include "game/data/hooks/CommandListHook.h"
#include "game/data/hooks/ConfigValueHook.h"
#include "game/data/hooks/CountRule.h"
#include "game/data/hooks/EnemyDisplayRule.h"
#include "game/data/hooks/FieldViewRules.h"
#include "game/data/hooks/FloatParamsRule.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/IdMapRule.h"
#include "game/data/hooks/IdTestHookA.h"
#include "game/data/hooks/IdTestHookC.h"
#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/hooks/MenuEntryHook.h"
#include "game/data/hooks/MenuModeRule.h"
#include "game/data/hooks/NullRule.h"
#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/ProgressListHook.h"
#include "game/data/hooks/ProviderClass.h"
#include "game/data/hooks/RecordListHook.h"
#include "game/data/hooks/RewardValueHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/SlotProvider.h"
#include "game/data/hooks/StatusViewHook.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/rules/Variant6IdSetB.h"
#include "support/EngineTest.h"

namespace {

using game::HubSlot;
using game::ServiceHub;

// Builds the provider classes of the table directly and asks the hub which kinds would take them,
// then installs the table into the hub under a chosen variant and asks again through the hooks.
// The variant is whatever source the BuildVariantHolder holds, so this source, which returns the
// id it was given, goes in before InstallProviders runs. Holder and hub are both reached through
// Instance(), so the helpers and the tests work on the same objects without passing them around.
// The install tests come in pairs: the same questions under kVariantId and under variant 1, where
// the hooks must fall back to their defaults.
class Variant6TableVariant final : public game::BuildVariantSource {
public:
    explicit Variant6TableVariant(std::int32_t id) : id_(id) {}
    std::int32_t VariantId() const override { return id_; }

private:
    std::int32_t id_;
};

// Both helpers are static because they keep nothing in the fixture: one changes the holder, the
// other reads the hub, and neither installs providers.
class Variant6ProviderTableTest : public EngineTest {
protected:
    // Replaces the variant source and nothing more. The hub's providers stay as they were until
    // the caller runs InstallProviders, so call this first.
    static void RunAs(std::int32_t id) {
        game::BuildVariantHolder::Instance().Install(std::make_unique<Variant6TableVariant>(id));
    }
    // The slots and side hooks of the hub that would take the provider, by name.
    static std::vector<std::string> KindsTaking(const game::RuleProvider& provider) {
        // The provider is judged from outside: it is offered to the kinds by type or by Accepts
        // and is not placed in the hub, so a test can ask about many providers in a row.
        ServiceHub& hub = ServiceHub::Instance();
        std::vector<std::string> kinds;
        // Slot numbers start at 1 and kHubSlotCount is itself a slot, hence the inclusive bound.
        // Starting at 0 would cast a number the loop does not treat as a slot.
        for (std::int32_t i = 1; i <= game::kHubSlotCount; ++i) {
            const auto slot = static_cast<HubSlot>(i);
            // Exactly one of three tests decides a slot: a cast for VariantRules, the hook's own
            // Accepts for a hooked slot, IsSlotProvider for the rest. VariantRules comes first, so
            // it is settled by the cast whatever IsHookedSlot would say of it. A hooked slot whose
            // hook is null counts as not taking the provider, and the null check has to stand
            // before the Accepts call.
            bool takes = false;
            if (slot == HubSlot::VariantRules)
                takes = dynamic_cast<const game::VariantRules*>(&provider) != nullptr;
            else if (game::IsHookedSlot(slot))
                takes = hub.GetHook(slot) != nullptr && hub.GetHook(slot)->Accepts(provider);
            else
                takes = game::IsSlotProvider(slot, provider);
            // Names are added for each match without stopping at the first, so a provider that two
            // kinds would take returns two names and fails a comparison with a one-name list.
            if (takes)
                kinds.emplace_back(game::HubSlotName(slot));
        }
        // Side hooks have no slot number and are walked separately. Their names follow the slot
        // names, which matters to a caller that compares the whole vector.
        for (const auto& hook : hub.SideHooks())
            if (hook->Accepts(provider))
                kinds.push_back(hook->Name());
        // An empty list means that no slot and no side hook would take the provider; it is a valid
        // answer, not an error.
        return kinds;
    }
};

// Creates the providers itself instead of going through InstallProviders, so it checks the table's
// contents and order apart from the installation.
TEST_F(Variant6ProviderTableTest, TheVariantsBattleRulesFollowTheSamplesClassesAndEachFillsAKindOfItsOwn) {
    const auto classes = game::BuiltInProviderClasses();
    // The vector keeps the table's order and any repeated name; the map below serves lookups by
    // class name, where a repeated name would overwrite the earlier entry.
    std::vector<std::string> names;
    std::map<std::string, std::vector<std::string>> kinds;
    for (const game::ProviderClass& providerClass : classes) {
        names.emplace_back(providerClass.name);
        const auto provider = providerClass.create();
        // A fatal check, because the next lines dereference the provider. The test ends here with
        // the class name instead of crashing.
        ASSERT_NE(provider, nullptr) << providerClass.name;
        // Holds for the sample's classes too: whatever stands in the table must report the
        // variant's id.
        EXPECT_EQ(provider->VariantId(), game::GameBuildVariant::kVariantId) << providerClass.name;
        // The provider is destroyed at the end of this pass. That is fine because KindsTaking
        // returns strings of its own, with no pointer back to the provider.
        kinds[providerClass.name] = KindsTaking(*provider);
    }
    // Compares the whole sequence, so adding, removing, renaming or moving a class in the table
    // needs the same change here. The first three names are the sample's classes; the variant's
    // begin with ConditionAiSelector.
    EXPECT_EQ(names, (std::vector<std::string>{"SampleGameRules",
                                               "BattleIdRemapTable",
                                               "SampleVariantRules",
                                               "ConditionAiSelector",
                                               "Variant6PartyParameterRules",
                                               "Variant6ActorMachineFactory",
                                               "NamedEffectRunner",
                                               "Variant6FormationRule",
                                               "Variant6IdGroups",
                                               "Variant6IdValueTables",
                                               "Variant6FlagGatedList",
                                               "Variant6QueryLists",
                                               "Variant6PanelOptions",
                                               "Variant6IdSetA",
                                               "Variant6MemberRules",
                                               "Variant6IdSetB",
                                               "Variant6CommandEntries",
                                               "Variant6CharacterChecks",
                                               "Variant6CommandOrder",
                                               "Variant6ItemLearning",
                                               "Variant6CharacterSync",
                                               "Variant6StatusBonus",
                                               "Variant6MessageText",
                                               "Variant6RecordFilter",
                                               "Variant6CharacterOrder",
                                               "IdListTable",
                                               "IdPassThroughTable",
                                               "IdExclusionFilter",
                                               "IdPermissionTable",
                                               "IdArrayTable",
                                               "IdSetTable",
                                               "ParameterBonusTable",
                                               "NameSetTable",
                                               "FloatParamsProvider",
                                               "ModeRulesProvider",
                                               "NullProvider",
                                               "FieldCameraParams",
                                               "IdRemapProvider",
                                               "AssetNameAdditions",
                                               "FieldStartRules",
                                               "MarkerTableProvider",
                                               "KindTableProvider",
                                               "PartyMapRules",
                                               "CharacterValueRules",
                                               "ScreenListProvider",
                                               "RecordSlotsProvider",
                                               "RecordColumnsProvider",
                                               "CountProvider",
                                               "WeaponMotionSelection",
                                               "Variant6ConditionChecks",
                                               "Variant6HandPoses",
                                               "Variant6ItemRules",
                                               "Variant6KnockOutItems",
                                               "Variant6ConditionGate",
                                               "Variant6Condition501Chance",
                                               "StageSpotlightProvider",
                                               "StagePerformanceProvider"}));
    // Comparing with a one-element list fails both when the expected kind is missing and when a
    // second kind also takes the provider. A misspelled class name fails as well, since the map's
    // operator[] then supplies an empty list.
    EXPECT_EQ(kinds["ConditionAiSelector"], (std::vector<std::string>{"BattleUnitRuleHook"}));
    // RulesProviderA is a numbered hub slot, while the BattleUnitRuleHook above is a side hook.
    // KindsTaking reports both by name in the same list, so the expectations look alike.
    EXPECT_EQ(kinds["Variant6PartyParameterRules"], (std::vector<std::string>{"RulesProviderA"}));
    EXPECT_EQ(kinds["Variant6ItemLearning"], (std::vector<std::string>{"PartyHookA"}));
    EXPECT_EQ(kinds["Variant6CharacterSync"], (std::vector<std::string>{"PartyHookE"}));
    EXPECT_EQ(kinds["Variant6PanelOptions"], (std::vector<std::string>{"PanelHookA"}));
    EXPECT_EQ(kinds["Variant6IdSetA"], (std::vector<std::string>{"MenuHookK"}));
    EXPECT_EQ(kinds["Variant6MemberRules"], (std::vector<std::string>{"MenuHookG"}));
    EXPECT_EQ(kinds["Variant6IdSetB"], (std::vector<std::string>{"MenuHookL"}));
    EXPECT_EQ(kinds["Variant6StatusBonus"], (std::vector<std::string>{"PartyHookD"}));
    EXPECT_EQ(kinds["FloatParamsProvider"], (std::vector<std::string>{"FloatParamsRule"}));
    EXPECT_EQ(kinds["ModeRulesProvider"], (std::vector<std::string>{"MenuModeRule"}));
    EXPECT_EQ(kinds["NullProvider"], (std::vector<std::string>{"NullRule"}));
    // The headless stage's presentation services fill the two side hooks the hall's minstrels need.
    EXPECT_EQ(kinds["StageSpotlightProvider"], (std::vector<std::string>{"ProviderImplHookA"}));
    EXPECT_EQ(kinds["StagePerformanceProvider"], (std::vector<std::string>{"ProviderImplHookB"}));
    // The field, party, map and record providers each fill the one rule kind they answer.
    const std::map<std::string, std::string> fieldAndParty{{"FieldCameraParams", "FieldViewRules"},
                                                           {"IdRemapProvider", "IdMapRule"},
                                                           {"AssetNameAdditions", "NameTableHook"},
                                                           {"FieldStartRules", "FieldStartRule"},
                                                           {"MarkerTableProvider", "MarkerTableRule"},
                                                           {"KindTableProvider", "KindTableRule"},
                                                           {"PartyMapRules", "PartyMapRule"},
                                                           {"CharacterValueRules", "CharacterValueRule"},
                                                           {"ScreenListProvider", "ScreenListRule"},
                                                           {"RecordSlotsProvider", "RecordSlotsRule"},
                                                           {"RecordColumnsProvider", "RecordColumnsRule"},
                                                           {"CountProvider", "CountRule"}};
    // The failure message carries the provider's name, because the line number is the same for all
    // the entries of the map.
    for (const auto& [provider, kind] : fieldAndParty)
        EXPECT_EQ(kinds[provider], (std::vector<std::string>{kind})) << provider;
    EXPECT_EQ(kinds["WeaponMotionSelection"], (std::vector<std::string>{"BattleHookF"}));
    // The small battle rules each fill the side hook of their own.
    const std::map<std::string, std::string> battleRules{
        {"Variant6ConditionChecks", "ConditionCheckRule"},
        {"Variant6HandPoses", "HandPoseRule"},
        {"Variant6ItemRules", "ItemUseRule"},
        {"Variant6KnockOutItems", "KnockOutItemRule"},
        {"Variant6ConditionGate", "ConditionGateRule"},
        {"Variant6Condition501Chance", "ConditionChanceRule"}};
    for (const auto& [provider, kind] : battleRules)
        EXPECT_EQ(kinds[provider], (std::vector<std::string>{kind})) << provider;
    const std::map<std::string, std::string> tables{
        {"IdListTable", "IdListTableHook"},       {"IdPassThroughTable", "IdPassThroughHook"},
        {"IdExclusionFilter", "IdExclusionHook"}, {"IdPermissionTable", "IdPermissionHook"},
        {"IdArrayTable", "IdArrayHook"},          {"IdSetTable", "IdSetHook"},
        {"ParameterBonusTable", "CommonHookC"},   {"NameSetTable", "NameSetHook"}};
    // Same exact comparison as for the rules above: one table, one hook, nothing else.
    for (const auto& [table, kind] : tables)
        EXPECT_EQ(kinds[table], (std::vector<std::string>{kind})) << table;
    // A name absent from the map would also give an empty list. It is the comparison of the names
    // above that proves the class is in the table.
    EXPECT_TRUE(kinds["Variant6ActorMachineFactory"].empty()) << "made with the table, taken by no kind";
    // The sample's classes are checked by exclusion, not by an exact list: they may fill other
    // kinds freely, and one that fills none passes because the inner loop has nothing to visit.
    for (const char* sample : {"SampleGameRules", "BattleIdRemapTable", "SampleVariantRules"})
        for (const std::string& kind : kinds[sample])
            EXPECT_TRUE(kind != "BattleUnitRuleHook" && kind != "RulesProviderA" && kind != "PartyHookA" &&
                        kind != "PartyHookE" && kind != "CommonHookC" && kind != "MenuHookJ")
                << sample << " fills " << kind;
}

TEST_F(Variant6ProviderTableTest, InVariantSixTheHubInstallsTheBattleRules) {
    // Selects the variant before the install on the next line, which fills the hub for the variant
    // then held.
    RunAs(game::GameBuildVariant::kVariantId);
    ServiceHub::Instance().InstallProviders();
    // Asks for the concrete class, so a different provider sitting in the slot would not satisfy
    // the check.
    EXPECT_NE(
        ServiceHub::Instance().GetProviderAs<game::Variant6PartyParameterRules>(HubSlot::RulesProviderA),
        nullptr);
    const auto& unitRules = ServiceHub::Instance().GetSideHook<game::BattleUnitRuleHook>();
    // dynamic_cast of a null pointer gives null, so a hook without a provider fails this
    // expectation in the same way as a hook holding another class.
    EXPECT_NE(dynamic_cast<const game::ConditionAiSelector*>(unitRules.GetProvider().get()), nullptr);
}

TEST_F(Variant6ProviderTableTest, AnotherVariantGetsNoneOfThem) {
    // Any id other than kVariantId would serve; 1 is also the one the defaults test below uses.
    RunAs(1);
    ServiceHub::Instance().InstallProviders();
    EXPECT_EQ(ServiceHub::Instance().GetProvider(HubSlot::RulesProviderA), nullptr);
    // Looks at the same two places as the test before it, one slot and one side hook, now
    // expecting both to be empty.
    EXPECT_FALSE(ServiceHub::Instance().GetSideHook<game::BattleUnitRuleHook>().HasProvider());
}

// One question per hook the variant's id providers fill, asked after the hub installed the table as the
// variant: variant 6's answer, or the hook's default.
void AskIdProviders(std::int32_t variant) {
    // One row holds a question and its two expected answers. Answers are all int32, so yes-or-no
    // questions are turned into 1 or 0 and list questions into their size. The provider name
    // serves the failure message alone; it does not choose what is asked.
    struct Case {
        const char* provider;
        // Stored as a callable so that the question runs in the loop at the end, where its answer
        // is compared and a failure can name the row.
        std::function<std::int32_t()> ask;
        std::int32_t variantSix;
        // Not simply zero: the default can be a limit (12 members against the variant's 14), a
        // permission (1 against 0) or the very id that was asked for (310 against 258).
        std::int32_t other;
    };
    ServiceHub& hub = ServiceHub::Instance();
    game::BuildVariantHolder::Instance().Install(std::make_unique<Variant6TableVariant>(variant));
    // Has to come before the table of cases, not just before the questions: the default in the
    // Variant6FormationRule row is read from hub.GetVariantRules() while the vector is being
    // built, and so must see the rules of the variant under test.
    hub.InstallProviders();
    // Questions reach their target in three ways: Hook for the hook of a slot, GetSideHook for a
    // side hook, and Exposed for the field, id-map, count and character rules. A new row has to
    // use the one that fits its kind.
    const std::vector<Case> cases{
        {"BattleIdRemapTable", [&hub] { return hub.Hook<game::MenuEntryHook>()->RecordIdFor(0); }, 8, 0},
        {"BattleIdRemapTable", [&hub] { return hub.Hook<game::MenuEntryHook>()->ValueFor(1); }, 201, 0},
        {"Variant6CommandEntries", [&hub] { return hub.Hook<game::CommandListHook>()->TestId(13) ? 1 : 0; },
         1, 0},
        {"Variant6FormationRule", [&hub] { return hub.Hook<game::ConfigValueHook>()->ValueB(325); }, 4,
         hub.GetVariantRules().GetPartyLayoutRule()},
        {"Variant6IdValueTables", [&hub] { return hub.Hook<game::RewardValueHook>()->ValueB(214); }, 60, 0},
        {"Variant6QueryLists",
         [&hub] { return static_cast<std::int32_t>(hub.Hook<game::ProgressListHook>()->ListF(12).size()); },
         252, 0},
        {"Variant6IdGroups", [&hub] { return hub.GetSideHook<game::EnemyDisplayRule>().GetGroupId(310); },
         258, 310},
        {"Variant6PanelOptions", [&hub] { return hub.Hook<game::StatusViewHook>()->IsListed(602) ? 1 : 0; },
         1, 0},
        {"Variant6PanelOptions", [&hub] { return hub.Hook<game::StatusViewHook>()->GetItemLimit(0); }, 2, 0},
        {"Variant6IdSetA", [&hub] { return hub.Hook<game::IdTestHookA>()->Test(154) ? 1 : 0; }, 1, 0},
        {"Variant6MemberRules", [&hub] { return hub.Hook<game::MemberFilterHook>()->MaxMembers(); }, 14, 12},
        {"Variant6MemberRules",
         [&hub] { return hub.Hook<game::MemberFilterHook>()->AllowsAction(2, 14) ? 1 : 0; }, 0, 1},
        {"Variant6IdSetB",
         [&hub] { return hub.Hook<game::IdTestHookC>()->Test(game::Variant6IdSetB::kIds[0]) ? 1 : 0; }, 1, 0},
        {"FloatParamsProvider",
         [&hub] {
             // The value is a fraction, and a plain cast would turn it into 0, the same as the
             // default. Multiplied by 4 first, a value of 0.5 becomes 2. The cast drops what is
             // left over, so anything from 0.5 up to just under 0.75 passes.
             return static_cast<std::int32_t>(hub.GetSideHook<game::FloatParamsRule>().GetScaledValue(16) *
                                              4);
         },
         2, 0},
        {"ModeRulesProvider",
         [&hub] {
             // Only the length of the list is compared, 4 against 0; its contents are not checked
             // here.
             return static_cast<std::int32_t>(
                 hub.GetSideHook<game::MenuModeRule>().Rules().GetModeList().size());
         },
         4, 0},
        {"NullProvider", [&hub] { return hub.GetSideHook<game::NullRule>().HasProvider() ? 1 : 0; }, 1, 0},
        {"FieldCameraParams", [&hub] { return hub.Exposed<game::FieldViewRules>().GetCameraSize(); }, 96, 16},
        {"IdRemapProvider",
         [&hub] { return static_cast<std::int32_t>(hub.Exposed<game::IdMapRule>().GetMap().size()); }, 7, 0},
        {"CountProvider", [&hub] { return hub.Exposed<game::CountRule>().CountFits(7, 2); }, 3, 0},
        {"CharacterValueRules",
         [&hub] { return hub.Exposed<game::CharacterValueRule>().IsAllowed(13) ? 1 : 0; }, 0, 1},
    };
    // The variant picks the column: MaxMembers is held against 14 under kVariantId and against 12
    // under 1. EXPECT_EQ lets the loop go on after a mismatch, so one run reports all the rows
    // that differ.
    for (const Case& c : cases)
        EXPECT_EQ(c.ask(), variant == game::GameBuildVariant::kVariantId ? c.variantSix : c.other)
            << c.provider << " in variant " << variant;
}

TEST_F(Variant6ProviderTableTest, EachIdProviderAnswersThroughItsHookInVariantSix) {
    AskIdProviders(game::GameBuildVariant::kVariantId);
}

TEST_F(Variant6ProviderTableTest, InAnotherVariantTheirHooksAnswerTheDefaults) {
    // Runs the same rows as the test above against the other column, which shows that those
    // answers come from the installed providers and not from the hooks themselves.
    AskIdProviders(1);
}

}  // namespace

/*
 * Exercises the hub that holds one provider or hook per slot, from an untouched hub to tables of
 * provider classes installed for a running variant. An install makes an instance of each class in
 * the table, keeps those whose variant id is the running one and puts each into the slots it
 * serves, where later ones replace earlier ones. Hooks then pass calls on to their provider or
 * fall back to a default. The hub, the variant holder and the configuration manager are shared
 * instances, so RunAsVariant has to come before InstallProviders.
 */
#include "game/data/hooks/ServiceHub.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Errors.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/CharacterRulesHook.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/RecordValueSelectorHook.h"
#include "game/data/hooks/SceneHook.h"
#include "game/data/hooks/VariantRules.h"
#include "game/system/config/ConfigManager.h"
#include "support/EngineTest.h"

namespace {

using game::HubSlot;
using game::ProviderClass;
using game::ServiceHub;

class ServiceHubFixedVariant final : public game::BuildVariantSource {
public:
    explicit ServiceHubFixedVariant(std::int32_t id) : id_(id) {}
    std::int32_t VariantId() const override { return id_; }

private:
    std::int32_t id_;
};

// How many providers each test's table created, whatever their variant.
int created = 0;

// Each pair of arguments makes a separate class, so one table can list several providers for the
// same slot. The cost ignores the inputs and tells which of them is in the slot: 8 can only come
// from CostProvider<3, 8>.
template <std::int32_t Variant, std::int32_t Cost>
class CostProvider final : public game::RecordValueSelectorProvider {
public:
    CostProvider() { ++created; }
    std::int32_t VariantId() const override { return Variant; }
    std::int32_t SelectValue(std::int32_t, std::int32_t) const override { return Cost; }
};

// A direct slot whose provider base does not exist yet.
class FieldProvider3 final : public game::SlotProvider<HubSlot::FieldProviderH> {
public:
    FieldProvider3() { ++created; }
    std::int32_t VariantId() const override { return 3; }
};

// One class serving two hooked slots.
class SceneAndPlayMode3 final : public game::SceneProvider, public game::PlayModeProvider {
public:
    SceneAndPlayMode3() { ++created; }
    std::int32_t VariantId() const override { return 3; }
    bool IsAltSceneMode() const override { return true; }
    bool UsesFormationRoster() const override { return true; }
};

// Kept out of kVariantTable so that a test can first show that table leaving the battle time mode
// alone. The mode of 1 differs from the 0 set beforehand, which makes the change visible.
class Rules3 final : public game::VariantRules, public virtual game::RuleProvider {
public:
    Rules3() { ++created; }
    std::int32_t VariantId() const override { return 3; }
    std::int32_t GetPartyLimit() const override { return 5; }
    std::int32_t GetInitialBattleTimeMode() const override { return 1; }
};

// The order matters. For variant 3 the cost 8 must replace the 6 listed before it, and the variant
// 0 class stands last, so a hub that ignored variant ids would end with 9 instead of 8.
constexpr std::array kVariantTable{
    game::ProviderClassOf<CostProvider<3, 6>>("CostProvider<3, 6>"),
    game::ProviderClassOf<CostProvider<4, 7>>("CostProvider<4, 7>"),
    game::ProviderClassOf<FieldProvider3>("FieldProvider3"),
    game::ProviderClassOf<CostProvider<3, 8>>("CostProvider<3, 8>"),
    game::ProviderClassOf<SceneAndPlayMode3>("SceneAndPlayMode3"),
    game::ProviderClassOf<CostProvider<0, 9>>("CostProvider<0, 9>"),
};

class ServiceHubTest : public EngineTest {
protected:
    // The counter is a global that outlives a test, so it starts from 0 again for each one.
    ServiceHubTest() { created = 0; }
    static void RunAsVariant(std::int32_t id) {
        game::BuildVariantHolder::Instance().Install(std::make_unique<ServiceHubFixedVariant>(id));
    }
    static ServiceHub& hub() { return ServiceHub::Instance(); }
    // With no provider the hook answers its second argument, so 12 means the default; no provider
    // here costs 12.
    static std::int32_t Cost() { return hub().Hook<game::RecordValueSelectorHook>()->SelectValue(1, 12); }
};

TEST_F(ServiceHubTest, AFreshHubHasAHookInEveryHookedSlotAndNothingInTheDirectOnes) {
    int hooked = 0;
    for (std::int32_t i = 1; i <= game::kHubSlotCount; ++i) {
        const auto slot = static_cast<HubSlot>(i);
        SCOPED_TRACE(game::HubSlotName(slot));
        if (game::IsHookedSlot(slot)) {
            ++hooked;
            ASSERT_NE(hub().GetHook(slot), nullptr);
            EXPECT_EQ(hub().GetHook(slot)->GetSlot(), slot);
            EXPECT_FALSE(hub().GetHook(slot)->HasProvider());
        } else if (slot != HubSlot::VariantRules) {
            // VariantRules is left out because GetProvider throws for that slot; its rules are
            // read through GetVariantRules.
            EXPECT_EQ(hub().GetProvider(slot), nullptr);
        }
    }
    EXPECT_EQ(hooked, 53);
    EXPECT_EQ(game::HubSlotName(HubSlot::CommonHookD), "CommonHookD");
    EXPECT_EQ(static_cast<std::int32_t>(HubSlot::CommonHookD), 64);
    // Every hooked slot holds its own hook class.
    EXPECT_NE(hub().Hook<game::SceneHook>(), nullptr);
    EXPECT_NE(hub().Hook<game::CharacterRulesHook>(), nullptr);
    for (std::int32_t i = 1; i <= game::kHubSlotCount; ++i) {
        const auto slot = static_cast<HubSlot>(i);
        if (!game::IsHookedSlot(slot))
            continue;
        // typeid of a reference to a polymorphic object gives its dynamic type, so a slot filled
        // with a plain OverrideHook would fail here.
        const auto& hook = *hub().GetHook(slot);
        EXPECT_NE(typeid(hook), typeid(game::OverrideHook)) << game::HubSlotName(slot);
    }
    // The configuration store's rules answer before any variant installs its own.
    EXPECT_EQ(hub().GetVariantRules().VariantId(), 0);
    EXPECT_EQ(game::ConfigManager::GetPartyLimit(), hub().GetVariantRules().GetPartyLimit());
}

TEST_F(ServiceHubTest, InstallingKeepsTheRunningVariantsProvidersAndTheLaterOfTwoWins) {
    RunAsVariant(3);
    hub().InstallProviders(kVariantTable);
    EXPECT_EQ(created, 6);  // every class is made, matching or not
    EXPECT_EQ(Cost(), 8);   // CostProvider<3, 8> comes after CostProvider<3, 6>
    EXPECT_NE(hub().GetProviderAs<FieldProvider3>(HubSlot::FieldProviderH), nullptr);
    // One provider, both of its slots.
    EXPECT_TRUE(hub().Hook<game::SceneHook>()->IsAltSceneMode());
    EXPECT_TRUE(hub().Hook<game::PlayModeHook>()->UsesFormationRoster());
    EXPECT_EQ(hub().GetProvider(HubSlot::CommonHookA), hub().GetProvider(HubSlot::CommonHookB));
    // Kinds the table does not serve keep their defaults.
    EXPECT_FALSE(hub().GetHook(HubSlot::CommonHookC)->HasProvider());
    EXPECT_EQ(hub().GetProvider(HubSlot::FieldProviderA), nullptr);
}

TEST_F(ServiceHubTest, ABuildWithoutAVariantInstallsOnlyVariantZeroProviders) {
    // Without RunAsVariant the running variant counts as 0, so of the six classes only
    // CostProvider<0, 9> stays.
    hub().InstallProviders(kVariantTable);
    EXPECT_EQ(Cost(), 9);
    EXPECT_EQ(hub().GetProvider(HubSlot::FieldProviderH), nullptr);
    EXPECT_FALSE(hub().Hook<game::SceneHook>()->HasProvider());
}

TEST_F(ServiceHubTest, InstallingAgainReplacesTheServedKindsAndLeavesTheRestAsItWas) {
    RunAsVariant(3);
    hub().InstallProviders(kVariantTable);
    const auto firstCost = hub().GetProvider(HubSlot::PartyHookE);
    auto manual = std::make_shared<CostProvider<5, 1>>();
    // SetProvider does not compare variants: this provider says 5 while variant 3 is running, and
    // it is still accepted.
    hub().SetProvider(HubSlot::PartyHookE, manual);

    // This table serves the scene and play mode slots only, so the provider set by hand in
    // PartyHookE has to survive the install.
    constexpr std::array kSceneOnly{game::ProviderClassOf<SceneAndPlayMode3>("SceneAndPlayMode3")};
    const auto firstScene = hub().GetProvider(HubSlot::CommonHookA);
    hub().InstallProviders(kSceneOnly);
    EXPECT_NE(hub().GetProvider(HubSlot::CommonHookA), firstScene);  // a fresh instance
    EXPECT_EQ(hub().GetProvider(HubSlot::PartyHookE), manual);       // not cleared first
    EXPECT_NE(hub().GetProvider(HubSlot::PartyHookE), firstCost);
}

TEST_F(ServiceHubTest, VariantRulesInstallIntoTheirSlotAndSetTheBattleTimeMode) {
    RunAsVariant(3);
    // Starting from a known 0 makes both steps readable: the first table must leave it, and Rules3
    // must turn it into 1.
    game::ConfigManager::Instance().SetBattleTimeMode(0);
    hub().InstallProviders(kVariantTable);
    EXPECT_EQ(game::ConfigManager::Instance().GetBattleTimeMode(), 0);  // other kinds leave it alone

    constexpr std::array kRules{game::ProviderClassOf<Rules3>("Rules3")};
    hub().InstallProviders(kRules);
    EXPECT_EQ(hub().GetVariantRules().VariantId(), 3);
    EXPECT_EQ(game::ConfigManager::GetPartyLimit(), 5);
    EXPECT_EQ(game::ConfigManager::Instance().GetBattleTimeMode(), 1);

    hub().SetProvider(HubSlot::VariantRules, nullptr);  // back to the default variant's rules
    EXPECT_EQ(hub().GetVariantRules().VariantId(), 0);
    EXPECT_THROW(hub().GetProvider(HubSlot::VariantRules), eng::ArgumentException);
}

TEST_F(ServiceHubTest, SettersClearReplaceAndRefuseOtherKinds) {
    auto first = std::make_shared<CostProvider<0, 6>>();
    auto second = std::make_shared<CostProvider<0, 7>>();
    hub().SetProvider(HubSlot::PartyHookE, first);
    hub().SetProvider(HubSlot::PartyHookE, second);
    EXPECT_EQ(Cost(), 7);
    hub().SetProvider(HubSlot::PartyHookE, nullptr);
    EXPECT_EQ(Cost(), 12);  // the default again

    // A provider goes only into slots of its kind, hooked or direct.
    try {
        // Caught by hand because the message matters too: it must name the refusing slot.
        hub().SetProvider(HubSlot::PartyHookC, first);
        FAIL() << "a cost provider went into PartyHookC";
    } catch (const eng::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("PartyHookC"), std::string::npos) << e.what();
    }
    // FieldProvider3 is declared for FieldProviderH, so another field slot refuses it although
    // both are direct.
    EXPECT_THROW(hub().SetProvider(HubSlot::FieldProviderA, std::make_shared<FieldProvider3>()),
                 eng::ArgumentException);
    // The slot number is checked even when there is no provider to store.
    EXPECT_THROW(hub().SetProvider(static_cast<HubSlot>(71), nullptr), eng::ArgumentException);
    EXPECT_THROW(hub().InstallProvider(nullptr), eng::ArgumentNullException);
}

TEST_F(ServiceHubTest, AnEmptiedHookedSlotTakesNoProviderAndHooksAreTypedByTheirSlot) {
    hub().SetHook(HubSlot::PartyHookE, nullptr);
    hub().SetProvider(HubSlot::PartyHookE, std::make_shared<CostProvider<0, 6>>());  // does nothing
    EXPECT_EQ(hub().GetHook(HubSlot::PartyHookE), nullptr);
    EXPECT_EQ(hub().Hook<game::RecordValueSelectorHook>(), nullptr);
    EXPECT_EQ(hub().GetProvider(HubSlot::PartyHookE), nullptr);

    // A hook carries its own slot, and the hub refuses one that belongs elsewhere.
    EXPECT_THROW(hub().SetHook(HubSlot::PartyHookE, std::make_unique<game::SceneHook>()),
                 eng::ArgumentException);
    EXPECT_THROW(hub().SetHook(HubSlot::FieldProviderA, nullptr), eng::ArgumentException);
    EXPECT_THROW(hub().GetHook(HubSlot::FieldProviderA), eng::ArgumentException);
    // This plain hook has the right slot and is accepted, but the typed lookup then throws. Null
    // is the answer only for an emptied slot, not for a hook of the wrong class.
    hub().SetHook(HubSlot::PartyHookE, std::make_unique<game::OverrideHook>(HubSlot::PartyHookE));
    EXPECT_THROW(hub().Hook<game::RecordValueSelectorHook>(), eng::InvalidCastException);
}

TEST_F(ServiceHubTest, AProviderClassThatGivesNoInstanceStopsTheInstallNamingIt) {
    // The class can be called but hands back an empty pointer, and the error has to name the table
    // entry.
    constexpr std::array kBroken{
        ProviderClass{"NoProvider", [] { return std::shared_ptr<game::RuleProvider>(); }}};
    try {
        hub().InstallProviders(kBroken);
        FAIL() << "no exception";
    } catch (const eng::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("NoProvider"), std::string::npos) << e.what();
    }
}

}  // namespace

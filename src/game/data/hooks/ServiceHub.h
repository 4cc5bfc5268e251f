#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/data/hooks/ExposingHook.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/ProviderClass.h"
#include "game/data/hooks/RuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

class VariantRules;

// The one place where the rules that differ between build variants are plugged in: 70 slots (HubSlot),
// filled at start-up with the rule providers of the running variant. A hooked slot holds its hook from the
// hub's construction on, and the hook answers its defaults while no provider is installed; a direct slot
// holds the provider itself and is empty until one is installed, except VariantRules, which starts with the
// default variant's rules so that every configuration rule getter answers. Main thread only.
class ServiceHub {
public:
    // Created on first use; lives for the rest of the run.
    static ServiceHub& Instance();

    ServiceHub();
    ~ServiceHub();
    ServiceHub(const ServiceHub&) = delete;
    ServiceHub& operator=(const ServiceHub&) = delete;

    // InstallProviders over the program's built-in provider classes (BuiltInProviderClasses).
    void InstallProviders();
    // Creates one instance of every class in table order and installs those whose variant id equals the
    // build's (BuildVariantHolder's variant id, read anew for every candidate); the others are dropped.
    // Nothing is cleared first: kinds the table does not serve keep what they hold. InvalidOperationException
    // naming the class when a factory gives no instance.
    void InstallProviders(std::span<const ProviderClass> classes);
    // Offers the provider to every slot, in slot order, and then to every side hook, with one typed call
    // each (TypeUtil::IfIs): the slots and hooks whose kind it is take it through their setters, the others
    // are left as they are. ArgumentNullException for null.
    void InstallProvider(const std::shared_ptr<RuleProvider>& provider);

    // The setter family, one slot at a time. Hooked slot: its hook takes the provider (nothing happens when
    // the slot holds no hook). Direct slot: the slot takes it. Null clears. ArgumentException naming the
    // slot for a provider of another kind or a value that is no slot.
    void SetProvider(HubSlot slot, std::shared_ptr<RuleProvider> provider);
    // The VariantRules setter: also sets the configuration store's battle time mode from the rules. Null
    // puts the default variant's rules back. (A variant's rules class derives from VariantRules and, to be
    // listed in a provider table, virtually from RuleProvider; its one VariantId overrides both.)
    void SetVariantRules(std::shared_ptr<VariantRules> rules);
    // Told each time the variant rules change: the configuration store, which sits above the hub, takes its
    // battle time mode from them this way. One listener; null removes it.
    using VariantRulesListener = void (*)(const VariantRules& rules);
    void SetVariantRulesListener(VariantRulesListener listener) { variantRulesListener_ = listener; }

    // A hooked slot's hook; null once the slot has been emptied. ArgumentException for a direct slot.
    OverrideHook* GetHook(HubSlot slot) const;
    // Replaces a hooked slot's hook (null empties the slot). ArgumentException for a direct slot or a hook
    // made for another slot.
    void SetHook(HubSlot slot, std::unique_ptr<OverrideHook> hook);
    // A direct slot's provider, or a hooked slot's installed provider; null when there is none.
    // ArgumentException for VariantRules (read GetVariantRules).
    std::shared_ptr<RuleProvider> GetProvider(HubSlot slot) const;
    // Never null.
    const VariantRules& GetVariantRules() const { return *variantRules_; }

    // The hook of class T (a HookOf<Provider>) from its slot; null when the slot has been emptied.
    // InvalidCastException when the slot holds a hook of another class.
    template <class T>
    T* Hook() const {
        OverrideHook* hook = GetHook(T::kSlot);
        if (hook == nullptr)
            return nullptr;
        if (auto* typed = dynamic_cast<T*>(hook))
            return typed;
        ThrowOtherHookClass(T::kSlot, typeid(T));
    }

    // A direct slot's provider as P; null when the slot is empty or holds another kind.
    template <class P>
    P* GetProviderAs(HubSlot slot) const {
        return dynamic_cast<P*>(GetProvider(slot).get());
    }

    // The hook of class T that the hub holds beside its slots (EffectValueHook, ItemDisplayRules,
    // PairTestHook, PartyWideHook, NameTableHook, EntryListRule, EntryIconRule, AreaRules); the hub makes
    // each when it is made and keeps it for the run. InvalidOperationException for a class the hub holds no
    // side hook of.
    template <class T>
    T& GetSideHook() const {
        for (const std::unique_ptr<SideHook>& hook : sideHooks_)
            if (auto* typed = dynamic_cast<T*>(hook.get()))
                return *typed;
        ThrowNoSideHook(typeid(T));
    }
    const std::vector<std::unique_ptr<SideHook>>& SideHooks() const { return sideHooks_; }
    // The rule base P its exposing hook hands out (ValueRulesProviderA, B and C, FlagRulesProvider): the
    // running variant's provider of it, else the base's defaults.
    template <class P>
    P& Exposed() const {
        return GetSideHook<ExposingHook<P>>().Rules();
    }

private:
    struct Slot {
        std::unique_ptr<OverrideHook> hook;      // hooked slots
        std::shared_ptr<RuleProvider> provider;  // direct slots
    };

    Slot& At(HubSlot slot);
    const Slot& At(HubSlot slot) const;
    [[noreturn]] void ThrowOtherHookClass(HubSlot slot, const std::type_info& wanted) const;
    [[noreturn]] static void ThrowNoSideHook(const std::type_info& wanted);

    std::array<Slot, kHubSlotCount> slots_;
    std::vector<std::unique_ptr<SideHook>> sideHooks_;
    std::shared_ptr<VariantRules> variantRules_;
    VariantRulesListener variantRulesListener_ = nullptr;
};

}  // namespace game

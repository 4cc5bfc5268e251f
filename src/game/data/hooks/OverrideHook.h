#pragma once

#include <memory>

#include "game/core/common/TypeUtil.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/RuleProvider.h"
#include "game/data/hooks/SlotProvider.h"

namespace game {

// The object a hooked slot of the service hub holds for the whole run. It keeps the provider installed for
// the running variant (none at first); the hook classes of each slot (HookOf<Provider>) forward every
// operation to that provider, or answer the operation's default when there is none. A slot whose hook class
// has not been written yet holds a plain OverrideHook, which keeps its provider for the class to come.
class OverrideHook {
public:
    explicit OverrideHook(HubSlot slot) : slot_(slot) {}
    OverrideHook(const OverrideHook&) = delete;
    OverrideHook& operator=(const OverrideHook&) = delete;
    virtual ~OverrideHook() = default;

    HubSlot GetSlot() const { return slot_; }

    // Whether the provider is of the kind this hook forwards to: the hook class's provider base, or for a
    // plain hook a SlotProvider of its slot.
    virtual bool Accepts(const RuleProvider& provider) const { return IsSlotProvider(slot_, provider); }
    // Installs the provider when it is of that kind (a typed call); otherwise leaves the hook as it is.
    virtual void Offer(const std::shared_ptr<RuleProvider>& provider) {
        OfferAsSlotProvider(slot_, provider,
                            [this](const std::shared_ptr<RuleProvider>& taken) { SetProvider(taken); });
    }

    // Installs the provider, replacing the one before; null clears it, so the defaults answer again.
    // ArgumentException naming the slot for a provider of another kind.
    void SetProvider(std::shared_ptr<RuleProvider> provider);
    const std::shared_ptr<RuleProvider>& GetProvider() const { return provider_; }
    bool HasProvider() const { return provider_ != nullptr; }

protected:
    // Called after every SetProvider.
    virtual void OnProviderChanged() {}

private:
    HubSlot slot_;
    std::shared_ptr<RuleProvider> provider_;
};

// Base of the hook class of one provider base P (which derives from SlotProvider<slot>): the hook of P's
// slot, holding a P. Its operations read Provider(), which is null while no provider is installed.
template <class P>
class HookOf : public OverrideHook {
public:
    using ProviderBase = P;
    static constexpr HubSlot kSlot = P::kSlot;

    HookOf() : OverrideHook(kSlot) {}

    bool Accepts(const RuleProvider& provider) const override {
        return dynamic_cast<const P*>(&provider) != nullptr;
    }
    void Offer(const std::shared_ptr<RuleProvider>& provider) override {
        TypeUtil::IfIs<P>(provider, [this](const std::shared_ptr<P>& typed) { SetProvider(typed); });
    }

    P* Provider() const { return typed_; }

protected:
    void OnProviderChanged() override { typed_ = dynamic_cast<P*>(GetProvider().get()); }

private:
    // The provider as its base class; RuleProvider is a virtual base, so this is worked out once per install.
    P* typed_ = nullptr;
};

}  // namespace game

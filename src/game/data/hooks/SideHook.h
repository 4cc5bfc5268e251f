#pragma once

#include <memory>
#include <string>

#include "game/core/common/TypeUtil.h"
#include "game/data/hooks/RuleProvider.h"

namespace game {

// A hook the service hub holds beside its 70 numbered slots, for rule questions no slot carries. It works as
// a slot's hook does: it keeps the provider installed for the running variant (none at first) and its class
// forwards each question to that provider, or answers the question's default (0, false, an empty list)
// while there is none. InstallProvider offers every provider to these hooks as well as to the slots.
class SideHook {
public:
    SideHook() = default;
    SideHook(const SideHook&) = delete;
    SideHook& operator=(const SideHook&) = delete;
    virtual ~SideHook() = default;

    // The hook's name, for messages.
    virtual std::string Name() const = 0;
    // Whether the provider is of the hook's provider base.
    virtual bool Accepts(const RuleProvider& provider) const = 0;
    // Installs the provider when it is of that base (a typed call); otherwise leaves the hook as it is.
    virtual void Offer(const std::shared_ptr<RuleProvider>& provider) = 0;

    // Installs the provider, replacing the one before; null clears it. ArgumentException naming the hook for
    // a provider of another kind.
    void SetProvider(std::shared_ptr<RuleProvider> provider);
    const std::shared_ptr<RuleProvider>& GetProvider() const { return provider_; }
    bool HasProvider() const { return provider_ != nullptr; }

protected:
    virtual void OnProviderChanged() {}

private:
    std::shared_ptr<RuleProvider> provider_;
};

// Base of the side hook over provider base P: Provider() is the installed provider as a P, null while none.
template <class P>
class SideHookOf : public SideHook {
public:
    using ProviderBase = P;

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
    P* typed_ = nullptr;
};

}  // namespace game

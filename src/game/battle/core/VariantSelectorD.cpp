/*
 * Collects the providers of the running build variant and routes each request for battle rules or
 * an actor to the one that supplies it. InitD makes the providers and passes the matching ones to
 * Register, which files each under the capabilities it finds by dynamic_cast. The getters cast the
 * stored provider again and call it, so InitD or Register has to run before them.
 */
#include "game/battle/core/VariantSelectorD.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleRules.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

constexpr std::int32_t kVariantSelectorDVariant6 = 6;

// A cast of a null pointer yields null, so an empty slot and a provider without the capability end
// in the same exception. The reference stays valid only while something owns the provider.
template <class Capability>
Capability& Require(const std::shared_ptr<BattleObjectProvider>& source, const char* what) {
    auto* capability = dynamic_cast<Capability*>(source.get());
    if (capability == nullptr)
        throw eng::NullReferenceException(std::string("VariantSelectorD: no provider of build variant ") +
                                          std::to_string(ConfigManager::GetVariantId()) + " supplies " +
                                          what);
    return *capability;
}

}  // namespace

VariantSelectorD& VariantSelectorD::InstanceD() {
    static std::unique_ptr<VariantSelectorD> instance;
    // After a reset the next call builds a selector with empty slots, which has to be filled
    // again.
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    if (!instance)
        instance = std::make_unique<VariantSelectorD>();
    return *instance;
}

void VariantSelectorD::InitD() {
    const std::int32_t variant = ConfigManager::GetVariantId();
    for (const auto& factory : VariantTypes<BattleObjectProvider>::All()) {
        std::shared_ptr<BattleObjectProvider> provider = factory();
        // A factory may return null; it is skipped here because Register throws on null.
        if (provider != nullptr && provider->VariantId() == variant)
            InstanceD().Register(std::move(provider));
    }
}

void VariantSelectorD::Register(std::shared_ptr<BattleObjectProvider> provider) {
    if (provider == nullptr)
        throw eng::ArgumentNullException("VariantSelectorD::Register: the provider is null");
    // The plain interface is tested only outside variant 6, so in variant 6 a provider offering
    // just PartyActorSource leaves both party slots unchanged.
    if (ConfigManager::GetVariantId() == kVariantSelectorDVariant6) {
        if (dynamic_cast<Variant6PartyActorSource*>(provider.get()) != nullptr)
            variant6PartyActorSource_ = provider;
    } else if (dynamic_cast<PartyActorSource*>(provider.get()) != nullptr) {
        partyActorSource_ = provider;
    }
    // These tests are independent of the party choice: one provider can fill several slots, which
    // then share its ownership.
    if (dynamic_cast<EnemyActorSource*>(provider.get()) != nullptr)
        enemyActorSource_ = provider;
    if (dynamic_cast<BattleRulesSource*>(provider.get()) != nullptr)
        rulesSource_ = provider;
}

BattleRules& VariantSelectorD::GetBattleObject() const {
    return Require<BattleRulesSource>(rulesSource_, "the battle rules object").GetBattleRules();
}

BattleRules* VariantSelectorD::FindBattleObject() const {
    auto* source = dynamic_cast<BattleRulesSource*>(rulesSource_.get());
    return source != nullptr ? &source->GetBattleRules() : nullptr;
}

std::shared_ptr<ActorStateMachineBase> VariantSelectorD::CreateEnemyActor() const {
    return Require<EnemyActorSource>(enemyActorSource_, "enemy actors").CreateEnemyActor();
}

std::shared_ptr<ActorStateMachineBase> VariantSelectorD::CreatePartyActor() const {
    return Require<PartyActorSource>(partyActorSource_, "party actors").CreatePartyActor();
}

std::shared_ptr<ActorStateMachineBase> VariantSelectorD::CreateVariant6PartyActor() const {
    return Require<Variant6PartyActorSource>(variant6PartyActorSource_, "variant-6 party actors")
        .CreateVariant6PartyActor();
}

}  // namespace game

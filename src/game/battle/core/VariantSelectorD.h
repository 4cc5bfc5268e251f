#pragma once

#include <cstdint>
#include <memory>

namespace game {

class ActorStateMachineBase;
class BattleRules;

// A battle provider class: one build variant's source of battle-side objects. It names its variant and
// implements any of the four capability interfaces below. Provider classes are offered through
// VariantTypes<BattleObjectProvider> (start-up registers the game's, tests their own).
class BattleObjectProvider {
public:
    virtual ~BattleObjectProvider() = default;
    virtual std::int32_t VariantId() const = 0;
};

// Party actors (every variant but 6).
class PartyActorSource {
public:
    virtual ~PartyActorSource() = default;
    virtual std::shared_ptr<ActorStateMachineBase> CreatePartyActor() = 0;
};

// Party actors of variant 6.
class Variant6PartyActorSource {
public:
    virtual ~Variant6PartyActorSource() = default;
    virtual std::shared_ptr<ActorStateMachineBase> CreateVariant6PartyActor() = 0;
};

class EnemyActorSource {
public:
    virtual ~EnemyActorSource() = default;
    virtual std::shared_ptr<ActorStateMachineBase> CreateEnemyActor() = 0;
};

// The battle rules object (one shared object).
class BattleRulesSource {
public:
    virtual ~BattleRulesSource() = default;
    virtual BattleRules& GetBattleRules() = 0;
};

// The battle-side variant selector: it keeps, per capability, the provider of the running build variant
// that supplies it. InitD makes every offered provider class, keeps those whose variant is the build's and
// registers them in order, so for each capability the later class wins. Asking for a capability no
// provider registered is a NullReferenceException naming it. Created empty on first use; main thread only.
class VariantSelectorD {
public:
    static VariantSelectorD& InstanceD();

    // The scan; a second call repeats it and overwrites the registrations.
    static void InitD();
    // Binds the capabilities the provider implements; the others stay as they were. In variant 6 the
    // party-actor capability taken is the variant-6 one, in the others the plain one.
    void Register(std::shared_ptr<BattleObjectProvider> provider);

    BattleRules& GetBattleObject() const;
    // The registered rules object, or null (BattleRules::Current falls back to the default answers).
    BattleRules* FindBattleObject() const;
    std::shared_ptr<ActorStateMachineBase> CreateEnemyActor() const;
    std::shared_ptr<ActorStateMachineBase> CreatePartyActor() const;
    std::shared_ptr<ActorStateMachineBase> CreateVariant6PartyActor() const;

private:
    std::shared_ptr<BattleObjectProvider> partyActorSource_;
    std::shared_ptr<BattleObjectProvider> enemyActorSource_;
    std::shared_ptr<BattleObjectProvider> variant6PartyActorSource_;
    std::shared_ptr<BattleObjectProvider> rulesSource_;
};

}  // namespace game

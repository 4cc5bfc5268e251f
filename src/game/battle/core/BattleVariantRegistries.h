#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/core/ActionTaskFactory.h"
#include "game/system/config/VariantImplRegistry.h"

namespace eng {
class Transform;
}  // namespace eng

namespace game {

class BattleAction;
class BattleUnit;
class BattleWideEffect;
class IdBehaviourBase;

// The battle's provider contracts whose build-variant implementation a VariantImplRegistry picks at each
// battle start (the formula rules' registry, BattleRulesRegistry, sits with the formulas, the shared
// rules' with the configuration, and the task factory's, ActionTaskFactoryRegistry, in ActionTaskFactory.h).
// Each contract answers the variant it is written for first; the others' operations come with their readers.
// The implementations are offered through VariantTypes<Contract>.

// The battle variant rules object that action tasks, condition behaviours and result appliers branch on.
class BattleVariantProvider {
public:
    static constexpr const char* kRegistryName = "BattleVariantRegistry";
    virtual ~BattleVariantProvider() = default;
    virtual std::int32_t GetVariantId() const = 0;
};

// The factory of the condition behaviours: the behaviour of a condition id, or null for an id it does not
// know.
class ConditionBehaviourFactoryProvider {
public:
    static constexpr const char* kRegistryName = "ConditionBehaviourFactoryRegistry";
    virtual ~ConditionBehaviourFactoryProvider() = default;
    virtual std::int32_t GetVariantId() const = 0;
    virtual std::shared_ptr<IdBehaviourBase> Create(std::int32_t conditionId) const = 0;
};

// The factory of the battle-wide effects: the effect of an id, or null for an id it does not know.
class BattleEffectFactoryProvider {
public:
    static constexpr const char* kRegistryName = "BattleEffectFactoryRegistry";
    virtual ~BattleEffectFactoryProvider() = default;
    virtual std::int32_t GetVariantId() const = 0;
    virtual std::unique_ptr<BattleWideEffect> Create(std::int32_t id) const = 0;
};

// What turns a unit's view: a foe handed to automatic control (conditions 12 and 630) has the transforms of
// its view's body and second renderer (either may be null) turned to face the other way as the condition
// starts (Flip) and back as it ends (ResetFacing). The base turns nothing; build variant 6's are the facing
// rules (GameUnitFacingRules).
class UnitVisualProvider {
public:
    static constexpr const char* kRegistryName = "UnitVisualRegistry";
    virtual ~UnitVisualProvider() = default;
    virtual std::int32_t GetVariantId() const = 0;
    virtual void Flip(const BattleUnit* /*unit*/, eng::Transform* /*view*/, eng::Transform* /*companion*/) {}
    virtual void ResetFacing(const BattleUnit* /*unit*/, eng::Transform* /*view*/,
                             eng::Transform* /*companion*/) {}
};

// Selected at battle start and read by nobody.
class StartupSpareProvider {
public:
    static constexpr const char* kRegistryName = "StartupSpareRegistry";
    virtual ~StartupSpareProvider() = default;
    virtual std::int32_t GetVariantId() const = 0;
};

// Selected by the battle's set-up, which then starts it (after the opening's placement).
class SetupStartProvider {
public:
    static constexpr const char* kRegistryName = "SetupStartRegistry";
    virtual ~SetupStartProvider() = default;
    virtual std::int32_t GetVariantId() const = 0;
    virtual void Start() {}
};

// The battle controller's hook, selected by the controller right before each use.
class BattleControllerHookProvider {
public:
    static constexpr const char* kRegistryName = "BattleControllerHookRegistry";
    virtual ~BattleControllerHookProvider() = default;
    virtual std::int32_t GetVariantId() const = 0;
};

// Never selected and read by nobody.
class DormantSpareProvider {
public:
    static constexpr const char* kRegistryName = "DormantSpareRegistry";
    virtual ~DormantSpareProvider() = default;
    virtual std::int32_t GetVariantId() const = 0;
};

using BattleVariantRegistry = VariantImplRegistry<BattleVariantProvider>;
using ConditionBehaviourFactoryRegistry = VariantImplRegistry<ConditionBehaviourFactoryProvider>;
using BattleEffectFactoryRegistry = VariantImplRegistry<BattleEffectFactoryProvider>;
using UnitVisualRegistry = VariantImplRegistry<UnitVisualProvider>;
using StartupSpareRegistry = VariantImplRegistry<StartupSpareProvider>;
using SetupStartRegistry = VariantImplRegistry<SetupStartProvider>;
using BattleControllerHookRegistry = VariantImplRegistry<BattleControllerHookProvider>;
using DormantSpareRegistry = VariantImplRegistry<DormantSpareProvider>;

}  // namespace game

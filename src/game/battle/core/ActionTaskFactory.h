#pragma once

#include <cstdint>
#include <memory>

#include "game/system/config/VariantImplRegistry.h"

namespace game {

class ActionResultHandler;
class BattleAction;
class BattleTaskBase;
class EffectHandler;

// The build variant's maker of action tasks: the task that plays a queued action (the factory may rewrite
// the action first), and the effect and result entries of an effect definition by kind. Offered through
// VariantTypes<ActionTaskFactory>; the battle reads the selected one from ActionTaskFactoryRegistry.
class ActionTaskFactory {
public:
    static constexpr const char* kRegistryName = "ActionTaskFactoryRegistry";

    virtual ~ActionTaskFactory() = default;

    virtual std::int32_t GetVariantId() const = 0;
    // The task of the action; never null. The task has been given the action (SetAction).
    virtual std::unique_ptr<BattleTaskBase> Create(BattleAction& action) = 0;
    // The effect entry of an effect kind; null for a kind that has none.
    virtual std::unique_ptr<ActionResultHandler> CreateEffectEntry(std::int32_t kind) = 0;
    // The result entry of an effect kind.
    virtual std::unique_ptr<EffectHandler> CreateResultEntry(std::int32_t kind) = 0;
};

using ActionTaskFactoryRegistry = VariantImplRegistry<ActionTaskFactory>;

}  // namespace game

/*
 * Forwards a condition id to the currently selected behaviour factory, with a plain behaviour as
 * the fallback.
 */
#include "game/battle/core/IdBehaviourFactory.h"

#include "game/battle/core/IdBehaviourBase.h"

namespace game {

std::shared_ptr<IdBehaviourBase> IdBehaviourFactory::Create(std::int32_t conditionId) {
    if (const ConditionBehaviourFactoryProvider* factory =
            ConditionBehaviourFactoryRegistry::Instance().Current())
        return factory->Create(conditionId);
    // The fallback object is not given the id.
    return std::make_shared<IdBehaviourBase>();
}

}  // namespace game

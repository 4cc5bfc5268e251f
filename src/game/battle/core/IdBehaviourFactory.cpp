#include "game/battle/core/IdBehaviourFactory.h"

#include "game/battle/core/ConditionBehaviour3.h"
#include "game/battle/core/ConditionBehaviour5.h"
#include "game/battle/core/ConditionBehaviour602.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/core/TimedConditionBehaviours.h"

namespace game {

std::shared_ptr<IdBehaviourBase> IdBehaviourFactory::Create(std::int32_t conditionId) {
    if (const ConditionBehaviourFactoryProvider* factory =
            ConditionBehaviourFactoryRegistry::Instance().Current())
        return factory->Create(conditionId);
    return std::make_shared<IdBehaviourBase>();
}

std::shared_ptr<IdBehaviourBase> ConditionBehaviourFactory::Create(std::int32_t conditionId) const {
    switch (conditionId) {
        case ConditionBehaviour3::kConditionId:
            return std::make_shared<ConditionBehaviour3>();
        case ConditionBehaviour5::kConditionId:
            return std::make_shared<ConditionBehaviour5>();
        case ConditionBehaviour10::kConditionId:
            return std::make_shared<ConditionBehaviour10>();
        case ConditionBehaviour407::kConditionId:
            return std::make_shared<ConditionBehaviour407>();
        case ConditionBehaviour602::kConditionId:
            return std::make_shared<ConditionBehaviour602>();
        default:
            return std::make_shared<IdBehaviourBase>();
    }
}

}  // namespace game

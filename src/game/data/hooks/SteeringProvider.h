#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class FieldMapController;

// Provider base of SteeringRule, a hook beside the hub's slots: asked to choose the steering handler each
// time the field map controller switches its control handler in the tilted view, with the controller and
// the current area's id (1 without an area). It chooses none by default (the handlers stay as they are).
class SteeringProvider : public virtual RuleProvider {
public:
    virtual void ChooseSteering(FieldMapController& /*controller*/, std::int32_t /*areaId*/) {}
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/SideHook.h"
#include "game/data/hooks/SteeringProvider.h"

namespace game {

// The field's steering provider, held beside the hub's slots: it chooses among the steering handlers of the
// tilted view. Without a provider the call is skipped and the handlers stay as they are.
class SteeringRule final : public SideHookOf<SteeringProvider> {
public:
    std::string Name() const override { return "SteeringRule"; }
    void Choose(FieldMapController& controller, std::int32_t areaId) const {
        if (Provider() != nullptr)
            Provider()->ChooseSteering(controller, areaId);
    }
};

}  // namespace game

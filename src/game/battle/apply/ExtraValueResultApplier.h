#pragma once

#include <cstdint>

#include "game/battle/core/ActionResultHandler.h"

namespace game {

// Stores parameter C as the extra value of the targets' foe statuses, in target order, in its apply step; the
// first target whose status is a party member's ends the walk.
class ExtraValueResultApplier : public ActionResultHandler {
public:
    static constexpr std::int32_t kKind = 20;

    void Start() override { SetExtraValue(); }
    void SetExtraValue();
};

}  // namespace game

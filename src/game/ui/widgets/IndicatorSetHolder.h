#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class IndicatorSet;

// Holds an indicator set for a screen; each call does nothing while it holds none.
class IndicatorSetHolder : public eng::MonoBehaviour {
public:
    eng::Ref<IndicatorSet> indicators;

    void ResetToBase();
    void SetItem(std::int32_t index, bool shown);
    void ShowItemsOneAndThree();

    std::string TypeName() const override { return "IndicatorSetHolder"; }
};

}  // namespace game

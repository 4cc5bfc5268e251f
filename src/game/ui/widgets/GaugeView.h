#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

// A gauge's fill as a fraction (1 full; values above 1 are kept as given). Main thread only.
class GaugeView : public eng::MonoBehaviour {
public:
    static void SetValue(GaugeView* gauge, float value) {
        if (gauge != nullptr)
            gauge->value_ = value;
    }
    float value() const { return value_; }

    std::string TypeName() const override { return "GaugeView"; }

private:
    float value_ = 0.0f;
};

}  // namespace game

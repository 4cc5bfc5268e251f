#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Component;
}

namespace game {

// A base view with a fixed row of indicators switched on one by one.
class IndicatorSet : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Component> baseView;
    std::vector<eng::Ref<eng::Component>> items;

    // Every indicator off and the base shown.
    void ResetToBase();
    void HideAll();
    void ShowBase();
    // An index past the indicators is one information line and changes nothing; a negative one is an
    // ArgumentOutOfRangeException.
    void SetItem(std::int32_t index, bool shown);

    std::string TypeName() const override { return "IndicatorSet"; }
};

}  // namespace game

#pragma once

#include "engine/ui/LayoutGroup.h"

namespace eng {

// Children side by side.
class HorizontalLayoutGroup final : public LayoutGroup {
public:
    HorizontalLayoutGroup() = default;
    std::string TypeName() const override { return "HorizontalLayoutGroup"; }
};

}  // namespace eng

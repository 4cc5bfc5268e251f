#pragma once

#include "engine/ui/LayoutGroup.h"

namespace eng {

// Children stacked top to bottom.
class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() = default;
    std::string TypeName() const override { return "VerticalLayoutGroup"; }
};

}  // namespace eng

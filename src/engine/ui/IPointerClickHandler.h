#pragma once

#include "engine/ui/PointerEventData.h"

namespace eng {

// A component that takes the pointer-click event the pointer event module sends (see PointerEventModule).
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

}  // namespace eng

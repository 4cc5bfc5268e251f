#pragma once

#include "engine/ui/PointerEventData.h"

namespace eng {

// A component that takes the pointer-up event the pointer event module sends (see PointerEventModule).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

}  // namespace eng

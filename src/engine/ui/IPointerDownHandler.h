#pragma once

#include "engine/ui/PointerEventData.h"

namespace eng {

// A component that takes the pointer-down event the pointer event module sends (see PointerEventModule).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

}  // namespace eng

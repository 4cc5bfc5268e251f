#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

// A UI component that takes an integer or a flag from the code that holds it; each screen part overrides
// what it shows for them.
class UiValueComponent : public eng::MonoBehaviour {
public:
    virtual void SetIntValue(std::int32_t /*value*/) {}
    virtual void SetFlagValue(bool /*value*/) {}
};

// Holds one UI component and passes it an integer.
struct ComponentRef {
    eng::Ref<UiValueComponent> component;

    // NullReferenceException without a component.
    void SetIntValue(std::int32_t value) { component->SetIntValue(value); }
};

struct ComponentUtil {
    // NullReferenceException for no component.
    static void SetFlagValue(UiValueComponent* component, bool value);
};

}  // namespace game

#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/managers/TouchInputBinding.h"

namespace game {

// The field's touch bindings, switched on and off together. Main thread only.
class TouchBindingGroup {
public:
    TouchBindingGroup() : bindings(std::vector<eng::Ref<TouchInputBinding>>()) {}

    void Add(TouchInputBinding* binding);
    void EnableAll();
    void DisableAll();
    // Empties the list and drops it: later calls find no bindings.
    void Clear();
    void SetGroupEnabled(bool on) { groupEnabled = on; }
    bool IsGroupEnabled() const { return groupEnabled; }
    std::size_t Count() const { return bindings ? bindings->size() : 0; }

    std::optional<std::vector<eng::Ref<TouchInputBinding>>> bindings;
    bool groupEnabled = true;

private:
    void SetAll(bool on);
};

}  // namespace game

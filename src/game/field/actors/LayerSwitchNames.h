#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace game {

// The modes a layer switch is chosen by: the layer command names of FieldConstants::LayerCommandTable,
// "front" (sorting layer 9), "back" (sorting layer 10) and "notice" (a message instead of a move).
class LayerSwitchNames {
public:
    LayerSwitchNames() = delete;

    static const std::map<std::string, std::int32_t>& Modes();
    // KeyNotFoundException naming a name the table does not have.
    static std::int32_t Get(const std::string& name);
};

}  // namespace game

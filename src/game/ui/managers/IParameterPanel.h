#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "game/ui/managers/IOverlayPanel.h"

namespace game {

// The parameter panel: a text with a colour, an id, three layout integers and a float value.
class IParameterPanel : public IOverlayPanel {
public:
    virtual void SetParameters(std::int32_t id, const std::string& text, std::int32_t first,
                               std::int32_t second, std::int32_t third, const eng::Color& color) = 0;
    virtual void SetValue(float value) = 0;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "game/ui/managers/IOverlayPanel.h"

namespace game {

// The parameter panel: a text with a colour, an id, three layout integers and a float value. Besides the
// overlay panel's calls it takes three state requests while it holds (state 2): Finish asks for state 4,
// Pause for state 3, and Resume takes a paused panel (state 3) back to state 2; a panel in any other state
// ignores the request.
class IParameterPanel : public IOverlayPanel {
public:
    virtual void SetParameters(std::int32_t id, const std::string& text, std::int32_t first,
                               std::int32_t second, std::int32_t third, const eng::Color& color) = 0;
    virtual void SetValue(float value) = 0;
    virtual void Finish() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace game

#pragma once

#include "game/data/hooks/RuleProvider.h"

namespace game {

class FieldMapController;

// Provider base of PerspectiveListener, a hook beside the hub's slots: told each time the field map
// controller enters its tilted view, with the controller and the area rules' perspective value of the
// current area. It hears nothing by default.
class PerspectiveListenerProvider : public virtual RuleProvider {
public:
    virtual void OnPerspectiveEntered(FieldMapController& /*controller*/, float /*value*/) {}
};

}  // namespace game

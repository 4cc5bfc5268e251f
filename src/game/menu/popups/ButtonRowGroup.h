#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class ValueCommandButton;

// The tab buttons of a tabbed panel kept together, so that the owning screen resets them all in one call.
// Main thread only.
class ButtonRowGroup : public eng::MonoBehaviour {
public:
    // Prefab settings.
    std::vector<eng::Ref<ValueCommandButton>> buttons;

    // Each button in list order back to value 0, an empty caption in the normal colour, shown, with its click
    // handler bound once (a second reset keeps the one handler, so a click reports once). A missing button is
    // a null-reference error naming its place.
    void ResetAll();

    std::string TypeName() const override { return "ButtonRowGroup"; }
};

}  // namespace game

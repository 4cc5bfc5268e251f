/*
 * Sets up the listed buttons in order; a missing one throws with its place counted from 0, after
 * the buttons before it were already set up.
 */
#include "game/menu/popups/ButtonRowGroup.h"

#include <cstddef>
#include <string>

#include "engine/core/Errors.h"
#include "game/menu/items/ValueCommandButton.h"

namespace game {

void ButtonRowGroup::ResetAll() {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ValueCommandButton* button = buttons[i].get();
        if (button == nullptr)
            throw eng::NullReferenceException("ButtonRowGroup: no tab button at place " + std::to_string(i));
        button->Setup();
    }
}

}  // namespace game

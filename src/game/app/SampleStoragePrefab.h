#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The item storage screen (`ui_popup_panels` / `item_storage`): its title, prompt and description, the
// command menu's three rows and marker, the two-column item list on a recycling list with its arrows and
// cursor parent, the key guide, the empty-list note, two backdrops and the count popup.
void BuildItemStorage(eng::GameObject* root);

}  // namespace game

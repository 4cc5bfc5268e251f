#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The field menu's member command page (`ui_menu_window` / `MenuMemberCommandScreen`): the command menu with
// its window and six command rows, the member's status block, the entry list (a three-column recycling grid
// with its window parts) and the ten-row compact list, the target picker with four member rows, the sort
// popup with its five kinds, the member keys' guide pair, and the option list and option page.
void BuildMemberCommandScreen(eng::GameObject* root);

}  // namespace game

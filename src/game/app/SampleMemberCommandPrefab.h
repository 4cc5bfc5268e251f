#pragma once

namespace eng {
class GameObject;
}

namespace game {

class EntryListView;
class SlotEntryListView;

// The field menu's member command page (`ui_menu_window` / `MenuMemberCommandScreen`): the command menu with
// its window and six command rows, the member's status block, the entry list (a three-column recycling grid
// with its window parts) and the ten-row compact list, the target picker with four member rows, the sort
// popup with its five kinds, the member keys' guide pair, and the option list and option page.
void BuildMemberCommandScreen(eng::GameObject* root);

// The parts of an entry list view on ROOT (the member pages' entry panels): a recycling grid of the rows and
// columns (the panels make its rows from their row prefab), its header with its button and caption, the
// description, the value caption and text, the empty-list text and the cursors' parent.
EntryListView* BuildEntryListView(eng::GameObject* root, int lines, int columnCount);
SlotEntryListView* BuildSlotEntryListView(eng::GameObject* root, int lines, int columnCount);

}  // namespace game

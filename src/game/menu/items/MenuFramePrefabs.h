#pragma once

namespace eng {
class GameObject;
}

namespace game {
class FieldLoadScreen;
class SaveSlotDialog;
}  // namespace game

namespace game::items {

class MenuFrame;

// The pointer-driven field menu's parts as the sample builds them by code: the command bar with its layout,
// the command buttons (an animator that settles from the appear state back to rest), the common layer, the
// generic page and the item page (kind 1: the owned and key item lists, their cursors and the command bar
// with its tabs, the lists on recycling list views, the use-on-members panel with its member rows, the
// equipment detail with its member card pages), the equipment page (kind 3), the entry list page (kind 6),
// the options page (kind 7), the save page (kind 9: the slot list with its rows and cursor, the popup), the
// pages of the formation, status and member-picker commands as plain layers (MenuPageLayer); and the frame
// itself with its part holder, back button and swipe area. A build of the pointer-driven interface registers
// the parts and builds the frame (the sample's field menu prefab does, SamplePointerMenuPrefab).
class MenuFramePrefabs {
public:
    MenuFramePrefabs() = delete;

    // Registers every part above with the part maker (a key already registered is replaced).
    static void Register();
    // The frame on root, with its parts; its start-up routine is the caller's to run.
    static MenuFrame* BuildFrame(eng::GameObject* root);

    static void BuildCommandBar(eng::GameObject* root);
    static void BuildCommandButton(eng::GameObject* root);
    static void BuildGenericPage(eng::GameObject* root);
    static void BuildItemPage(eng::GameObject* root);
    static void BuildSavePage(eng::GameObject* root);
    static void BuildSaveSlotRow(eng::GameObject* root);
    // The save slot dialog on root: the slot's row, its four texts and its two buttons (the save page's
    // popup, and the one a save point asks in).
    static SaveSlotDialog* BuildSaveSlotDialog(eng::GameObject* root);
    // The event panel's save dialog in its pointer form (PointerSaveFlow): the title, the slot list with its
    // cursor (rows of part key SaveSlotRow), the confirmation popup, the two frames and the back button.
    static void BuildSaveFlow(eng::GameObject* root);
    // The load panel of the grouped title on root (FieldLoadScreen): its title, the slot list with its cursor
    // (rows of part key SaveSlotRow), the confirmation popup, the back button and the failed load's notice.
    static FieldLoadScreen* BuildLoadScreen(eng::GameObject* root);
    // The equipment page (kind 3, and the pickers' screen): the member page with its header, page dots and
    // six slot rows, the candidate list on a recycling list view (its rows of part key ItemListRow, its
    // cursor made from the loaded cursor prefab) and the item detail (its comparison panel of part key
    // ParameterComparisonPanel: the six base parameters).
    static void BuildEquipmentPage(eng::GameObject* root);
    static void BuildItemListRow(eng::GameObject* root);
    // A party slot of the item page's use-on-members panel: the member's name, health and magic, its button
    // and its change effect.
    static void BuildPartyMemberRow(eng::GameObject* root);
    static void BuildComparisonPanel(eng::GameObject* root);
    // The kind-6 page: the entry list controller over its record pick list.
    static void BuildEntryListPage(eng::GameObject* root);
    // A row of the record pick list: its face and button, the record's name, the cursor's anchor and the
    // highlight mark.
    static void BuildRecordPickRow(eng::GameObject* root);
    // The kind-7 page: the options screen with its header, the tabs of the game play, sound and display
    // pages and the leave tab, and the three pages with their rows (the display page with its information
    // panel and apply button).
    static void BuildOptionsPage(eng::GameObject* root);
    // The side information panel (its texts and a strip of flag icons).
    static void BuildSidePanel(eng::GameObject* root);
    // One options row with its two-way choice, selector and slider parts.
    static void BuildOptionRow(eng::GameObject* root);
};

}  // namespace game::items

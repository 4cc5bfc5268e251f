#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The sample's pointer-driven field menu, the guide a build of the pointer-driven interface opens over the
// field: the field menu controller over the menu frame and its parts (MenuFramePrefabs), laid out for the
// sample's 1920 x 1080 screen, since the headless engine lays nothing out: the command buttons in a column
// at the right edge, the back button beneath them, the item page's list and its member rows side by side,
// the member page (kind 2: the member category screen, SampleMemberCategoryPrefab), and the menu's three
// side pages as plain layers.
void BuildPointerFieldMenu(eng::GameObject* root);

// The event panel's save dialog in its pointer form (PointerSaveFlow, a save point's), laid out as the
// menu's save page: its slot rows from (400, 800) down, its confirmation panel's yes at (800, 300) and no (or
// the result's close) at (1100, 300) as on the page, and its back button at (1700, 150), beneath the menu's
// command column.
void BuildPointerSaveFlow(eng::GameObject* root);

// The grouped title's load panel (FieldLoadScreen) laid out as the menu's save page: its slot rows from
// (400, 800) down, its question's yes at (800, 300) and no at (1100, 300), and its back button at (1700,
// 150).
void BuildPointerLoadScreen(eng::GameObject* root);

}  // namespace game

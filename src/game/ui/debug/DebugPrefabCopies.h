#pragma once

namespace game {

// The copiers of the debug tools' row components (their text parts point into their own rows) and of the
// text input the editor rows hold, registered once; the dropdown, the choice dialog and the character editor
// call it before they copy rows.
void RegisterDebugPrefabCopiers();

}  // namespace game

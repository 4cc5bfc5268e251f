#pragma once

namespace game {

// The copiers of the debug tools' row components (their text parts point into their own rows), registered
// once; the dropdown and the choice dialog call it before they copy rows.
void RegisterDebugPrefabCopiers();

}  // namespace game

#pragma once

namespace game {

// The sample game's answer panels, built by code: the choice window's and the confirmation window's views
// beside the message window and the choice list window's standard list (in the popup group of the name
// table), the two-choice window, the choice list window's window list (loaded on demand, so only in the
// registry table), and the record text window's widget (in the common UI group).
// Registers their builders under their registry addresses, unless one is registered already or a data file
// is stored there; nothing without a registry table. The UI scene's build calls it: its managers load these
// prefabs as soon as they are initialised, before start-up registers the other named prefabs.
void RegisterChoicePanels();

}  // namespace game

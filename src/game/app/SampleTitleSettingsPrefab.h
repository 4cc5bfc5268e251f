#pragma once

namespace game {

class TitleSettingsHost;

// The title's settings window under its host: the header (a tab object per tab, the caption, the value
// cursor's anchor), the three options panels each under its tab (language; display mode, resolution and the
// apply row; the key configuration), the value lists of the language, display-mode and resolution rows, and
// the key guide bar with its home.
void BuildTitleSettings(TitleSettingsHost* host);

}  // namespace game

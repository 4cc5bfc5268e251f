#pragma once

#include <array>
#include <cstdint>

namespace eng {
class GameObject;
}

namespace game {

class DebugOverlay;

// The developer overlay's paged menu as the running game has it, put together under the overlay's canvas
// (hidden until the developer opens it) and handed to the overlay as its first mode's menu:
//   "Overlay": toggles for the frame-rate, memory and time-limit read-outs and the timing log, a dropdown
//              of the target frame rate and a command that cycles it;
//   "Tools":   the occurrence counter's report and reset, the command list, the choice dialog and the battle
//              log's clearing, which asks first in the two-button dialog;
//   "Rules":   the four shared-rule toggles;
//   "Debug":   the debug menu's page list over the character editor (the owned characters' rows, edited
//              and stored back), the four-way list of packed command codes and the reset of every save
//              slot (after a question);
//   "Battle":  the running battle's cheats and unit tools;
//   "System":  the game-wide settings: speed (its field and slider) and pause, time scale, field of
//              view, layer scale, the controller type, the main countdown, the screen read-out and the
//              platform and web-request resets;
//   "Flags A", "Flags B": the two flag banks of the script variables, five toggles a row, written back by
//              their apply command;
//   "Visibility": whether each scene of the main set and each layer of the field's view shows;
//   "Field":   numbers for the field (a map change, an encounter battle), a location's map flag and the
//              main scene set's debug state;
//   "Fonts":   the font check: the language and font choices and the measurement of the text field's
//              characters at five sizes, copied to the clipboard;
//   "Inventory": adds or removes every catalogue entry of kinds 1, 2, 3, 6 and 9, each after a question;
//   "Party":   by the pointer: adds a character, puts one into a formation slot or takes one out, adds
//              money, points, counter and achievement progress, and learns every learnable entry;
//   "Field view": the field view panel: the view's scale and step value, the map layer, the object groups,
//              the battle time mode, a debug switch and the typed numbers for the hook object.
// The menu's own frame-rate label sits in its header. Main thread only.
class DebugOverlayMenus {
public:
    static constexpr std::array<int, 3> kFrameRates = {60, 30, 20};
    // The four-way list's command codes.
    static constexpr std::array<std::int32_t, 4> kCommandCodes = {3, 513, 770, 1024};
    // The field page's location chooser: the sample's locations, "id:name".
    static constexpr std::array<const char*, 4> kLocationChoices = {
        "1:Emberford", "2:Mistwood Road", "3:Lantern Shrine 1F", "4:Lantern Shrine 2F"};

    // The battle tools' pickers lie in rows of pictures at the canvas's upper left, apart from every other
    // part, so a click reaches them: a button each, the party members' row above the foes', and the ability
    // list's rows (which share one place) below them.
    static constexpr float kPickerX = -900.0f;
    static constexpr float kPickerWidth = 120.0f;
    static constexpr float kPickerHeight = 50.0f;
    static constexpr float kMemberRowY = 480.0f;
    static constexpr float kEnemyRowY = 420.0f;
    static constexpr float kAbilityListY = 300.0f;

    static void Build(DebugOverlay& overlay, eng::GameObject* canvas);
};

}  // namespace game

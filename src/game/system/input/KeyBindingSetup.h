#pragma once

#include "game/system/input/InputAction.h"
#include "game/system/input/InputBinding.h"

namespace game {

// Fills the bound-key source and the pad configuration: builds the default binding tables, applies a table to
// the live source, and rebinds one action in a table, swapping the key or button with the action that had it.
// Tables are matched to the live actions by action name. Holds no state.
class KeyBindingSetup {
public:
    KeyBindingSetup() = delete;

    // Every action id in ascending order: its default key, then its fixed extra keys (keyboard, device 0).
    // An action without a default key gets key code 0, which never fires.
    static KeyTable DefaultKeyTable();
    // Confirm and cancel only: the left and right mouse buttons (device 2).
    static KeyTable DefaultMouseTable();
    // The pad type's default button of every action that has one.
    static PadLayout DefaultPadTable(int padType);

    // Empties the kind (0 or 2) in the live source, then gives every action its list of the table (the
    // list itself); an action the table leaves out, or gives an empty list, has no bindings of that kind.
    // Needs the input manager.
    static void ApplyKeyTable(int kind, const KeyTable& table);
    // Gives every action its button of the table, or no button (999) where the table has none, in the pad
    // configuration. Needs the input manager.
    static void ApplyPadTable(const PadLayout& table);
    // The default keyboard, mouse and (for the platform's controller family) pad tables, applied.
    static void ResetToDefaults();

    // False while no input manager exists; otherwise the bound-key source's answer.
    static bool SetBindings(int kind, const InputAction& action, BindingList list);
    static bool SetPadBinding(const InputAction& action, int button);
    static bool HasBinding(int kind, const InputAction& action);

    // Gives the action the key (its own extra keys follow on the keyboard kind); the action that had the key
    // before gets the action's previous first key. An action without an entry gets one. Changes and returns
    // the table.
    static KeyTable& RebindKey(int kind, const InputAction& action, int keyCode, KeyTable& table);
    // Gives the action the button; the action that had it gets the action's previous button, if it had one.
    // Changes and returns the table.
    static PadLayout& RebindPad(const InputAction& action, int button, PadLayout& table);
};

}  // namespace game

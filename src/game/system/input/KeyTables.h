#pragma once

#include <string>
#include <vector>

#include "game/system/input/InputAction.h"
#include "game/system/input/InputBinding.h"

namespace game {

// The fixed key tables of input: which keys each action has by default, which pad button each action takes
// for each controller family, which keys may be bound, and how a key or pad button is shown (key-cap glyph
// and label, or pad glyph). Built once, never changed.
//
// Controller families: 0 none (keyboard shown), 1 default pad layout, 2 PlayStation-style layout, 3 Steam
// Controller, 4 confirm and cancel exchanged.
class KeyTables {
public:
    KeyTables() = delete;

    // Key-cap glyph names: ordinary keys, wide keys, and the two mouse buttons; and the cap of Special2.
    static constexpr const char* kCapKey = "key_cap";
    static constexpr const char* kCapWide = "key_cap_wide";
    static constexpr const char* kCapMouseLeft = "mouse_left";
    static constexpr const char* kCapMouseRight = "mouse_right";
    static constexpr const char* kFixedCap = "key_cap_any";

    // The fixed extra keys of an action (the arrow of a direction), else an empty list.
    static std::vector<int> GetExtraKeys(int actionId);
    // The default keyboard key of an action, else 0.
    static int GetDefaultKey(int actionId);
    // The default mouse button key code of an action (confirm 323, cancel 324), else 0.
    static int GetMouseKey(int actionId);
    // The family's default pad button of an action, else 999 (families other than 1 to 4, ids 13 and 14).
    static int GetFamilyPadButton(int family, int actionId);

    // The action's bound keys over all devices; empty while no input manager exists.
    static std::vector<InputBinding> GetBindings(const InputAction& action);
    // The glyph of the key-guide icon: the pad glyph for families 1 to 4, else the key-cap glyph.
    static std::string GetGlyphName(int family, const InputAction& action, bool preferPointer);
    static std::string GetPadGlyphName(int family, const InputAction& action);
    // The cap of the first bound key that has one; with preferPointer only the key of the action's first
    // mouse binding counts. Special2 always shows the fixed cap.
    static std::string GetKeyCapName(const InputAction& action, bool preferPointer);
    // The label of the first bound key that has one, localised labels read in the current language.
    static std::string GetKeyLabel(const InputAction& action);
    // 1 to 4 when the action's pad button is on the directional pad (up, down, left, right), else 0.
    static int GetDirectionCode(const InputAction& action);

    // Also switches the input log level on, as the key configuration screen's capture relies on.
    static bool IsFaceButton(int padButton);
    static bool IsBindableKey(int keyCode);
    static bool IsMouseKey(int keyCode);

    // The cap kind glyph and the label tables by key code (empty when the key has none), and the bindable
    // keys in ascending order.
    static std::string GetCapKind(int keyCode);
    static std::string GetLabelText(int keyCode);
    static std::vector<int> BindableKeys();
};

}  // namespace game

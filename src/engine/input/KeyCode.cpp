/*
 * Translates between key codes, their printed names and the full set of declared values, with
 * kEntries as the one source for all three. Going from value to name uses a lookup array built
 * from that table on first use, while going from name to value scans the table itself. A sorted
 * list without duplicates is also derived once and handed out as a view. After those first calls
 * nothing here changes, so the functions can be called in any order and no setup call is needed. A
 * new key needs a row in kEntries; the lookup array and the list then follow from it.
 */
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Errors.h"

namespace eng {

namespace {

// One row of the table that pairs a member with its spelling. Names have to be unique, since a
// scan stops at the first match, but values may repeat.
struct KeyCodeEntry {
    // Also serves as an array index when the reverse table is built, so it has to lie between 0
    // and kMaxKeyCode; that build does no range check of its own.
    KeyCode value;
    // Points at a string literal, which lives as long as the program, so rows own nothing and the
    // table can be constexpr.
    const char* name;
};

// In declaration order; a value two members share appears twice, the first being its printed name.
constexpr KeyCodeEntry kEntries[] = {
    {KeyCode::None, "None"},
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Clear, "Clear"},
    {KeyCode::Return, "Return"},
    {KeyCode::Pause, "Pause"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Space, "Space"},
    {KeyCode::Exclaim, "Exclaim"},
    {KeyCode::DoubleQuote, "DoubleQuote"},
    {KeyCode::Hash, "Hash"},
    {KeyCode::Dollar, "Dollar"},
    {KeyCode::Percent, "Percent"},
    {KeyCode::Ampersand, "Ampersand"},
    {KeyCode::Quote, "Quote"},
    {KeyCode::LeftParen, "LeftParen"},
    {KeyCode::RightParen, "RightParen"},
    {KeyCode::Asterisk, "Asterisk"},
    {KeyCode::Plus, "Plus"},
    {KeyCode::Comma, "Comma"},
    {KeyCode::Minus, "Minus"},
    {KeyCode::Period, "Period"},
    {KeyCode::Slash, "Slash"},
    {KeyCode::Alpha0, "Alpha0"},
    {KeyCode::Alpha1, "Alpha1"},
    {KeyCode::Alpha2, "Alpha2"},
    {KeyCode::Alpha3, "Alpha3"},
    {KeyCode::Alpha4, "Alpha4"},
    {KeyCode::Alpha5, "Alpha5"},
    {KeyCode::Alpha6, "Alpha6"},
    {KeyCode::Alpha7, "Alpha7"},
    {KeyCode::Alpha8, "Alpha8"},
    {KeyCode::Alpha9, "Alpha9"},
    {KeyCode::Colon, "Colon"},
    {KeyCode::Semicolon, "Semicolon"},
    {KeyCode::Less, "Less"},
    {KeyCode::Equals, "Equals"},
    {KeyCode::Greater, "Greater"},
    {KeyCode::Question, "Question"},
    {KeyCode::At, "At"},
    {KeyCode::LeftBracket, "LeftBracket"},
    {KeyCode::Backslash, "Backslash"},
    {KeyCode::RightBracket, "RightBracket"},
    {KeyCode::Caret, "Caret"},
    {KeyCode::Underscore, "Underscore"},
    {KeyCode::BackQuote, "BackQuote"},
    {KeyCode::A, "A"},
    {KeyCode::B, "B"},
    {KeyCode::C, "C"},
    {KeyCode::D, "D"},
    {KeyCode::E, "E"},
    {KeyCode::F, "F"},
    {KeyCode::G, "G"},
    {KeyCode::H, "H"},
    {KeyCode::I, "I"},
    {KeyCode::J, "J"},
    {KeyCode::K, "K"},
    {KeyCode::L, "L"},
    {KeyCode::M, "M"},
    {KeyCode::N, "N"},
    {KeyCode::O, "O"},
    {KeyCode::P, "P"},
    {KeyCode::Q, "Q"},
    {KeyCode::R, "R"},
    {KeyCode::S, "S"},
    {KeyCode::T, "T"},
    {KeyCode::U, "U"},
    {KeyCode::V, "V"},
    {KeyCode::W, "W"},
    {KeyCode::X, "X"},
    {KeyCode::Y, "Y"},
    {KeyCode::Z, "Z"},
    {KeyCode::LeftCurlyBracket, "LeftCurlyBracket"},
    {KeyCode::Pipe, "Pipe"},
    {KeyCode::RightCurlyBracket, "RightCurlyBracket"},
    {KeyCode::Tilde, "Tilde"},
    {KeyCode::Delete, "Delete"},
    {KeyCode::Keypad0, "Keypad0"},
    {KeyCode::Keypad1, "Keypad1"},
    {KeyCode::Keypad2, "Keypad2"},
    {KeyCode::Keypad3, "Keypad3"},
    {KeyCode::Keypad4, "Keypad4"},
    {KeyCode::Keypad5, "Keypad5"},
    {KeyCode::Keypad6, "Keypad6"},
    {KeyCode::Keypad7, "Keypad7"},
    {KeyCode::Keypad8, "Keypad8"},
    {KeyCode::Keypad9, "Keypad9"},
    {KeyCode::KeypadPeriod, "KeypadPeriod"},
    {KeyCode::KeypadDivide, "KeypadDivide"},
    {KeyCode::KeypadMultiply, "KeypadMultiply"},
    {KeyCode::KeypadMinus, "KeypadMinus"},
    {KeyCode::KeypadPlus, "KeypadPlus"},
    {KeyCode::KeypadEnter, "KeypadEnter"},
    {KeyCode::KeypadEquals, "KeypadEquals"},
    {KeyCode::UpArrow, "UpArrow"},
    {KeyCode::DownArrow, "DownArrow"},
    {KeyCode::RightArrow, "RightArrow"},
    {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::Insert, "Insert"},
    {KeyCode::Home, "Home"},
    {KeyCode::End, "End"},
    {KeyCode::PageUp, "PageUp"},
    {KeyCode::PageDown, "PageDown"},
    {KeyCode::F1, "F1"},
    {KeyCode::F2, "F2"},
    {KeyCode::F3, "F3"},
    {KeyCode::F4, "F4"},
    {KeyCode::F5, "F5"},
    {KeyCode::F6, "F6"},
    {KeyCode::F7, "F7"},
    {KeyCode::F8, "F8"},
    {KeyCode::F9, "F9"},
    {KeyCode::F10, "F10"},
    {KeyCode::F11, "F11"},
    {KeyCode::F12, "F12"},
    {KeyCode::F13, "F13"},
    {KeyCode::F14, "F14"},
    {KeyCode::F15, "F15"},
    {KeyCode::Numlock, "Numlock"},
    {KeyCode::CapsLock, "CapsLock"},
    {KeyCode::ScrollLock, "ScrollLock"},
    {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftShift, "LeftShift"},
    {KeyCode::RightControl, "RightControl"},
    {KeyCode::LeftControl, "LeftControl"},
    {KeyCode::RightAlt, "RightAlt"},
    {KeyCode::LeftAlt, "LeftAlt"},
    {KeyCode::RightCommand, "RightCommand"},
    {KeyCode::RightApple, "RightApple"},
    {KeyCode::LeftCommand, "LeftCommand"},
    {KeyCode::LeftApple, "LeftApple"},
    {KeyCode::LeftWindows, "LeftWindows"},
    {KeyCode::RightWindows, "RightWindows"},
    {KeyCode::AltGr, "AltGr"},
    {KeyCode::Help, "Help"},
    {KeyCode::Print, "Print"},
    {KeyCode::SysReq, "SysReq"},
    {KeyCode::Break, "Break"},
    {KeyCode::Menu, "Menu"},
    {KeyCode::Mouse0, "Mouse0"},
    {KeyCode::Mouse1, "Mouse1"},
    {KeyCode::Mouse2, "Mouse2"},
    {KeyCode::Mouse3, "Mouse3"},
    {KeyCode::Mouse4, "Mouse4"},
    {KeyCode::Mouse5, "Mouse5"},
    {KeyCode::Mouse6, "Mouse6"},
    {KeyCode::JoystickButton0, "JoystickButton0"},
    {KeyCode::JoystickButton1, "JoystickButton1"},
    {KeyCode::JoystickButton2, "JoystickButton2"},
    {KeyCode::JoystickButton3, "JoystickButton3"},
    {KeyCode::JoystickButton4, "JoystickButton4"},
    {KeyCode::JoystickButton5, "JoystickButton5"},
    {KeyCode::JoystickButton6, "JoystickButton6"},
    {KeyCode::JoystickButton7, "JoystickButton7"},
    {KeyCode::JoystickButton8, "JoystickButton8"},
    {KeyCode::JoystickButton9, "JoystickButton9"},
    {KeyCode::JoystickButton10, "JoystickButton10"},
    {KeyCode::JoystickButton11, "JoystickButton11"},
    {KeyCode::JoystickButton12, "JoystickButton12"},
    {KeyCode::JoystickButton13, "JoystickButton13"},
    {KeyCode::JoystickButton14, "JoystickButton14"},
    {KeyCode::JoystickButton15, "JoystickButton15"},
    {KeyCode::JoystickButton16, "JoystickButton16"},
    {KeyCode::JoystickButton17, "JoystickButton17"},
    {KeyCode::JoystickButton18, "JoystickButton18"},
    {KeyCode::JoystickButton19, "JoystickButton19"},
    {KeyCode::Joystick1Button0, "Joystick1Button0"},
    {KeyCode::Joystick1Button1, "Joystick1Button1"},
    {KeyCode::Joystick1Button2, "Joystick1Button2"},
    {KeyCode::Joystick1Button3, "Joystick1Button3"},
    {KeyCode::Joystick1Button4, "Joystick1Button4"},
    {KeyCode::Joystick1Button5, "Joystick1Button5"},
    {KeyCode::Joystick1Button6, "Joystick1Button6"},
    {KeyCode::Joystick1Button7, "Joystick1Button7"},
    {KeyCode::Joystick1Button8, "Joystick1Button8"},
    {KeyCode::Joystick1Button9, "Joystick1Button9"},
    {KeyCode::Joystick1Button10, "Joystick1Button10"},
    {KeyCode::Joystick1Button11, "Joystick1Button11"},
    {KeyCode::Joystick1Button12, "Joystick1Button12"},
    {KeyCode::Joystick1Button13, "Joystick1Button13"},
    {KeyCode::Joystick1Button14, "Joystick1Button14"},
    {KeyCode::Joystick1Button15, "Joystick1Button15"},
    {KeyCode::Joystick1Button16, "Joystick1Button16"},
    {KeyCode::Joystick1Button17, "Joystick1Button17"},
    {KeyCode::Joystick1Button18, "Joystick1Button18"},
    {KeyCode::Joystick1Button19, "Joystick1Button19"},
    {KeyCode::Joystick2Button0, "Joystick2Button0"},
    {KeyCode::Joystick2Button1, "Joystick2Button1"},
    {KeyCode::Joystick2Button2, "Joystick2Button2"},
    {KeyCode::Joystick2Button3, "Joystick2Button3"},
    {KeyCode::Joystick2Button4, "Joystick2Button4"},
    {KeyCode::Joystick2Button5, "Joystick2Button5"},
    {KeyCode::Joystick2Button6, "Joystick2Button6"},
    {KeyCode::Joystick2Button7, "Joystick2Button7"},
    {KeyCode::Joystick2Button8, "Joystick2Button8"},
    {KeyCode::Joystick2Button9, "Joystick2Button9"},
    {KeyCode::Joystick2Button10, "Joystick2Button10"},
    {KeyCode::Joystick2Button11, "Joystick2Button11"},
    {KeyCode::Joystick2Button12, "Joystick2Button12"},
    {KeyCode::Joystick2Button13, "Joystick2Button13"},
    {KeyCode::Joystick2Button14, "Joystick2Button14"},
    {KeyCode::Joystick2Button15, "Joystick2Button15"},
    {KeyCode::Joystick2Button16, "Joystick2Button16"},
    {KeyCode::Joystick2Button17, "Joystick2Button17"},
    {KeyCode::Joystick2Button18, "Joystick2Button18"},
    {KeyCode::Joystick2Button19, "Joystick2Button19"},
    {KeyCode::Joystick3Button0, "Joystick3Button0"},
    {KeyCode::Joystick3Button1, "Joystick3Button1"},
    {KeyCode::Joystick3Button2, "Joystick3Button2"},
    {KeyCode::Joystick3Button3, "Joystick3Button3"},
    {KeyCode::Joystick3Button4, "Joystick3Button4"},
    {KeyCode::Joystick3Button5, "Joystick3Button5"},
    {KeyCode::Joystick3Button6, "Joystick3Button6"},
    {KeyCode::Joystick3Button7, "Joystick3Button7"},
    {KeyCode::Joystick3Button8, "Joystick3Button8"},
    {KeyCode::Joystick3Button9, "Joystick3Button9"},
    {KeyCode::Joystick3Button10, "Joystick3Button10"},
    {KeyCode::Joystick3Button11, "Joystick3Button11"},
    {KeyCode::Joystick3Button12, "Joystick3Button12"},
    {KeyCode::Joystick3Button13, "Joystick3Button13"},
    {KeyCode::Joystick3Button14, "Joystick3Button14"},
    {KeyCode::Joystick3Button15, "Joystick3Button15"},
    {KeyCode::Joystick3Button16, "Joystick3Button16"},
    {KeyCode::Joystick3Button17, "Joystick3Button17"},
    {KeyCode::Joystick3Button18, "Joystick3Button18"},
    {KeyCode::Joystick3Button19, "Joystick3Button19"},
    {KeyCode::Joystick4Button0, "Joystick4Button0"},
    {KeyCode::Joystick4Button1, "Joystick4Button1"},
    {KeyCode::Joystick4Button2, "Joystick4Button2"},
    {KeyCode::Joystick4Button3, "Joystick4Button3"},
    {KeyCode::Joystick4Button4, "Joystick4Button4"},
    {KeyCode::Joystick4Button5, "Joystick4Button5"},
    {KeyCode::Joystick4Button6, "Joystick4Button6"},
    {KeyCode::Joystick4Button7, "Joystick4Button7"},
    {KeyCode::Joystick4Button8, "Joystick4Button8"},
    {KeyCode::Joystick4Button9, "Joystick4Button9"},
    {KeyCode::Joystick4Button10, "Joystick4Button10"},
    {KeyCode::Joystick4Button11, "Joystick4Button11"},
    {KeyCode::Joystick4Button12, "Joystick4Button12"},
    {KeyCode::Joystick4Button13, "Joystick4Button13"},
    {KeyCode::Joystick4Button14, "Joystick4Button14"},
    {KeyCode::Joystick4Button15, "Joystick4Button15"},
    {KeyCode::Joystick4Button16, "Joystick4Button16"},
    {KeyCode::Joystick4Button17, "Joystick4Button17"},
    {KeyCode::Joystick4Button18, "Joystick4Button18"},
    {KeyCode::Joystick4Button19, "Joystick4Button19"},
    {KeyCode::Joystick5Button0, "Joystick5Button0"},
    {KeyCode::Joystick5Button1, "Joystick5Button1"},
    {KeyCode::Joystick5Button2, "Joystick5Button2"},
    {KeyCode::Joystick5Button3, "Joystick5Button3"},
    {KeyCode::Joystick5Button4, "Joystick5Button4"},
    {KeyCode::Joystick5Button5, "Joystick5Button5"},
    {KeyCode::Joystick5Button6, "Joystick5Button6"},
    {KeyCode::Joystick5Button7, "Joystick5Button7"},
    {KeyCode::Joystick5Button8, "Joystick5Button8"},
    {KeyCode::Joystick5Button9, "Joystick5Button9"},
    {KeyCode::Joystick5Button10, "Joystick5Button10"},
    {KeyCode::Joystick5Button11, "Joystick5Button11"},
    {KeyCode::Joystick5Button12, "Joystick5Button12"},
    {KeyCode::Joystick5Button13, "Joystick5Button13"},
    {KeyCode::Joystick5Button14, "Joystick5Button14"},
    {KeyCode::Joystick5Button15, "Joystick5Button15"},
    {KeyCode::Joystick5Button16, "Joystick5Button16"},
    {KeyCode::Joystick5Button17, "Joystick5Button17"},
    {KeyCode::Joystick5Button18, "Joystick5Button18"},
    {KeyCode::Joystick5Button19, "Joystick5Button19"},
    {KeyCode::Joystick6Button0, "Joystick6Button0"},
    {KeyCode::Joystick6Button1, "Joystick6Button1"},
    {KeyCode::Joystick6Button2, "Joystick6Button2"},
    {KeyCode::Joystick6Button3, "Joystick6Button3"},
    {KeyCode::Joystick6Button4, "Joystick6Button4"},
    {KeyCode::Joystick6Button5, "Joystick6Button5"},
    {KeyCode::Joystick6Button6, "Joystick6Button6"},
    {KeyCode::Joystick6Button7, "Joystick6Button7"},
    {KeyCode::Joystick6Button8, "Joystick6Button8"},
    {KeyCode::Joystick6Button9, "Joystick6Button9"},
    {KeyCode::Joystick6Button10, "Joystick6Button10"},
    {KeyCode::Joystick6Button11, "Joystick6Button11"},
    {KeyCode::Joystick6Button12, "Joystick6Button12"},
    {KeyCode::Joystick6Button13, "Joystick6Button13"},
    {KeyCode::Joystick6Button14, "Joystick6Button14"},
    {KeyCode::Joystick6Button15, "Joystick6Button15"},
    {KeyCode::Joystick6Button16, "Joystick6Button16"},
    {KeyCode::Joystick6Button17, "Joystick6Button17"},
    {KeyCode::Joystick6Button18, "Joystick6Button18"},
    {KeyCode::Joystick6Button19, "Joystick6Button19"},
    {KeyCode::Joystick7Button0, "Joystick7Button0"},
    {KeyCode::Joystick7Button1, "Joystick7Button1"},
    {KeyCode::Joystick7Button2, "Joystick7Button2"},
    {KeyCode::Joystick7Button3, "Joystick7Button3"},
    {KeyCode::Joystick7Button4, "Joystick7Button4"},
    {KeyCode::Joystick7Button5, "Joystick7Button5"},
    {KeyCode::Joystick7Button6, "Joystick7Button6"},
    {KeyCode::Joystick7Button7, "Joystick7Button7"},
    {KeyCode::Joystick7Button8, "Joystick7Button8"},
    {KeyCode::Joystick7Button9, "Joystick7Button9"},
    {KeyCode::Joystick7Button10, "Joystick7Button10"},
    {KeyCode::Joystick7Button11, "Joystick7Button11"},
    {KeyCode::Joystick7Button12, "Joystick7Button12"},
    {KeyCode::Joystick7Button13, "Joystick7Button13"},
    {KeyCode::Joystick7Button14, "Joystick7Button14"},
    {KeyCode::Joystick7Button15, "Joystick7Button15"},
    {KeyCode::Joystick7Button16, "Joystick7Button16"},
    {KeyCode::Joystick7Button17, "Joystick7Button17"},
    {KeyCode::Joystick7Button18, "Joystick7Button18"},
    {KeyCode::Joystick7Button19, "Joystick7Button19"},
    {KeyCode::Joystick8Button0, "Joystick8Button0"},
    {KeyCode::Joystick8Button1, "Joystick8Button1"},
    {KeyCode::Joystick8Button2, "Joystick8Button2"},
    {KeyCode::Joystick8Button3, "Joystick8Button3"},
    {KeyCode::Joystick8Button4, "Joystick8Button4"},
    {KeyCode::Joystick8Button5, "Joystick8Button5"},
    {KeyCode::Joystick8Button6, "Joystick8Button6"},
    {KeyCode::Joystick8Button7, "Joystick8Button7"},
    {KeyCode::Joystick8Button8, "Joystick8Button8"},
    {KeyCode::Joystick8Button9, "Joystick8Button9"},
    {KeyCode::Joystick8Button10, "Joystick8Button10"},
    {KeyCode::Joystick8Button11, "Joystick8Button11"},
    {KeyCode::Joystick8Button12, "Joystick8Button12"},
    {KeyCode::Joystick8Button13, "Joystick8Button13"},
    {KeyCode::Joystick8Button14, "Joystick8Button14"},
    {KeyCode::Joystick8Button15, "Joystick8Button15"},
    {KeyCode::Joystick8Button16, "Joystick8Button16"},
    {KeyCode::Joystick8Button17, "Joystick8Button17"},
    {KeyCode::Joystick8Button18, "Joystick8Button18"},
    {KeyCode::Joystick8Button19, "Joystick8Button19"},
};

// Compares two texts while treating ASCII letters of either case as the same. It works on single
// bytes and does not consult the locale, so the answer is the same on every machine. Bytes outside
// A to Z, including those of multi-byte UTF-8 characters, must match exactly.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // Besides being a quick exit, this keeps b[i] in range below, because the loop is bounded by
    // the size of a alone. Two empty texts pass and compare equal.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Works on copies, since the views refer to text that belongs to the caller and must stay
        // as it is.
        char x = a[i];
        char y = b[i];
        // Folds an upper-case letter to lower case by its distance from 'A': 'Q' is 81, so 81 - 65
        // + 97 gives 113, which is 'q'. The arithmetic is done in int, hence the cast back to
        // char; the result lies between 97 and 122 and always fits.
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        // The second text needs the same folding, so that upper case on either side matches: "TAB"
        // equals "tab" and "tab" equals "TAB".
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// Index by value: the entry of the first member with that value, or -1.
const std::array<int, kMaxKeyCode + 1>& FirstEntryByValue() {
    // A function-local static is built on the first call, and the language makes threads that
    // arrive meanwhile wait until it is complete. Later calls only read it, so they need no lock.
    static const std::array<int, kMaxKeyCode + 1> table = [] {
        std::array<int, kMaxKeyCode + 1> t{};
        // The braces above set every slot to 0, which is a real index, that of the None row.
        // Filling with -1 keeps a value that no member has apart from that row.
        t.fill(-1);
        // Walks from the last row to the first so that the earliest row with a given value is
        // written last and stays. If rows 5 and 9 shared a value, 9 would be stored first and then
        // replaced by 5. Walking forwards would make the later name the printed one. The index is
        // a signed int because the loop ends when it reaches -1, which an unsigned index could not
        // do.
        for (int i = static_cast<int>(std::size(kEntries)) - 1; i >= 0; --i)
            t[static_cast<std::size_t>(kEntries[i].value)] = i;
        return t;
    }();
    // Returning a reference to the static avoids copying the whole array on each lookup; it stays
    // valid until the program shuts down.
    return table;
}

}  // namespace

// Gives the printed name of a key, or its decimal number when no member has that value, so it
// returns text for any input and does not throw for an unknown key. The number form is for display
// only: TryParseKeyCode knows names, not digits, and will not read it back. When two members share
// a value, both print as the one listed first.
std::string KeyCodeName(KeyCode key) {
    // An enum variable can hold a number that no member has, for instance after a cast from an
    // integer, so the value is examined as a plain number first.
    const auto value = static_cast<std::int32_t>(key);
    // Both bounds are needed before indexing: a negative value would turn into a huge index once
    // cast to size_t, and one above kMaxKeyCode lies past the end of the array.
    if (value >= 0 && value <= kMaxKeyCode) {
        const int entry = FirstEntryByValue()[static_cast<std::size_t>(value)];
        // A value within range may still fall in a gap between members; its slot holds -1, and the
        // function goes on to the number form.
        if (entry >= 0)
            return kEntries[entry].name;
    }
    // Reached for values out of range as well as for gaps. A key cast from -1 comes out as "-1".
    return std::to_string(value);
}

// Looks a name up by scanning the rows in order and returns the value of the first match. Aliases
// are accepted too: the second name of a shared value parses to the same key, although KeyCodeName
// then prints the first. Nothing is trimmed, so "Tab " with a trailing space is not found, and
// neither is an empty name.
std::optional<KeyCode> TryParseKeyCode(std::string_view name, bool ignoreCase) {
    // The scan is linear and allocates nothing; a failed lookup visits every row. A new name that
    // differed from an earlier one only in case would be hidden by it when ignoreCase is set.
    for (const KeyCodeEntry& e : kEntries)
        if (ignoreCase ? EqualIgnoringCase(name, e.name) : name == e.name)
            return e.value;
    // An unknown name is reported by an empty optional rather than by KeyCode::None, because
    // "None" is itself a name that parses successfully.
    return std::nullopt;
}

// The throwing form of TryParseKeyCode, for callers that treat an unknown name as an error. It
// leaves ignoreCase at its declared default, so a change to that default changes what is accepted
// here too.
KeyCode ParseKeyCode(std::string_view name) {
    // The condition tests whether the optional holds a key, not what the key is, so "None" is
    // returned like any other match.
    if (auto key = TryParseKeyCode(name))
        return *key;
    // The name is copied into a std::string because the message is joined with +, and the
    // exception then does not depend on the caller's text staying alive.
    throw ArgumentException("'" + std::string(name) + "' is not a key code name");
}

// True exactly when KeyCodeName would return a name instead of a number, as both apply the same
// range check and the same table.
bool IsDeclaredKeyCode(KeyCode key) {
    const auto value = static_cast<std::int32_t>(key);
    // The order matters: && stops at the first false operand, so the table is indexed only once
    // the value is known to be in range. A gap between members gives -1 and therefore false.
    return value >= 0 && value <= kMaxKeyCode && FirstEntryByValue()[static_cast<std::size_t>(value)] >= 0;
}

// Lists each declared value once, in ascending numeric order, which need not be the order of the
// table. The span refers to a static vector that is not modified after it is built, so callers may
// keep it while the program runs and must not expect to own it.
std::span<const KeyCode> AllKeyCodes() {
    static const std::vector<KeyCode> all = [] {
        std::vector<KeyCode> v;
        for (const KeyCodeEntry& e : kEntries)
            v.push_back(e.value);
        // Sorting has to come first, because std::unique only drops equal values that stand next
        // to each other.
        std::sort(v.begin(), v.end());
        // std::unique moves the kept values to the front and returns where they end; erase then
        // cuts off what is left behind. Values 3, 1, 3 sort to 1, 3, 3 and end as 1, 3. Without
        // this step a shared value would be listed once per name.
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return v;
    }();
    return all;
}

}  // namespace eng

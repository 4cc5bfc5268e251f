/*
 * Turns action ids, key codes and pad button ids into the default bindings, glyph names and labels
 * that input screens show. The lookups by key code go through one set of tables, which Get()
 * builds on first use and then leaves unchanged, while the defaults by action id are plain
 * switches and arrays. The glyph and label methods start from what an action is bound to now: keys
 * come from InputManager, the pad button from PadConfig. They convert it to a name and look that
 * name up. An empty string, 0 or kNoPadButton means there is nothing to show or bind, so callers
 * must handle these values.
 */
#include "game/system/input/KeyTables.h"

#include <algorithm>
#include <map>

#include "engine/input/KeyCode.h"
#include "game/core/log/Log.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/InputServiceHooks.h"
#include "game/system/input/PadButton.h"
#include "game/system/input/PadConfig.h"

namespace game {

namespace {

using eng::KeyCode;

constexpr int Code(KeyCode k) {
    return static_cast<int>(k);
}
std::string Name(int keyCode) {
    return eng::KeyCodeName(static_cast<KeyCode>(keyCode));
}

// The tables are keyed by key code name, as the key-guide data names keys.
struct Tables {
    // Having a cap here is also what makes a key a candidate for the bindable list, so adding a
    // cap can make that key bindable.
    std::map<std::string, std::string> capKind;
    std::map<std::string, std::string> label;
    // Holds message keys rather than finished text. The tables are built only once, so text stored
    // here would keep the language of that moment; GetKeyLabel resolves the message on each call
    // instead.
    std::map<std::string, std::string> labelMessage;
    std::map<std::string, std::string> padGlyphs13;
    std::map<std::string, std::string> padGlyphs2;
    std::map<std::string, std::string> padGlyphs4;
    // Must stay in ascending order, because IsBindableKey uses a binary search on it.
    std::vector<int> bindable;
};

// The function-local static runs the lambda once, on the first call, and every later call returns
// the same object. References into it therefore stay valid for the callers.
const Tables& Get() {
    static const Tables tables = [] {
        Tables t;
        const auto cap = [&t](int code, const char* kind) { t.capKind[Name(code)] = kind; };
        const auto label = [&t](int code, std::string text) { t.label[Name(code)] = std::move(text); };

        // This loop and the digit, function key and keypad loops rely on consecutive key codes
        // within each range. The label comes from the offset: C is two past A, so 'A' + 2 gives
        // "C".
        for (int c = Code(KeyCode::A); c <= Code(KeyCode::Z); ++c) {
            cap(c, KeyTables::kCapKey);
            label(c, std::string(1, static_cast<char>('A' + (c - Code(KeyCode::A)))));
        }
        for (int c = Code(KeyCode::Alpha0); c <= Code(KeyCode::Alpha9); ++c) {
            cap(c, KeyTables::kCapKey);
            label(c, std::string(1, static_cast<char>('0' + (c - Code(KeyCode::Alpha0)))));
        }
        const std::pair<KeyCode, const char*> keypadSigns[] = {
            {KeyCode::KeypadPeriod, "Num ."},   {KeyCode::KeypadDivide, "Num /"},
            {KeyCode::KeypadMultiply, "Num *"}, {KeyCode::KeypadMinus, "Num -"},
            {KeyCode::KeypadPlus, "Num +"},     {KeyCode::KeypadEquals, "Num ="}};
        for (const auto& [key, text] : keypadSigns) {
            cap(Code(key), KeyTables::kCapKey);
            label(Code(key), text);
        }
        for (int c = Code(KeyCode::F1); c <= Code(KeyCode::F12); ++c) {
            cap(c, KeyTables::kCapKey);
            // The offset starts at zero, hence the + 1: F5 is four past F1 and gives "F5".
            label(c, "F" + std::to_string(c - Code(KeyCode::F1) + 1));
        }
        const std::pair<KeyCode, const char*> arrows[] = {{KeyCode::UpArrow, "\u2191"},
                                                          {KeyCode::DownArrow, "\u2193"},
                                                          {KeyCode::RightArrow, "\u2192"},
                                                          {KeyCode::LeftArrow, "\u2190"}};
        for (const auto& [key, text] : arrows) {
            cap(Code(key), KeyTables::kCapKey);
            label(Code(key), text);
        }

        for (int c = Code(KeyCode::Keypad0); c <= Code(KeyCode::Keypad9); ++c) {
            cap(c, KeyTables::kCapWide);
            label(c, "Num " + std::to_string(c - Code(KeyCode::Keypad0)));
        }
        // The two control keys get a cap here but have no entry in either label table, so
        // GetKeyLabel passes over them and goes on to the next binding.
        const KeyCode wide[] = {KeyCode::KeypadEnter, KeyCode::Return,      KeyCode::Backspace,
                                KeyCode::LeftShift,   KeyCode::RightShift,  KeyCode::Tab,
                                KeyCode::Space,       KeyCode::LeftAlt,     KeyCode::RightAlt,
                                KeyCode::CapsLock,    KeyCode::Insert,      KeyCode::Home,
                                KeyCode::Delete,      KeyCode::Pause,       KeyCode::ScrollLock,
                                KeyCode::LeftControl, KeyCode::RightControl};
        for (KeyCode key : wide)
            cap(Code(key), KeyTables::kCapWide);
        cap(Code(KeyCode::Mouse0), KeyTables::kCapMouseLeft);
        label(Code(KeyCode::Mouse0), "L");
        cap(Code(KeyCode::Mouse1), KeyTables::kCapMouseRight);
        label(Code(KeyCode::Mouse1), "R");

        // Keys whose label is a word of the player's language.
        const std::pair<KeyCode, const char*> messages[] = {{KeyCode::Tab, "KEYNAME_TAB"},
                                                            {KeyCode::Space, "KEYNAME_SPACE"},
                                                            {KeyCode::Backspace, "KEYNAME_BACKSPACE"},
                                                            {KeyCode::RightShift, "KEYNAME_RIGHTSHIFT"},
                                                            {KeyCode::LeftShift, "KEYNAME_LEFTSHIFT"},
                                                            {KeyCode::Return, "KEYNAME_RETURN"},
                                                            {KeyCode::KeypadEnter, "KEYNAME_KEYPADENTER"},
                                                            {KeyCode::RightAlt, "KEYNAME_RIGHTALT"},
                                                            {KeyCode::LeftAlt, "KEYNAME_LEFTALT"},
                                                            {KeyCode::CapsLock, "KEYNAME_CAPSLOCK"},
                                                            {KeyCode::Insert, "KEYNAME_INSERT"},
                                                            {KeyCode::Home, "KEYNAME_HOME"},
                                                            {KeyCode::Delete, "KEYNAME_DELETE"},
                                                            {KeyCode::Pause, "KEYNAME_PAUSE"},
                                                            {KeyCode::ScrollLock, "KEYNAME_SCROLLLOCK"}};
        for (const auto& [key, message] : messages)
            t.labelMessage[Name(Code(key))] = message;

        // Both glyph rows are indexed by pad button id, so their order must match the ids that
        // PadButtonName takes. Ids 4 to 7, the four directions, share one D-pad glyph.
        const char* glyphs13[kPadButtonCount] = {"pad_a",    "pad_b",    "pad_x",    "pad_y",  "pad_dpad",
                                                 "pad_dpad", "pad_dpad", "pad_dpad", "pad_lb", "pad_rb",
                                                 "pad_lt",   "pad_rt",   "pad_menu"};
        const char* glyphs2[kPadButtonCount] = {
            "ps_cross", "ps_circle", "ps_square", "ps_triangle", "ps_dpad", "ps_dpad",   "ps_dpad",
            "ps_dpad",  "ps_l1",     "ps_r1",     "ps_l2",       "ps_r2",   "ps_options"};
        for (int id = 0; id < kPadButtonCount; ++id) {
            const std::string name(PadButtonName(id));
            t.padGlyphs13[name] = glyphs13[id];
            t.padGlyphs2[name] = glyphs2[id];
            // Confirm and cancel exchanged, and the two upper face buttons with them.
            const int swapped = id == 0 ? 1 : id == 1 ? 0 : id == 2 ? 3 : id == 3 ? 2 : id;
            // With the default layouts this exchange undoes the one in GetFamilyPadButton: confirm
            // (id 0) sits on button 1 for family 4, and button 1 maps back to glyphs13[0],
            // "pad_a". Action 2 stays on button 2 there and shows glyphs13[3], "pad_y", the same
            // glyph as family 1 gives it through button 3.
            t.padGlyphs4[name] = glyphs13[swapped];
        }

        // Has to run after the last cap is entered, since it derives the bindable keys from that
        // table. Arrows, the two mouse buttons and the control keys keep their caps for display
        // but are left out of the list.
        for (const auto& [name, kind] : t.capKind) {
            const int code = Code(eng::ParseKeyCode(name));
            const bool arrow = code >= Code(KeyCode::UpArrow) && code <= Code(KeyCode::LeftArrow);
            const bool mouse = code == Code(KeyCode::Mouse0) || code == Code(KeyCode::Mouse1);
            const bool control = code == Code(KeyCode::LeftControl) || code == Code(KeyCode::RightControl);
            if (!arrow && !mouse && !control)
                t.bindable.push_back(code);
        }
        // The map is walked in order of key name, not of key code, so the codes arrive unsorted.
        std::sort(t.bindable.begin(), t.bindable.end());
        return t;
    }();
    return tables;
}

// A missing key gives an empty string, which callers read as "no entry" and use to move on to
// another table or binding.
std::string Lookup(const std::map<std::string, std::string>& table, const std::string& key) {
    const auto it = table.find(key);
    return it == table.end() ? std::string{} : it->second;
}

// Without a pad configuration the answer is kNoPadButton, which lies outside 4 to 7, so
// GetDirectionCode then returns 0.
int PadButtonOf(const InputAction& action) {
    return PadConfig::HasInstance() ? PadConfig::Instance()->GetPadForAction(action.name()) : kNoPadButton;
}

}  // namespace

std::vector<int> KeyTables::GetExtraKeys(int actionId) {
    switch (actionId) {
        case 4:
            return {Code(KeyCode::UpArrow)};
        case 5:
            return {Code(KeyCode::DownArrow)};
        case 6:
            return {Code(KeyCode::LeftArrow)};
        case 7:
            return {Code(KeyCode::RightArrow)};
        default:
            return {};
    }
}

int KeyTables::GetDefaultKey(int actionId) {
    // Indexed by action id, so the order of the entries is significant. Ids 4 to 7 are W, S, A and
    // D, matching the up, down, left and right arrows that GetExtraKeys adds for the same ids.
    static constexpr KeyCode kDefaults[] = {KeyCode::Return, KeyCode::Backspace, KeyCode::Tab, KeyCode::Q,
                                            KeyCode::W,      KeyCode::S,         KeyCode::A,   KeyCode::D,
                                            KeyCode::Alpha2, KeyCode::Alpha3,    KeyCode::Z,   KeyCode::X,
                                            KeyCode::Space,  KeyCode::Home};
    return actionId >= 0 && actionId < static_cast<int>(std::size(kDefaults)) ? Code(kDefaults[actionId]) : 0;
}

int KeyTables::GetMouseKey(int actionId) {
    if (actionId == 0)
        return Code(KeyCode::Mouse0);
    if (actionId == 1)
        return Code(KeyCode::Mouse1);
    return 0;
}

int KeyTables::GetFamilyPadButton(int family, int actionId) {
    // The id is checked before the family, so the cases below can return actionId unchanged as a
    // button id from 0 to 12.
    if (actionId < 0 || actionId > 12)
        return kNoPadButton;
    switch (family) {
        case 1:
        case 3:
            return actionId == 2 ? 3 : actionId == 3 ? 2 : actionId;
        case 2:
            // Exchanges two pairs, 0 with 1 and 2 with 3; ids 4 to 12 map to themselves. Families
            // 1 and 3 exchange only the second pair and family 4 only the first.
            return actionId == 0 ? 1 : actionId == 1 ? 0 : actionId == 2 ? 3 : actionId == 3 ? 2 : actionId;
        case 4:
            return actionId == 0 ? 1 : actionId == 1 ? 0 : actionId;
        default:
            return kNoPadButton;
    }
}

std::vector<InputBinding> KeyTables::GetBindings(const InputAction& action) {
    return InputManager::GetBindings(action);
}

std::string KeyTables::GetGlyphName(int family, const InputAction& action, bool preferPointer) {
    if (family >= 1 && family <= 4)
        return GetPadGlyphName(family, action);
    return GetKeyCapName(action, preferPointer);
}

std::string KeyTables::GetPadGlyphName(int family, const InputAction& action) {
    const Tables& t = Get();
    // A family other than 2 or 4 falls back to the shared table of families 1 and 3, so a direct
    // call with family 0 still gives a pad glyph. GetGlyphName is what keeps such families on key
    // caps.
    const auto& table = family == 2 ? t.padGlyphs2 : family == 4 ? t.padGlyphs4 : t.padGlyphs13;
    const std::string_view name = PadButtonName(PadButtonOf(action));
    return name.empty() ? std::string{} : Lookup(table, std::string(name));
}

std::string KeyTables::GetKeyCapName(const InputAction& action, bool preferPointer) {
    // Answered before the bindings are read, so this cap appears whatever the action is bound to,
    // even with preferPointer.
    if (action == InputAction::Special2)
        return kFixedCap;
    const std::vector<InputBinding> bindings = GetBindings(action);
    int pointerKey = 0;
    if (preferPointer) {
        for (const InputBinding& b : bindings)
            if (b.device == kKindMouse) {
                pointerKey = b.keyCode;
                break;
            }
        // Without a mouse binding there is no key to prefer.
        if (pointerKey == 0)
            return {};
    }
    for (const InputBinding& b : bindings) {
        std::string kind = GetCapKind(b.keyCode);
        if (kind.empty())
            continue;
        // With preferPointer, caps of other keys are skipped rather than used as a fallback. If
        // the first mouse binding's key has no cap, the result is empty.
        if (!preferPointer || b.keyCode == pointerKey)
            return kind;
    }
    return {};
}

std::string KeyTables::GetKeyLabel(const InputAction& action) {
    const Tables& t = Get();
    // Both tables are tried for one binding before the next is considered, so the order of the
    // bindings decides, not the kind of label. An action bound to Tab and then Q shows the
    // localised word for Tab.
    for (const InputBinding& b : GetBindings(action)) {
        const std::string name = Name(b.keyCode);
        if (auto label = Lookup(t.label, name); !label.empty())
            return label;
        if (auto message = Lookup(t.labelMessage, name); !message.empty())
            return InputServiceHooks::Current().messageText(message);
    }
    return {};
}

int KeyTables::GetDirectionCode(const InputAction& action) {
    const int button = PadButtonOf(action);
    // Maps buttons 4 to 7 onto codes 1 to 4; button 6, for instance, gives 3 for left. Zero stays
    // free to mean "not a direction".
    return button >= 4 && button <= 7 ? button - 3 : 0;
}

// The log switch happens on every call, before the range test and whatever its result, so this is
// not a pure query.
bool KeyTables::IsFaceButton(int padButton) {
    Log::Instance().SetEnabled(LogLevel::Input, true);
    return padButton >= 0 && padButton <= 3;
}

bool KeyTables::IsBindableKey(int keyCode) {
    const std::vector<int>& keys = Get().bindable;
    return std::binary_search(keys.begin(), keys.end(), keyCode);
}

bool KeyTables::IsMouseKey(int keyCode) {
    return keyCode == Code(KeyCode::Mouse0) || keyCode == Code(KeyCode::Mouse1);
}

std::string KeyTables::GetCapKind(int keyCode) {
    return Lookup(Get().capKind, Name(keyCode));
}

// Reads only the fixed labels. Keys whose label is a localised word, such as Tab or Space, give an
// empty string here; GetKeyLabel covers those as well.
std::string KeyTables::GetLabelText(int keyCode) {
    return Lookup(Get().label, Name(keyCode));
}

// Returns a copy, so a caller may reorder or filter the list without disturbing the shared table.
std::vector<int> KeyTables::BindableKeys() {
    return Get().bindable;
}

}  // namespace game

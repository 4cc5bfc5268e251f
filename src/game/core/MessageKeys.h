#pragma once

namespace game {

// The message keys of the menus' fixed texts: a screen names a key from here and hands it to the message
// tables, so no screen holds a display text of its own. Members join as the screens that read them are
// built; the key strings are those of the message files.
class MessageKeys {
public:
    MessageKeys() = delete;

    // The entry lists: the text of a list without entries, the header button's caption, the value line's
    // caption.
    static constexpr const char* EntryListEmpty = "menu.entry_list.empty";
    static constexpr const char* EntryListDecide = "menu.entry_list.decide";
    static constexpr const char* EntryListValue = "menu.entry_list.value";
};

}  // namespace game

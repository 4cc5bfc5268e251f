#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace game {

// What the action captions are made of, which the game leaves to its data (`battle/captions.json`): the
// command kinds (a command record's int 4) whose command name shows as an action's caption, the message
// variable the action-name message is put in before a caption shows, and the prefix of the action-name
// message keys (the prefix followed by a command's int 13). Read once when first asked for; a missing file
// gives empty tables (no command caption shows) with a warning naming it, a file that does not read gives
// empty tables with a warning naming the file and the fault. Per engine. Main thread only.
class BattleCaptionTables {
public:
    static constexpr const char* kDataAddress = "battle/captions";

    std::set<std::int32_t> captionKinds;
    std::string actionNameVariable;
    std::string actionNameKeyPrefix;
    // Whether the tables came from a file (false: the file is missing or did not read).
    bool loaded = false;

    // The tables of the data folder, read on first use.
    static const BattleCaptionTables& Current();
    // Replaces the current tables (tests, a reload).
    static void SetCurrent(BattleCaptionTables tables);
    // The tables of a file's text. FormatException for a text that is no such file or a kind listed twice,
    // naming the entry.
    static BattleCaptionTables Read(std::string_view text);
};

}  // namespace game

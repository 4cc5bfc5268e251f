#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The data folder's small battle files, loaded at the start of a run: the text at the address handed to the
// file's reader. A missing file is a warning naming it, a reader's fault (an eng::Exception) an error line
// naming it; either line ends with what the game then does without it. Main thread only.
class DataFileLoad {
public:
    DataFileLoad() = delete;

    // True when the file was there and its reader took it.
    static bool Read(const char* address, std::string_view without,
                     const std::function<void(const std::string& text)>& reader);

    // The ids of the file `source`'s list `list`, each at least 1 and listed once; otherwise an
    // eng::FormatException naming the entry and the `what` it names (a condition, a monster, a command).
    static std::vector<std::int32_t> UniqueIds(const std::vector<std::int32_t>& values, const char* list,
                                               const char* what, std::string_view source);
};

}  // namespace game

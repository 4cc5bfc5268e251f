#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace game {

// The texts the game rules show for eleven condition ids, as message keys of the message tables: 665, 666
// and 681 share one text and 684 shows the text of 621. Main thread only.
class IdTextTable {
public:
    IdTextTable() = delete;

    static const std::map<std::int32_t, std::string>& Keys();
    // The id's message text; the empty text for an id not listed (or while the message tables are missing).
    static std::string GetText(std::int32_t id);
};

}  // namespace game

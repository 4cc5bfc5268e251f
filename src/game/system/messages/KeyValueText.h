#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/system/messages/OrderedStringMap.h"

namespace game {

// Reading key/value text assets (the message file format, see data/README.md).
class KeyValueText {
public:
    // The text of the text asset the asset loader holds under the pair; none when the loader has no such
    // asset. A name a known group does not hold throws FileNotFoundException.
    static std::optional<std::string> LoadText(const std::string& group, const std::string& name);

    // Lines end at CR LF only (a lone LF or CR stays inside the line); each line is cut at every tab and
    // empty pieces are dropped. Two pieces are key and text, one piece is a key with the empty text, other
    // lines are skipped. A later line replaces an earlier one with the same key, in the earlier one's place.
    // Nothing is trimmed and there are no comments.
    static OrderedStringMap Parse(std::string_view text);
    // True when some LF in the text has no CR before it: the line it was meant to end runs on into the next.
    static bool HasBareLineFeed(std::string_view text);
};

}  // namespace game

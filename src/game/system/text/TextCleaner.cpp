/*
 * Strips fixed pieces from a copy of the text, one piece after another.
 */
#include "game/system/text/TextCleaner.h"

#include <array>

namespace game {

namespace {
// The piece must not be empty, or the loop would never end.
std::string RemoveAll(std::string text, std::string_view piece) {
    for (std::size_t pos = text.find(piece); pos != std::string::npos; pos = text.find(piece, pos))
        text.erase(pos, piece.size());
    return text;
}
}  // namespace

std::string TextCleaner::RemoveMarks(std::string_view text) {
    static constexpr std::array<std::string_view, 2> kMarks{"\xE2\x80\xA0", "\xE2\x80\xA1"};
    std::string out(text);
    for (std::string_view mark : kMarks)
        out = RemoveAll(std::move(out), mark);
    return out;
}

std::string TextCleaner::RemoveFixedTexts(std::string_view text) {
    std::string out(text);
    // Order matters: "&sh", a zero-width space and "y;" join into "&shy;", which the next pass
    // removes.
    for (std::string_view piece : kFixedTexts)
        out = RemoveAll(std::move(out), piece);
    return out;
}

}  // namespace game

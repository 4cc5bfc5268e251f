/*
 * Turns a loaded text asset into an ordered map of keys and texts. LoadText fetches the raw text,
 * Parse cuts it into entries, and HasBareLineFeed lets a caller notice line ends that Parse does
 * not split on.
 */
#include "game/system/messages/KeyValueText.h"

#include <vector>

#include "engine/assets/TextAsset.h"
#include "game/system/assets/AssetLoader.h"

namespace game {

std::optional<std::string> KeyValueText::LoadText(const std::string& group, const std::string& name) {
    const eng::TextAsset* asset = AssetLoader::Instance()->GetByName<eng::TextAsset>(group, name);
    if (!eng::Alive(asset))
        return std::nullopt;
    return asset->text();
}

OrderedStringMap KeyValueText::Parse(std::string_view text) {
    OrderedStringMap entries;
    std::size_t lineStart = 0;
    // The bound includes the text's size, so a text ending in CR LF yields one last empty line,
    // which has no pieces and adds nothing.
    while (lineStart <= text.size()) {
        std::size_t lineEnd = text.find("\r\n", lineStart);
        if (lineEnd == std::string_view::npos)
            lineEnd = text.size();
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        std::vector<std::string_view> pieces;
        std::size_t pieceStart = 0;
        while (pieceStart <= line.size()) {
            std::size_t tab = line.find('\t', pieceStart);
            if (tab == std::string_view::npos)
                tab = line.size();
            // Equal positions mean an empty piece: "k", two tabs and "v" still give the two pieces
            // "k" and "v".
            if (tab > pieceStart)
                pieces.push_back(line.substr(pieceStart, tab - pieceStart));
            pieceStart = tab + 1;
        }
        if (pieces.size() == 2)
            entries.Set(std::string(pieces[0]), std::string(pieces[1]));
        else if (pieces.size() == 1)
            entries.Set(std::string(pieces[0]), std::string());
        lineStart = lineEnd + 2;
    }
    return entries;
}

bool KeyValueText::HasBareLineFeed(std::string_view text) {
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
        if (at == 0 || text[at - 1] != '\r')
            return true;
    return false;
}

}  // namespace game

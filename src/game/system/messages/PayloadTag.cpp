/*
 * Holds the two regex searches behind payload tags: one finds the tags in a text, the other cuts
 * the JSON out of a tag's value.
 */
#include "game/system/messages/PayloadTag.h"

#include <regex>

namespace game {

std::optional<std::string> PayloadTag::FindPayload(const std::string& value) {
    // The greedy match keeps nested braces whole: 'move {"a":{"b":1}}' gives '{"a":{"b":1}}'. The
    // dot does not cross a line break.
    static const std::regex payload(R"(\{.*\})");
    std::smatch found;
    if (!std::regex_search(value, found, payload))
        return std::nullopt;
    return found.str(0);
}

std::vector<PayloadTagMatch> PayloadTag::FindMatches(const std::string& pattern, const std::string& text) {
    const std::regex expression(pattern);
    std::vector<PayloadTagMatch> matches;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), expression); it != std::sregex_iterator();
         ++it) {
        const std::smatch& match = *it;
        // The value is the first capture group, or the whole match for a pattern without groups.
        matches.push_back(PayloadTagMatch{static_cast<std::int32_t>(match.position(0)), match.str(0),
                                          match.size() > 1 ? match.str(1) : match.str(0)});
    }
    return matches;
}

}  // namespace game

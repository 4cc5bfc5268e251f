#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/system/messages/PayloadTag.h"
#include "game/system/messages/PayloadTagMatch.h"

namespace game {

// The payload tags of a text: `[[word {json}]]`, where the word picks the kind (kPairWord a PayloadTagA,
// else kSingleWord a PayloadTagB, else kWaitWord a PayloadTagC; a value holding two words takes the first
// kind of that order) and the JSON is the tag's payload. Text outside the tags is not kept.
class PayloadTags {
public:
    using TagList = std::vector<std::shared_ptr<PayloadTag>>;

    static constexpr const char* kTagPattern = R"(\[\[([^\]]*)\]\])";
    static constexpr const char* kPairWord = "move";
    static constexpr const char* kSingleWord = "sound";
    static constexpr const char* kWaitWord = "wait";

    PayloadTags() = delete;

    // One entry per tag, in text order; an entry is null for a tag of no kind, and for a tag whose value
    // holds no payload or a payload that does not read (each of those a warning naming the tag). The other
    // tags are read all the same.
    static TagList Read(const std::string& text);
    // The tag of the match's kind, or null.
    static std::shared_ptr<PayloadTag> CreateTag(const PayloadTagMatch& match);
    static std::vector<PayloadTagMatch> FindMatches(const std::string& pattern, const std::string& text) {
        return PayloadTag::FindMatches(pattern, text);
    }
};

}  // namespace game

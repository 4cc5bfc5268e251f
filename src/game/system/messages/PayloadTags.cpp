/*
 * Turns the bracketed tags of a text into typed tag objects. Read finds the matches and hands them
 * one by one to CreateTag, which picks the kind by word, cuts out the JSON and builds the tag. A
 * tag that cannot be built becomes null instead of stopping the rest.
 */
#include "game/system/messages/PayloadTags.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/system/messages/PayloadTagA.h"
#include "game/system/messages/PayloadTagB.h"
#include "game/system/messages/PayloadTagC.h"

namespace game {

PayloadTags::TagList PayloadTags::Read(const std::string& text) {
    std::vector<PayloadTagMatch> matches = FindMatches(kTagPattern, text);
    std::stable_sort(matches.begin(), matches.end(), [](const PayloadTagMatch& a, const PayloadTagMatch& b) {
        return a.position < b.position;
    });
    TagList tags;
    tags.reserve(matches.size());
    // Nulls are pushed too, so entry i belongs to match i and callers must test each entry.
    for (const PayloadTagMatch& match : matches)
        tags.push_back(CreateTag(match));
    return tags;
}

std::shared_ptr<PayloadTag> PayloadTags::CreateTag(const PayloadTagMatch& match) {
    // The word is looked for anywhere in the value, JSON included, so 'sound {"text":"move"}'
    // counts as a pair.
    const auto holds = [&match](const char* word) { return match.value.find(word) != std::string::npos; };
    const bool pair = holds(kPairWord);
    const bool single = !pair && holds(kSingleWord);
    // Tested before the payload, so a tag of no known kind gives null without a warning.
    if (!pair && !single && !holds(kWaitWord))
        return nullptr;
    const std::optional<std::string> payload = PayloadTag::FindPayload(match.value);
    if (!payload) {
        eng::Debug::LogWarning(fmt::format("PayloadTags: the tag {} holds no payload; skipped", match.tag));
        return nullptr;
    }
    try {
        if (pair)
            return std::make_shared<PayloadTagA>(*payload);
        if (single)
            return std::make_shared<PayloadTagB>(*payload);
        return std::make_shared<PayloadTagC>(*payload);
    } catch (const eng::Exception& error) {
        eng::Debug::LogWarning(
            fmt::format("PayloadTags: the tag {} has a payload that does not read ({}); skipped", match.tag,
                        error.what()));
        return nullptr;
    }
}

}  // namespace game

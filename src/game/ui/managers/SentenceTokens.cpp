/*
 * Turns a message template into an ordered list of segments, then shows that list as a row.
 * Tokenize reads the template from the message table and hands it to Cut, which gathers tag
 * positions through FindMatches and settles overlaps. The caller passes the segments on to
 * Compose, which walks them once and carries the text last shown, so that ResolveParticles can
 * pick a form that fits it. Cut and Compose must be given the same plain kind, and no token may
 * use that kind, or Compose would treat the token as an empty plain part.
 */
#include "game/ui/managers/SentenceTokens.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/text/MarkupText.h"
#include "game/system/text/ParticleToken.h"

namespace game {

namespace {
// One tag found in the text, before overlaps are settled. The length travels with it so that Cut
// can step past the tag without searching the table again.
struct TokenAt {
    std::size_t start = 0;
    std::int32_t kind = 0;
    std::size_t length = 0;
};
}  // namespace

std::vector<std::size_t> SentenceTokens::FindMatches(const std::string& tag, const std::string& text) {
    std::vector<std::size_t> found;
    // An empty tag matches everywhere and would never move the search forward, so the loop below
    // would not end.
    if (tag.empty())
        return found;
    // The search goes on after the whole tag, so copies never overlap: "aa" in "aaaa" is found at
    // 0 and 2, not at 1.
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + tag.size()))
        found.push_back(at);
    return found;
}

std::optional<std::vector<SentenceTokens::Segment>> SentenceTokens::Tokenize(const std::string& aliasKey,
                                                                             const TokenTable& tokens,
                                                                             std::int32_t plainKind) {
    if (!MessageTable::HasInstance())
        return std::nullopt;
    const MessageTable& messages = *MessageTable::Instance();
    return Cut(messages.Get(messages.GetAlias(aliasKey), false), tokens, plainKind);
}

std::vector<SentenceTokens::Segment> SentenceTokens::Cut(const std::string& text, const TokenTable& tokens,
                                                         std::int32_t plainKind) {
    std::vector<TokenAt> matches;
    for (const auto& [kind, tag] : tokens)
        for (const std::size_t start : FindMatches(tag, text))
            matches.push_back({start, kind, tag.size()});
    // Matches arrive grouped by tag. The stable sort keeps table order for equal starts, and the
    // first one taken shuts out the rest, so a tag that begins with another tag needs the earlier
    // row.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const TokenAt& a, const TokenAt& b) { return a.start < b.start; });
    std::vector<Segment> segments;
    std::size_t position = 0;
    // With plain kind 0 and "[n]" as kind 1, "Hi [n]!" matches at 3: "Hi " becomes a plain part,
    // the token follows, position moves to 6 and "!" is left for the tail.
    for (const TokenAt& match : matches) {
        if (match.start < position)
            continue;  // inside a token already taken
        if (match.start > position)
            segments.push_back({plainKind, text.substr(position, match.start - position)});
        segments.push_back({match.kind, {}});
        position = match.start + match.length;
    }
    // A text that ends in a token gets no empty tail, while an empty text still gives one empty
    // part, so the result is never empty.
    if (position < text.size() || segments.empty())
        segments.push_back({plainKind, text.substr(std::min(position, text.size()))});
    return segments;
}

std::string SentenceTokens::ResolveParticles(const std::string& text, const std::string& previous) {
    const auto matches = MarkupText::FindMatches(ParticleToken::kKind, text);
    if (matches.empty())
        return text;
    const std::string& tag = matches.front().second;
    const ParticleToken token(tag);
    // With no word before it a particle keeps its first form (the chooser has no final letter to test).
    const std::string form = previous.empty() ? (token.mode == 0 ? std::string() : token.firstForm)
                                              : MarkupText::SelectParticle(token, previous);
    std::string resolved = text;
    // The search resumes behind the inserted form, so a form is never scanned for the tag itself.
    // An empty form keeps the same position, where the rest of the text has just moved up.
    for (std::size_t at = resolved.find(tag); at != std::string::npos;
         at = resolved.find(tag, at + form.size()))
        resolved.replace(at, tag.size(), form);
    return resolved;
}

void SentenceTokens::ClearVariables(const std::vector<const char*>& names) {
    if (!MessageTable::HasInstance())
        return;
    for (const char* name : names)
        MessageTable::Instance()->ClearVariable(name);
}

void SentenceTokens::Compose(const std::string& templateKey, const std::vector<Segment>& segments,
                             std::int32_t plainKind, const Labels& labels, const TokenFill& fill) {
    const auto plainCount = std::count_if(segments.begin(), segments.end(),
                                          [plainKind](const Segment& s) { return s.kind == plainKind; });
    if (plainCount > static_cast<std::ptrdiff_t>(labels.size()))
        eng::Debug::LogError("The message template '" + templateKey + "' has " + std::to_string(plainCount) +
                             " plain parts; the line shows the first " + std::to_string(labels.size()));
    std::string previous;
    std::size_t labelIndex = 0;
    std::ptrdiff_t plainSeen = 0;
    std::int32_t sibling = 0;
    for (const Segment& segment : segments) {
        // plainSeen counts plain parts and labelIndex counts labels used; they drift apart once a
        // label is missing, so each needs its own bound.
        if (segment.kind == plainKind) {
            ++plainSeen;
            eng::Text* label = labelIndex < labels.size() ? labels[labelIndex] : nullptr;
            if (plainSeen <= static_cast<std::ptrdiff_t>(labels.size()) && eng::Alive(label)) {
                label->transform()->SetSiblingIndex(sibling);
                // The old value is read before it is replaced, and the resolved text is kept, so
                // the next particle follows what is really on screen.
                previous = ResolveParticles(segment.text, previous);
                UiExtensions::SetTextSafe(label, previous);
                ++labelIndex;
            }
        } else if (const std::optional<std::string> shown = fill(segment.kind, sibling)) {
            previous = *shown;
        }
        // Dropped and unfilled segments also use up an index, which keeps the index equal to the
        // segment's place in the template.
        ++sibling;
    }
}

}  // namespace game

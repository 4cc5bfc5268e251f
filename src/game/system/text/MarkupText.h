#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/system/text/MarkupSegment.h"

namespace eng {
class Text;
}

namespace game {

class ParticleToken;

// Turns a marked-up text into its segments: plain text and the tokens of its tags (see MarkupSegment for
// the kinds and the tags). Tags are written in square brackets; a bracket that opens no known tag, or a tag
// that is not closed, stays plain text. Nothing here throws on a text's content.
//
// The kind-2 tag ("[tempo=...]") is recognised only in build variant 6: the first parse in another variant
// drops it from the shared pattern table for the rest of the run.
class MarkupText {
public:
    // One tag found in a text: where it starts, its kind and its text.
    struct TokenMatch {
        std::size_t position = 0;
        std::int32_t kind = 0;
        std::string text;
    };

    // Normalises the text, then Tokenize.
    static std::vector<MarkupSegmentPtr> Parse(std::string_view text);
    // The texts of the kind-0 segments of Parse, joined: particles stay, every other tag vanishes.
    static std::string ToPlainText(std::string_view text);
    // The segments of an already normalised text. A text without tags is one text segment (also the empty
    // text); a kind-3 token that ends the list is dropped.
    static std::vector<MarkupSegmentPtr> Tokenize(std::string_view text);
    // The token of the match's kind; null for a kind outside 1-8.
    static MarkupSegmentPtr CreateToken(const TokenMatch& match);
    // Every tag of the kind in the text, in text order: position and tag text.
    static std::vector<std::pair<std::size_t, std::string>> FindMatches(std::int32_t kind,
                                                                        std::string_view text);
    // The text a particle stands for after the segments made so far.
    static std::string ResolveParticle(const ParticleToken& token,
                                       const std::vector<MarkupSegmentPtr>& segments);
    static std::string SelectParticle(const ParticleToken& token, std::string_view preceding);
    static std::string SelectParticleMode1(const ParticleToken& token, std::string_view preceding);
    static std::string SelectParticleMode2(const ParticleToken& token, std::string_view preceding);
    // The final character of the text once the ignorable text is removed, as a text (NUL for none).
    static std::string FinalLetter(std::string_view text);
    // Sets the label's text, without any tag when the label shows rich text.
    static void SetLabelText(eng::Text* label, std::string_view text);
    // The text with every tag removed.
    static std::string StripTags(std::string_view text);

    // The five replacements every parse starts with, in order (from, to).
    static const std::vector<std::pair<std::string, std::string>>& Normalisations();
    static std::string Normalise(std::string_view text);
    // The tag kinds looked for, in the order that settles ties (1, 3, 6, 7, 8, 4, 5, 2; 2 only in variant 6).
    static const std::vector<std::int32_t>& Kinds();
    // Text the final-letter test ignores.
    static constexpr const char* kIgnorable = "\xE2\x80\x8B";
    static constexpr std::int32_t kVariantWithTempo = 6;

private:
    static std::vector<std::int32_t>& MutableKinds();
    static std::int32_t FinalLetterRemainder(std::string_view preceding);
};

}  // namespace game

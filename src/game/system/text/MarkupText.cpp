#include "game/system/text/MarkupText.h"

#include <algorithm>
#include <map>
#include <memory>
#include <regex>

#include "engine/core/StaticReset.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/text/Kind3Token.h"
#include "game/system/text/Kind4Token.h"
#include "game/system/text/Kind5Token.h"
#include "game/system/text/Kind8Token.h"
#include "game/system/text/ParticleToken.h"
#include "game/system/text/ScaleToken.h"
#include "game/system/text/SoundTextToken.h"
#include "game/system/text/TextSegment.h"

namespace game {

namespace {
// No pattern holds a letter that case could change, so they are compiled without icase. The regular
// expressions work on UTF-8 bytes; every delimiter is ASCII.
const std::regex& Compiled(const std::string& pattern) {
    static std::map<std::string, std::regex> cache;
    auto it = cache.find(pattern);
    if (it == cache.end())
        it = cache.emplace(pattern, std::regex(pattern, std::regex::ECMAScript | std::regex::optimize)).first;
    return it->second;
}

const std::vector<std::pair<std::int32_t, std::string>>& InitialPatterns() {
    static const std::vector<std::pair<std::int32_t, std::string>> patterns{
        {1, R"(\[wait(?:=[^\[\]]*)?\])"},
        {3, R"(\[page\])"},
        {6, R"(\[particle=[^\[\]]*\])"},
        {7, R"(\[em=[^\[\]|]*\|[^\[\]]*\])"},
        {8, R"(\[key\])"},
        {4, R"(\[auto\])"},
        {5, R"(\[center\])"},
        {2, R"(\[tempo(?:=[^\[\]]*)?\])"},
    };
    return patterns;
}

const char* const kStripPattern =
    R"(\[(?:wait|tempo)(?:=[^\[\]]*)?\]|\[(?:page|key|auto|center)\]|\[particle=[^\[\]]*\]|\[em=[^\[\]|]*\|[^\[\]]*\])";
const char* const kScalePattern = R"(^\[(?:wait|tempo)(?:=([^\[\]]*))?\]$)";
const char* const kParticlePattern = R"(^\[particle=(\w*)\|([^\[\]|]*)\|([^\[\]]*)\]$)";
const char* const kSoundTextPattern = R"(^\[em=([^\[\]|]*)\|([^\[\]]*)\]$)";

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty())
        return text;
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
    return text;
}

std::string Group(const std::cmatch& match, std::size_t index) {
    return index < match.size() && match[index].matched ? match[index].str() : std::string();
}
}  // namespace

// --- tokens ------------------------------------------------------------------------------------------------

const std::vector<std::pair<std::string, float>>& ScaleToken::Table() {
    static const std::vector<std::pair<std::string, float>> table{
        {"0.25", 0.25f}, {"0.5", 0.5f},   {"0.75", 0.75f}, {"1", 1.0f},     {kDefaultKeyword, 1.0f},
        {"1.25", 1.25f}, {"1.5", 1.5f},   {"1.75", 1.75f}, {"2", 2.0f},     {"2.25", 2.25f},
        {"2.5", 2.5f},   {"2.75", 2.75f}, {"3", 3.0f},     {"3.25", 3.25f}, {"3.5", 3.5f},
        {"3.75", 3.75f}, {"4", 4.0f},     {"4.25", 4.25f}, {"4.5", 4.5f},   {"4.75", 4.75f},
        {"5", 5.0f},     {"5.25", 5.25f}, {"5.5", 5.5f},   {"6", 6.0f},     {"6.25", 6.25f},
        {"6.5", 6.5f},   {"7", 7.0f},     {"8", 8.0f},     {"9", 9.0f},     {"10", 10.0f},
        {"10.5", 10.5f}, {"15", 15.0f},   {"20", 20.0f},   {"30", 30.0f},   {"63.75", 63.75f},
    };
    return table;
}

void ScaleToken::Parse(std::string_view tag) {
    std::cmatch match;
    if (!std::regex_match(tag.begin(), tag.end(), match, Compiled(kScalePattern))) {
        scale = 1.0f;
        return;
    }
    const std::string keyword = match[1].matched ? match[1].str() : std::string(kDefaultKeyword);
    scale = 1.0f;
    for (const auto& [word, value] : Table()) {
        if (word == keyword) {
            scale = value;
            break;
        }
    }
}

void ParticleToken::Parse(std::string_view tag) {
    std::cmatch match;
    if (!std::regex_match(tag.begin(), tag.end(), match, Compiled(kParticlePattern)))
        return;
    const std::string word = Group(match, 1);
    firstForm = Group(match, 2);
    secondForm = Group(match, 3);
    mode = word == kModeWord1 ? 1 : word == kModeWord2 ? 2 : 0;
}

SoundTextToken::SoundTextToken(std::string_view tag)
    : matchWordA("gold"), matchWordB("blue"), soundWord("chime") {
    Parse(tag);
}

void SoundTextToken::Parse(std::string_view tag) {
    std::cmatch match;
    if (!std::regex_match(tag.begin(), tag.end(), match, Compiled(kSoundTextPattern)))
        return;
    const std::string words = Group(match, 1);
    text = Group(match, 2);
    if (words.find(matchWordA) != std::string::npos)
        choice = kChoiceA;
    else if (words.find(matchWordB) != std::string::npos)
        choice = kChoiceB;
    soundId = words.find(soundWord) != std::string::npos ? CommonSe::Notice : 0;
}

// --- the parser --------------------------------------------------------------------------------------------

const std::vector<std::pair<std::string, std::string>>& MarkupText::Normalisations() {
    // Line ends become line feeds; the entities of the two invisible characters become the characters.
    static const std::vector<std::pair<std::string, std::string>> replacements{
        {"\r\n", "\n"},        {"\r", "\n"}, {"&zwsp;", "\xE2\x80\x8B"}, {"\xEF\xBB\xBF", "\xE2\x80\x8B"},
        {"&shy;", "\xC2\xAD"},
    };
    return replacements;
}

std::string MarkupText::Normalise(std::string_view text) {
    std::string out(text);
    for (const auto& [from, to] : Normalisations())
        out = ReplaceAll(std::move(out), from, to);
    return out;
}

std::vector<std::pair<std::int32_t, std::string>>& MarkupText::MutablePatterns() {
    static std::vector<std::pair<std::int32_t, std::string>> patterns = InitialPatterns();
    ENG_REGISTER_STATIC_RESET([] { patterns = InitialPatterns(); });
    return patterns;
}

const std::vector<std::pair<std::int32_t, std::string>>& MarkupText::Patterns() {
    return MutablePatterns();
}

std::vector<std::pair<std::size_t, std::string>> MarkupText::FindMatches(std::string_view pattern,
                                                                         std::string_view text) {
    std::vector<std::pair<std::size_t, std::string>> found;
    const std::regex& re = Compiled(std::string(pattern));
    for (std::cregex_iterator it(text.data(), text.data() + text.size(), re), end; it != end; ++it)
        found.emplace_back(static_cast<std::size_t>(it->position()), it->str());
    return found;
}

MarkupSegmentPtr MarkupText::CreateToken(const TokenMatch& match) {
    switch (match.kind) {
        case 1:
        case 2:
            return std::make_shared<ScaleToken>(match.text);
        case 3:
            return std::make_shared<Kind3Token>();
        case 4:
            return std::make_shared<Kind4Token>();
        case 5:
            return std::make_shared<Kind5Token>();
        case 6:
            return std::make_shared<ParticleToken>(match.text);
        case 7:
            return std::make_shared<SoundTextToken>(match.text);
        case 8:
            return std::make_shared<Kind8Token>();
        default:
            return nullptr;
    }
}

std::vector<MarkupSegmentPtr> MarkupText::Tokenize(std::string_view text) {
    auto& patterns = MutablePatterns();
    if (ServiceHub::Instance().GetVariantRules().VariantId() != kVariantWithTempo)
        std::erase_if(patterns, [](const auto& entry) { return entry.first == 2; });

    std::vector<TokenMatch> matches;
    for (const auto& [kind, pattern] : patterns)
        for (auto& [position, matched] : FindMatches(pattern, text))
            matches.push_back({position, kind, std::move(matched)});

    std::vector<MarkupSegmentPtr> segments;
    if (matches.empty()) {
        segments.push_back(std::make_shared<TextSegment>(std::string(text)));
        return segments;
    }
    std::stable_sort(matches.begin(), matches.end(),
                     [](const TokenMatch& a, const TokenMatch& b) { return a.position < b.position; });
    std::size_t pos = 0;
    for (const TokenMatch& match : matches) {
        if (pos < match.position)
            segments.push_back(
                std::make_shared<TextSegment>(std::string(text.substr(pos, match.position - pos))));
        MarkupSegmentPtr token = CreateToken(match);
        if (token == nullptr)
            continue;
        if (token->Kind() == ParticleToken::kKind)
            segments.push_back(std::make_shared<TextSegment>(
                ResolveParticle(static_cast<const ParticleToken&>(*token), segments)));
        else
            segments.push_back(std::move(token));
        pos = match.position + match.text.size();
    }
    if (pos < text.size())
        segments.push_back(std::make_shared<TextSegment>(std::string(text.substr(pos))));
    if (!segments.empty() && segments.back()->Kind() == Kind3Token::kKind)
        segments.pop_back();
    return segments;
}

std::vector<MarkupSegmentPtr> MarkupText::Parse(std::string_view text) {
    return Tokenize(Normalise(text));
}

std::string MarkupText::ToPlainText(std::string_view text) {
    std::string plain;
    for (const MarkupSegmentPtr& segment : Parse(text))
        if (segment->Kind() == TextSegment::kKind)
            plain += segment->text;
    return plain;
}

std::string MarkupText::ResolveParticle(const ParticleToken& token,
                                        const std::vector<MarkupSegmentPtr>& segments) {
    if (token.mode != 1 && token.mode != 2)
        return {};
    std::string preceding;
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
        if ((*it)->Kind() == TextSegment::kKind) {
            preceding = (*it)->text;
            break;
        }
    }
    return SelectParticle(token, preceding);
}

std::string MarkupText::SelectParticle(const ParticleToken& token, std::string_view preceding) {
    switch (token.mode) {
        case 1:
            return SelectParticleMode1(token, preceding);
        case 2:
            return SelectParticleMode2(token, preceding);
        default:
            return {};
    }
}

std::string MarkupText::FinalLetter(std::string_view text) {
    const std::string cleaned = ReplaceAll(std::string(text), kIgnorable, "");
    if (cleaned.empty())
        return std::string(1, '\0');
    return cleaned.substr(eng::Utf8::LastOffset(cleaned));
}

std::int32_t MarkupText::FinalLetterRemainder(std::string_view preceding) {
    const std::string letter = FinalLetter(preceding);
    std::size_t pos = 0;
    const char32_t c = eng::Utf8::Decode(letter, pos);
    // The remainder takes the dividend's sign, as C++'s % does: below the Hangul block it is -27 to 0.
    return (static_cast<std::int32_t>(c) - 0xAC00) % 28;
}

std::string MarkupText::SelectParticleMode1(const ParticleToken& token, std::string_view preceding) {
    return FinalLetterRemainder(preceding) != 0 ? token.firstForm : token.secondForm;
}

std::string MarkupText::SelectParticleMode2(const ParticleToken& token, std::string_view preceding) {
    // The final ㄹ (remainder 8) takes the same form as no final consonant.
    const std::int32_t r = FinalLetterRemainder(preceding);
    return r != 0 && r != 8 ? token.secondForm : token.firstForm;
}

std::string MarkupText::StripTags(std::string_view text) {
    return std::regex_replace(std::string(text), Compiled(kStripPattern), "");
}

void MarkupText::SetLabelText(eng::Text* label, std::string_view text) {
    if (label == nullptr)
        return;
    label->set_text(label->supportRichText() ? StripTags(text) : std::string(text));
}

}  // namespace game

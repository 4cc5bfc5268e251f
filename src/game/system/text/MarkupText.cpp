/*
 * Splits marked-up text into text segments and tokens, turns particle tags into plain text chosen
 * by the letter before them, and strips tags for labels. Parse normalises the text, then Tokenize
 * collects the tags with their positions and builds the segments in text order. TagBodyAt and
 * IsTagOfKind decide what a tag is for the tokenizer, the token classes and StripTags alike. The
 * list of active kinds is shared state: Tokenize may shorten it, and a static reset restores it.
 */
#include "game/system/text/MarkupText.h"

#include <algorithm>
#include <memory>
#include <optional>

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
// Every tag is "[" NAME ["=" ...] "]" holding no further bracket, so a tag is found by looking for the
// bracket that closes it, never by backtracking: a text of any length is read in one pass. (Regular
// expressions over such runs recurse once per character and overflow the stack on long lines.)

// The body of the tag that opens at `pos` ("wait=0.5" for "[wait=0.5]"); none when no tag opens there (no
// closing bracket before the next opening one).
std::optional<std::string_view> TagBodyAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size() || text[pos] != '[')
        return std::nullopt;
    // A loop of its own: a search for either of two characters tests each character through a call.
    std::size_t close = pos + 1;
    while (close < text.size() && text[close] != '[' && text[close] != ']')
        ++close;
    if (close == text.size() || text[close] != ']')
        return std::nullopt;
    // The result is a view into the caller's text, which must outlive it. For "a[wait=0.5]" and
    // pos 1, close is 10, so 8 characters are taken from index 2: "wait=0.5".
    return text.substr(pos + 1, close - pos - 1);
}

// "NAME" or "NAME=..." (what follows the equals sign is free).
bool IsNamedWithValue(std::string_view body, std::string_view name) {
    // The character after the name must be an equals sign or the end, so "wait" and "wait=2" pass
    // but "waiting" does not. The size test comes first and keeps the index in range.
    return body.starts_with(name) && (body.size() == name.size() || body[name.size()] == '=');
}

// Whether the tag body is one of the kind's tags.
bool IsTagOfKind(std::string_view body, std::int32_t kind) {
    switch (kind) {
        case 1:
            return IsNamedWithValue(body, "wait");
        case 2:
            return IsNamedWithValue(body, "tempo");
        case 3:
            return body == "page";
        case 4:
            return body == "auto";
        case 5:
            return body == "center";
        case 6:
            // Only the prefix is tested here; ParticleToken::Parse checks the word and the two
            // bars.
            return body.starts_with("particle=");
        case 7:
            // "em=WORDS|TEXT": the words hold no bar, the text may.
            return body.starts_with("em=") && body.find('|', 3) != std::string_view::npos;
        case 8:
            return body == "key";
        default:
            return false;
    }
}

// The tag's body when the whole text is one tag; none otherwise.
std::optional<std::string_view> WholeTag(std::string_view tag) {
    const std::optional<std::string_view> body = TagBodyAt(tag, 0);
    // The 2 stands for the brackets. "[page]x" has a body of 4 characters but a length of 7, so it
    // is not one whole tag.
    if (!body || body->size() + 2 != tag.size())
        return std::nullopt;
    return body;
}

// Accepts ASCII only, whatever the locale; the bytes of a multi-byte UTF-8 character all fail.
bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty search string would match at every position and the loop below would not end.
    if (from.empty())
        return text;
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Continues behind the inserted text, so a replacement that contains the search string is
        // not replaced again.
        pos += to.size();
    }
    return text;
}

// The full list, which Tokenize never changes. StripTags reads this one, so it removes tempo tags
// even when Tokenize has taken kind 2 out of the active list and leaves them as text.
const std::vector<std::int32_t>& InitialKinds() {
    static const std::vector<std::int32_t> kinds{1, 3, 6, 7, 8, 4, 5, 2};
    return kinds;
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
    // Set before the checks, so a tag that is refused or has an unknown value leaves 1 and not the
    // result of an earlier Parse.
    scale = 1.0f;
    const std::optional<std::string_view> body = WholeTag(tag);
    if (!body || !(IsTagOfKind(*body, 1) || IsTagOfKind(*body, 2)))
        return;
    const std::size_t equals = body->find('=');
    const std::string keyword = equals == std::string_view::npos ? std::string(kDefaultKeyword)
                                                                 : std::string(body->substr(equals + 1));
    // Values are compared as written, not as numbers: "1.5" gives 1.5, while "1.50" has no row and
    // leaves 1.
    for (const auto& [word, value] : Table()) {
        if (word == keyword) {
            scale = value;
            break;
        }
    }
}

void ParticleToken::Parse(std::string_view tag) {
    // "[particle=WORD|FIRST|SECOND]": a word of letters, digits and underscores, a first form without a bar,
    // and the rest as the second form.
    const std::optional<std::string_view> body = WholeTag(tag);
    if (!body || !IsTagOfKind(*body, kKind))
        return;
    const std::string_view rest = body->substr(std::string_view("particle=").size());
    const std::size_t first = rest.find('|');
    if (first == std::string_view::npos)
        return;
    // Only the first two bars separate. For "w|a|b|c" they are at 1 and 3, so the first form is
    // "a" and the second is "b|c".
    const std::size_t second = rest.find('|', first + 1);
    if (second == std::string_view::npos)
        return;
    const std::string_view word = rest.substr(0, first);
    if (!std::all_of(word.begin(), word.end(), IsWordCharacter))
        return;
    firstForm = std::string(rest.substr(first + 1, second - first - 1));
    secondForm = std::string(rest.substr(second + 1));
    // An unknown word gives mode 0, which ResolveParticle turns into empty text.
    mode = word == kModeWord1 ? 1 : word == kModeWord2 ? 2 : 0;
}

// The words to look for must be set before Parse runs, because Parse searches the tag for them.
SoundTextToken::SoundTextToken(std::string_view tag)
    : matchWordA("gold"), matchWordB("blue"), soundWord("chime") {
    Parse(tag);
}

void SoundTextToken::Parse(std::string_view tag) {
    const std::optional<std::string_view> body = WholeTag(tag);
    if (!body || !IsTagOfKind(*body, kKind))
        return;
    // 3 is the length of "em=". For "em=gold chime|Hi" the bar is at 13, so the words are "gold
    // chime" and the text is "Hi"; with the words set by the constructor this gives choice A and
    // the notice sound.
    const std::size_t bar = body->find('|', 3);
    const std::string_view words = body->substr(3, bar - 3);
    text = std::string(body->substr(bar + 1));
    // The first word wins when both are present; with neither, the choice keeps the value it had.
    if (words.find(matchWordA) != std::string_view::npos)
        choice = kChoiceA;
    else if (words.find(matchWordB) != std::string_view::npos)
        choice = kChoiceB;
    soundId = words.find(soundWord) != std::string_view::npos ? CommonSe::Notice : 0;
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
    // Each pair works on the result of the one before, so the order counts: if "\r" were replaced
    // ahead of "\r\n", one Windows line end would become two line feeds.
    for (const auto& [from, to] : Normalisations())
        out = ReplaceAll(std::move(out), from, to);
    return out;
}

// Tokenize edits this list in place, so Kinds shows the change as well. The reset puts the full
// list back.
std::vector<std::int32_t>& MarkupText::MutableKinds() {
    static std::vector<std::int32_t> kinds = InitialKinds();
    ENG_REGISTER_STATIC_RESET([] { kinds = InitialKinds(); });
    return kinds;
}

const std::vector<std::int32_t>& MarkupText::Kinds() {
    return MutableKinds();
}

std::vector<std::pair<std::size_t, std::string>> MarkupText::FindMatches(std::int32_t kind,
                                                                         std::string_view text) {
    std::vector<std::pair<std::size_t, std::string>> found;
    // Searching on from the next character loses nothing, because a tag body cannot hold another
    // opening bracket.
    for (std::size_t pos = text.find('['); pos != std::string_view::npos; pos = text.find('[', pos + 1)) {
        const std::optional<std::string_view> body = TagBodyAt(text, pos);
        if (body && IsTagOfKind(*body, kind))
            found.emplace_back(pos, std::string(text.substr(pos, body->size() + 2)));
    }
    return found;
}

// Kinds 1 and 2 share one class. The kinds built without the match text carry no data from their
// tag.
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
    std::vector<std::int32_t>& kinds = MutableKinds();
    // The removal is made in the shared list and lasts beyond this call, until the static reset.
    if (ServiceHub::Instance().GetVariantRules().VariantId() != kVariantWithTempo)
        std::erase(kinds, 2);

    // One pass over the brackets gives each kind's matches, as FindMatches would kind by kind: by position,
    // and at one position in the order of the kinds.
    std::vector<TokenMatch> matches;
    for (std::size_t pos = text.find('['); pos != std::string_view::npos; pos = text.find('[', pos + 1)) {
        const std::optional<std::string_view> body = TagBodyAt(text, pos);
        if (!body)
            continue;
        for (const std::int32_t kind : kinds)
            if (IsTagOfKind(*body, kind))
                matches.push_back({pos, kind, std::string(text.substr(pos, body->size() + 2))});
    }

    std::vector<MarkupSegmentPtr> segments;
    // Text without tags gives exactly one text segment, even when it is empty. A lone "[page]"
    // instead gives an empty list, as its token is dropped at the end.
    if (matches.empty()) {
        segments.push_back(std::make_shared<TextSegment>(std::string(text)));
        return segments;
    }
    // The sort has to be stable to keep the order of the kinds at equal positions.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const TokenMatch& a, const TokenMatch& b) { return a.position < b.position; });
    // The end of the text consumed so far. In "Hi[page]Yo" the tag is at 2: "Hi" is stored, the
    // token follows, pos becomes 2 + 6 = 8, and "Yo" is stored after the loop.
    std::size_t pos = 0;
    for (const TokenMatch& match : matches) {
        // Adjacent tags, or a tag at the very start, leave no empty text segment between them.
        if (pos < match.position)
            segments.push_back(
                std::make_shared<TextSegment>(std::string(text.substr(pos, match.position - pos))));
        MarkupSegmentPtr token = CreateToken(match);
        // pos is not moved, so the tag's characters stay part of the next stretch of text.
        if (token == nullptr)
            continue;
        // The text in front of the tag is already in the list at this point, which is what lets
        // ResolveParticle find it. The outcome is stored as ordinary text, so a later particle can
        // in turn look at it.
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
    // The normalised string is a temporary that lives until Tokenize returns; this is enough
    // because the segments are built from copied strings, not views.
    return Tokenize(Normalise(text));
}

std::string MarkupText::ToPlainText(std::string_view text) {
    std::string plain;
    // Resolved particles are text segments and are included; the text of a highlighted span has
    // its own kind and is left out.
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
    // Walks back to the nearest text segment, passing over tokens. With none before the tag, the
    // preceding text stays empty.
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
    // Ignorable characters go first, otherwise one at the end would be taken for the last letter.
    const std::string cleaned = ReplaceAll(std::string(text), kIgnorable, "");
    // A single null character stands in for the missing letter, so the caller has something to
    // decode. Its remainder is (0 - 44032) % 28 = -16, which both modes treat like a final
    // consonant.
    if (cleaned.empty())
        return std::string(1, '\0');
    return cleaned.substr(eng::Utf8::LastOffset(cleaned));
}

// Hangul syllables are laid out in runs of 28 that differ only in the final consonant, and the
// first of each run has none. So 가 (U+AC00) gives 0, 각 (U+AC01) gives 1 and 갈 (U+AC08) gives 8; a
// Latin "A" gives -7.
std::int32_t MarkupText::FinalLetterRemainder(std::string_view preceding) {
    const std::string letter = FinalLetter(preceding);
    std::size_t pos = 0;
    const char32_t c = eng::Utf8::Decode(letter, pos);
    // The remainder takes the dividend's sign, as C++'s % does: below the Hangul block it is -27 to 0.
    return (static_cast<std::int32_t>(c) - 0xAC00) % 28;
}

// The first form follows a final consonant: 각 takes the first and 가 the second. "A", with its
// remainder of -7, takes the first too.
std::string MarkupText::SelectParticleMode1(const ParticleToken& token, std::string_view preceding) {
    return FinalLetterRemainder(preceding) != 0 ? token.firstForm : token.secondForm;
}

// The forms are the other way round from mode 1: 각 takes the second form, 가 and 갈 take the first.
std::string MarkupText::SelectParticleMode2(const ParticleToken& token, std::string_view preceding) {
    // The final ㄹ (remainder 8) takes the same form as no final consonant.
    const std::int32_t r = FinalLetterRemainder(preceding);
    return r != 0 && r != 8 ? token.secondForm : token.firstForm;
}

// Copies everything but the known tags. The text of a highlighted span is part of its tag body and
// goes with it, and a particle tag is dropped without being resolved.
std::string MarkupText::StripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('[', pos);
        if (open == std::string_view::npos)
            break;
        const std::optional<std::string_view> body = TagBodyAt(text, open);
        const bool tag = body && std::any_of(InitialKinds().begin(), InitialKinds().end(),
                                             [&body](std::int32_t kind) { return IsTagOfKind(*body, kind); });
        // An unknown bracket advances by one character only, so what follows is still searched.
        // "a[b][page]c" adds "a[", then "b]", skips the tag from 4 to 10, and the tail "c" gives
        // "a[b]c".
        const std::size_t next = tag ? open + body->size() + 2 : open + 1;
        if (!tag)
            out.append(text, pos, next - pos);
        else
            out.append(text, pos, open - pos);
        pos = next;
    }
    // Adds the rest after the last bracket. pos never passes the end of the text, and at the end
    // nothing is added.
    out.append(text, pos);
    return out;
}

// A null label is ignored. The text is not normalised here and its particles are not resolved.
void MarkupText::SetLabelText(eng::Text* label, std::string_view text) {
    if (label == nullptr)
        return;
    label->set_text(label->supportRichText() ? StripTags(text) : std::string(text));
}

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Text;
}

namespace game {

// Breaks texts into lines the way the game wants, measuring each candidate line with the engine's text
// generator under the target label's own settings (so the result is what the label renders): words of
// space-separated languages are never split, the no-line-start tokens never begin a line, inserted texts are
// never cut and take only their own room, and the message window's control markers take none.
//
// Wrap serves labels (trimmed lines joined with line feeds); WrapMessage serves the message window, which
// pages its lines. Languages are the game language numbers (2 English ... 5 German, 12 Portuguese).
class TextLineWrapper {
public:
    // The markers of an inserted text: a text the message window placed into a message stands between them.
    // Private-use characters, which no message text holds.
    static constexpr const char* kInsertOpen = "\xEE\x80\x80";
    static constexpr const char* kInsertClose = "\xEE\x80\x81";
    // The message window's control markers, in its declaration order: page break, key wait, timed wait.
    static constexpr const char* kPageBreakMarker = "\xEE\x80\x82";
    static constexpr const char* kKeyWaitMarker = "\xEE\x80\x83";
    static constexpr const char* kTimedWaitMarker = "\xEE\x80\x84";
    // Language 3's pieces: a word joiner glues the piece after it on, a space continues the group.
    static constexpr const char* kJoinPiece = "\xE2\x81\xA0";
    static constexpr const char* kContinuationPiece = " ";

    // The wrapped lines, each trimmed of white space, joined with single line feeds.
    static std::string Wrap(std::string_view text, eng::Text& label);
    // The lines of a message, untrimmed. `inserted` lists, in order, the texts placed between the insert
    // markers.
    static std::vector<std::string> WrapMessage(std::string_view text, eng::Text& label,
                                                std::int32_t language,
                                                const std::vector<std::string>& inserted);

    // Every match of the pattern and every stretch between matches, in order; the whole text when nothing
    // matches.
    static std::vector<std::string> SplitTokens(std::string_view pattern, std::string_view text);
    // The tokens Wrap places: line breaks, runs of spaces, rich-text tags, single wide characters and the
    // words between them.
    static std::vector<std::string> GetTokens(std::string_view text);
    static std::vector<std::string> SplitLanguageTokens(std::string_view languagePattern,
                                                        std::string_view text, std::int32_t language);
    static std::vector<std::string> GetLanguageTokens(std::string_view text, std::int32_t language);
    static bool IsSpaceSeparatedLanguage(std::int32_t language);
    // The lines as the label renders them, the ones that do not fit its height included.
    static std::vector<std::string> SplitRenderedLines(std::string_view text, eng::Text& label);

    static const std::vector<std::string>& NoLineStartTokens();
    static bool IsNoLineStart(std::string_view token);
    static const std::string& SegmentPattern();
    static const std::string& LanguagePattern(std::int32_t language);
    // A single line feed or carriage return.
    static bool IsLineBreak(std::string_view token) { return token == "\n" || token == "\r"; }
};

}  // namespace game

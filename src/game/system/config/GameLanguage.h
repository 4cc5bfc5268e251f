#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The game's language ids, as the options file, the message tables and the platform service use them.
enum class LanguageId : std::int32_t {
    Japanese = 1,
    English = 2,
    French = 3,
    Italian = 4,
    German = 5,
    Spanish = 6,
    Korean = 7,
    ChineseTraditional = 8,
    ChineseSimplified = 9,
    Russian = 10,
    Thai = 11,
    Portuguese = 12,
};

// What the game knows about its languages: the valid range and the names that the message and font files
// carry (LanguageCodes maps the system language and the stored lists' names to the ids).
class GameLanguage {
public:
    static constexpr std::int32_t kFirst = 1;
    static constexpr std::int32_t kLast = 12;
    static constexpr std::int32_t kDefault = static_cast<std::int32_t>(LanguageId::English);

    static bool IsValid(std::int32_t id) { return id >= kFirst && id <= kLast; }
    // The id when it is a game language; otherwise the default language, with a warning naming the value
    // and where it came from ("options file", "platform").
    static std::int32_t Sanitize(std::int32_t id, std::string_view source);

    // The member name ("German"); the number as text for an id that is no game language.
    static std::string Name(std::int32_t id);
    // The lower-case member name ("german"): the suffix of the message and font files.
    static std::string Suffix(std::int32_t id);
};

}  // namespace game

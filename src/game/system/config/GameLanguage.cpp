/*
 * Checks language ids and turns them into names and lower-case file suffixes. Every function rests
 * on the same range test, so an id outside 1 to 12 does not reach the name table.
 */
#include "game/system/config/GameLanguage.h"

#include <array>

#include <fmt/format.h>

#include "game/core/log/Log.h"

namespace game {

namespace {
// Indexed by the id minus kFirst, so the order must follow LanguageId: id 5 reads entry 4,
// "German".
constexpr std::array<std::string_view, GameLanguage::kLast> kNames{
    "Japanese",           "English",           "French",  "Italian", "German",     "Spanish", "Korean",
    "ChineseTraditional", "ChineseSimplified", "Russian", "Thai",    "Portuguese",
};

}  // namespace

std::int32_t GameLanguage::Sanitize(std::int32_t id, std::string_view source) {
    if (IsValid(id))
        return id;
    Log::Instance().WriteWarning(
        LogLevel::General,
        fmt::format("The language id {} from the {} is not a game language (1 to 12); using {}", id, source,
                    Name(kDefault)));
    return kDefault;
}

std::string GameLanguage::Name(std::int32_t id) {
    if (!IsValid(id))
        return std::to_string(id);
    return std::string(kNames[static_cast<std::size_t>(id - kFirst)]);
}

std::string GameLanguage::Suffix(std::int32_t id) {
    std::string name = Name(id);
    // Digits pass through unchanged, so an invalid id 40 gives "40".
    for (char& c : name)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return name;
}

}  // namespace game

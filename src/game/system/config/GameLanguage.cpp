#include "game/system/config/GameLanguage.h"

#include <array>

#include <fmt/format.h>

#include "engine/platform/Application.h"
#include "game/core/log/Log.h"

namespace game {

namespace {
constexpr std::array<std::string_view, GameLanguage::kLast> kNames{
    "Japanese",           "English",           "French",  "Italian", "German",     "Spanish", "Korean",
    "ChineseTraditional", "ChineseSimplified", "Russian", "Thai",    "Portuguese",
};

LanguageId FromSystem(eng::SystemLanguage language) {
    switch (language) {
        case eng::SystemLanguage::French:
            return LanguageId::French;
        case eng::SystemLanguage::German:
            return LanguageId::German;
        case eng::SystemLanguage::Italian:
            return LanguageId::Italian;
        case eng::SystemLanguage::Japanese:
            return LanguageId::Japanese;
        case eng::SystemLanguage::Korean:
            return LanguageId::Korean;
        case eng::SystemLanguage::Portuguese:
            return LanguageId::Portuguese;
        case eng::SystemLanguage::Russian:
            return LanguageId::Russian;
        case eng::SystemLanguage::Spanish:
            return LanguageId::Spanish;
        case eng::SystemLanguage::Thai:
            return LanguageId::Thai;
        case eng::SystemLanguage::ChineseSimplified:
            return LanguageId::ChineseSimplified;
        case eng::SystemLanguage::ChineseTraditional:
            return LanguageId::ChineseTraditional;
        default:
            return LanguageId::English;
    }
}
}  // namespace

std::int32_t GameLanguage::FromSystemLanguage() {
    return static_cast<std::int32_t>(FromSystem(eng::Application::systemLanguage()));
}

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
    for (char& c : name)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return name;
}

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// Between the game's language codes (1 to 12, GameLanguage's ids) and the outside names of languages: the
// operating system's language, the names the stored language lists carry and the name the option screen
// shows. The twelve names and display-name keys are game data (rule texts 201 to 212 and 221 to 232), so a
// data folder can rename them without a build.
class LanguageCodes {
public:
    // The rule-text numbers of code 1's list name and display-name message key; code n adds n - 1.
    static constexpr std::int32_t kNameTextBase = 201;
    static constexpr std::int32_t kDisplayKeyTextBase = 221;

    LanguageCodes() = delete;

    // The code of the engine's system language; 2 for a language the game does not have.
    static std::int32_t FromSystemLanguage();
    // The code whose list name is the name (exact, case-sensitive); 2 when none is.
    static std::int32_t FromName(const std::string& name);
    // The code's list name; empty for a code outside 1 to 12.
    static std::string GetName(std::int32_t code);
    // Whether the name is the list name of one of the twelve codes.
    static bool IsKnownName(const std::string& name);
    // The text of the code's display-name key in the current language; empty for a code outside 1 to 12 or
    // while no message table is there.
    static std::string GetDisplayName(std::int32_t code);

    // Where the texts come from: the message table installs it when it wakes (it sits above this folder,
    // which it reads the configured language from). Unset, every text is empty.
    using TextSource = std::function<std::string(const std::string& key)>;
    static void SetTextSource(TextSource source);
};

}  // namespace game

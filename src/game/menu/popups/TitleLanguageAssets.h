#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/menu/popups/TitleLinkSettings.h"

namespace game {

// The grouped title menu's language rules: the code and the suffixes of the images shown for a language,
// the platform text, the stored news (does the notice list the player's language, which address opens it)
// and the outside links. Languages are the configuration's ids 1 to 12. Main thread only.
class TitleLanguageAssets {
public:
    TitleLanguageAssets() = delete;

    // Ids 1 to 7 and 12: their own code text; 8 and 9: the shared code; others: empty.
    static std::string GetLanguageCode(std::int32_t language, const TitleLinkSettings& settings);
    static std::string GetTitleLogoSuffix(std::int32_t language, const TitleLinkSettings& settings);
    // 2 to 7 and 10 to 12: the first suffix; 8 and 9: the second; 1 and others: empty.
    static std::string GetSubLogoSuffix(std::int32_t language, const TitleLinkSettings& settings);
    // Whether the link button shows a language image (1 to 9 and 12).
    static bool HasLinkImage(std::int32_t language);
    // Platform kinds (the build variant) 1 to 6 give 484 to 489; any other kind 0.
    static std::int32_t GetPlatformTextId();
    // The store address of the platform kind; empty for kinds outside 1 to 6.
    static std::string GetStoreAddress(const TitleLinkSettings& settings);

    // The stored news: its value (the notice id, 0 without one) and the languages its list names. Empty
    // pieces and names that are none of the twelve codes are skipped.
    static std::int32_t GetNewsValue();
    static std::vector<std::int32_t> GetNewsLanguages();
    // The news flag is set and the list names the language.
    static bool HasNewsForLanguage(std::int32_t language);
    // The language itself when the list names it, else language 1.
    static std::int32_t FindNewsLanguage(std::int32_t language);
    // The notice address for the language: the news value as a number and the news language's fixed code
    // text, URL-escaped; nothing (and an error) for a format that does not take them.
    static std::optional<std::string> BuildNoticeAddress(std::int32_t language,
                                                         const TitleLinkSettings& settings);
};

}  // namespace game

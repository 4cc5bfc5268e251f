/*
 * Maps a language id or build variant to codes, suffixes and addresses, and reads the stored news
 * from the preferences without caching it. The news methods build on each other: GetNewsLanguages
 * parses the stored list, FindNewsLanguage picks a language from it, and BuildNoticeAddress puts
 * that language's code and the news value into the configured address.
 */
#include "game/menu/popups/TitleLanguageAssets.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/platform/UrlText.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/system/config/LanguageCodes.h"
#include "game/system/web/PrefsStore.h"

namespace game {

std::string TitleLanguageAssets::GetLanguageCode(std::int32_t language, const TitleLinkSettings& settings) {
    // Ids 10 and 11 fall through to the empty text; HasLinkImage rejects the same two, so both
    // ranges have to change together.
    if ((language >= 1 && language <= 7) || language == 12)
        return LanguageCodes::GetName(language);
    if (language == 8 || language == 9)
        return settings.sharedImageCode;
    return std::string();
}

std::string TitleLanguageAssets::GetTitleLogoSuffix(std::int32_t language,
                                                    const TitleLinkSettings& settings) {
    return language == 1 ? settings.titleLogoSuffixFirst : settings.titleLogoSuffixOther;
}

std::string TitleLanguageAssets::GetSubLogoSuffix(std::int32_t language, const TitleLinkSettings& settings) {
    // Tested first because 8 and 9 also lie inside the 2 to 12 range below.
    if (language == 8 || language == 9)
        return settings.subLogoSuffixSecond;
    if (language >= 2 && language <= 12)
        return settings.subLogoSuffixFirst;
    return std::string();
}

bool TitleLanguageAssets::HasLinkImage(std::int32_t language) {
    return (language >= 1 && language <= 9) || language == 12;
}

std::int32_t TitleLanguageAssets::GetPlatformTextId() {
    const std::int32_t kind = BuildVariantHolder::Instance().GetVariantId();
    return kind >= 1 && kind <= 6 ? 483 + kind : 0;
}

std::string TitleLanguageAssets::GetStoreAddress(const TitleLinkSettings& settings) {
    const std::int32_t kind = BuildVariantHolder::Instance().GetVariantId();
    // Kinds count from 1 and the array from 0, so kind 3 reads index 2; the range test keeps the
    // index within the six entries.
    return kind >= 1 && kind <= 6 ? settings.storeAddresses[static_cast<std::size_t>(kind - 1)]
                                  : std::string();
}

std::int32_t TitleLanguageAssets::GetNewsValue() {
    return PrefsStore::GetInt(PrefsStore::keyNoticeId, 0);
}

std::vector<std::int32_t> TitleLanguageAssets::GetNewsLanguages() {
    const std::string stored = PrefsStore::GetString(PrefsStore::keyNoticeLanguages, "");
    std::vector<std::int32_t> languages;
    std::size_t start = 0;
    while (start <= stored.size()) {
        // After the last comma find returns npos, which min clamps to the end. For "aa,bb," the
        // pieces are aa, bb and an empty one at 6; start then becomes 7 and the loop ends.
        const std::size_t comma = std::min(stored.find(',', start), stored.size());
        const std::string piece = stored.substr(start, comma - start);
        // The stored list ends with a comma, and a name that is none of the codes would read as language 2.
        if (LanguageCodes::IsKnownName(piece))
            languages.push_back(LanguageCodes::FromName(piece));
        start = comma + 1;
    }
    return languages;
}

bool TitleLanguageAssets::HasNewsForLanguage(std::int32_t language) {
    if (PrefsStore::GetInt(PrefsStore::keyNoticeIsNew, 0) != 1)
        return false;
    const std::vector<std::int32_t> languages = GetNewsLanguages();
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

std::int32_t TitleLanguageAssets::FindNewsLanguage(std::int32_t language) {
    const std::vector<std::int32_t> languages = GetNewsLanguages();
    // Language 1 is the fallback even when the list does not name it, and the news flag is not
    // consulted.
    return std::find(languages.begin(), languages.end(), language) != languages.end() ? language : 1;
}

std::optional<std::string> TitleLanguageAssets::BuildNoticeAddress(std::int32_t language,
                                                                   const TitleLinkSettings& settings) {
    // The prefix is parsed as part of the format, so a literal brace in it must be doubled too.
    // Prefix P, format {0}/{1}, news value 12 and code xx give P12/xx.
    const std::string format = settings.noticePrefix + settings.noticeFormat;
    const std::string code = eng::UrlText::EscapeURL(LanguageCodes::GetName(FindNewsLanguage(language)));
    // The format is known only at run time, so a mismatch shows up as an exception here and not
    // when compiling.
    try {
        return fmt::format(fmt::runtime(format), GetNewsValue(), code);
    } catch (const fmt::format_error& e) {
        eng::Debug::LogError(
            fmt::format("Title menu: the notice address '{}' cannot be formatted: {}", format, e.what()));
        return std::nullopt;
    }
}

}  // namespace game

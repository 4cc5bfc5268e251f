/*
 * Holds small web helpers: result codes, the play counter in the preferences, query parsing, and
 * one lazily made state object. The counter methods all work on the same stored integer, while
 * parsing keeps no state.
 */
#include "game/system/web/WebRequestUtil.h"

#include "engine/core/StaticReset.h"
#include "engine/platform/UrlText.h"
#include "game/system/web/PrefsStore.h"

namespace game {

std::int32_t RequestResultCodes::ToCode(std::int32_t kind) {
    switch (kind) {
        case 0:
        case 2:
            return 0;
        case 1:
            return 1001;
        case 3:
            return 1022;
        case 4:
            return 1012;
        case 5:
            return 1021;
        case 257:
            return 1011;
        case 258:
            return 1023;
        case 259:
            return 1024;
        default:
            return 1031;
    }
}

std::int32_t WebRequestUtil::GetPlayCount() {
    return PrefsStore::GetInt(PrefsStore::keyLaunchCounter, 0);
}

void WebRequestUtil::AdvancePlayCount() {
    // The remainder is taken before adding, so a stored 10 becomes 1 and a stored 9 becomes 10,
    // never 0.
    PrefsStore::SetInt(PrefsStore::keyLaunchCounter, GetPlayCount() % 10 + 1, true);
}

bool WebRequestUtil::IsPlayCountRound() {
    return GetPlayCount() % 10 == 0;
}

eng::DateTime WebRequestUtil::FromUnixMilliseconds(std::int64_t milliseconds) {
    return eng::UrlText::FromUnixMilliseconds(milliseconds);
}

std::map<std::string, std::string> WebRequestUtil::ParseQuery(std::string_view text) {
    std::map<std::string, std::string> pairs;
    std::size_t pos = 0;
    bool first = true;
    while (pos <= text.size() && !text.empty()) {
        const std::size_t amp = text.find('&', pos);
        const std::size_t end = amp == std::string_view::npos ? text.size() : amp;
        if (first && pos < end && text[pos] == '?')
            ++pos;
        first = false;
        // Found within the current part, so eq counts from pos. In "?a=1&b=2" the first part has
        // pos 1, end 4 and eq 1: the key is one character at 1, the value one at 3, and the next
        // part starts at 5.
        const std::size_t eq = text.substr(pos, end - pos).find('=');
        if (eq != std::string_view::npos) {
            const std::string key = eng::UrlText::UnEscapeURL(text.substr(pos, eq));
            pairs[key] = eng::UrlText::UnEscapeURL(text.substr(pos + eq + 1, end - pos - eq - 1));
        }
        if (amp == std::string_view::npos)
            break;
        pos = amp + 1;
    }
    return pairs;
}

WebClientState& WebClientState::Instance() {
    static std::unique_ptr<WebClientState> instance;
    // The reset empties the pointer, so the next call makes a fresh state and a reference kept
    // from before it dangles.
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    if (instance == nullptr)
        instance = std::make_unique<WebClientState>();
    return *instance;
}

void WebClientState::Clear() {
    request.reset();
    retries = 0;
}

}  // namespace game

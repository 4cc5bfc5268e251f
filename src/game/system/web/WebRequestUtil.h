#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace game {

// The numeric result code of a request result kind: 0 and 2 succeed (0), 1 1001, 3 1022, 4 1012, 5 1021,
// 257 1011, 258 1023, 259 1024, any other kind 1031.
class RequestResultCodes {
public:
    RequestResultCodes() = delete;
    static std::int32_t ToCode(std::int32_t kind);
};

// The web code's small static helpers: the play counter kept in the player preferences
// (PrefsStore::keyLaunchCounter), Unix times and query strings. Main thread only.
class WebRequestUtil {
public:
    WebRequestUtil() = delete;

    static std::int32_t GetPlayCount();
    // Stores (count mod 10) + 1 and saves the preferences: 1, 2, ..., 10, 1, ...
    static void AdvancePlayCount();
    // The stored count is a multiple of 10 (10, or a stored 0).
    static bool IsPlayCountRound();

    // UTC; limited to the epoch and the largest date-time (eng::UrlText::FromUnixMilliseconds).
    static eng::DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    // The pairs of a query string ("?a=1&b=x%20y", the '?' optional), keys and values percent-decoded. The
    // text comes from outside: a part without '=' is skipped and a repeated key keeps its last value, so
    // what parsed is always returned and nothing throws.
    static std::map<std::string, std::string> ParseQuery(std::string_view text);
};

// What the web code keeps between its requests: the last answer's status (-1 before any), the three texts
// of its session (the default text until set), the request in flight and its retry count. Created on first
// use; one per engine. Main thread only.
class WebClientState {
public:
    static constexpr const char* kDefaultText = "unset";

    static WebClientState& Instance();

    // Drops the request in flight and zeroes the retry count.
    void Clear();

    std::int32_t status = -1;
    std::string endpoint = kDefaultText;
    std::string session = kDefaultText;
    std::string locale = kDefaultText;
    std::shared_ptr<void> request;
    std::int32_t retries = 0;
};

}  // namespace game

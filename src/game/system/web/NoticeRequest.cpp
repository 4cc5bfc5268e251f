/*
 * Builds the notice address and turns the answer into stored preferences. TakeAnswerText first
 * deals with a missing request or an error; the remaining text is parsed, stored and compared by
 * revision with the one kept before, and one callback reports the outcome.
 */
#include "game/system/web/NoticeRequest.h"

#include <charconv>
#include <exception>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/system/web/AnswerText.h"
#include "game/system/web/NoticeAnswer.h"
#include "game/system/web/PrefsStore.h"

namespace game {

NoticeRequest::NoticeRequest() {
    url = std::string(kNoticeAddress) + GetQueryText();
    eng::Debug::Log(fmt::format("Notice address: {}", url));
}

std::string NoticeRequest::GetQueryText() {
    return fmt::format("?variant={}", BuildVariantHolder::Instance().GetVariantId());
}

std::int64_t NoticeRequest::ParseRevision(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    std::size_t end = text.find_last_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return 0;
    // from_chars accepts no leading plus, so it is skipped here: " +42 " gives 42.
    if (text[begin] == '+')
        ++begin;
    std::int64_t value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    auto [stop, error] = std::from_chars(first, last, value);
    // The whole trimmed text must be a number that fits: "42x" and an overflowing value both give
    // 0.
    if (error != std::errc() || stop != last)
        return 0;
    return value;
}

void NoticeRequest::OnResponse(eng::WebRequest* request) {
    const std::optional<std::string> body = TakeAnswerText(*this, request, [this] { Fail(-1); });
    if (!body)
        return;
    const std::string& text = *body;
    if (text.empty()) {
        // An empty answer clears just the new mark; the stored id, languages and revision stay.
        PrefsStore::SetInt(PrefsStore::keyNoticeIsNew, 0);
        eng::PlayerPrefs::Save();
        Succeed();
        return;
    }
    try {
        std::optional<NoticeAnswer> answer = eng::Json::FromJson<NoticeAnswer>(text);
        if (!answer)
            throw eng::ArgumentException("the notice answer is empty");
        PrefsStore::SetInt(PrefsStore::keyNoticeId, answer->id);
        std::string languages;
        for (const std::string& language : answer->languages)
            languages += language + ",";
        PrefsStore::SetString(PrefsStore::keyNoticeLanguages, languages);
        PrefsStore::SetString(PrefsStore::keyFetchTime, eng::DateTime::Now().ToString());
        const std::int64_t received = ParseRevision(answer->revision);
        const std::int64_t stored = ParseRevision(PrefsStore::GetString(PrefsStore::keyNoticeRevision, ""));
        // With nothing stored, revision "12" beats 0 and a nonzero id is marked new; the same
        // answer again compares 12 with 12 and is not.
        PrefsStore::SetInt(PrefsStore::keyNoticeIsNew, received > stored && answer->id != 0 ? 1 : 0);
        eng::PlayerPrefs::Save();
        PrefsStore::SetString(PrefsStore::keyNoticeRevision, answer->revision);
    } catch (const std::exception& e) {
        eng::Debug::LogError(fmt::format("The notice answer could not be read: {}", e.what()));
        Fail(-1);
        return;
    }
    // Outside the try, so an exception from onSuccess is not taken for an unreadable answer.
    Succeed();
}

}  // namespace game

/*
 * Checks the follow-up answer, reports the result through the callbacks and then stores a value
 * and a due date. An empty answer counts as success but stores nothing.
 */
#include "game/system/web/FollowUpRequest.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SystemClock.h"
#include "game/system/web/AnswerText.h"
#include "game/system/web/NoticeAnswer.h"
#include "game/system/web/PrefsStore.h"

namespace game {

namespace {
constexpr const char* kFollowUpBase = "https://notice.kestrel-game.example";
constexpr std::int32_t kFollowUpValue = 100;
constexpr std::int64_t kFollowUpDays = 15;
}  // namespace

FollowUpRequest::FollowUpRequest() {
    url = std::string(kFollowUpBase) + kFollowUpPath;
}

void FollowUpRequest::OnResponse(eng::WebRequest* request) {
    const std::optional<std::string> body = TakeAnswerText(*this, request, [this] { Fail(-1); });
    if (!body)
        return;
    const std::string& text = *body;
    if (text.empty()) {
        Succeed();
        return;
    }
    // Stays false both when the parser yields no value and when it throws, so either way ends in
    // Fail(-1).
    bool read = false;
    try {
        read = eng::Json::FromJson<FollowUpAnswer>(text).has_value();
        if (!read)
            eng::Debug::LogError("The follow-up answer could not be read: it is empty");
    } catch (const std::exception& e) {
        eng::Debug::LogError(fmt::format("The follow-up answer could not be read: {}", e.what()));
    }
    if (read)
        Succeed();
    else
        Fail(-1);
    PrefsStore::SetInt(PrefsStore::keyFollowUpValue, kFollowUpValue);
    // Whole days are added in ticks, which keeps the time of day: the 1st at 10:00 gives the 16th
    // at 10:00.
    const eng::DateTime due(eng::DateTime::Now().ticks() + kFollowUpDays * eng::SystemClock::TicksPerDay);
    PrefsStore::SetString(PrefsStore::keyFollowUpDate, due.ToString());
    eng::PlayerPrefs::Save();
}

}  // namespace game

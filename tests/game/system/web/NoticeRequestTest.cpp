/*
 * Runs notice requests, and one follow-up request, against faked web answers and checks what they
 * leave in the stored preferences. A test registers an answer for the request's address, starts
 * the request's coroutine on the web client and runs frames until the success or failure callback
 * has been called. The clock is fixed, so stored dates can be compared as exact text.
 */
#include "game/system/web/NoticeRequest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/WebFake.h"
#include "game/system/web/FollowUpRequest.h"
#include "game/system/web/PrefsStore.h"
#include "game/system/web/WebClient.h"
#include "support/EngineTest.h"

namespace {

using game::NoticeRequest;
using game::PrefsStore;

class NoticeRequestTest : public EngineTest {
protected:
    NoticeRequestTest() {
        // Month, day, minute and second have one digit, so the stored texts also show that they
        // are padded with zeros.
        eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2024, 3, 5, 14, 7, 9));
        // Without a reachable network a request fails at once with -1 and the faked answers would
        // never be used.
        eng::Application::set_internetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
        client = eng::GameObject::Create("Web")->AddComponent<game::WebClient>();
    }

    // Runs a notice request answered with `code` and `body`; answers the failure code passed, if any.
    std::optional<std::int64_t> Fetch(std::int64_t code, const std::string& body) {
        auto request = std::make_shared<NoticeRequest>();
        // The answer is looked up by address, so it has to be registered under the request's own
        // url before the coroutine starts.
        eng::WebFake::On(request->url, code, body);
        std::optional<std::int64_t> failure;
        bool succeeded = false;
        request->onFailure = [&failure](std::int64_t c) { failure = c; };
        request->onSuccess = [&succeeded] { succeeded = true; };
        client->StartCoroutine(request->Execute());
        // Either callback ends the wait. The limit keeps a request that calls neither from holding
        // the test forever, and the expectation after it then reports that.
        host.RunUntil([&] { return failure || succeeded; }, 20);
        EXPECT_TRUE(failure || succeeded);
        return failure;
    }

    game::WebClient* client = nullptr;
};

TEST_F(NoticeRequestTest, TheAddressCarriesTheBuildVariant) {
    NoticeRequest request;
    EXPECT_EQ(request.url, std::string(NoticeRequest::kNoticeAddress) + "?variant=0");
    // A request without a form goes out as a GET.
    EXPECT_FALSE(request.form.has_value());
}

TEST_F(NoticeRequestTest, AReadableAnswerIsKept) {
    EXPECT_EQ(Fetch(200, R"({"id":7,"revision":"20","languages":["english","german"]})"), std::nullopt);
    // The fallback differs from the expected value, so a key that was never written cannot pass.
    // The other reads below follow the same idea.
    EXPECT_EQ(PrefsStore::GetInt(PrefsStore::keyNoticeId, -1), 7);
    // Each language is followed by a comma, the last one too, so readers of this key meet an empty
    // piece at the end when they split it.
    EXPECT_EQ(PrefsStore::GetString(PrefsStore::keyNoticeLanguages, ""), "english,german,");
    EXPECT_EQ(PrefsStore::GetString(PrefsStore::keyNoticeRevision, ""), "20");
    EXPECT_EQ(PrefsStore::GetString(PrefsStore::keyFetchTime, ""), "2024-03-05 14:07:09");
    EXPECT_TRUE(PrefsStore::GetBool(PrefsStore::keyNoticeIsNew, false));
}

// The revision stored before the answer, the id and revision the answer brings, and the mark
// expected afterwards.
struct RevisionCase {
    const char* stored;
    int id;
    const char* received;
    bool isNew;
};

TEST_F(NoticeRequestTest, ANoticeIsNewOnlyForANumericallyGreaterRevisionAndANonZeroId) {
    // In the first case a comparison of texts would put "3" after "20" and call the notice new; as
    // numbers 3 is less than 20, so it is not.
    const RevisionCase cases[] = {
        {"20", 5, "3", false},   // numbers, not texts, are compared
        {"3", 5, "20", true},    //
        {"", 5, "abc", false},   // not a number: 0, never new
        {"3", 0, "20", false},   // no notice: the mark is cleared
        {"20", 5, "20", false},  // the same revision again
    };
    // The cases share one set of preferences. The second leaves the mark set, so the third passes
    // only if the request writes false over it.
    for (const RevisionCase& c : cases) {
        PrefsStore::SetString(PrefsStore::keyNoticeRevision, c.stored);
        const std::string body = std::string(R"({"id":)") + std::to_string(c.id) + R"(,"revision":")" +
                                 c.received + R"(","languages":[]})";
        EXPECT_EQ(Fetch(200, body), std::nullopt);
        EXPECT_EQ(PrefsStore::GetBool(PrefsStore::keyNoticeIsNew, false), c.isNew)
            << "stored " << c.stored << ", received " << c.received << ", id " << c.id;
        // The received revision is stored whether or not the notice is new, even when it is no
        // number, as with "abc".
        EXPECT_EQ(PrefsStore::GetString(PrefsStore::keyNoticeRevision, "?"), c.received);
    }
}

TEST_F(NoticeRequestTest, AnEmptyAnswerOnlyClearsTheNewMark) {
    PrefsStore::SetInt(PrefsStore::keyNoticeIsNew, 1);
    PrefsStore::SetInt(PrefsStore::keyNoticeId, 4);
    EXPECT_EQ(Fetch(200, ""), std::nullopt);
    // The fallback is true, so false can come only from a stored value: the mark was written, not
    // just missing. The id 4 and the absent fetch time show that nothing else was touched.
    EXPECT_FALSE(PrefsStore::GetBool(PrefsStore::keyNoticeIsNew, true));
    EXPECT_EQ(PrefsStore::GetInt(PrefsStore::keyNoticeId, -1), 4);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(PrefsStore::keyFetchTime));
}

TEST_F(NoticeRequestTest, FailuresStoreNothingAndReportTheirCode) {
    // A body that cannot be read, or that is JSON null, counts as a failure although the status is
    // 200, and is reported as -1. A failed status is passed on as it is.
    EXPECT_EQ(Fetch(200, "not json"), -1);
    EXPECT_EQ(Fetch(200, "null"), -1);
    EXPECT_EQ(Fetch(503, "busy"), 503);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(PrefsStore::keyFetchTime));
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(PrefsStore::keyNoticeId));
}

TEST_F(NoticeRequestTest, OfflineTheFailureCallbackGetsMinusOne) {
    eng::Application::set_internetReachability(eng::NetworkReachability::NotReachable);
    auto request = std::make_shared<NoticeRequest>();
    std::int64_t failure = 0;
    request->onFailure = [&failure](std::int64_t c) { failure = c; };
    client->StartCoroutine(request->Execute());
    // No frame has been run, so the callback was called while the coroutine was being started. The
    // variable began at 0, so -1 must come from it.
    EXPECT_EQ(failure, -1);
}

TEST_F(NoticeRequestTest, TheFollowUpLeavesADateFifteenDaysOn) {
    auto request = std::make_shared<game::FollowUpRequest>();
    eng::WebFake::On(request->url, 200, "{}");
    bool succeeded = false;
    request->onSuccess = [&succeeded] { succeeded = true; };
    client->StartCoroutine(request->Execute());
    host.RunUntil([&] { return succeeded; }, 20);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(PrefsStore::GetInt(PrefsStore::keyFollowUpValue, 0), 100);
    // 5 March and fifteen days make 20 March, with the time of day kept. The answer "{}" carries
    // neither this date nor the value 100.
    EXPECT_EQ(PrefsStore::GetString(PrefsStore::keyFollowUpDate, ""), "2024-03-20 14:07:09");
}

TEST_F(NoticeRequestTest, PrefsStoreBoolsAreExactlyOne) {
    PrefsStore::SetInt("kestrel.test", 2);
    // The stored 2 wins over the fallback true and reads as false, since only 1 counts as true.
    // The fallback is used just for a key that is absent, and SetBool writes the 1 that GetBool
    // looks for.
    EXPECT_FALSE(PrefsStore::GetBool("kestrel.test", true));
    EXPECT_TRUE(PrefsStore::GetBool("kestrel.absent", true));
    PrefsStore::SetBool("kestrel.test", true, true);
    EXPECT_EQ(PrefsStore::GetInt("kestrel.test", 0), 1);
}

}  // namespace
